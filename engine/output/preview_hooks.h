#pragma once
// A printer without a preview handler of its own opens the standard preview
// window.
void InstallPreviewHooks();
