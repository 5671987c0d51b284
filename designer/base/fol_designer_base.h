#pragma once
// TCustomFolDesigner: the designer base that the report designer's hook and
// the data manager's working form share. It keeps the modified bit (Tag bit
// 16) of the form it is attached to and names components as lists and
// report files show them: a component of a linked datamodule as the
// datamodule's name, a full stop and its own name (Sales.Table1).
#include <functional>
#include <string>

#include "platform/controls/designer.h"

using TGetComponentNameProc = std::function<void(TComponent* component, const std::string& name)>;

class TCustomFolDesigner : public TDesigner {
 public:
  TCustomFolDesigner() = default;

  // Lets every message through.
  bool IsDesignMsg(TControl* sender, TMessage& message) override { return false; }
  // Sets the modified bit of Form (nothing without one).
  void Modified() override;
  void Notification(TComponent* component, TOperation operation) override {}
  void PaintGrid() override {}
  // Every rename is allowed.
  void ValidateRename(TComponent* component, const std::string& currentName, const std::string& newName) override {}

  // Clears the modified bit of Form (nothing without one).
  virtual void ClearModified();
  // The component's name behind the non-empty names of its owners, up to
  // (not including) Form or the application object.
  virtual void GetComponentName(TComponent* component, std::string& name);
  // Walks Form's components in order and passes each one of `classRef` (or
  // derived) to `proc` with its GetComponentName. A datamodule link that
  // holds a datamodule stands for that datamodule's components, walked the
  // same way at the link's place; a link to a datamodule the walk is inside
  // already is skipped, so links that lead back end.
  void GetComponentNames(TClass classRef, const TGetComponentNameProc& proc);
};
