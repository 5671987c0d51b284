/*
 * Runs the main window's bar: its commands, its component palette and the place where selection
 * editors appear. InitEvents routes window and control events to the methods here. The enabling
 * methods map command numbers or edit-state bits to widget names through two tables, and the
 * window's height follows the panel strip through ApplyHeightRule. Palette methods work on the
 * active page, and savedPanelParent_ remembers where a borrowed editor panel has to return.
 */
#include "shell/main_window.h"

#include "designer/base/design_form.h"
#include "designer/base/palette_registry.h"
#include "designer/widgets/fol_panel.h"
#include "platform/classes/class_registry.h"
#include "platform/controls/application.h"
#include "platform/controls/label.h"
#include "platform/controls/menus.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panels.h"
#include "platform/controls/screen.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/window_functions.h"
#include "platform/rtl/files.h"
#include "shell/panel_manager.h"
#include "shell/vcl_bar.h"

TfrmFolian* frmFolian = nullptr;

namespace {

constexpr Integer kBarHeight = 112;
constexpr Integer kEditorsHeight = 40;

// The speed buttons and menu items of each command number.
struct TCommandWidgets {
  Byte number;
  const char* widgets[4];
};

// Unused slots in a row are null pointers, which the loops skip. A widget added to the window
// takes part only once its name stands here.
constexpr TCommandWidgets kCommandWidgets[] = {
    {21, {"sbSave", "miSave"}},
    {22, {"sbSaveAs", "miSaveAs"}},
    {23, {"sbClose", "miClose"}},
    {25, {"sbPrint", "miPrint"}},
    {26, {"sbPreview", "miPreview"}},
    {27, {"sbTables", "miTables"}},
    {28, {"sbZoomIn", "sbZoomOut", "miZoomIn", "miZoomOut"}},
    {29, {"sbRptSetup", "miRptSetup"}},
};

const TCommandSet kReportCommands{21, 22, 23, 24, 25, 26, 27, 28, 29};

// The edit commands and the edit-state bit that enables them.
struct TEditWidgets {
  Byte bit;
  const char* widgets[2];
};

constexpr TEditWidgets kEditWidgets[] = {
    {kEditCut, {"miCut", "sbCut"}},
    {kEditCopy, {"miCopy", "sbCopy"}},
    {kEditPaste, {"miPaste", "sbPaste"}},
    {kEditDelete, {"miDelete", "sbDelete"}},
    {kEditSendToBack, {"miSentToBack"}},
    {kEditBringToFront, {"miBringToFront"}},
};

// The name may belong to a menu item or to a control. The two are enabled through different
// classes, so both casts are tried.
void SetWidgetEnabled(const TfrmFolian& window, const char* name, bool enabled) {
  TComponent* widget = window.FindComponent(name);
  if (auto* item = ObjectAs<TMenuItem>(widget)) item->SetEnabled(enabled);
  if (auto* control = ObjectAs<TControl>(widget)) control->SetEnabled(enabled);
}

}  // namespace

TfrmFolian::~TfrmFolian() {
  // Clears the global only if it still points to this window, so destroying another instance
  // leaves it alone.
  if (frmFolian == this) frmFolian = nullptr;
}

void TfrmFolian::InitEvents() {
  OnCreate = [this](TObject*) { FormCreate(); };
  OnShow = [this](TObject*) { FormShow(); };
  OnActivate = [this](TObject*) { FormActivate(); };
  OnResize = [this](TObject*) { ApplyHeightRule(); };
  OnDestroy = [this](TObject*) { FormDestroy(); };
  OnCloseQuery = [this](TObject*, bool& canClose) { FormCloseQuery(canClose); };
  OnMouseMove = [this](TObject*, TShiftState, Integer, Integer) { BringBarBack(); };
  // The bar and the pages receive their own mouse moves, so they share the window's handler. It
  // has to be assigned before it is copied.
  SpeedBar()->OnMouseMove = OnMouseMove;
  VCLPages()->OnMouseMove = OnMouseMove;
  VCLPages()->OnChange = [this](TObject*) { VCLPagesChange(); };
  PanelManager1()->OnPanelAction = [this](TPanel*, Byte action, bool& canDo) {
    PanelManager1PanelAction(action, canDo);
  };
}

