/*
 * Maps dataset classes to edit panels in one ordered list, reached through the global EditManager.
 * Registration appends to the list, and lookup, panel creation and the class list all read it in
 * that order. The free functions raise EInvalidOperation while no manager is set.
 */
#include "designer/base/edit_panel_registry.h"

#include "designer/base/fol_edit_panel.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"

TFolEditManager* EditManager = nullptr;

namespace {

TFolEditManager& TheEditManager() {
  if (EditManager == nullptr) throw EInvalidOperation("The edit-panel registry is not made yet");
  return *EditManager;
}

}  // namespace

TFolEditManager::~TFolEditManager() {
  // Only the manager that the global points to clears it; the end of another one leaves the
  // registry usable.
  if (EditManager == this) EditManager = nullptr;
}

void TFolEditManager::Add(TClass componentClass, TClass panelClass, TFolEditPanelFactory makePanel) {
  entries_.push_back(std::make_unique<TFolEditInfo>(componentClass, panelClass, makePanel));
}

void TFolEditManager::GetClassList(TStrings& strings) {
  strings.Clear();
  // The list receives bare pointers to entries the manager still owns, so they must not be used
  // after it goes.
  for (const auto& entry : entries_) strings.AddObject(entry->ComponentClass->Name(), entry.get());
}

void RegisterFolEditor(TClass componentClass, TClass panelClass, TFolEditPanelFactory makePanel) {
  TheEditManager().Add(componentClass, panelClass, makePanel);
}

TClass FindFolEditor(TClass componentClass) {
  for (const auto& entry : TheEditManager().Entries())
    if (entry->ComponentClass == componentClass) return entry->PanelClass;
  return nullptr;
}

void CreateFolEditors(TComponent* owner, TWinControl* parent, std::vector<TFolEditPanel*>& list) {
  for (const auto& entry : TheEditManager().Entries()) {
    TFolEditPanel* panel = entry->MakePanel(owner);
    panel->SetVisible(false);
    panel->SetAlign(alClient);
    panel->SetParent(parent);
    list.push_back(panel);
  }
}

void GetFolEditorList(TStrings& strings) { TheEditManager().GetClassList(strings); }
