#pragma once
// The common base of fonts, pens and brushes: a persistent object that
// tells its owner when it changes.
#include "platform/classes/event.h"
#include "platform/classes/persistent.h"

class TGraphicsObject : public TPersistent {
  FOLIAN_CLASS(TGraphicsObject, TPersistent)

 public:
  TNotifyEvent OnChange;

 protected:
  // Calls OnChange with this object as the sender.
  virtual void Changed();
};
