/*
 * Edits a working copy of the palette and writes it back on request. Creating the window copies
 * the registry into one string list per page, whose objects are the class records. The visible
 * component list is the live copy of the current page: its changes reach that page's string list
 * when another page is shown or when the pages are applied. A drop adds straight to the target
 * page's string list. Applying hands the lists to the registry before the main window rebuilds.
 */
#include "shell/vcl_config.h"

#include "designer/base/main_form_base.h"
#include "designer/base/palette_registry.h"
#include "designer/texts/control_texts.h"
#include "designer/texts/language.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/layout_setups.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/window_functions.h"
#include "shell/help.h"

TfrmVCLConfig* frmVCLConfig = nullptr;

namespace {

constexpr int kCaptionText = 32402;
constexpr int kPagesText = 32403;
constexpr int kComponentsText = 32404;
constexpr int kCancelText = 32239;
constexpr int kApplyText = 32245;
constexpr int kHelpText = 32241;
constexpr int kRenameText = 32247;
constexpr int kNewText = 32249;
constexpr int kHideText = 32251;
constexpr int kMoveControlDownText = 32405;
constexpr int kMoveControlUpText = 32407;
constexpr int kMovePageDownText = 32409;
constexpr int kMovePageUpText = 32411;
constexpr THelpContext kHelpContext = 1031;

// Rows of 30 pixels hold the 28-pixel box that DrawComponent paints, with one pixel free on each
// side. Automatic drag mode starts drags without a call from here; WireLists handles their events.
void ComponentList(TListBox& list) {
  list.SetStyle(lbOwnerDrawFixed);
  list.SetItemHeight(30);
  list.SetDragMode(dmAutomatic);
}

// The names are the keys LayoutControl looks up, so their uneven spelling, as in "BtnCDown" and
// "btnhelp", must match the lookups. Captions are empty here because Language1Init sets them.
constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TLabel>, "lbPages", "", 4, 6, 60, 13, nullptr, ""},
    {LayoutClass<TListBox>, "Pages", "", 4, 22, 136, 208, nullptr, ""},
    {LayoutClass<TLabel>, "lbComponents", "", 141, 6, 80, 13, nullptr, ""},
    {LayoutClass<TListBox, ComponentList>, "Components", "", 141, 22, 263, 208, nullptr, ""},
    {LayoutClass<TButton, DisabledButton>, "btnPRename", "", 4, 238, 44, 25, nullptr, ""},
    {LayoutClass<TButton, DisabledButton>, "btnPNew", "", 50, 238, 44, 25, nullptr, ""},
    {LayoutClass<TButton, DisabledButton>, "btnPHide", "", 96, 238, 44, 25, nullptr, ""},
    {LayoutClass<TButton, DisabledButton>, "BtnCDown", "", 141, 238, 100, 25, nullptr, ""},
    {LayoutClass<TButton, DisabledButton>, "btnCUp", "", 245, 238, 100, 25, nullptr, ""},
    {LayoutClass<TButton>, "btnCancel", "", 170, 274, 75, 25, nullptr, ""},
    {LayoutClass<TButton>, "btnApply", "", 250, 274, 75, 25, nullptr, ""},
    {LayoutClass<TButton>, "btnhelp", "", 330, 274, 75, 25, nullptr, ""},
};

}  // namespace

TfrmVCLConfig::~TfrmVCLConfig() {
  // Clears the global pointer if it still names this window, so it does not dangle; a pointer to
  // another instance is left alone.
  if (frmVCLConfig == this) frmVCLConfig = nullptr;
}

