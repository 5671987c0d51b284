// The main window's components, menus, speed-button pool and texts.
#include <algorithm>
#include <string>

#include "designer/texts/control_texts.h"
#include "designer/texts/language.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/label.h"
#include "platform/controls/menus.h"
#include "platform/controls/messages.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panels.h"
#include "platform/controls/shapes.h"
#include "platform/controls/splitter.h"
#include "shell/main_window.h"
#include "shell/main_window_tables.h"
#include "shell/panel_manager.h"

namespace {

// Texts of the editor panel, which has no row in the menu or pool tables; Language1Init loads them
// by these numbers.
constexpr int kNoControlsText = 32139;
constexpr int kEditorsTabText = 32140;

template <TAlign Align>
void Aligned(TControl& control) {
  control.SetAlign(Align);
}

void TopLine(TBevel& bevel) {
  bevel.SetAlign(alTop);
  bevel.SetShape(bsTopLine);
}

// ShowHint starts as true to agree with miSpdHints, which BuildMenus ticks. miSpdHintsClick then
// changes the two together.
void BarPanel(TPanel& panel) {
  panel.SetAlign(alLeft);
  panel.SetBevelOuter(bvNone);
  panel.SetShowHint(true);
}

// The panel is hidden, so a button parented to it exists and can be found by name but is not seen.
void PoolPanel(TPanel& panel) {
  panel.SetAlign(alLeft);
  panel.SetVisible(false);
}

// A splitter resizes the neighbour aligned to the same side, here the SpeedBar, so it needs the
// same alLeft. MinSize keeps a drag from making the panes narrower than 100.
void BarSplitter(extctrls::TSplitter& splitter) {
  splitter.SetAlign(alLeft);
  splitter.SetMinSize(100);
  splitter.SetCursor(crHSplit);
}

void ClientPanel(TPanel& panel) {
  panel.SetAlign(alClient);
  panel.SetBevelOuter(bvNone);
}

// The palette's counterpart of BarPanel: ShowHint agrees with the tick that BuildMenus gives
// miVCLHints.
void Palette(TPageControl& pages) {
  pages.SetAlign(alClient);
  pages.SetShowHint(true);
}

// The strip stays at the bottom edge, and its height is the part of the window's height that can
// vary (see ApplyHeightRule).
void ToolStrip(TPanelManager& manager) {
  manager.SetAlign(alBottom);
  manager.SetBorderWidth(1);
  manager.SetTabHeight(15);
  manager.SetTabHighLight(true);
}

void EditorsPage(TMPanel& panel) {
  panel.SetAlign(alTop);
  panel.SetBevelInner(bvLowered);
  panel.SetBevelOuter(bvNone);
  panel.SetParentTabColor(true);
}

// A parent's row stands above its children's rows. The starting bounds fit together: SpeedBar 124,
// Splitter1 4 and Panel2 672 make the width of 800, and the strip begins at 70, where the bevel's
// 4 and the bar's 66 end. The names are the ones the accessors at the end of the file look up.
constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TBevel, TopLine>, "Bevel1", "", 0, 0, 800, 4, nullptr, ""},
    {LayoutClass<TPanelManager, ToolStrip>, "PanelManager1", "", 0, 70, 800, 42, "", ""},
    {LayoutClass<TMPanel, EditorsPage>, "pnlEditors", "PanelManager1", 0, 0, 790, 41, "", ""},
    {LayoutClass<TLabel>, "lbNoControls", "pnlEditors", 16, 12, 120, 13, nullptr, ""},
    {LayoutClass<TPanel, BarPanel>, "SpeedBar", "", 0, 4, 124, 66, "", ""},
    {LayoutClass<TPanel, PoolPanel>, "SpeedDummy", "SpeedBar", 0, 0, 625, 54, "", ""},
    {LayoutClass<extctrls::TSplitter, BarSplitter>, "Splitter1", "", 124, 4, 4, 66, nullptr, ""},
    {LayoutClass<TPanel, ClientPanel>, "Panel2", "", 128, 4, 672, 66, "", ""},
    {LayoutClass<TPageControl, Palette>, "VCLPages", "Panel2", 0, 0, 672, 66, nullptr, ""},
};

