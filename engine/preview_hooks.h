#pragma once
// Connects the report printer to the windowing layer: pending messages are
// handled through the application, and a printer without a preview handler
// of its own opens the standard preview window.
void InstallPreviewHooks();
