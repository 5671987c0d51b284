#pragma once
// The fixture of the design-window tests: the designer-base fixture's main
// window, with design windows (TfrmFolDesign) attached to its designer hook
// and shown offscreen, so that clicks, drags and keys reach them through
// the platform's messages. The grid and band-name settings are restored
// after each test.
#include <string>

#include "designer/surface/fol_design.h"
#include "tests/designer/designer_base_fixture.h"

class TQRBand;
class TQRCustomBand;
class TQRLabel;

namespace folian::test {

class DesignWindowTest : public DesignerBaseTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new design window owned by the application, hook attached; shown
  // unless `show` is false.
  TfrmFolDesign* NewWindow(bool show = true);
  // A detail band at the report's top.
  static TQRBand* AddBand(TCustomFolDesignForm& window, Integer height = 60);
  static TQRLabel* AddLabel(TCustomFolDesignForm& window, TQRCustomBand& band, Integer left, Integer top,
                            const std::string& name);
  // Delivers every posted message (a deferred delete).
  static void Pump();

 private:
  Integer gridX_ = 0, gridY_ = 0;
  bool gridOn_ = false, showBandNames_ = false, autoHide_ = false;
};

}  // namespace folian::test
