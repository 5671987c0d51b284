/*
 * Keeps a stack of pages in which showing one hides the one shown before. pageList_ holds their
 * order and pageIndex_ the shown page, -1 for none; the string list behind Pages is an adapter
 * over both and stores no names itself. A page joins the list when the notebook becomes its parent
 * and leaves it when it changes parent or is freed, so editing the names creates and frees pages.
 * During loading the index is only recorded, and Loaded applies it.
 */
#include "platform/controls/notebook.h"

#include <algorithm>

#include "platform/controls/form.h"
#include "platform/rtl/exceptions.h"

// The notebook's Pages: names of its pages, each with the page as object.
class TNotebookPages : public TStrings {
 public:
  explicit TNotebookPages(TNotebook& notebook) : notebook_(notebook) {}

  int Count() const override { return notebook_.PageCount(); }
  std::string Get(int index) const override { return notebook_.Page(index)->Caption(); }
  void Put(int index, const std::string& s) override {
    Changing();
    notebook_.Page(index)->SetCaption(s);
    Changed();
  }
  TObject* Objects(int index) const override { return notebook_.Page(index); }
  void Insert(int index, const std::string& s) override {
    if (index < 0 || index > Count()) IndexError(index);
    Changing();
    notebook_.AddPage(index, s);
    Changed();
  }
  // The entry in pageList_ goes through PageRemoved as the page is freed, so nothing is erased
  // here. Page() comes before Changing so that a bad index raises with no change begun.
  void Delete(int index) override {
    TPage* page = notebook_.Page(index);
    Changing();
    page->Free();
    Changed();
  }
  // The loop ends only because freeing a page shrinks pageList_.
  void Clear() override {
    Changing();
    while (notebook_.PageCount() > 0) notebook_.Page(notebook_.PageCount() - 1)->Free();
    Changed();
  }
  // newIndex is the position after the page has been taken out. The shown page is kept by pointer,
  // as its index may shift: with A, B, C and C shown, Move(2, 0) gives C, A, B and pageIndex_ goes
  // from 2 to 0.
  void Move(int curIndex, int newIndex) override {
    TPage* page = notebook_.Page(curIndex);
    if (newIndex < 0 || newIndex >= Count()) IndexError(newIndex);
    Changing();
    TPage* active = notebook_.pageIndex_ >= 0 ? notebook_.Page(notebook_.pageIndex_) : nullptr;
    auto& list = notebook_.pageList_;
    list.erase(list.begin() + curIndex);
    list.insert(list.begin() + newIndex, page);
    if (active != nullptr)
      notebook_.pageIndex_ = static_cast<Integer>(std::find(list.begin(), list.end(), active) - list.begin());
    Changed();
  }

 private:
  TNotebook& notebook_;
};

// ---------------------------------------------------------------------------
// TPage

TPage::TPage(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks,
                   csNoDesignVisible});
  SetParentColor(true);
  SetVisible(false);
  SetAlign(alClient);
}

void TPage::DefineClass(TPropertyBuilder<TPage>& p) { p.Property("Caption", &TControl::GetText, &TControl::SetText); }

// Leaves the old notebook before the parent changes and joins the new one after. Setting the same
// notebook again does neither, so a page is not listed twice.
void TPage::SetParent(TWinControl* parent) {
  auto* old = dynamic_cast<TNotebook*>(Parent());
  auto* notebook = dynamic_cast<TNotebook*>(parent);
  if (old != nullptr && old != notebook) old->PageRemoved(this);
  TCustomControl::SetParent(parent);
  if (notebook != nullptr && notebook != old) notebook->PageInserted(this);
}

void TPage::Paint() {
  if (!ComponentState().Contains(csDesigning)) return;
  TCanvas& canvas = *Canvas();
  canvas.Pen()->SetStyle(psDash);
  canvas.Brush()->SetStyle(bsClear);
  canvas.Rectangle(0, 0, Width(), Height());
}

// ---------------------------------------------------------------------------
// TNotebook

TNotebook::TNotebook(TComponent* owner) : TCustomControl(owner), pages_(std::make_unique<TNotebookPages>(*this)) {
  SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
  SetBounds(0, 0, 150, 150);
  SetParentColor(true);
  AddPage(0, "Default");
  SetPageIndex(0);
}

TNotebook::~TNotebook() {
  for (TPage* page : pageList_) page->RemoveFreeNotification(this);
  pageList_.clear();
}

