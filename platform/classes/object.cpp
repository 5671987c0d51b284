#include "platform/classes/object.h"

bool TClassInfo::InheritsFrom(TClass ancestor) const {
  for (TClass c = this; c != nullptr; c = c->parent_)
    if (c == ancestor) return true;
  return false;
}

const TPropertyList& TClassInfo::Properties() const {
  std::call_once(built_, [this] {
    if (parent_ != nullptr) properties_ = parent_->Properties();
    if (define_ != nullptr) define_(properties_);
  });
  return properties_;
}

TClass TObject::StaticClass() {
  static const TClassInfo info("TObject", nullptr, nullptr);
  return &info;
}

void TObject::Free() {
  try {
    BeforeDestruction();
  } catch (...) {
    delete this;
    throw;
  }
  delete this;
}
