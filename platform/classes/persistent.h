#pragma once
// TPersistent: an object that can be assigned from another and streamed
// through its published properties and DefineProperties.
#include "platform/classes/object.h"

class TFiler;

class TPersistent : public TObject {
  FOLIAN_CLASS(TPersistent, TObject)

 public:
  TPersistent() = default;

  // Copies `source` into this object. The base asks the source to do it
  // (AssignTo); when neither knows the other it raises EConvertError
  // "Cannot assign a <source class> to a <this class>" ("nil" for no source).
  virtual void Assign(TPersistent* source);
  // Declares stream properties that are not published properties (lists of
  // values, legacy properties, binary data): see TFiler::DefineProperty.
  virtual void DefineProperties(TFiler& filer) {}
  // The object this one belongs to, for name paths (a font's control).
  virtual TPersistent* GetOwner() { return nullptr; }

 protected:
  // Copies this object into `dest`; the base raises as Assign describes.
  virtual void AssignTo(TPersistent* dest);
  [[noreturn]] void AssignError(TPersistent* source);
};
