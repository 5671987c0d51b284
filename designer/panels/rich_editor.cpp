/*
 * Builds a modal rich-text window from tables and keeps its tools in step with the text.
 * InitComponents creates the controls from kLayout, then TRichEditorBinding, a friend of the
 * window, adds the menu and ties the controls to private methods by name. Control runs both ways:
 * a tool changes the editor's attributes, and a change of caret or selection comes back through
 * SelectionChange, which sets the tools. The updating_ flag keeps the two directions apart, so
 * that a tool set by the window does not format the text.
 */
#include "designer/panels/rich_editor.h"

#include <utility>

#include "designer/widgets/fol_button.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/label.h"
#include "platform/controls/menus.h"
#include "platform/controls/panels.h"
#include "platform/controls/screen.h"
#include "platform/controls/shapes.h"
#include "platform/controls/shortcuts.h"
#include "platform/controls/spin_edit.h"
#include "platform/controls/status_bar.h"
#include "platform/richtext/rich_edit.h"
#include "platform/rtl/files.h"
#include "platform/rtl/format.h"
#include "platform/rtl/scope_guard.h"

namespace {

// Font sizes the size box takes: a size of 0 or less, or one beyond what
// rich text stores, would reach the saved text.
constexpr Integer kSmallestFontSize = 1;
constexpr Integer kLargestFontSize = 1638;

// The tool strip and its two rows, the toolbar and the ruler: plain panels,
// as the designer's windows have them.
void ToolStrip(TPanel& panel) {
  panel.SetAlign(alTop);
  panel.SetBevelOuter(bvNone);
}
void AlignedBottom(TPanel& panel) { panel.SetAlign(alBottom); }

void EditorSetup(TRichEdit& editor) {
  // Takes the space the other panels leave: of 360 pixels in height, 56 go to the tool strip, 36
  // to the buttons and 19 to the status line, which leaves 249.
  editor.SetAlign(alClient);
  editor.SetScrollBars(ssBoth);
}

// The order fixes the indexes used later: UpdateCursorPos writes cell 0 and ShowModified cell 1. A
// cell put in front would shift both.
void StatusPanels(TStatusBar& bar) {
  struct TStatusCell {
    Integer width;
    TAlignment alignment;
  };
  for (const TStatusCell cell : {TStatusCell{120, taLeftJustify}, {60, taCenter}, {50, taLeftJustify}}) {
    TStatusPanel* panel = bar.Panels()->Add();
    panel->SetWidth(cell.width);
    panel->SetAlignment(cell.alignment);
  }
}

void RulerSetup(TPanel& ruler) {
  ruler.SetAlign(alTop);
  ruler.SetAlignment(taLeftJustify);
  ruler.SetBevelOuter(bvNone);
  ruler.Font()->SetName("Arial");
  ruler.Font()->SetSize(8);
}

void RulerLineSetup(TBevel& line) { line.SetShape(bsTopLine); }

// A marker is 8 pixels wide: half of it, the drag offset, and the 2 pixels
// it stands left of its indent make up the ruler's gutter.
void MarkerSetup(TLabel& marker) {
  // With automatic sizing the label would take its glyph's width, and the half width that
  // RulerItemMouseDown uses as the drag offset might no longer be 4.
  marker.SetAutoSize(false);
  marker.Font()->SetName("Wingdings");
  marker.Font()->SetSize(8);
  marker.SetTransparent(true);
}

// Switches stay down until pressed again, each in a group of its own.
template <Integer Group>
void SwitchSetup(TFolButton& button) {
  // The number is a template argument because LayoutClass takes the setup as a function of the
  // control alone. Two switches with the same number would release each other, so bold and italic
  // could not be down together.
  button.SetGroupIndex(Group);
  button.SetAllowAllUp(true);
}

// The three alignment buttons: one of them is down.
void AlignmentSetup(TFolButton& button) { button.SetGroupIndex(10); }

void FontNameSetup(TComboBox& box) { box.SetSorted(true); }

void FontSizeSetup(TSpinEdit& box) {
  box.SetMinValue(kSmallestFontSize);
  box.SetMaxValue(kLargestFontSize);
}

// Takes a capital letter, whose character code is also its key code. A small letter would name
// another key: 'o' is 0x6F, the divide key of the number pad.
constexpr TShortCut Ctrl(char key) { return static_cast<TShortCut>(scCtrl | key); }

// The kind also sets the button's modal result, which closes the window and is what Execute
// returns.
void OkKind(TBitBtn& button) { button.SetKind(bkOK); }
void CancelKind(TBitBtn& button) { button.SetKind(bkCancel); }

// A row gives the class with its setup, the name, the parent's name, left, top, width, height,
// caption and hint. Positions count from the parent's corner: MPanel2 starts at 30, right below
// the 30 pixels of MPanel1, and Ruler at 0 within it.
const TLayoutRow kLayout[] = {
    {LayoutClass<TPanel, ToolStrip>, "PanelManager1", "", 0, 0, 570, 56, "", ""},
    {LayoutClass<TPanel, ToolStrip>, "MPanel1", "PanelManager1", 0, 0, 570, 30, "", ""},
    {LayoutClass<TFolButton>, "SpeedButton1", "MPanel1", 4, 3, 23, 22, nullptr, ""},
    {LayoutClass<TFolButton>, "SpeedButton2", "MPanel1", 28, 3, 23, 22, nullptr, ""},
    {LayoutClass<TFolButton>, "UndoButton", "MPanel1", 58, 3, 23, 22, nullptr, ""},
    {LayoutClass<TFolButton>, "CutButton", "MPanel1", 82, 3, 23, 22, nullptr, ""},
    {LayoutClass<TFolButton>, "CopyButton", "MPanel1", 106, 3, 23, 22, nullptr, ""},
    {LayoutClass<TFolButton>, "PasteButton", "MPanel1", 130, 3, 23, 22, nullptr, ""},
    {LayoutClass<TComboBox, FontNameSetup>, "FontName", "MPanel1", 160, 4, 140, 21, nullptr,
     "Font Name|Select font name"},
    {LayoutClass<TSpinEdit, FontSizeSetup>, "FontSize", "MPanel1", 304, 4, 50, 21, nullptr, ""},
    {LayoutClass<TFolButton, SwitchSetup<1>>, "BoldButton", "MPanel1", 362, 3, 23, 22, nullptr, ""},
    {LayoutClass<TFolButton, SwitchSetup<2>>, "ItalicButton", "MPanel1", 386, 3, 23, 22, nullptr, ""},
    {LayoutClass<TFolButton, SwitchSetup<3>>, "UnderlineButton", "MPanel1", 410, 3, 23, 22, nullptr, ""},
    {LayoutClass<TFolButton, AlignmentSetup>, "LeftAlign", "MPanel1", 440, 3, 23, 22, nullptr, ""},
    {LayoutClass<TFolButton, AlignmentSetup>, "CenterAlign", "MPanel1", 464, 3, 23, 22, nullptr, ""},
    {LayoutClass<TFolButton, AlignmentSetup>, "RightAlign", "MPanel1", 488, 3, 23, 22, nullptr, ""},
    {LayoutClass<TFolButton, SwitchSetup<4>>, "BulletsButton", "MPanel1", 518, 3, 23, 22, nullptr, ""},
    {LayoutClass<TPanel, ToolStrip>, "MPanel2", "PanelManager1", 0, 30, 570, 26, "", ""},
    {LayoutClass<TPanel, RulerSetup>, "Ruler", "MPanel2", 0, 0, 570, 26, "", ""},
    {LayoutClass<TBevel, RulerLineSetup>, "RulerLine", "Ruler", 4, 12, 552, 9, nullptr, ""},
    {LayoutClass<TLabel, MarkerSetup>, "FirstInd", "Ruler", 2, 0, 8, 12, "\xC3\xAA", ""},
    {LayoutClass<TLabel, MarkerSetup>, "LeftInd", "Ruler", 2, 12, 8, 12, "\xC3\xA9", ""},
    {LayoutClass<TLabel, MarkerSetup>, "RightInd", "Ruler", 540, 12, 8, 12, "\xC3\xB1", ""},
    {LayoutClass<TStatusBar, StatusPanels>, "StatusBar", "", 0, 341, 570, 19, nullptr, ""},
    {LayoutClass<TPanel, AlignedBottom>, "ButtonPanel", "", 0, 305, 570, 36, "", ""},
    {LayoutClass<TBitBtn, OkKind>, "btnOk", "ButtonPanel", 400, 6, 75, 25, nullptr, ""},
    {LayoutClass<TBitBtn, CancelKind>, "btnCancel", "ButtonPanel", 484, 6, 75, 25, nullptr, ""},
    {LayoutClass<TRichEdit, EditorSetup>, "Editor", "", 0, 56, 570, 249, nullptr, ""},
};

}  // namespace

