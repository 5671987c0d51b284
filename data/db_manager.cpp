/*
 * Builds the data manager window from a layout table, fills its add menu from the registered
 * editor classes and places their edit panels on the properties tab. Each panel's change report
 * leads to PanelModified, and buttons, list and tabs lead to handlers of the form. The controls
 * are looked up by their layout names, so the layout has to exist before anything else is set up.
 * Caption and status line are derived from the data owner and the current datamodule.
 */
#include "data/db_manager.h"

#include <algorithm>

#include "data/dialog_parts.h"
#include "data/fields_page.h"
#include "data/report_tab.h"
#include "designer/base/edit_panel_registry.h"
#include "designer/base/fol_designer_base.h"
#include "designer/base/fol_dsgn_panel.h"
#include "designer/base/fol_edit_panel.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "designer/surface/fields_drag_hooks.h"
#include "designer/texts/control_texts.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/list_box.h"
#include "platform/controls/menus.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panels.h"
#include "platform/controls/status_bar.h"
#include "platform/rtl/string_list.h"
#include "shell/splitter.h"

// The destructor sets this back to null only when it names the window being destroyed.
TfrmDbManager* frmDbManager = nullptr;

namespace {

constexpr int kReportTabText = 32276;
constexpr int kDataModuleTabText = 32277;
constexpr int kPropertiesTabText = 32278;
constexpr int kFieldsTabText = 32279;
constexpr int kAddText = 32295;
constexpr int kDeleteText = 32297;
constexpr int kShowDataText = 32299;
constexpr int kModifiedText = 32036;
constexpr THelpContext kHelpContext = 1005;
constexpr std::size_t kShortCaption = 25;
constexpr Integer kCaptionButton[] = {60, 50};
constexpr Integer kGlyphButton[] = {27, 27};
constexpr Integer kToolbarBelowButtons = 7;

using folian_data::AlignedPanel;

void TopBar(TPanel& panel) {
  panel.SetAlign(alTop);
  panel.SetBevelOuter(bvNone);
  panel.SetShowHint(true);
}
void DataSetList(TListBox& list) {
  list.SetAlign(alClient);
  list.SetSorted(true);
}
void PaneSplitter(TSplitter& splitter) {
  splitter.SetAlign(alLeft);
  splitter.SetCursor(crHSplit);
}
void PageArea(TPageControl& pages) {
  pages.SetAlign(alClient);
  pages.SetShowHint(true);
}
void StatusLine(TStatusBar& bar) {
  bar.SetAlign(alBottom);
  // The first of the two fields holds the modified text that UpdateCaption writes.
  for (const Integer width : {100, 50}) bar.Panels()->Add()->SetWidth(width);
}

// The places of the Report, Datamodule and Fields tabs' contents stay
// empty here: those tabs fill themselves.
constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TStatusBar, StatusLine>, "sb", "", 0, 304, 410, 19, "", ""},
    {LayoutClass<TPanel, TopBar>, "sbPanel", "", 0, 0, 410, 53, "", ""},
    {LayoutClass<TFolButton>, "sbAdd", "sbPanel", 2, 2, 60, 50, "", ""},
    {LayoutClass<TFolButton>, "sbDelete", "sbPanel", 62, 2, 60, 50, "", ""},
    {LayoutClass<TFolButton>, "sbShowData", "sbPanel", 122, 2, 60, 50, "", ""},
    {LayoutClass<TPanel, AlignedPanel<alLeft>>, "pnlDataSets", "", 0, 53, 133, 251, "", ""},
    {LayoutClass<TListBox, DataSetList>, "DataSets", "pnlDataSets", 0, 0, 133, 251, nullptr, ""},
    {LayoutClass<TSplitter, PaneSplitter>, "Splitter1", "", 133, 53, 4, 251, nullptr, ""},
    {LayoutClass<TPageControl, PageArea>, "Pages", "", 137, 53, 273, 251, nullptr, ""},
    {LayoutClass<TTabSheet>, "pnlReport", "Pages", 4, 24, 265, 223, "", ""},
    {LayoutClass<TTabSheet>, "pnlDataModule", "Pages", 4, 24, 265, 223, "", ""},
    {LayoutClass<TTabSheet>, "edParentPanel", "Pages", 4, 24, 265, 223, "", ""},
    {LayoutClass<TTabSheet>, "pnlFields", "Pages", 4, 24, 265, 223, "", ""},
    {LayoutClass<TPopupMenu>, "pmDataSets", "", 0, 0, 0, 0, nullptr, nullptr},
    {LayoutClass<TPopupMenu>, "pmSettings", "", 0, 0, 0, 0, nullptr, nullptr},
};

