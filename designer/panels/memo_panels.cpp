/*
 * Describes the memo, rich text and database rich text panels as tables and turns them into
 * controls, readers and writers for the editor window. AddMemoPanels hands the window one
 * definition per row of kPanels: its read callback fills the panel from a control, and its write
 * callback looks at ChangeCode and carries one setting back. Each panel's own functions handle
 * what is special to it and leave the rest to ReadShared and WriteShared, which reach font, colour
 * and stretching through a TTextClass. An edit dialog changes just the window's working copy; code
 * 4 then carries that into the control.
 */
#include "designer/panels/memo_panels.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "designer/base/design_form.h"
#include "designer/panels/fol_editors.h"
#include "designer/panels/memo_editor.h"
#include "designer/panels/panel_fonts.h"
#include "designer/panels/panel_hints.h"
#include "designer/panels/rich_editor.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/window_layout.h"
#include "engine/printables/memo.h"
#include "engine/printables/rich_text.h"
#include "platform/controls/application.h"

namespace {

using Kind = TEditorControlKind;

// The memo panels' own hint in the string table.
constexpr int kHintEditText = 32560;

// The controls by role, as the three panels have them (null: the panel has
// no such control), in the order of kPanels; each panel's controls stand in
// this order.
struct TRoleRow {
  Kind kind;
  Integer width;
  int hintId;
  // The number the write functions find in ChangeCode. It has to agree with the case labels and
  // code tables below, or the control would write nothing or the wrong setting.
  Byte code;
  const char* glyph;
  const char* memo;
  const char* richText;
  const char* dbRichText;
};

// A name must be the panel's prefix plus the role that the read and write functions look up:
// "QrRichText" + "AlignmentC" is QrRichTextAlignmentC, with code 16 both here and in kAlignments.
// A null leaves the control out, so the memo gets 18 of the 19 rows (no field list) and each of
// the rich texts 13.
constexpr TRoleRow kRoles[] = {
    {Kind::Dialog, 0, kHintEditText, 4, "FOL_EDITOR", "QrMemoLines", "QrRichTextLines", nullptr},
    {Kind::DropDown, 160, kHintField, 2, nullptr, nullptr, nullptr, "QrDbRichTextField"},
    {Kind::Switch, 0, kHintWordWrap, 60, "FOL_WORDWRAP", "QrMemoWordWrap", nullptr, nullptr},
    {Kind::Switch, 0, kHintParentFont, 11, "FOL_PARENTFONT", "QrMemoParentFont", nullptr, nullptr},
    {Kind::FontNames, 0, kHintFontName, 21, nullptr, "QrMemoFontName", "QrRichTextFontName", "QrDbRichTextFontName"},
    {Kind::FontSizes, 0, kHintFontSize, 22, nullptr, "QrMemoFontSize", "QrRichTextFontSize", "QrDbRichTextFontSize"},
    {Kind::TextColor, 0, kHintTextColor, 24, "FOL_FONTCOLOR", "QrMemoTxtColor", "QrRichTextTxtColor",
     "QrDbRichTextTxtColor"},
    {Kind::BackColor, 0, kHintBackColor, 26, "FOL_COLOR", "QrMemoBckColor", "QrRichTextBckColor",
     "QrDbRichTextBckColor"},
    {Kind::Switch, 0, kHintBold, 13, "FOL_FONTB", "QrMemoFontBold", "QrRichTextFontBold", "QrDbRichTextFontBold"},
    {Kind::Switch, 0, kHintItalic, 12, "FOL_FONTI", "QrMemoFontItalic", "QrRichTextFontItalic",
     "QrDbRichTextFontItalic"},
    {Kind::Switch, 0, kHintUnderline, 14, "FOL_FONTU", "QrMemoFontUnderLine", "QrRichTextFontUnderLine",
     "QrDbRichTextFontUnderLine"},
    {Kind::Switch, 0, kHintAlignToBand, 34, "FOL_ALIGNTOBAND", "QrMemoAlign2Band", nullptr, nullptr},
    {Kind::Choice, 0, kHintAlignLeft, 15, "FOL_ALIGNL", "QrMemoAlignmentL", "QrRichTextAlignmentL",
     "QrDbRichTextAlignmentL"},
    {Kind::Choice, 0, kHintAlignCenter, 16, "FOL_ALIGNC", "QrMemoAlignmentC", "QrRichTextAlignmentC",
     "QrDbRichTextAlignmentC"},
    {Kind::Choice, 0, kHintAlignRight, 17, "FOL_ALIGNR", "QrMemoAlignmentR", "QrRichTextAlignmentR",
     "QrDbRichTextAlignmentR"},
    {Kind::Switch, 0, kHintTransparent, 18, "FOL_TRANSPARENT", "QrMemoTransparent", nullptr, nullptr},
    {Kind::Switch, 0, kHintAutoSize, 19, "FOL_AUTOSIZE", "QrMemoAutoSize", nullptr, nullptr},
    {Kind::Switch, 0, kHintAutoStretch, 20, "FOL_AUTOSTRETCH", "QrMemoAutoStretch", "QrRichTextAutoStretch",
     "QrDbRichTextAutoStretch"},
    {Kind::Frame, 0, kHintFrame, 9, "FOL_FRAME", "QrmemoFrame", "QrRichTextFrame", "QrDbRichTextFrame"},
};

// The parts of a control that the shared controls edit: a memo's own font
// and colour, a rich text's those of its rich edit.
struct TTextClass {
  // Gives a reference to the control's live font, so a change made through it needs no writing
  // back.
  TFont& (*font)(TComponent& control);
  TColor (*color)(TComponent& control);
  void (*setColor)(TComponent& control, TColor value);
  bool (*autoStretch)(TComponent& control);
  void (*setAutoStretch)(TComponent& control, bool value);
};

// Memo and Rich cast without a check. They rely on a panel being handed controls of the class that
// its kPanels row names in edits.
TQRMemo& Memo(TComponent& control) { return static_cast<TQRMemo&>(control); }
TQRCustomRichText& Rich(TComponent& control) { return static_cast<TQRCustomRichText&>(control); }

constexpr TTextClass kMemoClass = {
    [](TComponent& c) -> TFont& { return *Memo(c).Font(); },
    [](TComponent& c) { return Memo(c).Color(); },
    [](TComponent& c, TColor value) { Memo(c).SetColor(value); },
    [](TComponent& c) { return Memo(c).AutoStretch(); },
    [](TComponent& c, bool value) { Memo(c).SetAutoStretch(value); },
};

// Serves both rich text panels, since it needs no more than their common base TQRCustomRichText.
// Font and colour come from the inner rich edit, but stretching belongs to the printable itself.
constexpr TTextClass kRichTextClass = {
    [](TComponent& c) -> TFont& { return *Rich(c).RichEdit()->Font(); },
    [](TComponent& c) { return Rich(c).RichEdit()->Color(); },
    [](TComponent& c, TColor value) { Rich(c).RichEdit()->SetColor(value); },
    [](TComponent& c) { return Rich(c).AutoStretch(); },
    [](TComponent& c, bool value) { Rich(c).SetAutoStretch(value); },
};

// One panel as its handlers see it: the window and the name its controls
// begin with.
struct TTextPanel {
  // Held by reference and kept inside the callbacks that AddMemoPanels registers, so the window
  // must live as long as they can be called.
  TfrmFolEditors& editors;
  std::string prefix;  // "QrMemo": its font name list is QrMemoFontName
  const TTextClass& kind;

