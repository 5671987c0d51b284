/*
 * Builds the ownerless form and, when shown, pumps events before handing it over.
 */
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {

TObjectPtr<TForm> StdControlsTest::MakeForm(bool shown) {
  auto form = CreateUnique<TForm>(nullptr);
  form->SetBounds(0, 0, 400, 300);
  if (shown) {
    form->Show();
    Pump();
  }
  return form;
}

}  // namespace folian::test