// Cuts at 25 bytes, not at a word end; a shorter text is kept whole.
std::string ShortCaption(int id) { return GetResText(id).substr(0, kShortCaption); }

TMenuItem* AddMenuItem(TPopupMenu* menu, const std::string& caption) {
  auto* item = Create<TMenuItem>(menu);
  item->SetCaption(caption);
  menu->Items()->Add(item);
  return item;
}

// A checked menu item that flips its check mark and tells `toggle` the new
// state.
void AddCheckedItem(TPopupMenu* menu, const std::string& caption, std::function<void(bool)> toggle) {
  TMenuItem* item = AddMenuItem(menu, caption);
  item->SetChecked(true);
  // The handler belongs to the item it points to, so the captured pointer lives as long as the
  // handler. The mark is flipped first, and `toggle` gets the state now shown.
  item->OnClick = [item, toggle = std::move(toggle)](TObject*) {
    item->SetChecked(!item->Checked());
    toggle(item->Checked());
  };
}

}  // namespace

TfrmDbManager::TfrmDbManager(TComponent* owner)
    : TForm(owner),
      workDesigner_(std::make_unique<TCustomFolDesigner>()),
      editorClasses_(std::make_unique<TStringList>()) {
  // The position of a class in this list is also its number in the add menu, so the order must not
  // change once the menu is filled.
  GetFolEditorList(*editorClasses_);
}

TfrmDbManager::~TfrmDbManager() {
  if (frmDbManager == this) frmDbManager = nullptr;
  // Both drag hooks are cleared whichever window frmDbManager names, so no drag calls them after
  // this window is gone.
  FieldsDragOverHook = nullptr;
  FieldsDragDropHook = nullptr;
}

void TfrmDbManager::InitComponents() {
  SetBorderStyle(bsSizeToolWin);
  SetWidth(418);
  SetHeight(350);
  SetPosition(poScreenCenter);
  SetHelpContext(kHelpContext);
  // The layout must come first: the pages built next and every accessor below depend on its
  // controls.
  BuildLayout(*this, kLayout);
  fieldsPage_ = Create<TFieldsPage>(this);
  fieldsPage_->Build(*this);
  reportTab_ = Create<TReportTab>(this);
  reportTab_->Build(*this);
  Toolbar()->SetPopupMenu(SettingsMenu());
  AddButton()->OnClick = [this](TObject*) {
    // The point below the button's top left corner, in screen coordinates, so the menu opens along
    // the button's lower edge.
    const TPoint corner = AddButton()->ClientToScreen(TPoint{0, AddButton()->Height()});
    AddMenu()->Popup(corner.X, corner.Y);
  };
  DeleteButton()->OnClick = [this](TObject*) { DeleteClick(); };
  ShowDataButton()->OnClick = [this](TObject*) { ShowDataClick(); };
  DataSets()->OnClick = [this](TObject*) { DataSetsClick(); };
  Pages()->OnChange = [this](TObject*) { PagesChange(); };
  AddCheckedItem(SettingsMenu(), "&Captions", [this](bool on) { SetCaptions(on); });
  AddCheckedItem(SettingsMenu(), "&Show hints", [this](bool on) { Toolbar()->SetShowHint(on); });
  // The language action sets the texts of the fields page and the report tab, so both must be
  // created before it is added.
  folian_data::AddLanguage(*this, [this] { Language1Init(); });
  FillAddMenu();
  Pages()->SetActivePage(PropertiesPage());
  // Runs after the layout, since the panels go on the properties tab and the window then grows to
  // fit them.
  CreateEditPanels();
  OnCreate = [this](TObject*) { FormCreate(); };
  OnCloseQuery = [this](TObject*, bool& canClose) { canClose = FormCloseQuery(); };
  OnDestroy = [this](TObject*) {
    // Without a data owner there is nothing to release when the window goes.
    if (dataOwner_ != nullptr) ReleaseDataOwner();
  };
}