  template <typename T>
  T& Get(const char* role) const {
    // The result is dereferenced straight away, so a role may be asked for only on a panel that
    // has it. That is why ParentFont, WordWrap and the like are looked up in the memo's functions
    // and not in the shared ones.
    return *LayoutControl<T>(editors, prefix + role);
  }
  TFolButton& Button(const char* role) const { return Get<TFolButton>(role); }
};

// The three alignment buttons.
struct TAlignmentRow {
  Byte code;
  const char* role;
  TAlignment alignment;
};
// Used in both directions: ReadShared goes from alignment to button, WriteShared from code to
// alignment.
constexpr TAlignmentRow kAlignments[] = {
    {15, "AlignmentL", taLeftJustify}, {16, "AlignmentC", taCenter}, {17, "AlignmentR", taRightJustify}};

// The memo's own switches, read and written the same way.
struct TMemoSwitchRow {
  Byte code;
  const char* role;
  bool (*get)(const TQRMemo& memo);
  void (*set)(TQRMemo& memo, bool value);
};
// A further memo switch needs a row here and one in kRoles with the same code and name. ReadMemo
// and WriteMemo walk this table and need no change.
constexpr TMemoSwitchRow kMemoSwitches[] = {
    {11, "ParentFont", [](const TQRMemo& m) { return m.ParentFont(); },
     [](TQRMemo& m, bool value) { m.SetParentFont(value); }},
    {18, "Transparent", [](const TQRMemo& m) { return m.Transparent(); },
     [](TQRMemo& m, bool value) { m.SetTransparent(value); }},
    {19, "AutoSize", [](const TQRMemo& m) { return m.AutoSize(); },
     [](TQRMemo& m, bool value) { m.SetAutoSize(value); }},
    {34, "Align2Band", [](const TQRMemo& m) { return m.AlignToBand(); },
     [](TQRMemo& m, bool value) { m.SetAlignToBand(value); }},
    {60, "WordWrap", [](const TQRMemo& m) { return m.WordWrap(); },
     [](TQRMemo& m, bool value) { m.SetWordWrap(value); }},
};

// ---------------------------------------------------------------------------
// Init

void ReadShared(const TTextPanel& panel, TComponent& control) {
  // Expects the panel's controls to exist already. The control must be a TQRPrintable as well as
  // of the panel's text class, because frame and alignment are read through that base.
  TfrmFolEditors& editors = panel.editors;
  TFont& font = panel.kind.font(control);
  auto& printable = static_cast<TQRPrintable&>(control);
  // The two start colours are kept apart, while the way back has a single WorkColor for both and
  // tells them apart by code 24 or 26.
  editors.TextColorStart = font.Color();
  editors.BackColorStart = panel.kind.color(control);
  editors.FrameToWork(*printable.Frame());
  ReadFontControls(editors, panel.prefix, font);
  // Only the matching button is pressed and none is released here; the three buttons share
  // kAlignmentGroup, which ControlRows gives to every Choice row.
  for (const TAlignmentRow& row : kAlignments)
    if (printable.Alignment() == row.alignment) panel.Button(row.role).SetDown(true);
  panel.Button("AutoStretch").SetDown(panel.kind.autoStretch(control));
}

void ReadMemo(const TTextPanel& panel, TComponent& control) {
  const TQRMemo& memo = Memo(control);
  // The lines are copied, so the editor dialog can change WorkLines while the memo keeps its text
  // until code 4 is written.
  panel.editors.WorkLines.Assign(*memo.Lines());
  ReadShared(panel, control);
  for (const TMemoSwitchRow& row : kMemoSwitches) panel.Button(row.role).SetDown(row.get(memo));
}

void ReadRichText(const TTextPanel& panel, TComponent& control) {
  // Puts the current text into the file before the edit button can be used, because EditRichText
  // loads its editor from there and not from the control.
  static_cast<TQRRichText&>(control).Lines()->SaveToFile(panel.editors.TempFileName());
  ReadShared(panel, control);
}

// The design window that owns the control, or null.
TCustomFolDesignForm* DesignWindowOf(TComponent& control) { return ObjectAs<TCustomFolDesignForm>(control.Owner()); }

void ReadDbRichText(const TTextPanel& panel, TComponent& control) {
  auto& rich = static_cast<TQRDBRichText&>(control);
  auto& field = panel.Get<TDropDown>("Field");
  TCustomFolDesignForm* window = DesignWindowOf(control);
  // The list has to be filled before the entry is searched for, since IndexOf below can find only
  // what is already in Items.
  if (window != nullptr) window->GetDataSetList(*field.Items());
  if (rich.DataSet() == nullptr) {
    field.SetItemIndex(-1);  // the panel shows this control's (missing) field, not the last one's
  } else if (window != nullptr) {
    // The entry is the dataset's path, a dot and the field name, the form WriteDbRichText takes
    // apart again. When it is not in the list, IndexOf gives -1 and no item is selected, but the
    // text is still set to the entry.
    const std::string entry = GetDataSetPath(window, rich.DataSet()) + "." + rich.DataField();
    field.SetItemIndex(field.Items()->IndexOf(entry));
    field.SetText(entry);
  }
  field.Repaint();
  ReadShared(panel, control);
}

// ---------------------------------------------------------------------------
// Setters

// The codes every panel of the family writes alike; false for another code.
bool WriteShared(const TTextPanel& panel, TComponent& control) {
  TfrmFolEditors& editors = panel.editors;
  // Font codes are tried first. A true result means the code was dealt with, so the tables and
  // cases below are not reached.
  if (WriteFontCode(editors, panel.prefix, editors.ChangeCode, panel.kind.font(control))) return true;
  auto& printable = static_cast<TQRPrintable&>(control);
  for (const TAlignmentRow& row : kAlignments) {
    if (editors.ChangeCode != row.code) continue;
    printable.SetAlignment(row.alignment);
    return true;
  }
  switch (editors.ChangeCode) {
    // Frame and colours come from the window's working values, not from a button, because their
    // choice is not a simple up or down state. The stretch switch is read from its button.
    case 9: editors.WorkToFrame(*printable.Frame()); return true;
    case 20: panel.kind.setAutoStretch(control, panel.Button("AutoStretch").Down()); return true;
    case 24: panel.kind.font(control).SetColor(editors.WorkColor); return true;
    case 26: panel.kind.setColor(control, editors.WorkColor); return true;
    default: return false;
  }
}

void WriteMemo(const TTextPanel& panel, TComponent& control) {
  TQRMemo& memo = Memo(control);
  // Code 4 arrives once the lines are to be taken over; WorkLines then holds what EditMemoLines
  // left there.
  if (panel.editors.ChangeCode == 4) {
    memo.SetLines(&panel.editors.WorkLines);
    return;
  }
  // The memo's own codes go before the shared ones, so 11 (ParentFont) is settled here and never
  // gets to WriteShared. With code 60 and the button down, for example, the last row calls
  // SetWordWrap(true) and the function ends.
  for (const TMemoSwitchRow& row : kMemoSwitches) {
    if (panel.editors.ChangeCode != row.code) continue;
    row.set(memo, panel.Button(row.role).Down());
    return;
  }
  // The result is not needed: a code that WriteShared does not know either changes nothing.
  WriteShared(panel, control);
}

void WriteRichText(const TTextPanel& panel, TComponent& control) {
  // Reads the same file that ReadRichText and EditRichText write, so the text in it is either the
  // control's own or the one last confirmed in the editor.
  if (panel.editors.ChangeCode == 4)
    static_cast<TQRRichText&>(control).Lines()->LoadFromFile(panel.editors.TempFileName());
  else
    WriteShared(panel, control);
}

void WriteDbRichText(const TTextPanel& panel, TComponent& control) {
  if (panel.editors.ChangeCode != 2) {
    WriteShared(panel, control);
    return;
  }
  auto& rich = static_cast<TQRDBRichText&>(control);
  const auto& field = panel.Get<TDropDown>("Field");
  TCustomFolDesignForm* window = DesignWindowOf(control);
  // Without a selected entry or a design window there is nothing to resolve the path against, so
  // the control keeps the dataset and field it has.
  if (field.ItemIndex() < 0 || window == nullptr) return;
  TDataSet* dataSet = nullptr;
  std::string rest;
  // Splits the chosen entry into the dataset and what is left of the path, the field name. The
  // dataset pointer starts as null, which the next lines take as "not found".
  FindDataSetByPath(window, field.GetText(), dataSet, rest);
  rich.SetDataSet(dataSet);
  // A path without a dataset clears the field too, so no field name stays behind that belongs to
  // the former dataset.
  rich.SetDataField(dataSet != nullptr ? rest : "");
}

// ---------------------------------------------------------------------------
// The editors of the edit buttons

TPanelDialogEnd EditMemoLines(TfrmFolEditors& editors) {
  // The dialog works on its own copy of the lines. Any result other than mrOk returns before
  // WorkLines is touched, so a cancelled edit leaves no trace for code 4 to write.
  const TObjectPtr<TfrmFolMemo> editor(Create<TfrmFolMemo>(Application));
  editor->Memo()->Lines()->Assign(editors.WorkLines);
  if (editor->Execute() != mrOk) return TPanelDialogEnd::Dropped;
  editors.WorkLines.Assign(*editor->Memo()->Lines());
  return TPanelDialogEnd::Confirmed;
}

TPanelDialogEnd EditRichText(TfrmFolEditors& editors) {
  const TObjectPtr<TfrmRTFEdit> editor(Create<TfrmRTFEdit>(Application));
  editor->Editor()->Clear();
  // Needs the file that ReadRichText wrote when the panel was filled. The confirmed text goes back
  // under the same name, and the control itself is not changed here.
  editor->Editor()->Lines()->LoadFromFile(editors.TempFileName());
  if (editor->Execute() != mrOk) return TPanelDialogEnd::Dropped;
  editor->Editor()->Lines()->SaveToFile(editors.TempFileName());
  return TPanelDialogEnd::Confirmed;
}

// ---------------------------------------------------------------------------
// The panels

struct TPanelRow {
  const char* name;
  const char* prefix;
  // A function and not a value, so the class is asked for when AddMemoPanels runs and not while
  // the table is being set up.
  TClass (*edits)();
  const TTextClass& kind;
  int hintId;
  const char* activeControl;
  void (*read)(const TTextPanel& panel, TComponent& control);
  void (*write)(const TTextPanel& panel, TComponent& control);
  // The text editor of the panel's edit button.
  TPanelDialogEnd (*edit)(TfrmFolEditors& editors);
};

// The order is fixed by ControlRows, which uses the row's index to choose the name column: 0 is
// memo, 1 richText, 2 dbRichText. Swapping two rows here alone would give each panel the other's
// controls.
const TPanelRow kPanels[] = {
    {"edQrMemo", "QrMemo", [] { return TQRMemo::StaticClass(); }, kMemoClass, 32158, "QrMemoFontName", ReadMemo,
     WriteMemo, EditMemoLines},
    {"edQrRichText", "QrRichText", [] { return TQRRichText::StaticClass(); }, kRichTextClass, 32157,
     "QrRichTextFontName", ReadRichText, WriteRichText, EditRichText},
    {"edQrDbRichText", "QrDbRichText", [] { return TQRDBRichText::StaticClass(); }, kRichTextClass, 32156,
     "QrDbRichTextField", ReadDbRichText, WriteDbRichText, nullptr},
};

// The role table as the framework's rows, panel by panel.
std::vector<TEditorControlRow> ControlRows() {
  std::vector<TEditorControlRow> rows;
  for (size_t panel = 0; panel < std::size(kPanels); ++panel) {
    for (const TRoleRow& role : kRoles) {
      // Lines the three name columns up with kPanels, so names[1] is the rich text's name while
      // kPanels[1] is edQrRichText.
      const char* names[] = {role.memo, role.richText, role.dbRichText};
      if (names[panel] != nullptr)
        rows.push_back({kPanels[panel].name, names[panel], role.kind, role.width, role.hintId, role.code, role.glyph,
                        role.kind == Kind::Choice ? kAlignmentGroup : 0});
    }
  }
  return rows;
}

}  // namespace

std::span<const TEditorControlRow> MemoPanelControls() {
  // Built on the first call and kept for the rest of the program. The returned span points into
  // this vector, so the vector must not be a temporary and must not change later.
  static const std::vector<TEditorControlRow> rows = ControlRows();
  return rows;
}

void AddMemoPanels(TfrmFolEditors& editors) {
  for (const TPanelRow& row : kPanels) {
    // Both callbacks outlive this loop, so they share ownership of the panel; a local TTextPanel
    // would be gone by the time they run.
    auto panel = std::make_shared<TTextPanel>(TTextPanel{editors, row.prefix, row.kind});
    TEditorPanelDef def{row.name,
                        row.edits(),
                        row.hintId,
                        row.activeControl,
                        [panel, read = row.read](TComponent& c) { read(*panel, c); },
                        [panel, write = row.write](TComponent& c) { write(*panel, c); }};
    // The database rich text has no editor function, so its definition keeps an empty dialog.
    if (row.edit != nullptr) def.dialog = [&editors, edit = row.edit](TControl&) { return edit(editors); };
    // The rows of all three panels are passed each time; each row carries the name of the panel it
    // belongs to.
    editors.AddPanel(std::move(def), MemoPanelControls());
  }
}
