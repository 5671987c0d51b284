/*
 * Maps each field type to its field class in a single switch, which serves two callers:
 * FieldClassOf wants only the class, CreateFieldOfType wants a new instance. Keeping both answers
 * in one table means they cannot disagree. Types without a class raise EDatabaseError from either
 * function.
 */
#include "platform/db/fields.h"
#include "platform/db/fields_blob.h"
#include "platform/db/fields_datetime.h"
#include "platform/db/fields_numeric.h"
#include "platform/db/fields_text.h"
#include "platform/rtl/exceptions.h"

namespace {

// Gives every field class a creator with the same signature, so that a plain function pointer can
// be kept in FieldClass.
template <typename T>
TField* Make(TComponent* owner) {
  return Create<T>(owner);
}

struct FieldClass {
  TClass cls;
  TField* (*make)(TComponent*);
};

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// out a type added later. ftUnknown, and a value outside the enumeration, reach the throw below.
FieldClass ClassFor(TFieldType type) {
  switch (type) {
    case ftString: return {TStringField::StaticClass(), &Make<TStringField>};
    case ftSmallint: return {TSmallintField::StaticClass(), &Make<TSmallintField>};
    case ftInteger: return {TIntegerField::StaticClass(), &Make<TIntegerField>};
    case ftWord: return {TWordField::StaticClass(), &Make<TWordField>};
    case ftBoolean: return {TBooleanField::StaticClass(), &Make<TBooleanField>};
    case ftFloat: return {TFloatField::StaticClass(), &Make<TFloatField>};
    case ftCurrency: return {TCurrencyField::StaticClass(), &Make<TCurrencyField>};
    case ftBCD: return {TBCDField::StaticClass(), &Make<TBCDField>};
    case ftDate: return {TDateField::StaticClass(), &Make<TDateField>};
    case ftTime: return {TTimeField::StaticClass(), &Make<TTimeField>};
    case ftDateTime: return {TDateTimeField::StaticClass(), &Make<TDateTimeField>};
    case ftBytes: return {TBytesField::StaticClass(), &Make<TBytesField>};
    case ftVarBytes: return {TVarBytesField::StaticClass(), &Make<TVarBytesField>};
    case ftAutoInc: return {TAutoIncField::StaticClass(), &Make<TAutoIncField>};
    case ftBlob: return {TBlobField::StaticClass(), &Make<TBlobField>};
    case ftMemo: return {TMemoField::StaticClass(), &Make<TMemoField>};
    case ftGraphic: return {TGraphicField::StaticClass(), &Make<TGraphicField>};
    case ftUnknown: break;
  }
  throw EDatabaseError("No field class for the field type " + FieldTypeName(type));
}

}  // namespace

TClass FieldClassOf(TFieldType type) { return ClassFor(type).cls; }

// The pointer is called only after ClassFor has returned, so an unknown type raises before
// anything is created.
TField* CreateFieldOfType(TFieldType type, TComponent* owner) { return ClassFor(type).make(owner); }