void TfrmVCLConfig::InitComponents() {
  SetBorderStyle(bsDialog);
  SetClientWidth(408);
  SetClientHeight(306);
  SetHelpContext(kHelpContext);
  BuildLayout(*this, kLayout);
  auto* language = Create<TLanguage>(this);
  language->SetName("Language1");
  language->OnInit = [this](TObject*) { Language1Init(); };
  WireLists();
  LayoutControl<TButton>(*this, "btnApply")->OnClick = [this](TObject*) { Apply(); };
  LayoutControl<TButton>(*this, "btnCancel")->OnClick = [this](TObject*) { Close(); };
  LayoutControl<TButton>(*this, "btnhelp")->OnClick = [](TObject*) { ShowHelpContext(kHelpContext); };
  MoveUpButton()->OnClick = [this](TObject*) { MoveComponent(-1); };
  MoveDownButton()->OnClick = [this](TObject*) { MoveComponent(1); };
  OnDeactivate = [this](TObject*) { Close(); };
  OnCreate = [this](TObject*) { FormCreate(); };
}

void TfrmVCLConfig::WireLists() {
  TListBox* pages = Pages();
  TListBox* components = Components();
  pages->OnClick = [this](TObject*) { ShowPageItems(); };
  // Click and key events all lead to the same refresh, whichever of them sees the new selection
  // first; ShowPageItems reloads nothing while the page index is unchanged.
  pages->OnKeyDown = [this](TObject*, Word&, TShiftState) { ShowPageItems(); };
  pages->OnKeyUp = [this](TObject*, Word&, TShiftState) { ShowPageItems(); };
  pages->OnKeyPress = [this](TObject*, char&) { ShowPageItems(); };
  components->OnClick = [this](TObject*) { UpdateMoveButtons(); };
  components->OnKeyDown = [this](TObject*, Word&, TShiftState) { UpdateMoveButtons(); };
  components->OnKeyUp = [this](TObject*, Word&, TShiftState) { UpdateMoveButtons(); };
  components->OnKeyPress = [this](TObject*, char&) { UpdateMoveButtons(); };
  // Remembers which list had the focus last, because clicking a move button takes the focus away;
  // MoveComponent checks this instead of the active control.
  pages->OnEnter = [this, pages](TObject*) { lastList_ = pages; };
  components->OnEnter = [this, components](TObject*) { lastList_ = components; };
  components->OnDrawItem = [this](TWinControl*, Integer index, TRect rect, TOwnerDrawState) {
    DrawComponent(index, rect);
  };
  // Fixes the source page and item at the start, since the page selection changes while the mouse
  // passes over other pages.
  components->OnStartDrag = [this](TObject*, TDragObject*&) {
    dragging_ = true;
    dropped_ = false;
    dragPage_ = Pages()->ItemIndex();
    dragItem_ = Components()->ItemIndex();
  };
  auto targetPage = [this](TObject* source, Integer x, Integer y) {
    if (source != Components()) return -1;
    const Integer item = Pages()->ItemAtPos({x, y}, true);
    return item != dragPage_ ? item : -1;
  };
  pages->OnDragOver = [this, targetPage](TObject*, TObject* source, Integer x, Integer y, TDragState, bool& accept) {
    const Integer target = targetPage(source, x, y);
    accept = target >= 0;
    // The selection follows the mouse to show where the class would land; OnEndDrag sets it back
    // to the source page.
    if (accept) Pages()->SetItemIndex(target);
  };
  pages->OnDragDrop = [this, targetPage](TObject*, TObject* source, Integer x, Integer y) {
    DropOnPage(targetPage(source, x, y));
  };
  components->OnEndDrag = [this](TObject*, TObject*, Integer, Integer) {
    dragging_ = false;
    Pages()->SetItemIndex(dragPage_);
    if (dropped_) MessageBeep(0);
  };
}

