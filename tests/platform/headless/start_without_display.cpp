// A program that shows no window, started with no display set: the platform
// must choose the offscreen platform (unless QT_QPA_PLATFORM names one) and
// start instead of failing to load the platform of the window system.
//   start_without_display <widgets|graphics> <platform it must get>
// "widgets" starts the control layer and shows a form, "graphics" only
// draws text on a bitmap; the exit code is 0 when the platform is right.
#include <QGuiApplication>

#include <cstdio>
#include <string>

#include "platform/controls/application.h"
#include "platform/controls/controls_startup.h"
#include "platform/controls/form.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace {

void ShowAForm() {
  StartControls();
  TObjectPtr<TForm> form(Create<TForm>(nullptr));
  form->Show();
  Application->ProcessMessages();
}

void DrawText() {
  TBitmap bitmap;
  bitmap.SetSize(40, 20);
  bitmap.Canvas()->TextOut(2, 2, "Folian");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: start_without_display <widgets|graphics> <platform>\n");
    return 2;
  }
  const std::string kind = argv[1];
  if (kind == "widgets") {
    ShowAForm();
  } else {
    DrawText();
  }
  const std::string platform = QGuiApplication::platformName().toStdString();
  std::printf("started on the %s platform\n", platform.c_str());
  return platform == argv[2] ? 0 : 1;
}
