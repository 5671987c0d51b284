#pragma once
// The fixture of the standard-control tests: the control tests' fixture
// with the standard classes registered, forms to put controls on, and
// typing into widgets.
#include "platform/controls/std_controls_startup.h"
#include "tests/platform/controls/controls_fixture.h"

namespace folian::test {

class StdControlsTest : public ControlsTest {
 protected:
  static void SetUpTestSuite() {
    ControlsTest::SetUpTestSuite();
    RegisterStandardControlClasses();
  }
  // A 400 x 300 form; shown, its controls have their widgets.
  static TObjectPtr<TForm> MakeForm(bool shown);
};

}  // namespace folian::test