// The menu and the handlers of the window's controls.
struct TRichEditorBinding {
  using TCommand = void (*)(TfrmRTFEdit& window);

  struct TMenuRow {
    const char* parent;  // "" is the menu bar
    const char* name;
    const char* caption;
    TShortCut shortCut;
    const char* hint;
    TCommand command;
  };

  struct TButtonRow {
    const char* button;
    TCommand command;
  };

  // A heading has to come before its items, since BuildMenu looks the parent up by name while it
  // goes down the table. Separators need names of their own too, because one window owns all the
  // items.
  static constexpr TMenuRow kMenu[] = {
      {"", "FileMenu", "&File", scNone, "", nullptr},
      {"FileMenu", "FileOpenItem", "&Open...", Ctrl('O'), "Open an existing file",
       [](TfrmRTFEdit& w) { w.FileOpen(); }},
      {"FileMenu", "FileSaveItem", "&Save", Ctrl('S'), "Save current file", [](TfrmRTFEdit& w) { w.FileSave(); }},
      {"FileMenu", "FileSaveAsItem", "Save &As...", scNone, "Save current file under a new name",
       [](TfrmRTFEdit& w) { w.FileSaveAs(); }},
      {"", "EditMenu", "&Edit", scNone, "", nullptr},
      {"EditMenu", "EditUndoItem", "&Undo", Ctrl('Z'), "Undo the last action", [](TfrmRTFEdit& w) { w.EditUndo(); }},
      {"EditMenu", "N1", "-", scNone, "", nullptr},
      {"EditMenu", "EditCutItem", "Cu&t", Ctrl('X'), "Delete selected item", [](TfrmRTFEdit& w) { w.EditCut(); }},
      {"EditMenu", "EditCopyItem", "&Copy", Ctrl('C'), "Copy selected item to clipboard",
       [](TfrmRTFEdit& w) { w.EditCopy(); }},
      {"EditMenu", "EditPasteItem", "&Paste", Ctrl('V'), "Paste contents of clipboard",
       [](TfrmRTFEdit& w) { w.EditPaste(); }},
      {"EditMenu", "N2", "-", scNone, "", nullptr},
      {"EditMenu", "miEditFont", "&Font...", scNone, "", [](TfrmRTFEdit& w) { w.SelectFont(); }},
  };