TShortCut Ctrl(Word key) { return ShortCut(key, {ssCtrl}); }

}  // namespace

// The order of the rows is the order of the items in the menus. A submenu must stand above its
// items, because BuildMenus finds the parent by name while it adds them. A row without a handler
// gets no OnClick. A command that also has a pool button uses the same text number there, as miNew
// and sbNew do with 32044.
const TMenuRow kMenuRows[] = {
    {"miFile", "", 32042, scNone, nullptr},
    {"miNew", "miFile", 32044, scNone, &TfrmFolian::FolNewClick},
    {"miNewDM", "miFile", 32046, scNone, &TfrmFolian::FolNewDmClick},
    {"miWizard", "miFile", 32048, scNone, &TfrmFolian::FolWizardClick},
    {"miOpen", "miFile", 32050, scNone, &TfrmFolian::FolOpenClick},
    {"miReOpen", "miFile", 32052, scNone, nullptr},
    {"miSave", "miFile", 32054, Ctrl('S'), &TfrmFolian::FolSaveClick},
    {"miSaveAs", "miFile", 32056, scNone, &TfrmFolian::FolSaveAsClick},
    {"miClose", "miFile", 32058, scNone, &TfrmFolian::FolCloseClick},
    {"miCloseAll", "miFile", 32060, scNone, &TfrmFolian::FolCloseAllClick},
    {"miPreview", "miFile", 32062, ShortCut(VK_F7, {ssShift}), &TfrmFolian::FolPreviewClick},
    {"miPrint", "miFile", 32064, ShortCut(VK_F7, {}), &TfrmFolian::FolPrintClick},
    {"miPrtSetup", "miFile", 32066, scNone, &TfrmFolian::FolPrtSetupClick},
    {"miExit", "miFile", 32068, ShortCut(VK_F10, {}), &TfrmFolian::ExitFolian},
    {"miEdit", "", 32070, scNone, nullptr},
    {"miCut", "miEdit", 32076, Ctrl('X'), &TfrmFolian::miCutClick},
    {"miCopy", "miEdit", 32078, Ctrl('C'), &TfrmFolian::miCopyClick},
    {"miPaste", "miEdit", 32080, Ctrl('V'), &TfrmFolian::miPasteClick},
    {"miDelete", "miEdit", 32082, Ctrl(VK_DELETE), &TfrmFolian::miDeleteClick},
    {"miSentToBack", "miEdit", 32084, scNone, &TfrmFolian::FolSentToBackClick},
    {"miBringToFront", "miEdit", 32086, scNone, &TfrmFolian::FolBringToFrontClick},
    {"miZoomIn", "miEdit", 32088, Ctrl('I'), &TfrmFolian::miZoomInClick},
    {"miZoomOut", "miEdit", 32090, Ctrl('O'), &TfrmFolian::miZoomOutClick},
    {"miView", "", 32094, scNone, nullptr},
    {"miTables", "miView", 32096, Ctrl('D'), &TfrmFolian::FolDbFilesClick},
    {"miWList", "miView", 32098, scNone, &TfrmFolian::miWListClick},
    {"miAlignmentPalette", "miView", 32100, Ctrl('A'), &TfrmFolian::miAlignClick},
    {"miTools", "", 32106, scNone, nullptr},
    {"miConfiguration", "miTools", 32108, scNone, &TfrmFolian::FolConfigurationClick},
    {"miToolsSpeedbar", "miTools", 32110, scNone, &TfrmFolian::miSpdPropertiesClick},
    {"miPalette", "miTools", 32112, scNone, &TfrmFolian::miVCLPropertiesClick},
    {"miRptSetup", "miTools", 32114, scNone, &TfrmFolian::miRptSetupClick},
    {"miNewReport", "miTools", 32116, scNone, &TfrmFolian::miNewReportClick},
    {"miClipboardInfo", "miTools", 32118, scNone, &TfrmFolian::miClipboardInfoClick},
    {"miHelp", "", 32120, scNone, nullptr},
    {"miContents", "miHelp", 32124, scNone, &TfrmFolian::miContentsClick},
    {"miAssociate", "miHelp", 32126, scNone, &TfrmFolian::miAssociateClick},
    {"miAbout", "miHelp", 32128, scNone, &TfrmFolian::miAboutClick},
};

