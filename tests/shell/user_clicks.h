#pragma once
// The user's click on a control of a shown window.
class TControl;

namespace folian::test {

// A left click in the middle of the control; a control without a window
// of its own gets it through its parent. Pending messages are not handled.
void UserClick(TControl& control);

}  // namespace folian::test