  // SpeedButton2 goes to FileSaveAs and so asks for a file name, unlike the menu's Save. The style
  // and alignment buttons are not here because BindControls gives them handlers that take
  // arguments.
  static constexpr TButtonRow kButtons[] = {
      {"SpeedButton1", [](TfrmRTFEdit& w) { w.FileOpen(); }},
      {"SpeedButton2", [](TfrmRTFEdit& w) { w.FileSaveAs(); }},
      {"UndoButton", [](TfrmRTFEdit& w) { w.EditUndo(); }},
      {"CutButton", [](TfrmRTFEdit& w) { w.EditCut(); }},
      {"CopyButton", [](TfrmRTFEdit& w) { w.EditCopy(); }},
      {"PasteButton", [](TfrmRTFEdit& w) { w.EditPaste(); }},
      {"BulletsButton", [](TfrmRTFEdit& w) { w.BulletsButtonClick(); }},
  };

  struct TGlyphRow {
    const char* button;
    const char* resource;
  };
  static constexpr TGlyphRow kGlyphs[] = {
      {"SpeedButton1", "BOPEN"},        {"SpeedButton2", "BSAVEAS"},
      {"UndoButton", "RTF_UNDO"},       {"CutButton", "BCUT"},
      {"CopyButton", "BCOPY"},          {"PasteButton", "BPASTE"},
      {"BoldButton", "FOL_FONTB"},      {"ItalicButton", "FOL_FONTI"},
      {"UnderlineButton", "FOL_FONTU"}, {"LeftAlign", "FOL_ALIGNL"},
      {"CenterAlign", "FOL_ALIGNC"},    {"RightAlign", "FOL_ALIGNR"},
      {"BulletsButton", "RTF_BULLETS"},
  };

