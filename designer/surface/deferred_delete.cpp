/*
 * Puts a private message in the design window's queue and recognises it on arrival, so the
 * deletion starts from the window's message handling and not from within the caller.
 */
#include "designer/surface/deferred_delete.h"

#include "designer/base/design_form.h"
#include "platform/controls/message_queue.h"

namespace {

constexpr Cardinal kDeleteSelectionMessage = WM_USER + 0x109;

}  // namespace

void PostDeleteSelection(TCustomFolDesignForm& window) { PostMessage(&window, kDeleteSelectionMessage); }

bool IsDeleteSelectionRequest(const TMessage& message) { return message.Msg == kDeleteSelectionMessage; }
