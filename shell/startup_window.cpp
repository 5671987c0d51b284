/*
 * Builds a borderless, centred form from a one-row layout table, then sizes it to the picture
 * loaded from the program's resources.
 */
#include "shell/startup_window.h"

#include "designer/widgets/window_layout.h"
#include "platform/controls/image.h"
#include "platform/graphics/bitmap.h"

namespace {

void StartUpPicture(TImage& image) {
  image.SetAutoSize(true);
  image.Picture()->Bitmap()->LoadFromResourceName("STARTUP");
}

constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TImage, StartUpPicture>, "Picture", "", 0, 0, 105, 105, nullptr, ""},
};

}  // namespace

void TfrmStartUp::InitComponents() {
  SetBorderStyle(bsNone);
  SetPosition(poScreenCenter);
  BuildLayout(*this, kLayout);
  // The picture sizes itself to its bitmap, so the form takes that size here and not the 105 by
  // 105 of the layout row.
  OnCreate = [this](TObject*) {
    SetWidth(Picture()->Width());
    SetHeight(Picture()->Height());
  };
}

TImage* TfrmStartUp::Picture() const { return LayoutControl<TImage>(*this, "Picture"); }
