#pragma once
// Platform-internal: a form activates itself at once when shown (as the
// window system would), and the window system confirms it later. Its own
// activation reports from before that moment are stale and are dropped, so
// that forms shown one after the other do not activate again in turn.
class TForm;

namespace folian::controls {

// `form` was activated by the program; reports until it is confirmed are stale.
void ExpectActivation(TForm* form);
// Whether a report of the window system (activated or not) is stale.
bool IsStaleActivation(TForm* form, bool active);
// The user acted (a click, a key): what the window system says counts again.
void ClearExpectedActivation();

}  // namespace folian::controls