  static void BuildMenu(TfrmRTFEdit& window) {
    auto* menu = Create<TMainMenu>(&window);
    menu->SetName("MainMenu1");
    for (const TMenuRow& row : kMenu) {
      auto* item = Create<TMenuItem>(&window);
      item->SetName(row.name);
      item->SetCaption(row.caption);
      item->SetShortCut(row.shortCut);
      item->SetHint(row.hint);
      // Headings and separators have no command and get no handler. The command pointer is copied
      // into the handler, while the window is referred to.
      if (row.command != nullptr) item->OnClick = [&window, command = row.command](TObject*) { command(window); };
      (*row.parent == '\0' ? menu->Items() : LayoutControl<TMenuItem>(window, row.parent))->Add(item);
    }
    window.SetMenu(menu);
  }

  static void BindControls(TfrmRTFEdit& window) {
    for (const TGlyphRow& row : kGlyphs) window.Button(row.button).LoadGlyph(row.resource);
    for (const TButtonRow& row : kButtons)
      window.Button(row.button).OnClick = [&window, command = row.command](TObject*) { command(window); };
    const std::pair<const char*, TFontStyle> styles[] = {
        {"BoldButton", fsBold}, {"ItalicButton", fsItalic}, {"UnderlineButton", fsUnderline}};
    for (const auto& [name, style] : styles) {
      TFolButton& button = window.Button(name);
      // Capturing button by reference binds the control itself and not the loop's local name, so
      // the handler stays valid after the loop.
      button.OnClick = [&window, &button, style](TObject*) { window.StyleButtonClick(button, style); };
    }
    // The numbers are TAlignment values, which AlignButtonClick casts back from the tag. They do
    // not follow the order of the buttons: centre is 2 and right is 1.
    const std::pair<const char*, Integer> alignments[] = {{"LeftAlign", 0}, {"CenterAlign", 2}, {"RightAlign", 1}};
    for (const auto& [name, tag] : alignments) {
      TFolButton& button = window.Button(name);
      button.SetTag(tag);
      button.OnClick = [&window, &button](TObject*) { window.AlignButtonClick(button); };
    }
    LayoutControl<TComboBox>(window, "FontName")->OnChange = [&window](TObject*) { window.FontNameChange(); };
    LayoutControl<TSpinEdit>(window, "FontSize")->OnChange = [&window](TObject*) { window.FontSizeChange(); };
    window.editor_->OnChange = [&window](TObject*) { window.RichEditChange(); };
    window.editor_->OnSelectionChange = [&window](TObject*) { window.SelectionChange(); };
    window.Ruler().OnResize = [&window](TObject*) { window.RulerResize(); };
    BindMarker(window, "FirstInd", [](TfrmRTFEdit& w) { w.FirstIndMouseUp(); });
    BindMarker(window, "LeftInd", [](TfrmRTFEdit& w) { w.LeftIndMouseUp(); });
    BindMarker(window, "RightInd", [](TfrmRTFEdit& w) { w.RightIndMouseUp(); });
  }

  // Press and move are the same for the three markers; the release differs, as each marker sets
  // another indent. The x passed on counts from the marker's own left edge, which itself moves
  // during a drag.
  static void BindMarker(TfrmRTFEdit& window, const char* name, TCommand mouseUp) {
    TLabel& marker = window.Marker(name);
    marker.OnMouseDown = [&window, &marker](TObject*, TMouseButton, TShiftState, Integer x, Integer) {
      window.RulerItemMouseDown(marker, x);
    };
    marker.OnMouseMove = [&window, &marker](TObject*, TShiftState, Integer x, Integer) {
      window.RulerItemMouseMove(marker, x);
    };
    marker.OnMouseUp = [&window, mouseUp](TObject*, TMouseButton, TShiftState, Integer, Integer) { mouseUp(window); };
  }
};

