#pragma once
// Delete by key: the controls go once the key message that asked for it has
// returned, so no control is freed while it handles that message.
#include "platform/controls/messages.h"

class TCustomFolDesignForm;

void PostDeleteSelection(TCustomFolDesignForm& window);
bool IsDeleteSelectionRequest(const TMessage& message);
