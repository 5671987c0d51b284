#pragma once
// The edit-panel registry: which edit panel (a TFolEditPanel descendant)
// edits which dataset class. The data manager registers its panels at
// start-up (TTable with TTablePanel, TQuery with TQueryPanel) and makes
// them all once, hidden, in its window.
#include <memory>
#include <vector>

#include "platform/classes/component.h"
#include "platform/classes/persistent.h"

class TFolEditPanel;
class TStrings;
class TWinControl;

using TFolEditPanelFactory = TFolEditPanel* (*)(TComponent* owner);

class TFolEditInfo : public TPersistent {
  FOLIAN_CLASS(TFolEditInfo, TPersistent)

 public:
  TFolEditInfo(TClass componentClass, TClass panelClass, TFolEditPanelFactory makePanel)
      : ComponentClass(componentClass), PanelClass(panelClass), MakePanel(makePanel) {}

  TClass ComponentClass;
  TClass PanelClass;
  TFolEditPanelFactory MakePanel;
};

class TFolEditManager : public TComponent {
  FOLIAN_CLASS(TFolEditManager, TComponent)

 public:
  explicit TFolEditManager(TComponent* owner) : TComponent(owner) {}
  ~TFolEditManager() override;

  void Add(TClass componentClass, TClass panelClass, TFolEditPanelFactory makePanel);
  // The entries, in registration order.
  const std::vector<std::unique_ptr<TFolEditInfo>>& Entries() const { return entries_; }
  // Clears `strings`, then adds each entry's dataset class name with the
  // entry as its object.
  virtual void GetClassList(TStrings& strings);

 private:
  std::vector<std::unique_ptr<TFolEditInfo>> entries_;
};

// The program's registry, owned by the application (StartEditPanelRegistry
// makes it); null before and after.
extern TFolEditManager* EditManager;

// Appends an entry to EditManager.
void RegisterFolEditor(TClass componentClass, TClass panelClass, TFolEditPanelFactory makePanel);
template <typename Component, typename Panel>
void RegisterFolEditor() {
  RegisterFolEditor(Component::StaticClass(), Panel::StaticClass(),
                    [](TComponent* owner) -> TFolEditPanel* { return Create<Panel>(owner); });
}
// The panel class of the first entry for exactly that class (a derived
// class has none); null.
TClass FindFolEditor(TClass componentClass);
// One panel per entry, in order: owned by `owner`, hidden, filling
// `parent`'s client area, appended to `list`.
void CreateFolEditors(TComponent* owner, TWinControl* parent, std::vector<TFolEditPanel*>& list);
// EditManager's GetClassList.
void GetFolEditorList(TStrings& strings);