// The popups' items: the speed bar's, the palette's and the element menu.
const TPopupRow kPopupRows[] = {
    {"menuSpeedBar", "miSpdHints", 32130, &TfrmFolian::miSpdHintsClick},
    {"menuSpeedBar", "miSpdHide", 32132, nullptr},
    {"menuSpeedBar", "miSpdHelp", 32134, nullptr},
    {"menuSpeedBar", "miSpdProperties", 32136, &TfrmFolian::miSpdPropertiesClick},
    {"MenuVCL", "miVCLHints", 32130, &TfrmFolian::miVCLHintsClick},
    {"MenuVCL", "miVCLHide", 32132, nullptr},
    {"MenuVCL", "miVCLHelp", 32134, nullptr},
    {"MenuVCL", "miVCLProperties", 32136, &TfrmFolian::miVCLPropertiesClick},
    {"ElPopUpMenu", "FirstElement", 32092, &TfrmFolian::FolPropertiesClick},
    {"ElPopUpMenu", "ElSeparator", 0, nullptr},
    {"ElPopUpMenu", "Front", 32086, &TfrmFolian::FolBringToFrontClick},
    {"ElPopUpMenu", "Back", 32084, &TfrmFolian::FolSentToBackClick},
};

// The order matters twice. LayoutButtonPool places the buttons from left to right as they are
// listed and starts again at 0 when the row number changes, so the buttons of one row must stay
// together. The first use of a category also fixes its place in ButtonCategories: File, Edit,
// View, Tools.
const TPoolRow kPoolRows[] = {
    {"sbNew", 1, 32044, &TfrmFolian::FolNewClick, TPoolCategory::File},
    {"sbNewDm", 1, 32046, &TfrmFolian::FolNewDmClick, TPoolCategory::File},
    {"sbWizard", 1, 32048, &TfrmFolian::FolWizardClick, TPoolCategory::File},
    {"sbOpen", 1, 32050, &TfrmFolian::FolOpenClick, TPoolCategory::File},
    {"sbClose", 1, 32058, &TfrmFolian::FolCloseClick, TPoolCategory::File},
    {"sbCloseAll", 1, 32060, &TfrmFolian::FolCloseAllClick, TPoolCategory::File},
    {"sbSave", 1, 32054, &TfrmFolian::FolSaveClick, TPoolCategory::File},
    {"sbSaveAs", 1, 32056, &TfrmFolian::FolSaveAsClick, TPoolCategory::File},
    {"sbPrtSetup", 1, 32066, &TfrmFolian::FolPrtSetupClick, TPoolCategory::File},
    {"sbCut", 1, 32076, &TfrmFolian::miCutClick, TPoolCategory::Edit},
    {"sbCopy", 1, 32078, &TfrmFolian::miCopyClick, TPoolCategory::Edit},
    {"sbPaste", 1, 32080, &TfrmFolian::miPasteClick, TPoolCategory::Edit},
    {"sbDelete", 1, 32082, &TfrmFolian::miDeleteClick, TPoolCategory::Edit},
    {"sbZoomIn", 1, 32088, &TfrmFolian::miZoomInClick, TPoolCategory::View},
    {"sbReopen", 2, 32052, &TfrmFolian::FolReOpenReport, TPoolCategory::File},
    {"sbPrint", 2, 32064, &TfrmFolian::FolPrintClick, TPoolCategory::File},
    {"sbPreview", 2, 32062, &TfrmFolian::FolPreviewClick, TPoolCategory::File},
    {"sbTables", 2, 32096, &TfrmFolian::FolDbFilesClick, TPoolCategory::File},
    {"sbExit", 2, 32068, &TfrmFolian::ExitFolian, TPoolCategory::File},
    {"sbZoomOut", 2, 32090, &TfrmFolian::miZoomOutClick, TPoolCategory::View},
    {"sbAlign", 2, 32100, &TfrmFolian::miAlignClick, TPoolCategory::View},
    {"sbWList", 2, 32098, &TfrmFolian::miWListClick, TPoolCategory::View},
    {"sbRptSetup", 2, 32114, &TfrmFolian::miRptSetupClick, TPoolCategory::Tools},
    {"sbNewReport", 2, 32116, &TfrmFolian::miNewReportClick, TPoolCategory::Tools},
    {"sbSetup", 2, 32108, &TfrmFolian::FolConfigurationClick, TPoolCategory::Tools},
};

