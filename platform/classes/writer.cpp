/*
 * Turns a component tree into the binary stream that TReader takes in, sending bytes to the stream
 * in the order they are produced, with no going back to patch one. WriteRootComponent sets the
 * root and the signature; WriteComponent then recurses through the component's WriteState and
 * WriteData for the children. Properties pass through WriteProperties and WriteProperty, which
 * pick a value encoding by kind. Two pieces of state steer the output: root_ decides how
 * references are spelled and which children are asked for, and propPath_ prefixes the names of
 * nested properties.
 */
#include "platform/classes/writer.h"

#include <limits>

#include "platform/classes/collection.h"
#include "platform/classes/component.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

namespace {

// Sends the low `bytes` bytes of `value`, lowest first; `bytes` must not exceed 8, the size of the
// buffer. 300 in two bytes goes out as 2C 01. Negative numbers arrive as their two's complement,
// so -2 in one byte is FE.
void PutLittleEndian(TStream& stream, std::uint64_t value, int bytes) {
  Byte buffer[8];
  for (int i = 0; i < bytes; ++i) buffer[i] = static_cast<Byte>(value >> (8 * i));
  stream.WriteBuffer(buffer, bytes);
}

}  // namespace

void TWriter::DefineProperty(const std::string& name, const TReaderProc&, const TWriterProc& writeData,
                             bool hasData) {
  if (!hasData || !writeData) return;
  WritePropName(name);
  writeData(*this);
}

void TWriter::DefineBinaryProperty(const std::string& name, const TStreamProc&, const TStreamProc& writeData,
                                   bool hasData) {
  if (!hasData || !writeData) return;
  // The length precedes the data in the stream, so the callback fills a memory stream first to
  // make the size known. If it throws, not even the property name has been written.
  TMemoryStream data;
  writeData(data);
  WritePropName(name);
  WriteBinary(data.Memory(), data.Size());
}

void TWriter::WriteRootComponent(TComponent* root) {
  // Must come before the component is written: ComponentReference and GetChildren both depend on
  // root_.
  SetRoot(root);
  WriteSignature();
  WriteComponent(root);
}

void TWriter::WriteComponent(TComponent* component) {
  component->SetStateFlag(csWriting, true);
  try {
    component->WriteState(*this);
  } catch (...) {
    // The flag is cleared on failure too, so a component does not stay in writing state after an
    // exception.
    component->SetStateFlag(csWriting, false);
    throw;
  }
  component->SetStateFlag(csWriting, false);
}

void TWriter::WriteData(TComponent* component) {
  WriteComponentHeader({}, 0, component->ClassName(), component->Name());
  WriteProperties(component);
  // Two end marks follow the header, one for the properties and one for the children. Both are
  // written even when there is nothing to list, since they are what separates the two parts.
  WriteListEnd();
  component->GetChildren([this](TComponent* child) { WriteComponent(child); }, root_);
  WriteListEnd();
}

void TWriter::WriteProperties(TPersistent* instance) {
  for (const TPropInfo& prop : instance->ClassType()->Properties().Items()) WriteProperty(instance, prop);
  // Runs under the same propPath_ as the published properties, so names defined here by a nested
  // object also get its prefix.
  instance->DefineProperties(*this);
}

