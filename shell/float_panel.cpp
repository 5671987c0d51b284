/*
 * Moves a tool panel into a window of its own and back again. CreateFor stores the panel and its
 * former parent, FormClose returns the one to the other, and Notification clears either pointer
 * when its object goes away.
 */
#include "shell/float_panel.h"

#include "shell/panel_manager.h"

TFloatPanel* TFloatPanel::CreateFor(TMPanel* panel) {
  auto* window = Create<TFloatPanel>(panel->Owner());
  window->panel_ = panel;
  window->oldParent_ = panel->Parent();
  window->FreeNotification(panel);
  if (window->oldParent_ != nullptr) window->FreeNotification(window->oldParent_);
  panel->SetVisible(true);
  window->OnClose = [window](TObject*, TCloseAction& action) { window->FormClose(action); };
  window->SetBorderStyle(bsToolWindow);
  window->SetCaption(panel->TabCaption().empty() ? "Tools" : panel->TabCaption());
  Integer width = 0, height = 0;
  panel->GetContentSize(width, height);
  window->SetClientWidth(width);
  window->SetClientHeight(height);
  window->SetFormStyle(fsStayOnTop);
  // The old parent was stored above, before this replaces it. BuildTabs has to follow, so that it
  // sees the strip without the panel.
  panel->SetParent(window);
  if (auto* manager = ObjectAs<TPanelManager>(window->oldParent_)) manager->BuildTabs();
  panel->SetFloating(true);
  return window;
}

void TFloatPanel::FormClose(TCloseAction& action) {
  action = caFree;
  // The panel was freed while floating: nothing is left to dock, and the window still closes.
  if (panel_ == nullptr) return;
  panel_->SetVisible(true);
  panel_->SetParent(oldParent_);
  panel_->SetFloating(false);
  if (auto* manager = ObjectAs<TPanelManager>(oldParent_)) {
    manager->BuildTabs();
    manager->DoDocked(panel_);
  }
}

void TFloatPanel::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == panel_) panel_ = nullptr;
  if (component == oldParent_) oldParent_ = nullptr;
}
