#pragma once
// Byte, blob, memo and graphic fields. Their display text names the kind
// ("(MEMO)" with data, "(Memo)" without); their bytes are read as a string
// or a stream.
#include "platform/db/fields.h"

class TStream;

class TBinaryField : public TField {
  FOLIAN_CLASS(TBinaryField, TField)

 public:
  explicit TBinaryField(TComponent* owner) : TField(owner) {}
  static void DefineClass(TPropertyBuilder<TBinaryField>& p);

  // The field's bytes written to `stream` at its position.
  void SaveToStream(TStream& stream) const;
  Integer BlobSize() const;

 protected:
  Integer GetAsInteger() const override { AccessError("Integer"); }
  Extended GetAsFloat() const override { AccessError("Float"); }
  bool GetAsBoolean() const override { AccessError("Boolean"); }
  TDateTime GetAsDateTime() const override { AccessError("DateTime"); }
  std::string GetText(bool display) const override;
  std::string NullText() const override;
  // The kind's name as the display text shows it ("Memo").
  virtual const char* KindName() const = 0;
};

class TBytesField : public TBinaryField {
  FOLIAN_CLASS(TBytesField, TBinaryField)

 public:
  explicit TBytesField(TComponent* owner) : TBinaryField(owner) {
    SetDataType(ftBytes);
    TField::SetSize(16);
  }

 protected:
  const char* KindName() const override { return "Bytes"; }
};

class TVarBytesField : public TBytesField {
  FOLIAN_CLASS(TVarBytesField, TBytesField)

 public:
  explicit TVarBytesField(TComponent* owner) : TBytesField(owner) { SetDataType(ftVarBytes); }

 protected:
  const char* KindName() const override { return "VarBytes"; }
};

class TBlobField : public TBinaryField {
  FOLIAN_CLASS(TBlobField, TBinaryField)

 public:
  explicit TBlobField(TComponent* owner) : TBinaryField(owner) {
    SetDataType(ftBlob);
    TField::SetSize(0);
  }
  bool IsBlob() const override { return true; }

 protected:
  const char* KindName() const override { return "Blob"; }
};

class TMemoField : public TBlobField {
  FOLIAN_CLASS(TMemoField, TBlobField)

 public:
  explicit TMemoField(TComponent* owner) : TBlobField(owner) { SetDataType(ftMemo); }

 protected:
  const char* KindName() const override { return "Memo"; }
};

// Pictures in the class library's graphic-field form: the bytes of a BMP
// file. picture->Assign(field) reads the current record's picture (a null
// field empties the picture).
class TGraphicField : public TBlobField {
  FOLIAN_CLASS(TGraphicField, TBlobField)

 public:
  explicit TGraphicField(TComponent* owner) : TBlobField(owner) { SetDataType(ftGraphic); }

 protected:
  const char* KindName() const override { return "Graphic"; }
  void AssignTo(TPersistent* dest) override;
};
