// What a design window shows: a report with a page header, a detail band
// with their band-name tags and labels, painted as the window paints
// itself. Under a real display (xvfb-run) the picture is kept in
// FOLIAN_SCREENSHOT_DIR for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "designer/base/qr_name.h"
#include "designer/texts/designer_settings.h"
#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/printables/label.h"
#include "platform/controls/application.h"
#include "platform/graphics/bitmap.h"
#include "tests/designer/design_window_fixture.h"

namespace folian::test {
namespace {

class DesignWindowPictureTest : public DesignWindowTest {};

TEST_F(DesignWindowPictureTest, TheWindowShowsItsBandsTagsAndLabels) {
  ShowBandNames = true;
  TfrmFolDesign* window = NewWindow();
  TQRBand* title = AddBand(*window, 50);
  title->SetBandType(rbPageHeader);
  TQRBand* detail = AddBand(*window, 40);
  AddLabel(*window, *title, 150, 14, "QRLabel1")->SetCaption("Customer list");
  AddLabel(*window, *detail, 20, 12, "QRLabel2")->SetCaption("Company");
  AddLabel(*window, *detail, 250, 12, "QRLabel3")->SetCaption("City");
  window->FixupReport();
  window->PrepareDesignControls();
  auto* company = ObjectAs<TControl>(window->FindComponent("QRLabel2"));
  window->SelectControl(company);
  window->SetBounds(0, 0, 700, 260);
  window->ShowControlStatus(company);
  Application->ProcessMessages();

  int tags = 0;
  for (TQRBand* band : {title, detail})
    for (int i = 0; i < band->ComponentCount(); ++i) tags += ObjectAs<TQRName>(band->Components(i)) != nullptr;
  EXPECT_EQ(tags, 2);

  TObjectPtr<TBitmap> shot = CreateUnique<TBitmap>();
  shot->SetSize(window->Width(), window->Height());
  window->PaintTo(shot->Canvas()->Handle(), 0, 0);
  // Some of the picture is neither the window's face nor the report's white.
  int marks = 0;
  for (Integer y = 0; y < shot->Height(); y += 2)
    for (Integer x = 0; x < shot->Width(); x += 2) marks += shot->Canvas()->Pixel(x, y) == clBlack;
  EXPECT_GT(marks, 0);
  if (const char* folder = std::getenv("FOLIAN_SCREENSHOT_DIR"))
    shot->SaveToFile((std::filesystem::path(folder) / "design_window.bmp").string());
}

}  // namespace
}  // namespace folian::test
