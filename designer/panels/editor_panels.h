#pragma once
// The editor panels of the report controls, one family per file, all made
// on the control editor window at start-up.
class TfrmFolEditors;

// Adds every editor panel to `editors` and registers each for its class.
void AddEditorPanels(TfrmFolEditors& editors);