// Only a view: the rows stay in kPoolRows, which lives as long as the program, so the view remains
// valid.
const std::span<const TPoolRow> kPool{kPoolRows};

void TfrmFolian::InitComponents() {
  SetHelpContext(1001);
  // The layout comes first, because BuildMenus attaches popups to SpeedBar and VCLPages and the
  // pool buttons need SpeedDummy as their parent.
  BuildLayout(*this, kLayout);
  BuildMenus();
  // Here the buttons only get a name and a parent. Bounds, glyph, handler and category follow in
  // LayoutButtonPool, which finds them by these names.
  for (const TPoolRow& entry : kPool) {
    auto* button = Create<TFolButton>(this);
    button->SetName(entry.name);
    button->SetParent(SpeedDummy());
  }
  auto* language = Create<TLanguage>(this);
  language->SetName("Language1");
  // Language1Init looks up menu items, pool buttons and the editor panel by name, so all of them
  // must have been made before the language component fires this.
  language->OnInit = [this](TObject*) { Language1Init(); };
  InitEvents();
}

void TfrmFolian::BuildMenus() {
  auto* mainMenu = Create<TMainMenu>(this);
  mainMenu->SetName("MainMenu1");
  for (const TMenuRow& row : kMenuRows) {
    auto* item = Create<TMenuItem>(this);
    item->SetName(row.name);
    item->SetShortCut(row.shortCut);
    // A row without a parent name becomes a top-level menu; the others go under the item already
    // made for that name.
    TMenuItem* parent = *row.parent == '\0' ? mainMenu->Items() : MenuItem(row.parent);
    parent->Add(item);
    // The method pointer is copied into the closure, so the click does not depend on the loop's
    // row. The call goes through this, which owns the item.
    if (row.handler != nullptr) item->OnClick = [this, handler = row.handler](TObject*) { (this->*handler)(); };
  }
  SetMenu(mainMenu);
  for (const TPopupRow& row : kPopupRows) {
    // The first row that names a popup creates it and later rows find it again, so the twelve rows
    // make three popups.
    auto* popup = ObjectAs<TPopupMenu>(FindComponent(row.menu));
    if (popup == nullptr) {
      popup = Create<TPopupMenu>(this);
      popup->SetName(row.menu);
    }
    auto* item = Create<TMenuItem>(this);
    item->SetName(row.name);
    // Text number 0 marks a separator, which a menu shows for the caption "-". Language1Init skips
    // these rows, or it would replace that caption.
    if (row.textId == 0) item->SetCaption("-");
    popup->Items()->Add(item);
    if (row.handler != nullptr) item->OnClick = [this, handler = row.handler](TObject*) { (this->*handler)(); };
  }
  // Both hint items start ticked, matching the ShowHint already set on the bar and the palette.
  // Without this the first click would tick the item and leave the hints on.
  MenuItem("miSpdHints")->SetChecked(true);
  MenuItem("miVCLHints")->SetChecked(true);
  SpeedBar()->SetPopupMenu(ObjectAs<TPopupMenu>(FindComponent("menuSpeedBar")));
  VCLPages()->SetPopupMenu(ObjectAs<TPopupMenu>(FindComponent("MenuVCL")));
}

