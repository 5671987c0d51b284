#pragma once
// Platform-internal: tells the widget layer whether the designer took the
// message it just delivered, so the widget's own handling can be skipped.
namespace folian::controls {

// Cleared before a widget event is delivered; set when a designer consumed
// a message on the way.
bool& DesignerConsumedMessage();

}  // namespace folian::controls
