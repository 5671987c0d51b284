/*
 * Builds class descriptions with a table of ancestors by depth, fills their property lists on
 * first request, and ends objects through Free.
 */
#include "platform/classes/object.h"

#include <stdexcept>

TClassInfo::TClassInfo(const char* name, TClass parent, DefineFn define)
    : name_(name), parent_(parent), define_(define) {
  if (parent_ != nullptr) {
    if (parent_->depth_ + 1 >= kMostDepth) throw std::length_error(name_ + " derives from too many classes");
    lineage_ = parent_->lineage_;
    depth_ = parent_->depth_ + 1;
  }
  // A root class sits in slot 0, its child in slot 1 after the copied ancestors.
  lineage_[depth_] = this;
}

const TPropertyList& TClassInfo::Properties() const {
  std::call_once(built_, [this] {
    // Inherited properties go in before the class adds its own.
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
    // The object is deleted even when BeforeDestruction raises.
    delete this;
    throw;
  }
  delete this;
}
