/*
 * Shows one sheet at a time under a row of tabs that the control measures, paints and hit-tests
 * itself. pages_ holds the sheets in order and each sheet points back through pageControl_;
 * InsertPage and RemovePage change both together. Tab indexes count only sheets with a visible
 * tab, so they can differ from page indexes. Clicks and SelectNextPage ask OnChanging, then call
 * ShowPage, then run OnChange, while setting the active page in code goes to ShowPage without
 * either event.
 */
#include "platform/controls/page_control.h"

#include <algorithm>

#include "platform/controls/control_drawing.h"
#include "platform/controls/form.h"
#include "platform/rtl/exceptions.h"

// ---------------------------------------------------------------------------
// TTabSheet

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks,
                   csNoDesignVisible});
  SetParentColor(true);
  // Stays hidden until ShowPage makes it the active page.
  SetVisible(false);
  SetAlign(alClient);
}

void TTabSheet::DefineClass(TPropertyBuilder<TTabSheet>& p) {
  p.Property("Caption", &TControl::GetText, &TControl::SetText);
  p.Property("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex).NotStored();
  p.Property("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible).Default(true);
}

void TTabSheet::BeforeDestruction() {
  // Leaves the control while still a complete sheet; RemovePage also clears pageControl_.
  if (pageControl_ != nullptr) pageControl_->RemovePage(this);
  TWinControl::BeforeDestruction();
}

void TTabSheet::SetPageControl(TPageControl* value) { SetParent(value); }

// The sheet joins only after its parent is set, because InsertPage may show it at once. With an
// unchanged page control neither call is made, so it keeps its place.
void TTabSheet::SetParent(TWinControl* parent) {
  auto* pageControl = dynamic_cast<TPageControl*>(parent);
  if (pageControl_ != nullptr && pageControl_ != pageControl) pageControl_->RemovePage(this);
  TWinControl::SetParent(parent);
  if (pageControl != nullptr && pageControl_ != pageControl) pageControl->InsertPage(this);
}

Integer TTabSheet::PageIndex() const {
  if (pageControl_ == nullptr) return -1;
  const auto& pages = pageControl_->pages_;
  return static_cast<Integer>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(Integer value) {
  if (pageControl_ != nullptr) pageControl_->MovePage(this, value);
}

void TTabSheet::SetTabVisible(bool value) {
  if (value == tabVisible_) return;
  tabVisible_ = value;
  if (pageControl_ != nullptr) pageControl_->TabVisibilityChanged(this);
}

// Counts the visible tabs before this one: with A, B, C and B's tab hidden, C has tab index 1 but
// page index 2, and B has -1.
Integer TTabSheet::TabIndex() const {
  if (pageControl_ == nullptr || !tabVisible_) return -1;
  Integer index = 0;
  for (TTabSheet* page : pageControl_->pages_) {
    if (page == this) return index;
    if (page->tabVisible_) ++index;
  }
  return -1;
}

void TTabSheet::TextChanged() {
  TWinControl::TextChanged();
  // The page control paints the caption and sizes the tab by it, so it must repaint.
  if (pageControl_ != nullptr) pageControl_->Invalidate();
}

// ---------------------------------------------------------------------------
// TPageControl

TPageControl::TPageControl(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks});
  SetBounds(0, 0, 289, 193);
  SetParentColor(true);
  SetTabStop(true);
}

TPageControl::~TPageControl() {
  // Sheets may outlive the control; without this their BeforeDestruction would call into a
  // destroyed object.
  for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
}

void TPageControl::DefineClass(TPropertyBuilder<TPageControl>& p) {
  p.Property(
       "ActivePage", [](TPageControl& c) -> TComponent* { return c.ActivePage(); },
       [](TPageControl& c, TComponent* page) {
         auto* sheet = dynamic_cast<TTabSheet*>(page);
         // Null is accepted and means no active page; a component of another type is refused.
         if (page != nullptr && sheet == nullptr) PropertyValueError();
         c.SetActivePage(sheet);
       })
      .Stored([](const TPageControl& c) { return c.ActivePage() != nullptr; });
  p.Property("OnChange", &TPageControl::OnChange);
  p.Property("OnChanging", &TPageControl::OnChanging);
}

TTabSheet* TPageControl::Pages(Integer index) const {
  if (index < 0 || index >= PageCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return pages_[static_cast<std::size_t>(index)];
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  page->pageControl_ = this;
  page->FreeNotification(this);
  // The first sheet with a visible tab becomes active. While loading the choice waits for Loaded,
  // so that a streamed ActivePage can decide. pageControl_ is set by now, which SetActivePage
  // checks.
  if (activePage_ == nullptr && page->TabVisible() && !ComponentState().Contains(csLoading)) SetActivePage(page);
  Invalidate();
}

void TPageControl::RemovePage(TTabSheet* page) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  // The successor is sought before the erase, since the search starts from the page's position. It
  // wraps round, so the last sheet gives way to the first, and it may return the page itself when
  // no other tab is visible.
  TTabSheet* next = page == activePage_ ? FindNextPage(page, true, true) : activePage_;
  if (next == page) next = nullptr;
  pages_.erase(it);
  page->pageControl_ = nullptr;
  if (page == activePage_) {
    // Cleared first so that ShowPage does not touch the departing sheet.
    activePage_ = nullptr;
    if (!ComponentState().Contains(csDestroying)) SetActivePage(next);
  }
  Invalidate();
}

void TPageControl::MovePage(TTabSheet* page, Integer index) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  pages_.erase(it);
  // The limit is taken after the erase: moving A to 5 in A, B, C clamps to 2 and gives B, C, A.
  // The active page is held by pointer and needs no update.
  index = std::clamp<Integer>(index, 0, PageCount());
  pages_.insert(pages_.begin() + index, page);
  Invalidate();
}

