/*
 * Signs up with the watched component through FreeNotification and latches freed_ on an opRemove
 * notification; nothing sets it back, so Freed() stays true from then on.
 */
#pragma once
// Tells whether a watched component was freed.
#include "platform/classes/component.h"

namespace folian::test {

class TFreeWatcher : public TComponent {
 public:
  explicit TFreeWatcher(TComponent* watched) : TComponent(nullptr) { watched->FreeNotification(this); }
  bool Freed() const { return freed_; }
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == opRemove) freed_ = true;
  }

 private:
  bool freed_ = false;
};

}  // namespace folian::test