void TWriter::WriteProperty(TPersistent* instance, const TPropInfo& prop) {
  if (!prop.IsStored(*instance)) return;
  switch (prop.kind) {
    // A nested object has no value of its own in the stream: its properties are flattened into
    // dotted names. With propPath_ "Font.", a property Size is written as "Font.Size", and deeper
    // levels append further. An object with nothing to store leaves no trace.
    case TPropertyKind::Persistent: {
      TPersistent* nested = prop.getObject(*instance);
      if (nested == nullptr) return;
      std::string saved = propPath_;
      propPath_ += prop.name + ".";
      WriteProperties(nested);
      propPath_ = saved;
      return;
    }
    case TPropertyKind::Collection: {
      auto* collection = static_cast<TCollection*>(prop.getObject(*instance));
      if (collection == nullptr || collection->Count() == 0) return;
      WritePropName(prop.name);
      WriteCollection(collection);
      return;
    }
    case TPropertyKind::Strings: {
      TStrings* list = prop.getStrings(*instance);
      if (list == nullptr || list->Count() == 0) return;
      WritePropName(prop.name + ".Strings");
      WriteListBegin();
      for (int i = 0; i < list->Count(); ++i) WriteString(list->Get(i));
      WriteListEnd();
      return;
    }
    default:
      break;
  }
  // Applies to plain values alone. The object kinds above have already returned, so a read-only
  // property holding an object still has its contents written.
  if (prop.IsReadOnly() || prop.IsDefault(*instance)) return;
  switch (prop.kind) {
    case TPropertyKind::Integer:
    case TPropertyKind::Int64: {
      Int64 value = prop.getOrd(*instance);
      std::string ident;
      WritePropName(prop.name);
      if (!prop.identMap.empty() && IntToIdent(prop.identMap, value, ident))
        WriteIdent(ident);
      else
        WriteInteger(value);
      return;
    }
    case TPropertyKind::Boolean:
      WritePropName(prop.name);
      WriteBoolean(prop.getOrd(*instance) != 0);
      return;
    case TPropertyKind::Enumeration: {
      const std::string& ident = prop.enumType->NameOf(prop.getOrd(*instance));
      // Checked before the name goes out, so a value without an identifier does not leave a name
      // with no value behind it.
      if (ident.empty()) throw EWriteError("Invalid value of property " + prop.name);
      WritePropName(prop.name);
      WriteIdent(ident);
      return;
    }
    case TPropertyKind::Set:
      WritePropName(prop.name);
      WriteSet(prop, prop.getOrd(*instance));
      return;
    case TPropertyKind::Extended:
    case TPropertyKind::Double:
      WritePropName(prop.name);
      WriteFloat(prop.getFloat(*instance));
      return;
    case TPropertyKind::String:
      WritePropName(prop.name);
      WriteString(prop.getString(*instance));
      return;
    case TPropertyKind::Component: {
      std::string reference = ComponentReference(prop.getComponent(*instance));
      // A null or unnameable component drops the whole property, name included.
      if (reference.empty()) return;
      WritePropName(prop.name);
      WriteIdent(reference);
      return;
    }
    case TPropertyKind::Event:
      WritePropName(prop.name);
      WriteIdent(prop.getString(*instance));
      return;
    case TPropertyKind::Binary: {
      std::vector<Byte> bytes = prop.getBinary(*instance);
      WritePropName(prop.name);
      WriteBinary(bytes.data(), static_cast<Int64>(bytes.size()));
      return;
    }
    default:
      return;
  }
}

// Bit i stands for the enumeration's value i: bits 5 (binary 101) writes the names of 0 and 2. An
// empty string ends the set, which is why an element without a name cannot be written and raises
// instead.
void TWriter::WriteSet(const TPropInfo& prop, Int64 bits) {
  WriteValue(vaSet);
  auto mask = static_cast<std::uint64_t>(bits);
  for (int i = 0; i < 64; ++i) {
    if ((mask & (std::uint64_t{1} << i)) == 0) continue;
    const std::string& name = prop.enumType->NameOf(i);
    if (name.empty()) throw EWriteError("Invalid value of property " + prop.name);
    WriteStr(name);
  }
  WriteStr("");
}

void TWriter::WriteCollection(TCollection* collection) {
  WriteValue(vaCollection);
  std::string saved = propPath_;
  // Item properties are named relative to their item, so the path of the object holding the
  // collection must not prefix them. It is put back before the collection's end mark.
  propPath_.clear();
  for (int i = 0; i < collection->Count(); ++i) {
    WriteListBegin();
    WriteProperties(collection->Items(i));
    WriteListEnd();
  }
  propPath_ = saved;
  WriteListEnd();
}

void TWriter::WriteSignature() { Write(kFilerSignature, sizeof kFilerSignature); }

void TWriter::WritePrefix(TFilerFlags flags, int childPos) {
  if (flags.Empty()) return;
  // The high four bits mark the byte as a prefix and the low four carry the flags; flag bits 2
  // give F2. Without flags no byte is written, and the header starts with the class name's length.
  Byte prefix = static_cast<Byte>(0xF0 | (flags.Bits() & 0x0F));
  Write(&prefix, 1);
  if (flags.Contains(ffChildPos)) WriteInteger(childPos);
}