void TfrmDbManager::Language1Init() {
  SetControlCaption(ReportPage(), kReportTabText);
  SetControlCaption(DataModulePage(), kDataModuleTabText);
  SetControlCaption(PropertiesPage(), kPropertiesTabText);
  SetControlCaption(FieldsPage(), kFieldsTabText);
  SetControlHint(AddButton(), kAddText);
  SetControlHint(DeleteButton(), kDeleteText);
  SetControlHint(ShowDataButton(), kShowDataText);
  // Kept as strings because the buttons lose their captions in glyph mode; SetCaptions puts them
  // back from here.
  addCaption_ = ShortCaption(kAddText);
  deleteCaption_ = ShortCaption(kDeleteText);
  showDataCaption_ = ShortCaption(kShowDataText);
  fieldsPage_->SetTexts();
  reportTab_->SetTexts();
}

void TfrmDbManager::FormCreate() {
  AddButton()->LoadGlyph("FOLADD");
  DeleteButton()->LoadGlyph("FOLDELETE");
  ShowDataButton()->LoadGlyph("FOLSHOWDATA");
  // Deleting needs at least one listed dataset, whereas adding starts disabled whatever the list
  // holds.
  DeleteButton()->SetEnabled(DataSets()->Items()->Count() > 0);
  AddButton()->SetEnabled(false);
  SetCaptions(true);
}

void TfrmDbManager::FillAddMenu() {
  for (int i = 0; i < editorClasses_->Count(); ++i) {
    const std::string className = editorClasses_->Strings(i);
    // Drops the first letter of the class name and puts an access key in front: class 0, "TTable",
    // becomes "&A  Table". The letters last for 26 classes.
    const std::string caption = std::string("&") + static_cast<char>('A' + i) + "  " + className.substr(1);
    TMenuItem* item = AddMenuItem(AddMenu(), caption);
    item->SetTag(i);
    // The index is captured by value, so each item keeps its own class number after the loop has
    // moved on.
    item->OnClick = [this, i](TObject*) { AddTDataSetClick(i); };
  }
}

void TfrmDbManager::CreateEditPanels() {
  // Emptied before the panels are freed, so that it does not go on recording panels that no longer
  // exist. The panel list is likewise cleared before new ones are added.
  initializedPanels_.clear();
  for (TFolEditPanel* panel : panels_) panel->Free();
  panels_.clear();
  CreateFolEditors(this, PropertiesPage(), panels_);
  CalcSize();
}

void TfrmDbManager::CalcSize() {
  TTabSheet* sheet = PropertiesPage();
  // Starting from the sheet's present size means the window can grow here but not shrink. With a
  // sheet of 265 by 223 and a panel of 300 by 260, w becomes 292 and h 233, so the window grows by
  // 27 and 10.
  Integer w = sheet->Width();
  Integer h = sheet->Height();
  for (TFolEditPanel* panel : panels_) {
    // Wired here for every panel, so panels created anew must pass through this method for their
    // changes to be noticed.
    FindDsgnPanel(panel)->OnChange = [this](TObject*) { PanelModified(); };
    w = std::max(w, panel->Width() - 8);
    h = std::max(h, panel->Height() - 27);
  }
  // Both differences are taken before the window is resized, because the sheet's size follows the
  // window's.
  const Integer growHeight = h - sheet->Height();
  const Integer growWidth = w - sheet->Width();
  SetHeight(Height() + growHeight);
  SetWidth(Width() + growWidth);
}

