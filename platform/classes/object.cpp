#include "platform/classes/object.h"

TClassInfo::TClassInfo(const char* name, TClass parent, DefineFn define)
    : name_(name), parent_(parent), define_(define) {
  if (parent_ != nullptr) lineage_ = parent_->lineage_;
  lineage_.push_back(this);
}

bool TClassInfo::InheritsFrom(TClass ancestor) const {
  if (ancestor == nullptr || ancestor->lineage_.empty()) return false;
  const std::size_t depth = ancestor->lineage_.size() - 1;
  return depth < lineage_.size() && lineage_[depth] == ancestor;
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
