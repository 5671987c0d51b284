#pragma once
// Platform-internal: the scroll bars of a scrolling control's widget.
class TScrollingWinControl;

namespace folian::controls {

// Shows, places and sets the widget's scroll bars from the control's
// TControlScrollBar objects (nothing without a window).
void SyncScrollBars(TScrollingWinControl& control);

}  // namespace folian::controls
