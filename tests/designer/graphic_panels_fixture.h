#pragma once
// The fixture of the graphic controls' editor panels: the dialogs' fixture
// (scripted dialogs, counted beeps) with a recording main window, a design
// window "Report1" with a detail band and its own table Table1 (fields Id
// and Name), and the control editor window with the shape, image and table
// panels.
#include <functional>
#include <string>
#include <vector>

#include "designer/panels/fol_editors.h"
#include "engine/model/band.h"
#include "tests/designer/designer_base_fixture.h"
#include "tests/designer/panels_fixture.h"

class TFolPanel;

namespace folian::test {

class GraphicPanelsTest : public PanelsTest {
 public:
  using PanelsTest::DialogStep;
  using PanelsTest::In;
  using PanelsTest::On;
  using PanelsTest::Script;

  // A T named `name` on the detail band, selected after those before it.
  template <typename T>
  T* Add(const std::string& name, Integer tag = 0) {
    auto* control = Create<T>(form_);
    control->SetName(name);
    control->SetParent(band_);
    control->SetTag(tag);
    form_->Selection().Add(control);
    return control;
  }
  // The editor panel registered for the class of `control`, initialised as
  // the main window does when it shows it.
  TFolPanel& ShowPanelOf(const TComponent& control);
  template <typename T>
  T& On(const std::string& name) {
    return PanelsTest::On<T>(*editors_, name);
  }
  // A file in the test's own folder.
  std::string FileIn(const std::string& name) const { return PathOf(name); }

  // What the user does in the panel.
  void Choose(const std::string& list, const std::string& text);
  // A switch or choice goes down (or up) and clicks; a button just clicks.
  void Press(const std::string& button);
  void Spin(const std::string& box, Integer value);
  // Press, with `steps` answering the dialogs that follow.
  void PressAnswering(const std::string& button, std::vector<DialogStep> steps);

  // A colour dialog answered with `color`; where it started goes to `offered`.
  static DialogStep Answer(TColor color, TColor* offered = nullptr);
  static DialogStep Cancel() {
    return [](TObject&) { return mrCancel; };
  }
  // The frame picker, its button `n` clicked (2 is the top side).
  static DialogStep PickerClick(int n);

  TTestDesignForm* form_ = nullptr;
  TQRBand* band_ = nullptr;
  TObjectPtr<TfrmFolEditors> editors_;

 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::vector<std::string> log_;
  TObjectPtr<TRecordingMainForm> mainForm_;
};

// One control of a panel: what the user does and what every control the
// apply reached then holds.
struct PanelWriterCase {
  const char* name;
  TControl* (*make)(GraphicPanelsTest& test, const std::string& name, Integer tag);
  std::function<void(GraphicPanelsTest&)> touch;
  std::function<bool(const TControl&)> written;
  bool firstOnly = false;  // a data-field choice
};

template <typename T>
TControl* Make(GraphicPanelsTest& test, const std::string& name, Integer tag) {
  return test.Add<T>(name, tag);
}

template <typename T>
std::function<bool(const TControl&)> Holds(bool (*test)(const T&)) {
  return [test](const TControl& control) { return test(static_cast<const T&>(control)); };
}

}  // namespace folian::test