void TfrmFolian::LayoutButtonPool() {
  // Indexed by the value of TPoolCategory, so the order here must follow that enumeration. The
  // array holds pointers, so the texts are read as they stand when the pool is laid out.
  const std::string* categories[] = {&FileMenuText, &EditMenuText, &ViewMenuText, &ToolsMenuText};
  Integer x = 0;
  Integer row = 1;
  for (const TPoolRow& entry : kPool) {
    if (entry.row != row) {
      row = entry.row;
      x = 0;
    }
    auto* button = LayoutControl<TFolButton>(*this, entry.name);
    // Buttons are 25 by 25 without gaps. The fourth of row 1, sbOpen, lands at x 75 and y 2; the
    // second of row 2, sbPrint, at x 25 and y 27.
    button->SetBounds(x, row == 1 ? 2 : 27, 25, 25);
    button->SetFlat(true);
    // The glyph's name is the button's name with its first two letters replaced by B: sbNew loads
    // "BNew". A new button therefore needs a glyph named to match.
    button->LoadGlyph("B" + std::string(entry.name).substr(2));
    button->SetParent(SpeedDummy());
    x += 25;
    button->OnClick = [this, handler = entry.handler](TObject*) { (this->*handler)(); };
    RegisterButtonCategory(*categories[static_cast<int>(entry.category)], button);
  }
}

// The button's hint is copied into the category at this moment, so the texts must have been set by
// Language1Init before. The button is stored as a plain pointer and still belongs to the form.
// Nothing here looks for an earlier entry of the same button, so it is to be called once for each.
void TfrmFolian::RegisterButtonCategory(const std::string& category, TFolButton* button) {
  auto found = std::find_if(buttonCategories_.begin(), buttonCategories_.end(),
                            [&](const TButtonCategory& entry) { return entry.name == category; });
  // Inserting at the end keeps the categories in the order of first use. The iterator must be
  // taken from insert, because growing the vector makes the old one invalid.
  if (found == buttonCategories_.end()) found = buttonCategories_.insert(found, TButtonCategory{category, {}});
  found->buttons.emplace_back(button->Hint(), button);
}

void TfrmFolian::Language1Init() {
  for (const TMenuRow& row : kMenuRows) SetMenuCaptionHint(MenuItem(row.name), row.textId);
  for (const TPopupRow& row : kPopupRows) {
    if (row.textId != 0) SetMenuCaptionHint(MenuItem(row.name), row.textId);
  }
  // A button's hint is the text after its menu caption: sbNew has 32044 and takes its hint from
  // 32045. New text numbers must leave room for this pair.
  for (const TPoolRow& entry : kPool) SetControlHint(SpeedButton(entry.name), entry.textId + 1);
  SetControlCaption(LbNoControls(), kNoControlsText);
  PnlEditors()->SetTabCaption(GetResText(kEditorsTabText));
}

// The accessors search by name at each call and keep no pointer. The strings must equal the names
// in kLayout; the compiler does not notice when one side is renamed.
TPanel* TfrmFolian::SpeedBar() const { return LayoutControl<TPanel>(*this, "SpeedBar"); }
TPanel* TfrmFolian::SpeedDummy() const { return LayoutControl<TPanel>(*this, "SpeedDummy"); }
TPageControl* TfrmFolian::VCLPages() const { return LayoutControl<TPageControl>(*this, "VCLPages"); }
TPanelManager* TfrmFolian::PanelManager1() const { return LayoutControl<TPanelManager>(*this, "PanelManager1"); }
TMPanel* TfrmFolian::PnlEditors() const { return LayoutControl<TMPanel>(*this, "pnlEditors"); }
TLabel* TfrmFolian::LbNoControls() const { return LayoutControl<TLabel>(*this, "lbNoControls"); }
// Finds items of the main menu and of the popups alike, since BuildMenus makes them all components
// of this form. Names must therefore be unique across kMenuRows and kPopupRows.
TMenuItem* TfrmFolian::MenuItem(const std::string& name) const { return LayoutControl<TMenuItem>(*this, name); }
// The pool creates TFolButton objects and this returns them as TSpeedButton, which is enough for
// setting a hint; LayoutButtonPool asks for the TFolButton itself to load the glyph.
TSpeedButton* TfrmFolian::SpeedButton(const std::string& name) const {
  return LayoutControl<TSpeedButton>(*this, name);
}