void TfrmRTFEdit::InitComponents() {
  SetPosition(poDefault);
  SetClientWidth(570);
  SetClientHeight(360);
  // The steps depend on one another: the controls must exist before editor_ can be looked up, and
  // BindControls uses editor_. SelectionChange comes last, when the tools it sets have been
  // filled.
  BuildLayout(*this, kLayout);
  editor_ = LayoutControl<TRichEdit>(*this, "Editor");
  TRichEditorBinding::BuildMenu(*this);
  TRichEditorBinding::BindControls(*this);
  SetActiveControl(editor_);
  startFolder_ = ExtractFilePath(Application->ExeName());
  // Must stay the same text as kUntitled in the file commands: FileSave compares the name with it
  // to know that a file name has still to be asked for.
  SetDocumentName("Untitled");
  FillFontNames();
  SetupRuler();
  SelectionChange();
}

TModalResult TfrmRTFEdit::Execute() {
  return RunDialog(*this, [this] { return ShowModal(); });
}

void TfrmRTFEdit::DoShow() {
  TForm::DoShow();
  // The text may have been changed through Editor() before the window shows, so the status line
  // and the undo state are brought up to date here.
  UpdateCursorPos();
  RichEditChange();
  FocusEditor();
}

void TfrmRTFEdit::Resize() {
  TForm::Resize();
  if (editor_ == nullptr) return;  // still being built
  SetEditRect();
  // The right marker is placed from the ruler's width, so a new width has to move it.
  SelectionChange();
}

void TfrmRTFEdit::Paint() {
  SetEditRect();
  TForm::Paint();
}

void TfrmRTFEdit::SetDocumentName(const std::string& name) {
  // The full path is kept because FileSave writes to it; the caption alone is cut down to the file
  // name.
  documentName_ = name;
  SetCaption(Format("%s - %s", {ExtractFileName(name), Application->Title()}));
}

void TfrmRTFEdit::FillFontNames() {
  auto* names = LayoutControl<TComboBox>(*this, "FontName");
  names->Items()->Assign(*Screen->Fonts());
}

TTextAttributes& TfrmRTFEdit::CurrentTextAttributes() const {
  // The reference leads into the editor, so a setter called on it acts there at once. Fetch it
  // anew for each command, because a changed selection can call for the other object.
  return editor_->SelLength() > 0 ? *editor_->SelAttributes() : *editor_->DefAttributes();
}

void TfrmRTFEdit::SelectionChange() {
  // Setting the tools below can fire their change events, and the handlers return at once while
  // the flag is up. Without it, merely selecting text of mixed sizes could write one size over all
  // of it.
  const TValueScope updating(updating_, true);
  PlaceMarkers();
  const TTextAttributes& attributes = *editor_->SelAttributes();
  Button("BoldButton").SetDown(attributes.Style().Contains(fsBold));
  Button("ItalicButton").SetDown(attributes.Style().Contains(fsItalic));
  Button("UnderlineButton").SetDown(attributes.Style().Contains(fsUnderline));
  Button("BulletsButton").SetDown(editor_->Paragraph()->Numbering() != nsNone);
  LayoutControl<TSpinEdit>(*this, "FontSize")->SetValue(attributes.Size());
  LayoutControl<TComboBox>(*this, "FontName")->SetText(attributes.Name());
  // Setting one button of the group down releases the other two, so none has to be set to false.
  switch (editor_->Paragraph()->Alignment()) {
    case taLeftJustify: Button("LeftAlign").SetDown(true); break;
    case taRightJustify: Button("RightAlign").SetDown(true); break;
    case taCenter: Button("CenterAlign").SetDown(true); break;
  }
  UpdateCursorPos();
}

void TfrmRTFEdit::UpdateCursorPos() {
  const Integer start = editor_->SelStart();
  const Integer line = editor_->LineFromChar(start);
  const Integer column = start - editor_->LineIndex(line);
  LayoutControl<TStatusBar>(*this, "StatusBar")
      ->Panels()
      ->Items(0)
      ->SetText(Format("Line: %3d   Col: %3d", {line + 1, column + 1}));
  const bool selected = editor_->SelLength() > 0;
  EnableCommand("CopyButton", "EditCopyItem", selected);
  EnableCommand("CutButton", "EditCutItem", selected);
}