void TPageControl::Notification(TComponent* component, TOperation operation) {
  TCustomControl::Notification(component, operation);
  if (operation == opRemove)
    if (auto* page = dynamic_cast<TTabSheet*>(component)) RemovePage(page);
}

// Null hides the current sheet and shows none. Focus inside the old sheet moves to the control
// before that sheet is hidden.
void TPageControl::ShowPage(TTabSheet* page) {
  if (page == activePage_) return;
  TForm* form = GetParentForm(this);
  if (form != nullptr && activePage_ != nullptr && activePage_->ContainsControl(form->ActiveControl()))
    form->SetFocusedControl(this);
  if (page != nullptr) {
    page->BringToFront();
    page->SetVisible(true);
  }
  if (activePage_ != nullptr) activePage_->SetVisible(false);
  activePage_ = page;
  Realign();
  Invalidate();
}

// Does not look at TabVisible, so a sheet without a tab can be shown.
void TPageControl::SetActivePage(TTabSheet* page) {
  if (page != nullptr && page->PageControl() != this)
    throw EInvalidOperation("Tab sheet " + page->Name() + " is not in " + Name());
  ShowPage(page);
}

Integer TPageControl::ActivePageIndex() const { return activePage_ != nullptr ? activePage_->PageIndex() : -1; }

// An index out of range leaves no page active instead of being ignored.
void TPageControl::SetActivePageIndex(Integer value) {
  SetActivePage(value >= 0 && value < PageCount() ? pages_[static_cast<std::size_t>(value)] : nullptr);
}

std::vector<TTabSheet*> TPageControl::VisibleTabs() const {
  std::vector<TTabSheet*> tabs;
  for (TTabSheet* page : pages_)
    if (page->TabVisible()) tabs.push_back(page);
  return tabs;
}

void TPageControl::TabVisibilityChanged(TTabSheet* page) {
  if (page == activePage_ && !page->TabVisible()) {
    // The tab that now stands where the hidden one stood.
    Integer place = 0;
    for (TTabSheet* p : pages_) {
      if (p == page) break;
      if (p->TabVisible()) ++place;
    }
    // The hidden sheet is no longer in tabs. With A, B, C, hiding B gives place 1 and shows C;
    // hiding C gives place 2, cut to 1, and shows B.
    const std::vector<TTabSheet*> tabs = VisibleTabs();
    ShowPage(tabs.empty() ? nullptr : tabs[static_cast<std::size_t>(std::min<Integer>(place, static_cast<Integer>(tabs.size()) - 1))]);
  }
  Invalidate();
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const {
  if (pages_.empty()) return nullptr;
  const auto count = static_cast<Integer>(pages_.size());
  auto it = std::find(pages_.begin(), pages_.end(), current);
  // A sheet not in the list, or null, starts one step outside, so the first step lands on the
  // first page going forward or the last going back.
  Integer start = it == pages_.end() ? (goForward ? count - 1 : 0) : static_cast<Integer>(it - pages_.begin());
  Integer i = start;
  // Takes count steps, so the last one comes back to the start and current itself can be the
  // result.
  for (Integer step = 0; step < count; ++step) {
    i = goForward ? (i + 1) % count : (i + count - 1) % count;
    TTabSheet* page = pages_[static_cast<std::size_t>(i)];
    if (!checkTabVisible || page->TabVisible()) return page;
  }
  return nullptr;
}

void TPageControl::SelectNextPage(bool goForward) {
  TTabSheet* page = FindNextPage(activePage_, goForward, true);
  if (page != nullptr && page != activePage_ && CanChange()) {
    ShowPage(page);
    Change();
  }
}

bool TPageControl::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TPageControl::Change() {
  if (OnChange) OnChange(this);
}

void TPageControl::Loaded() {
  TCustomControl::Loaded();
  // No page was made active by the stream, so the first visible tab is taken, without OnChange.
  if (activePage_ == nullptr) {
    const std::vector<TTabSheet*> tabs = VisibleTabs();
    if (!tabs.empty()) ShowPage(tabs.front());
  }
}

void TPageControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TTabSheet* page : std::vector<TTabSheet*>(pages_))
    if (page->Owner() == root) proc(page);
}

