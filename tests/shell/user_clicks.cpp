/*
 * Picks the window and the point for a click: a windowed control's own centre, otherwise the
 * centre shifted by Left and Top into the coordinates of its parent, which must exist.
 */
#include "tests/shell/user_clicks.h"

#include "platform/controls/control.h"
#include "platform/controls/user_input.h"
#include "platform/controls/win_control.h"

namespace folian::test {

void UserClick(TControl& control) {
  if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
    DeliverClick(*windowed, {control.Width() / 2, control.Height() / 2});
  } else {
    DeliverClick(*control.Parent(), {control.Left() + control.Width() / 2, control.Top() + control.Height() / 2});
  }
}

}  // namespace folian::test