void TfrmRTFEdit::ShowModified(bool value) {
  LayoutControl<TStatusBar>(*this, "StatusBar")->Panels()->Items(1)->SetText(value ? "Modified" : "");
}

void TfrmRTFEdit::RichEditChange() {
  ShowModified(editor_->Modified());
  EnableCommand("UndoButton", "EditUndoItem", editor_->CanUndo());
}

// The toolbar button and the menu item of one command are switched together, so that neither
// offers what the other refuses.
void TfrmRTFEdit::EnableCommand(const char* button, const char* item, bool enabled) {
  Button(button).SetEnabled(enabled);
  LayoutControl<TMenuItem>(*this, item)->SetEnabled(enabled);
}

// ---------------------------------------------------------------------------
// Format commands

void TfrmRTFEdit::StyleButtonClick(const TFolButton& button, TFontStyle style) {
  if (updating_) return;
  TTextAttributes& attributes = CurrentTextAttributes();
  // The set is copied, changed by one style and written back whole, so the other styles stay: bold
  // and italic less italic leaves bold. The button has already changed its state when the click
  // arrives.
  TFontStyles styles = attributes.Style();
  if (button.Down())
    styles.Include(style);
  else
    styles.Exclude(style);
  attributes.SetStyle(styles);
}

void TfrmRTFEdit::AlignButtonClick(const TFolButton& button) {
  if (updating_) return;
  editor_->Paragraph()->SetAlignment(static_cast<TAlignment>(button.Tag()));
}

void TfrmRTFEdit::BulletsButtonClick() {
  if (updating_) return;
  editor_->Paragraph()->SetNumbering(Button("BulletsButton").Down() ? nsBullet : nsNone);
}

void TfrmRTFEdit::FontSizeChange() {
  if (updating_) return;
  const auto& size = *LayoutControl<TSpinEdit>(*this, "FontSize");
  // While a number is being typed the box can hold one outside its bounds; CheckValue brings it
  // back, so 0 becomes 1 and 5000 becomes 1638.
  CurrentTextAttributes().SetSize(size.CheckValue(size.Value()));
}

void TfrmRTFEdit::FontNameChange() {
  if (updating_) return;
  const auto& names = *LayoutControl<TComboBox>(*this, "FontName");
  if (names.ItemIndex() < 0) return;  // a typed name that is no font of the list
  CurrentTextAttributes().SetName(names.Items()->Strings(names.ItemIndex()));
}

void TfrmRTFEdit::SelectFont() {
  const TObjectPtr<TFontDialog> dialog(Create<TFontDialog>(Application));
  // The dialog opens with the format at the selection. With no text selected, its choice goes to
  // the default attributes; a cancelled dialog changes nothing.
  dialog->Font()->Assign(editor_->SelAttributes());
  if (dialog->Execute()) CurrentTextAttributes().Assign(dialog->Font());
  FocusEditor();
}

// ---------------------------------------------------------------------------
// Edit commands

void TfrmRTFEdit::EditUndo() {
  // Undo is a window message to the edit control, so it has to wait until the control has its
  // window handle.
  if (editor_->HandleAllocated()) editor_->Perform(EM_UNDO);
}

// These three leave the tools alone: the editor reports changed text or selection through its
// events, and RichEditChange and SelectionChange follow.
void TfrmRTFEdit::EditCut() { editor_->CutToClipboard(); }
void TfrmRTFEdit::EditCopy() { editor_->CopyToClipboard(); }
void TfrmRTFEdit::EditPaste() { editor_->PasteFromClipboard(); }

void TfrmRTFEdit::FocusEditor() {
  // Focusing a control in a hidden window raises an exception, and OpenDocument can be called
  // before the window shows.
  if (Visible() && editor_->CanFocus()) editor_->SetFocus();
}

TFolButton& TfrmRTFEdit::Button(const char* name) const { return *LayoutControl<TFolButton>(*this, name); }