void TWriter::WriteComponentHeader(TFilerFlags flags, int childPos, const std::string& className,
                                   const std::string& name) {
  constexpr std::size_t kFirstPrefixByte = 0xF0;
  if (className.size() >= kFirstPrefixByte)
    throw EWriteError("Class name too long for a component stream: " + className.substr(0, 64) + "...");
  WritePrefix(flags, childPos);
  WriteStr(className);
  WriteStr(name);
}

void TWriter::WriteValue(TValueType type) {
  Byte b = type;
  Write(&b, 1);
}

void TWriter::WriteInteger(Int64 value) {
  // Ranges are signed and tried narrowest first: 127 takes one byte, while 200 needs vaInt16 and
  // goes out as C8 00.
  if (value >= -128 && value <= 127) {
    WriteValue(vaInt8);
    PutLittleEndian(stream_, static_cast<std::uint64_t>(value), 1);
  } else if (value >= -32768 && value <= 32767) {
    WriteValue(vaInt16);
    PutLittleEndian(stream_, static_cast<std::uint64_t>(value), 2);
  } else if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
    WriteValue(vaInt32);
    PutLittleEndian(stream_, static_cast<std::uint64_t>(value), 4);
  } else {
    WriteValue(vaInt64);
    PutLittleEndian(stream_, static_cast<std::uint64_t>(value), 8);
  }
}

void TWriter::WriteFloat(long double value) {
  Byte bytes[10];
  EncodeExtended(value, bytes);
  WriteValue(vaExtended);
  Write(bytes, sizeof bytes);
}

void TWriter::WriteString(const std::string& utf8) {
  if (std::optional<std::string> ansi = Utf8ToCp1252(utf8)) {
    // The limit counts converted bytes, not UTF-8 ones: 200 letters "é" are 400 bytes in UTF-8 but
    // 200 here, and still fit the one-byte length.
    if (ansi->size() <= 255) {
      WriteValue(vaString);
      PutLittleEndian(stream_, ansi->size(), 1);
    } else {
      WriteValue(vaLString);
      PutLittleEndian(stream_, ansi->size(), 4);
    }
    Write(ansi->data(), static_cast<Int64>(ansi->size()));
    return;
  }
  std::u16string wide = Utf8ToUtf16(utf8);
  WriteValue(vaWString);
  // The length is in UTF-16 units, not bytes or characters; a character outside the basic plane
  // counts as two.
  PutLittleEndian(stream_, wide.size(), 4);
  for (char16_t unit : wide) PutLittleEndian(stream_, unit, 2);
}

void TWriter::WriteIdent(const std::string& ident) {
  if (SameText(ident, "False"))
    WriteValue(vaFalse);
  else if (SameText(ident, "True"))
    WriteValue(vaTrue);
  else if (SameText(ident, "nil"))
    WriteValue(vaNil);
  else if (SameText(ident, "Null"))
    WriteValue(vaNull);
  else {
    WriteValue(vaIdent);
    WriteStr(ident);
  }
}

void TWriter::WriteStr(const std::string& bytes) {
  // The length must fit one byte. For properties this covers the full dotted path, not just the
  // last name.
  if (bytes.size() > 255) throw EWriteError("Name too long for a component stream: " + bytes.substr(0, 64) + "...");
  PutLittleEndian(stream_, bytes.size(), 1);
  Write(bytes.data(), static_cast<Int64>(bytes.size()));
}

void TWriter::WriteBinary(const void* data, Int64 size) {
  if (size < 0 || size > std::numeric_limits<std::int32_t>::max()) throw EWriteError("Binary property too large");
  WriteValue(vaBinary);
  PutLittleEndian(stream_, static_cast<std::uint64_t>(size), 4);
  Write(data, size);
}

// The order of the tests matters: ownership by the root is settled first, giving the bare name,
// and an unnamed component there yields an empty string. A component Query1 owned by Form2,
// another root, becomes "Form2.Query1"; if that owner has no name, the result falls through to
// "Query1.Owner".
std::string TWriter::ComponentReference(TComponent* component) const {
  if (component == nullptr) return "";
  if (root_ != nullptr && component->Owner() == root_) return component->Name();
  if (component == root_) return "Owner";
  TComponent* owner = component->Owner();
  if (owner != nullptr && !owner->Name().empty() && !component->Name().empty())
    return owner->Name() + "." + component->Name();
  if (!component->Name().empty()) return component->Name() + ".Owner";
  return "";
}

void TWriter::WritePropName(const std::string& name) { WriteStr(propPath_ + name); }
