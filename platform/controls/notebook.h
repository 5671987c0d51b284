#pragma once
// TNotebook and TPage: a stack of named pages of which one is shown, with
// no tabs of its own (a wizard turns its pages).
//
// Pages lists the page names (each with its TPage as object); adding a name
// adds a page. Setting PageIndex or ActivePage shows that page and runs
// OnPageChanged, in code as well as from the user.
#include <memory>
#include <vector>

#include "platform/controls/custom_control.h"
#include "platform/rtl/string_list.h"

class TNotebook;

class TPage : public TCustomControl {
  FOLIAN_CLASS(TPage, TCustomControl)

 public:
  // Hidden until shown by its notebook; fills it.
  explicit TPage(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TPage>& p);
  // A page put on a notebook (also by a stream) joins its pages.
  void SetParent(TWinControl* parent) override;

 protected:
  // In design state a dashed frame shows where the page is.
  void Paint() override;
};

class TNotebook : public TCustomControl {
  FOLIAN_CLASS(TNotebook, TCustomControl)

 public:
  // 150 x 150, with one page "Default".
  explicit TNotebook(TComponent* owner);
  ~TNotebook() override;
  static void DefineClass(TPropertyBuilder<TNotebook>& p);

  // The page names; Add, Insert, Delete, Move and Put change the pages.
  TStrings* Pages() const { return pages_.get(); }
  void SetPages(TStrings* value);
  Integer PageIndex() const { return pageIndex_; }
  // Ignores an index out of range.
  void SetPageIndex(Integer value);
  // The shown page's name; setting a name shows that page.
  std::string ActivePage() const;
  void SetActivePage(const std::string& name);
  Integer PageCount() const { return static_cast<Integer>(pageList_.size()); }
  // Raises EListError for a bad index.
  TPage* Page(Integer index) const;

  void Loaded() override;
  // A stream brings its own pages: the present ones go first.
  void ReadState(TReader& reader) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  TComponent* GetChildOwner() override { return this; }
  void Notification(TComponent* component, TOperation operation) override;

  TNotifyEvent OnPageChanged;

 private:
  friend class TNotebookPages;
  friend class TPage;
  TPage* AddPage(Integer index, const std::string& name);
  void PageInserted(TPage* page);
  void PageRemoved(TPage* page);

  std::unique_ptr<TStrings> pages_;
  std::vector<TPage*> pageList_;
  Integer pageIndex_ = -1;
};
