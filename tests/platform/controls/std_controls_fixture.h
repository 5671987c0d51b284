#pragma once
// The fixture of the standard-control tests: the control tests' fixture
// with forms to put controls on.
#include "tests/platform/controls/controls_fixture.h"

namespace folian::test {

class StdControlsTest : public ControlsTest {
 protected:
  // A 400 x 300 form; shown, its controls have their widgets.
  static TObjectPtr<TForm> MakeForm(bool shown);
};

}  // namespace folian::test
