#pragma once
// TWriter: writes components as a binary component stream. Writes go
// straight to the stream (no buffer), so nothing is lost when the writer
// goes; write into a TMemoryStream first when many small writes would be
// slow.
#include <string>

#include "platform/classes/filer.h"

class TPersistent;
class TCollection;
struct TPropInfo;

class TWriter : public TFiler {
 public:
  explicit TWriter(TStream& stream) : TFiler(stream) {}

  void DefineProperty(const std::string& name, const TReaderProc& readData, const TWriterProc& writeData,
                      bool hasData) override;
  void DefineBinaryProperty(const std::string& name, const TStreamProc& readData, const TStreamProc& writeData,
                            bool hasData) override;

  // "TPF0" and `root` with everything GetChildren gives, recursively; the
  // root becomes Root for the references.
  void WriteRootComponent(TComponent* root);
  // One object, through the component's WriteState (which calls
  // WriteData): prefix, class name, name, the stored non-default
  // properties, the end of the properties, its children (GetChildren with
  // Root), the end of the children.
  void WriteComponent(TComponent* component);
  void WriteData(TComponent* component);
  // The stored properties of `instance` (published, then DefineProperties).
  void WriteProperties(TPersistent* instance);

  void WriteSignature();
  void WritePrefix(TFilerFlags flags, int childPos);
  // The prefix, class name and name that begin a component. Raises
  // EWriteError for a class name of 240 bytes or more: its length byte
  // would read back as the prefix of filer flags.
  void WriteComponentHeader(TFilerFlags flags, int childPos, const std::string& className, const std::string& name);
  void WriteValue(TValueType type);
  void WriteListBegin() { WriteValue(vaList); }
  void WriteListEnd() { WriteValue(vaNull); }
  // The smallest of vaInt8, vaInt16, vaInt32, vaInt64 that holds the value.
  void WriteInteger(Int64 value);
  void WriteFloat(long double value);
  void WriteBoolean(bool value) { WriteValue(value ? vaTrue : vaFalse); }
  // Windows-1252 in vaString (up to 255 bytes) or vaLString when the text
  // fits, else UTF-16 in vaWString.
  void WriteString(const std::string& utf8);
  // vaIdent; "True", "False", "nil" and "Null" (any case) become their own
  // value types.
  void WriteIdent(const std::string& ident);
  // A short string: length byte and bytes (names of classes, components
  // and properties). Raises EWriteError for more than 255 bytes.
  void WriteStr(const std::string& bytes);
  void WriteBinary(const void* data, Int64 size);
  void WriteCollection(TCollection* collection);
  // A reference as the reader resolves it: "Name" for a component of the
  // root, "Owner" for the root, "OwnerName.Name" for a component of
  // another root, "Name.Owner" for an unowned one.
  std::string ComponentReference(TComponent* component) const;

  Int64 Position() { return stream_.Position(); }

 private:
  void Write(const void* data, Int64 size) { stream_.WriteBuffer(data, size); }
  void WritePropName(const std::string& name);
  void WriteProperty(TPersistent* instance, const TPropInfo& prop);
  void WriteSet(const TPropInfo& prop, Int64 bits);

  std::string propPath_;  // "Font." while a nested object's properties are written
};