void TfrmFolian::FormCreate() {
  SetLeft(0);
  SetTop(0);
  printBusy_ = false;
  SetWidth(Screen->Width());
  TControlStyle style = ControlStyle();
  style.Include(csFixedHeight);
  SetControlStyle(style);
  buttonCategories_.clear();
  LayoutButtonPool();
  UpdateCaption();
  // The report commands start disabled and stay so until EnableReportCommands or EnableCommands is
  // called.
  DisableReportCommands();
  Application->OnActivate = [this](TObject*) { UpdateEditCommands(); };
  firstShow_ = true;
}

void TfrmFolian::FormShow() {
  VCLPagesChange();
  ApplyHeightRule();
  // Command-line documents open on the first show only; hiding and showing the window again does
  // not reopen them.
  if (firstShow_) OpenCommandLineDocuments();
  firstShow_ = false;
}

void TfrmFolian::FormActivate() {
  SetTop(0);
  ApplyHeightRule();
  if (ReportFiles() != nullptr) SpeedButton("sbReopen")->SetEnabled(ReportFiles()->Count() >= 1);
}

void TfrmFolian::FormDestroy() {
  buttonCategories_.clear();
  // The handler set in FormCreate captures this window, so it must not stay with the application
  // after the window is gone.
  if (Application->OnActivate) Application->OnActivate = {};
}

// The height is the panel strip plus a fixed part: a strip 40 high gives 40 + 112 = 152. Running
// on each resize, this also undoes a height set by other means.
void TfrmFolian::ApplyHeightRule() { SetHeight(PanelManager1()->Height() + kBarHeight); }

void TfrmFolian::PanelManager1PanelAction(Byte action, bool& canDo) {
  // Each action is allowed; only those that can change the strip's height lead to a new window
  // height.
  canDo = true;
  if (action == paHidden || action == paShown || action == paFloated || action == paDocked) ApplyHeightRule();
}

// A negative Top means the bar has slid above the screen's edge; moving the mouse over it brings
// it down.
void TfrmFolian::BringBarBack() {
  if (Top() < 0) SetTop(0);
}

void TfrmFolian::SetCommandsEnabled(const TCommandSet& commands, bool enabled) {
  // Reopen depends on the list of report files, not on the command set, so it is refreshed on each
  // call whatever the arguments.
  if (ReportFiles() != nullptr) SpeedButton("sbReopen")->SetEnabled(ReportFiles()->Count() >= 1);
  for (const TCommandWidgets& command : kCommandWidgets) {
    // For example, {28} with false disables both zoom buttons and both zoom menu items and leaves
    // the other rows alone.
    if (!commands.contains(command.number)) continue;
    for (const char* name : command.widgets) {
      if (name != nullptr) SetWidgetEnabled(*this, name, enabled);
    }
  }
}

void TfrmFolian::DisableReportCommands() { SetCommandsEnabled(kReportCommands, false); }
void TfrmFolian::EnableReportCommands() { SetCommandsEnabled(kReportCommands, true); }
void TfrmFolian::DisableCommands(const TCommandSet& commands) { SetCommandsEnabled(commands, false); }
void TfrmFolian::EnableCommands(const TCommandSet& commands) { SetCommandsEnabled(commands, true); }

void TfrmFolian::UpdateEditCommands() {
  // Without an active form the flags stay 0, which disables all the edit commands in the table.
  Byte flags = 0;
  if (ActiveForm() != nullptr) ActiveForm()->GetEditState(flags);
  for (const TEditWidgets& command : kEditWidgets) {
    for (const char* name : command.widgets) {
      if (name != nullptr) SetWidgetEnabled(*this, name, (flags & command.bit) != 0);
    }
  }
}

void TfrmFolian::ShowSelectionEditor() {
  // Kept before the base class chooses a new panel, to tell a mere refresh from a change of panel.
  TFolPanel* old = SelectionEditPanel();
  TCustomFolForm::ShowSelectionEditor();
  TFolPanel* panel = SelectionEditPanel();
  if (panel != nullptr && panel == old) {
    panel->Init();
    return;
  }
  // The old panel goes home before savedPanelParent_ is overwritten below with the new panel's
  // parent.
  if (old != nullptr) old->SetParent(savedPanelParent_);
  if (panel == nullptr) {
    LbNoControls()->Show();
    return;
  }
  LbNoControls()->Hide();
  panel->Init();
  panel->SetTop(0);
  panel->SetLeft(0);
  // Must be read before SetParent, or the panel's own home would be lost.
  savedPanelParent_ = panel->Parent();
  panel->SetParent(PnlEditors());
  Integer width = 0, height = 0;
  PnlEditors()->GetContentSize(width, height);
  PnlEditors()->SetHeight(height);
  // Applies when the editors' panel sits directly in a window of its own, which then takes the
  // content's size.
  if (auto* floating = ObjectAs<TForm>(PnlEditors()->Parent())) {
    floating->SetClientWidth(width);
    floating->SetClientHeight(height);
  }
  // The editors' panel may have a new height, so the window's height rule is applied again.
  FormActivate();
}