void TfrmDbManager::SetCaptions(bool value) {
  // Nothing is laid out when the state stays the same.
  if (value == captions_) return;
  captions_ = value;
  const Integer* size = value ? kCaptionButton : kGlyphButton;
  const std::pair<TFolButton*, const std::string*> buttons[] = {
      {AddButton(), &addCaption_}, {DeleteButton(), &deleteCaption_}, {ShowDataButton(), &showDataCaption_}};
  // The buttons stand side by side from 2 on: at 2, 62 and 122 with captions, at 2, 29 and 56 with
  // glyphs only.
  Integer x = 2;
  for (const auto& [button, caption] : buttons) {
    button->SetFlat(true);
    button->SetLayout(value ? blGlyphTop : blGlyphLeft);
    button->SetCaption(value ? *caption : std::string());
    button->SetBounds(x, 2, size[0], size[1]);
    x += size[0];
  }
  const Integer toolbarHeight = size[1] + kToolbarBelowButtons;
  // The window changes by as much as the toolbar, so the area below keeps its height: from 57 to
  // 34 it shrinks by 23. This must come before the toolbar is resized, as its old height is read
  // here.
  SetHeight(Height() + toolbarHeight - Toolbar()->Height());
  Toolbar()->SetHeight(toolbarHeight);
}

void TfrmDbManager::UpdateCaption() {
  // The modified text depends on the data owner alone, even while the caption names a datamodule.
  StatusBar()->Panels()->Items(0)->SetText(
      dataOwner_ != nullptr && IsModifiedTag(dataOwner_) ? GetResText(kModifiedText) : std::string());
  // A current datamodule takes precedence over the report. Next comes a form, shown by its
  // caption, then any other owner by its name; with no owner the caption is empty.
  if (auto* dataModule = CurrentDataModule()) {
    SetCaption("Datamodule : " + dataModule->Name());
  } else if (auto* window = ObjectAs<TForm>(dataOwner_)) {
    SetCaption("Report : " + window->Caption());
  } else if (dataOwner_ != nullptr) {
    SetCaption("Report : " + dataOwner_->Name());
  } else {
    SetCaption("");
  }
}

// The name and class asked for in each accessor must match the control's row in kLayout, so
// renaming a control means changing both places.
TPanel* TfrmDbManager::Toolbar() const { return LayoutControl<TPanel>(*this, "sbPanel"); }
TFolButton* TfrmDbManager::AddButton() const { return LayoutControl<TFolButton>(*this, "sbAdd"); }
TFolButton* TfrmDbManager::DeleteButton() const { return LayoutControl<TFolButton>(*this, "sbDelete"); }
TFolButton* TfrmDbManager::ShowDataButton() const { return LayoutControl<TFolButton>(*this, "sbShowData"); }
TListBox* TfrmDbManager::DataSets() const { return LayoutControl<TListBox>(*this, "DataSets"); }
TPageControl* TfrmDbManager::Pages() const { return LayoutControl<TPageControl>(*this, "Pages"); }
TTabSheet* TfrmDbManager::ReportPage() const { return LayoutControl<TTabSheet>(*this, "pnlReport"); }
TTabSheet* TfrmDbManager::DataModulePage() const { return LayoutControl<TTabSheet>(*this, "pnlDataModule"); }
TTabSheet* TfrmDbManager::PropertiesPage() const { return LayoutControl<TTabSheet>(*this, "edParentPanel"); }
TTabSheet* TfrmDbManager::FieldsPage() const { return LayoutControl<TTabSheet>(*this, "pnlFields"); }
TStatusBar* TfrmDbManager::StatusBar() const { return LayoutControl<TStatusBar>(*this, "sb"); }
TPopupMenu* TfrmDbManager::AddMenu() const { return LayoutControl<TPopupMenu>(*this, "pmDataSets"); }
TPopupMenu* TfrmDbManager::SettingsMenu() const { return LayoutControl<TPopupMenu>(*this, "pmSettings"); }