void TNotebook::DefineClass(TPropertyBuilder<TNotebook>& p) {
  p.Property("ActivePage", &TNotebook::ActivePage, &TNotebook::SetActivePage).NotStored();
  p.Property("PageIndex", &TNotebook::PageIndex, &TNotebook::SetPageIndex).Default(0);
  p.Property("OnPageChanged", &TNotebook::OnPageChanged);
}

void TNotebook::SetPages(TStrings* value) {
  if (value != nullptr) pages_->Assign(*value);
}

TPage* TNotebook::Page(Integer index) const {
  if (index < 0 || index >= PageCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return pageList_[static_cast<std::size_t>(index)];
}

// SetParent appends the page through PageInserted, and Move then takes it from the end to its
// place: inserting at 1 into A, B gives A, B, new and then A, new, B.
TPage* TNotebook::AddPage(Integer index, const std::string& name) {
  auto* page = Create<TPage>(this);
  page->SetCaption(name);
  if (ComponentState().Contains(csDesigning)) page->SetDesigning(true);
  page->SetParent(this);
  pages_->Move(PageCount() - 1, index);
  return page;
}

void TNotebook::PageInserted(TPage* page) {
  pageList_.push_back(page);
  page->FreeNotification(this);
}

// Can run twice for one page, from SetParent and from Notification; the second call finds no entry
// and returns.
void TNotebook::PageRemoved(TPage* page) {
  auto it = std::find(pageList_.begin(), pageList_.end(), page);
  if (it == pageList_.end()) return;
  const auto index = static_cast<Integer>(it - pageList_.begin());
  pageList_.erase(it);
  if (index == pageIndex_) {
    // Without the -1, removing page 0 would make SetPageIndex(0) return early, as the index would
    // seem unchanged.
    pageIndex_ = -1;
    if (!pageList_.empty() && !ComponentState().Contains(csDestroying)) SetPageIndex(0);
  } else if (index < pageIndex_) {
    // The shown page moved down one place: with index 2 shown, removing page 0 leaves the same
    // page shown at index 1.
    --pageIndex_;
  }
}

void TNotebook::Notification(TComponent* component, TOperation operation) {
  TCustomControl::Notification(component, operation);
  if (operation == opRemove)
    if (auto* page = dynamic_cast<TPage*>(component)) PageRemoved(page);
}

void TNotebook::SetPageIndex(Integer value) {
  if (ComponentState().Contains(csLoading)) {
    pageIndex_ = value;
    return;
  }
  if (value == pageIndex_ || value < 0 || value >= PageCount()) return;
  TForm* form = GetParentForm(this);
  // Focus moves to the notebook first, so that it does not stay in a page about to be hidden.
  if (form != nullptr && ContainsControl(form->ActiveControl())) form->SetFocusedControl(this);
  TPage* page = pageList_[static_cast<std::size_t>(value)];
  page->BringToFront();
  page->SetVisible(true);
  if (pageIndex_ >= 0 && pageIndex_ < PageCount()) pageList_[static_cast<std::size_t>(pageIndex_)]->SetVisible(false);
  pageIndex_ = value;
  Realign();
  if (OnPageChanged) OnPageChanged(this);
}

std::string TNotebook::ActivePage() const {
  return pageIndex_ >= 0 && pageIndex_ < PageCount() ? pageList_[static_cast<std::size_t>(pageIndex_)]->Caption()
                                                      : std::string();
}

void TNotebook::SetActivePage(const std::string& name) { SetPageIndex(pages_->IndexOf(name)); }

void TNotebook::ReadState(TReader& reader) {
  pages_->Clear();
  TCustomControl::ReadState(reader);
}

void TNotebook::Loaded() {
  TCustomControl::Loaded();
  // SetPageIndex stored this value unchecked while loading, so the range is tested here. The page
  // is shown directly, without running OnPageChanged.
  const Integer index = pageIndex_;
  pageIndex_ = -1;
  for (TPage* page : pageList_) page->SetVisible(false);
  if (index >= 0 && index < PageCount()) {
    TPage* page = pageList_[static_cast<std::size_t>(index)];
    page->SetVisible(true);
    page->BringToFront();
    pageIndex_ = index;
  }
}

void TNotebook::GetChildren(const TGetChildProc& proc, TComponent*) {
  // Walks a copy, so proc may change pageList_ meanwhile.
  for (TPage* page : std::vector<TPage*>(pageList_)) proc(page);
}
