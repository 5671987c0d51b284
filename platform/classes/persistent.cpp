/*
 * Assigns objects by double dispatch: the target calls the source's AssignTo, whose base version
 * makes the target raise EConvertError naming both classes.
 */
#include "platform/classes/persistent.h"

void TPersistent::Assign(TPersistent* source) {
  if (source == nullptr) AssignError(nullptr);
  source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) { dest->AssignError(this); }

void TPersistent::AssignError(TPersistent* source) {
  std::string sourceName = source != nullptr ? source->ClassName() : std::string("nil");
  throw EConvertError("Cannot assign a " + sourceName + " to a " + ClassName());
}