// ---------------------------------------------------------------------------
// Tabs

Integer TPageControl::TabHeight() const {
  Canvas()->SetFont(Font());
  // Also leaves the control's font set on the canvas.
  return Canvas()->TextHeight("Wg") + 7;
}

TRect TPageControl::TabRect(Integer tabIndex) const {
  const std::vector<TTabSheet*> tabs = VisibleTabs();
  if (tabIndex < 0 || tabIndex >= static_cast<Integer>(tabs.size())) return {};
  Canvas()->SetFont(Font());
  Integer x = 2;
  const Integer height = TabHeight();
  // Needs no end test, as tabIndex was checked above. Caption widths of 30 and 40 give tabs from 2
  // to 44 and from 44 to 96.
  for (Integer i = 0;; ++i) {
    const Integer width = Canvas()->TextWidth(StripHotkey(tabs[static_cast<std::size_t>(i)]->Text())) + 12;
    if (i == tabIndex) return {x, 2, x + width, height};
    x += width;
  }
}

Integer TPageControl::IndexOfTabAt(Integer x, Integer y) const {
  const auto count = static_cast<Integer>(VisibleTabs().size());
  for (Integer i = 0; i < count; ++i)
    if (PtInRect(TabRect(i), {x, y})) return i;
  return -1;
}

// The room left for the sheets: with a text height of 13, TabHeight is 20 and the top moves down
// by 24, the other sides in by 4.
void TPageControl::AdjustClientRect(TRect& rect) const {
  rect = {rect.Left + 4, rect.Top + TabHeight() + 4, rect.Right - 4, rect.Bottom - 4};
}

void TPageControl::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  const Integer index = IndexOfTabAt(x, y);
  if (index < 0) return;
  // The index counts visible tabs, so it must be looked up in VisibleTabs and not in pages_.
  TTabSheet* page = VisibleTabs()[static_cast<std::size_t>(index)];
  if (page == activePage_ || !CanChange()) return;
  ShowPage(page);
  Change();
}

void TPageControl::FontChanged() {
  TCustomControl::FontChanged();
  // The tab height follows the font, so the sheets' area changes with it.
  Realign();
  Invalidate();
}

void TPageControl::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.SetFont(Font());
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(ClientRect());
  const Integer tabHeight = TabHeight();
  // Drawn before the tabs, so that the active tab, one pixel longer at the bottom, covers the
  // frame's top line beneath it.
  TRect frame{0, tabHeight, Width(), Height()};
  Frame3D(canvas, frame, clBtnHighlight, cl3DDkShadow, 1);
  Frame3D(canvas, frame, cl3DLight, clBtnShadow, 1);

  const std::vector<TTabSheet*> tabs = VisibleTabs();
  for (Integer i = 0; i < static_cast<Integer>(tabs.size()); ++i) {
    TTabSheet* page = tabs[static_cast<std::size_t>(i)];
    const bool active = page == activePage_;
    TRect r = TabRect(i);
    // The active tab stands out and merges with its page.
    if (active) r = {r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom + 1};
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(r);
    canvas.Pen()->SetColor(clBtnHighlight);
    canvas.MoveTo(r.Left, r.Bottom - 1);
    canvas.LineTo(r.Left, r.Top + 2);
    canvas.LineTo(r.Left + 2, r.Top);
    canvas.LineTo(r.Right - 2, r.Top);
    canvas.Pen()->SetColor(clBtnShadow);
    canvas.MoveTo(r.Right - 2, r.Top + 1);
    canvas.LineTo(r.Right - 2, r.Bottom);
    canvas.Pen()->SetColor(cl3DDkShadow);
    canvas.MoveTo(r.Right - 1, r.Top + 2);
    canvas.LineTo(r.Right - 1, r.Bottom);
    TRect text{r.Left, r.Top + (active ? 1 : 0), r.Right, r.Top + tabHeight - 2};
    canvas.Brush()->SetStyle(bsClear);
    DrawText(canvas, page->Text(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The next tab's FillRect needs the solid brush again after the clear one used for the text.
    canvas.Brush()->SetStyle(bsSolid);
  }
}
