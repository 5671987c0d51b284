#pragma once
// The fixture of the text-panel tests: the designer-base main window, the
// control editor window with the text panels, and the design window
// "Report1" whose report holds a detail band and the sub-details
// SubDetail1 and SubDetail2. The window's table Table1 (fields id, name)
// and the table Orders (no, amount) of the linked datamodule Sales read a
// SQLite file through an alias of their own.
#include <string>

#include "designer/panels/fol_editors.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/band.h"
#include "tests/designer/designer_base_fixture.h"

class TFolDataModule;
class TFolPanel;
class TTable;

namespace folian::test {

class TextPanelsTest : public DesignerBaseTest {
 public:
  // A new control of class T on the detail band, named after its class
  // and added to the selection.
  template <typename T>
  T* Add(Integer tag = 0) {
    auto* control = Create<T>(form_);
    control->SetName(UniqueName(T::StaticClass()->Name()));
    control->SetParent(band_);
    control->SetTag(tag);
    form_->Selection().Add(control);
    return control;
  }

 protected:
  void SetUp() override;
  void TearDown() override;

  // The control of that name on the editor window.
  template <typename T>
  T& On(const std::string& name) const {
    return *LayoutControl<T>(*editors_, name);
  }
  TFolPanel& Panel(const std::string& name) const;

  TTestDesignForm* form_ = nullptr;
  TQRBand* band_ = nullptr;
  TTable* table1_ = nullptr;
  TFolDataModule* sales_ = nullptr;
  TObjectPtr<TfrmFolEditors> editors_;

 private:
  std::string UniqueName(const std::string& className) const;
};

}  // namespace folian::test