void TfrmVCLConfig::Language1Init() {
  SetCaption(GetResText(kCaptionText));
  SetControlCaption(LayoutControl<TLabel>(*this, "lbPages"), kPagesText);
  SetControlCaption(LayoutControl<TLabel>(*this, "lbComponents"), kComponentsText);
  SetControlCaptionHint(LayoutControl<TButton>(*this, "btnCancel"), kCancelText);
  SetControlCaptionHint(LayoutControl<TButton>(*this, "btnApply"), kApplyText);
  SetControlCaptionHint(LayoutControl<TButton>(*this, "btnhelp"), kHelpText);
  SetControlCaptionHint(LayoutControl<TButton>(*this, "btnPRename"), kRenameText);
  SetControlCaptionHint(LayoutControl<TButton>(*this, "btnPNew"), kNewText);
  SetControlCaptionHint(LayoutControl<TButton>(*this, "btnPHide"), kHideText);
  SetControlCaptionHint(MoveDownButton(), kMoveControlDownText);
  SetControlCaptionHint(MoveUpButton(), kMoveControlUpText);
}

TListBox* TfrmVCLConfig::Pages() const { return LayoutControl<TListBox>(*this, "Pages"); }
TListBox* TfrmVCLConfig::Components() const { return LayoutControl<TListBox>(*this, "Components"); }
TButton* TfrmVCLConfig::MoveUpButton() const { return LayoutControl<TButton>(*this, "btnCUp"); }
TButton* TfrmVCLConfig::MoveDownButton() const { return LayoutControl<TButton>(*this, "BtnCDown"); }

TStringList* TfrmVCLConfig::PageList(Integer page) const {
  return page >= 0 && page < static_cast<Integer>(pageLists_.size()) ? pageLists_[page].get() : nullptr;
}

void TfrmVCLConfig::FormCreate() {
  // With no current page, the ShowPageItems call below sees a change of page and stores nothing
  // over the fresh lists.
  currentPage_ = -1;
  lastList_ = nullptr;
  Pages()->Clear();
  pageLists_.clear();
  const TFolPaletteRegistry& registry = PaletteRegistry();
  for (Integer page = 0; page < registry.PalettePageCount(); ++page) {
    auto& list = pageLists_.emplace_back(std::make_unique<TStringList>());
    for (Integer i = 0; i < registry.GetPaletteClassCount(page); ++i) {
      TFolInfoRec* info = registry.GetPaletteInfo(page, i);
      if (info != nullptr) list->AddObject(info->Hint, info);
    }
    Pages()->Items()->Add(registry.GetPalettePageName(page));
  }
  if (Pages()->Items()->Count() > 0) Pages()->SetItemIndex(0);
  ShowPageItems();
  UpdateMoveButtons();
  dragging_ = false;
}

// Copies the rows on display back into the list of the current page, replacing its old contents.
// Reordering and dragging away change just the rows on display, so this must run before they are
// replaced or the pages are read.
void TfrmVCLConfig::StorePageItems() {
  TStringList* list = PageList(currentPage_);
  if (list == nullptr) return;
  list->Clear();
  TStrings* items = Components()->Items();
  for (int i = 0; i < items->Count(); ++i) list->AddObject(items->Strings(i), items->Objects(i));
}

void TfrmVCLConfig::ShowPageItems() {
  // Runs even when the page is unchanged, because the focus may have moved between the lists and
  // that alone changes the buttons.
  UpdateMoveButtons();
  if (Pages()->ItemIndex() == currentPage_) return;
  // The order matters: going from page 0 to page 2, the rows are stored under 0 while currentPage_
  // is still 0, and after that page 2 is loaded.
  StorePageItems();
  currentPage_ = Pages()->ItemIndex();
  Components()->Clear();
  if (TStringList* list = PageList(currentPage_)) Components()->Items()->Assign(*list);
}

void TfrmVCLConfig::UpdateMoveButtons() {
  TButton* up = MoveUpButton();
  TButton* down = MoveDownButton();
  up->SetEnabled(false);
  down->SetEnabled(false);
  if (ActiveControl() != Pages()) {
    SetControlCaptionHint(up, kMoveControlUpText);
    SetControlCaptionHint(down, kMoveControlDownText);
    // With three classes and the first chosen, up is off (0 > 0 fails) and down is on (2 > 0);
    // with the last chosen it is the other way round.
    up->SetEnabled(Components()->ItemIndex() > 0);
    down->SetEnabled(Components()->Items()->Count() - 1 > Components()->ItemIndex());
  } else {
    // Pages are not moved, so their move buttons stay disabled.
    SetControlCaptionHint(up, kMovePageUpText);
    SetControlCaptionHint(down, kMovePageDownText);
  }
}