void TfrmFolian::HideSelectionEditor() {
  // The panel is returned to its own parent before the base class hides the editor and the saved
  // parent is forgotten.
  if (TFolPanel* panel = SelectionEditPanel()) panel->SetParent(savedPanelParent_);
  TCustomFolForm::HideSelectionEditor();
  savedPanelParent_ = nullptr;
  PnlEditors()->SetHeight(kEditorsHeight);
}

TFolVCLBar* TfrmFolian::ActivePalettePage() const { return ObjectAs<TFolVCLBar>(VCLPages()->ActivePage()); }

bool TfrmFolian::HasPaletteSelection() {
  TFolVCLBar* page = ActivePalettePage();
  return page != nullptr && !page->GetSelectedClassName().empty();
}

TComponent* TfrmFolian::CreatePaletteComponent(TComponent* owner, TWinControl* parent, Integer x, Integer y) {
  TFolVCLBar* page = ActivePalettePage();
  // With nothing selected the result is null without a sound; a selected class that the registry
  // lacks also gives null, but beeps.
  if (page == nullptr || page->GetSelectedClassName().empty()) return nullptr;
  const TFolInfoRec* info = PaletteRegistry().FindPaletteInfo(page->GetSelectedClassName());
  if (info == nullptr) {
    MessageBeep(0);
    return nullptr;
  }
  TComponent* component = CreateInstance(info->ClassRef, owner);
  // Only controls get a parent and a position, and they keep their own default size. Other
  // components have just their owner.
  if (auto* control = ObjectAs<TControl>(component)) {
    control->SetParent(parent);
    control->SetBounds(x, y, control->Width(), control->Height());
    SetControlDesigning(control);
  }
  // Comes after a successful creation, so the next click does not place a second component.
  page->ResetToArrow();
  return component;
}

void TfrmFolian::RebuildPalette() {
  TPageControl* pages = VCLPages();
  while (pages->PageCount() > 0) pages->Pages(pages->PageCount() - 1)->Free();
  const TFolPaletteRegistry& registry = PaletteRegistry();
  TFolVCLBar* first = nullptr;
  for (Integer page = 0; page < registry.PalettePageCount(); ++page) {
    // A palette page without classes gets no tab.
    if (registry.GetPaletteClassCount(page) < 1) continue;
    auto* bar = Create<TFolVCLBar>(this);
    bar->SetPageControl(pages);
    bar->SetCaption(registry.GetPalettePageName(page));
    for (Integer i = 0; i < registry.GetPaletteClassCount(page); ++i) {
      const std::string className = registry.GetPaletteClassName(page, i);
      TSpeedButton* button = bar->AddClassButton(className);
      bool known = false;
      std::string hint;
      registry.GetPaletteClassHint(className, known, hint);
      button->SetHint(hint);
    }
    if (first == nullptr) first = bar;
  }
  if (first != nullptr) pages->SetActivePage(first);
}

void TfrmFolian::VCLPagesChange() {
  // Turning to a page selects its arrow, so a class picked there earlier is not placed by
  // accident.
  if (TFolVCLBar* page = ActivePalettePage()) page->SelectArrow();
}

TPopupMenu* TfrmFolian::GetElementPopup() {
  auto* popup = ObjectAs<TPopupMenu>(FindComponent("ElPopUpMenu"));
  // Removes the items ahead of "FirstElement": A, B, FirstElement, C becomes FirstElement, C.
  // Freeing item 0 moves the next one up, so the index stays 0. A menu without that item is
  // emptied.
  while (popup->Items()->Count() > 0 && popup->Items()->Items(0)->Name() != "FirstElement") {
    popup->Items()->Items(0)->Free();
  }
  return popup;
}
