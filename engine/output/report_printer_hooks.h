#pragma once
// What the report printer needs of the windowing layer, which installs it
// at start-up: handling the pending window messages (so a Cancel button or
// a closing preview is seen while stored pages print), and the standard
// preview window for a printer that has no OnPreview.
#include <functional>

class TQRPrinter;

using TProcessMessagesHook = std::function<void()>;
using TStandardPreviewHook = std::function<void(TQRPrinter& printer)>;

// Each returns the hook installed before.
TProcessMessagesHook SetProcessMessagesHook(TProcessMessagesHook hook);
TStandardPreviewHook SetStandardPreviewHook(TStandardPreviewHook hook);

// Handles the pending messages; nothing without a hook.
void ProcessPendingMessages();
// Shows the standard preview window on `printer`; raises EInvalidOperation
// "No preview window is available" without a hook.
void ShowStandardPreview(TQRPrinter& printer);
