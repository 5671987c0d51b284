#pragma once
// The controls of the editor panels, made from one table: each row names
// the panel, the control, its kind, the string of its hint and the change
// code that touching it produces. Controls are placed in row order from
// left to right on their panel.
#include <functional>
#include <span>

#include "platform/classes/event.h"
#include "platform/rtl/types.h"

class TControl;
class TFolPanel;

enum class TEditorControlKind {
  Switch,     // a toggle button that may go up again, in its row's group: the row's code
  Edit,       // the row's code on every change
  DropDown,   // the row's code on every change
  FontNames,  // a drop-down of the printer's fonts
  FontSizes,  // a drop-down of the font sizes
  CheckBox,   // the row's code on every click
  TextColor,  // the colour dialog from the text colour; the row's code on OK
  BackColor,  // the colour dialog from the background colour; the row's code on OK
  Frame,      // the frame picker; the row's code on OK
  Dialog,     // the panel's own dialog (TEditorPanelDef::dialog) decides the code
  SpinEdit,   // the row's code on every change
  Choice,     // a button of its row's group that stays down once pressed: the row's code
  LineWidth,  // a spin edit of a line width, 0 to 20: the row's code on every change
  Label,      // a label showing the text of its hint: no code
  Swatch,     // a small shape that only shows a colour: no code
  Button,     // a plain button: the row's code
  MaskEdit,   // a masked edit: the row's code on every change
};

// The group of a panel's three alignment choices.
constexpr Integer kAlignmentGroup = 6;

struct TEditorControlRow {
  const char* panel;
  const char* control;
  TEditorControlKind kind;
  Integer width;  // 0: the kind's own
  int hintId;
  Byte code;
  const char* glyph;  // the bitmap resource of a button, else null
  // Switches and choices of a panel with the same group form one group;
  // 0 gives a switch a group of its own.
  Integer group = 0;
};

// True for the kinds whose row code comes only after a dialog's OK.
bool OpensDialog(TEditorControlKind kind);

// Makes the rows of `panel` (by name) on it, owned by the panel's owner,
// with their hints and glyphs, and fits the panel's width to them;
// `touched` is bound to each control's click or change with the control
// and its row.
void BuildEditorControls(TFolPanel& panel, std::span<const TEditorControlRow> rows,
                         const std::function<void(TControl&, const TEditorControlRow&)>& touched);
