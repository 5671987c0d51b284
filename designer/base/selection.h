#pragma once
// TFolSelList: the selection of a design window, in the order of selection,
// one TGrabHandles per selected control (owned). A band or the report is
// always selected alone.
#include <memory>
#include <vector>

#include "designer/base/grab_handles.h"

class TFolSelList {
 public:
  TFolSelList() = default;
  TFolSelList(const TFolSelList&) = delete;
  TFolSelList& operator=(const TFolSelList&) = delete;

  Integer Count() const { return static_cast<Integer>(entries_.size()); }
  // Items and Delete raise EListError for a bad index.
  TGrabHandles* Items(Integer index) const;
  // A band or the report clears the selection first; while a band or the
  // report is selected nothing is added. Callers test IndexOfControl first:
  // a control already selected would be added again.
  void Add(TControl* control);
  // Frees the entry (and its handles).
  void Delete(Integer index);
  // -1 when the control is not selected.
  Integer IndexOfControl(const TControl* control) const;
  void Clear() { entries_.clear(); }
  // Places the handles of every entry, first to last.
  void UpdateAll();
  // Make or free the handle controls of every entry, last to first (a
  // report is written without them).
  void RecreateHandles();
  void FreeHandles();

 private:
  void CheckIndex(Integer index) const;

  std::vector<std::unique_ptr<TGrabHandles>> entries_;
};
