#pragma once
// The editor panels of the multi-line text controls: the memo (edQrMemo),
// the rich text (edQrRichText) and the rich text of a database field
// (edQrDbRichText). They share the font, colour, alignment and frame
// controls of the text panels; the memo and the rich text add a button that
// opens a modal editor on the control's text. A memo's lines travel through
// the editor window's WorkLines, a rich text through its temporary file.
#include <span>

#include "designer/panels/editor_controls.h"

class TfrmFolEditors;

// Adds the three panels to `editors` and registers each for its class.
void AddMemoPanels(TfrmFolEditors& editors);

// The controls of the three panels, in the order they stand.
std::span<const TEditorControlRow> MemoPanelControls();