void TfrmVCLConfig::MoveComponent(Integer step) {
  if (lastList_ != Components()) return;
  TStrings* items = Components()->Items();
  const Integer from = Components()->ItemIndex();
  const Integer to = from + step;
  if (from < 0 || to < 0 || to >= items->Count()) return;
  const std::string text = items->Strings(from);
  TObject* object = items->Objects(from);
  // The target index holds for both directions after the deletion: in A B C D, moving B from 1 to
  // 2 leaves A C D, and inserting at 2 gives A C B D. Text and object are read first, as Delete
  // drops the row.
  items->Delete(from);
  items->InsertObject(to, text, object);
  Components()->SetItemIndex(to);
  UpdateMoveButtons();
}

bool TfrmVCLConfig::DropOnPage(Integer target) {
  TStringList* list = PageList(target);
  TStrings* items = Components()->Items();
  // The page of origin must be refused: its list would get the class, but the next StorePageItems
  // overwrites that list with the rows on display, from which the class was deleted.
  if (list == nullptr || target == dragPage_ || dragItem_ < 0 || dragItem_ >= items->Count()) return false;
  list->AddObject(items->Strings(dragItem_), items->Objects(dragItem_));
  items->Delete(dragItem_);
  dropped_ = true;
  return true;
}

void TfrmVCLConfig::Apply() {
  // Brings in the changes of the page on display, which are not yet in its list.
  StorePageItems();
  std::vector<std::pair<std::string, std::vector<TFolInfoRec*>>> pages;
  for (int page = 0; page < Pages()->Items()->Count(); ++page) {
    auto& [name, infos] = pages.emplace_back(Pages()->Items()->Strings(page), std::vector<TFolInfoRec*>{});
    const TStringList* list = PageList(page);
    for (int i = 0; i < list->Count(); ++i) infos.push_back(static_cast<TFolInfoRec*>(list->Objects(i)));
  }
  PaletteRegistry().SetPalettePages(pages);
  Close();
  if (FolMainForm != nullptr) FolMainForm->RebuildPalette();
}

void TfrmVCLConfig::DrawComponent(Integer index, const TRect& rect) {
  TCanvas& canvas = *Components()->Canvas();
  canvas.FillRect(rect);
  const TColor brush = canvas.Brush()->Color();
  canvas.Brush()->SetColor(clBtnFace);
  canvas.FillRect(TRect{rect.Left + 1, rect.Top + 1, rect.Left + 29, rect.Top + 29});
  const TColor pen = canvas.Pen()->Color();
  canvas.Pen()->SetColor(clHighlight);
  canvas.MoveTo(rect.Left + 28, rect.Top + 1);
  canvas.LineTo(rect.Left + 28, rect.Top + 28);
  canvas.Pen()->SetColor(clBtnShadow);
  canvas.LineTo(rect.Left + 1, rect.Top + 28);
  canvas.Pen()->SetColor(pen);
  // Text starts beside the glyph when there is one: a glyph 24 wide at offset 2 ends at 26, and
  // the text begins at 24 + 6 = 30.
  Integer textLeft = rect.Left + 2;
  auto* info = static_cast<TFolInfoRec*>(Components()->Items()->Objects(index));
  if (info != nullptr && !info->Glyph.Empty()) {
    info->Glyph.SetTransparent(true);
    canvas.Draw(rect.Left + 2, rect.Top + 2, &info->Glyph);
    textLeft = rect.Left + info->Glyph.Width() + 6;
  }
  canvas.Brush()->SetColor(brush);
  canvas.TextOut(textLeft, rect.Top + 8, Components()->Items()->Strings(index));
}
