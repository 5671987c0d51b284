#pragma once
// Posted messages: delivered later through the event loop (ProcessMessages,
// HandleMessage, ShowModal, Run), in the order posted; a message whose target
// is gone by then is dropped.
#include "platform/controls/messages.h"

class TControl;

// Queues the message for `target`; false for a null target.
bool PostMessage(TControl* target, Cardinal msg, WPARAM wParam = 0, LPARAM lParam = 0);
// Sends it now (Perform) and returns its result; 0 for a null target.
LRESULT SendMessage(TControl* target, Cardinal msg, WPARAM wParam = 0, LPARAM lParam = 0);
// Messages posted and not yet delivered (or dropped).
Integer PendingMessageCount();
// Delivers every message now queued, and those they post, in order, without
// an event-loop pass (for a long run that pumps once per step).
void DeliverPostedMessages();
