/*
 * Remembers one form at a time and judges activation reports against it until it is confirmed,
 * hidden or cleared.
 */
#include "platform/controls/form_activation.h"

#include "platform/controls/form.h"
#include "platform/controls/live_controls.h"

namespace folian::controls {
namespace {
TControlRef& Expected() {
  static TControlRef expected;
  return expected;
}
}  // namespace

void ExpectActivation(TForm* form) { Expected().Reset(form); }

bool IsStaleActivation(TForm* form, bool active) {
  auto* expected = static_cast<TForm*>(Expected().Get());
  if (expected == nullptr || !expected->Visible()) {
    Expected().Reset();
    return false;
  }
  // While waiting, the awaited form's deactivation and any other form's activation are stale.
  if (form == expected) {
    if (active) Expected().Reset();
    return !active;
  }
  return active;
}

void ClearExpectedActivation() { Expected().Reset(); }

}  // namespace folian::controls
