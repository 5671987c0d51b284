#pragma once
// TReader: reads binary component streams into components.
//
// Input is untrusted: every length and count is checked against the bytes
// left, nesting is bounded, and a bad stream raises EReadError (EClassNotFound
// for an unknown class) instead of reading past the data.
//
// OnError: a fault in one property (unknown property, a value of the wrong
// type, a setter that raises, a reference the setter refuses) or in making
// one object (unknown class, a name the owner refuses) is offered to
// OnError with the message "Error reading <Component>.<Property>: <reason>".
// Handled = true skips that property's value (or that object) and goes on;
// otherwise the reader raises EReadError with that message. Damage to the
// stream itself (truncation, an unknown value type) cannot be skipped and
// always raises.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/filer.h"

class TPersistent;
class TCollection;
class TCollectionItem;
class TStrings;
struct TPropInfo;

using TSetNameEvent = std::function<void(TReader& reader, TComponent* component, std::string& name)>;
using TReaderError = std::function<void(TReader& reader, const std::string& message, bool& handled)>;
using TReadComponentsProc = std::function<void(TComponent* component)>;

class TReader : public TFiler {
 public:
  // `bufferSize`: bytes read ahead from the stream at a time. When the
  // reader goes, the stream is left just after what it has consumed.
  explicit TReader(TStream& stream, int bufferSize = 4096);
  ~TReader() override;

  void DefineProperty(const std::string& name, const TReaderProc& readData, const TWriterProc& writeData,
                      bool hasData) override;
  void DefineBinaryProperty(const std::string& name, const TStreamProc& readData, const TStreamProc& writeData,
                            bool hasData) override;

  // Reads a whole stream ("TPF0", one object and its children) into `root`,
  // or into a new instance of the stream's class when `root` is null (the
  // caller owns it). The root takes the stored name, made unique against
  // FindGlobalComponent as Name_1, Name_2...; a root in design state keeps
  // its name. References are set through their setters once everything is
  // read, then every component read gets Loaded, root first, in reading
  // order.
  TComponent* ReadRootComponent(TComponent* root);
  // Reads "TPF0" + object pairs until the end-of-list marker (a paste): each
  // component is made with `owner` as owner and root and `parent` as
  // parent, and handed to `proc`; then references, then Loaded.
  void ReadComponents(TComponent* owner, TComponent* parent, const TReadComponentsProc& proc);
  // Reads one object; `component` null makes one of the stream's class
  // with Owner as owner. Returns the component read, or null when OnError
  // skipped it.
  TComponent* ReadComponent(TComponent* component);
  // The properties and children of `instance` (after its header).
  void ReadData(TComponent* instance);

  // Raises EReadError "Invalid stream format" unless "TPF0" follows.
  void ReadSignature();
  void ReadPrefix(TFilerFlags& flags, int& childPos);

  TValueType ReadValue();
  TValueType NextValue();
  bool EndOfList() { return NextValue() == vaNull; }
  void ReadListBegin() { CheckValue(vaList); }
  void ReadListEnd() { CheckValue(vaNull); }
  // Raises EReadError "Invalid property value" for another value type.
  void CheckValue(TValueType type);
  // A short string (length byte and bytes), as the bytes stand.
  std::string ReadStr();
  // Any string value type, as UTF-8.
  std::string ReadString();
  // vaIdent, or "False", "True", "nil", "Null" for those value types.
  std::string ReadIdent();
  Integer ReadInteger();
  Int64 ReadInt64();
  bool ReadBoolean();
  // Extended, double, single, currency, date and every integer type.
  long double ReadFloat();
  // Binary data (vaBinary): length-checked bytes.
  std::vector<Byte> ReadBinary();
  // Skips one value of any type (lists, sets, collections included).
  void SkipValue();
  // Raw bytes; raises EReadError "Stream read error" at the end of data.
  void Read(void* buffer, Int64 count);

  // Position in the stream of the next byte to read; may be set back.
  Int64 Position() const;
  void SetPosition(Int64 position);
  // Bytes left before the end of the stream.
  Int64 Remaining() const;

  TComponent* Owner() const { return owner_; }
  void SetOwner(TComponent* owner) { owner_ = owner; }
  TComponent* Parent() const { return parent_; }
  void SetParent(TComponent* parent) { parent_ = parent; }

  // Called for every component read (not the root) before it takes the
  // stored name; the handler may change the name.
  TSetNameEvent OnSetName;
  TReaderError OnError;

 protected:
  // OnSetName, then the component's SetName.
  virtual void SetName(TComponent* component, std::string& name);
  // OnError; true when handled.
  virtual bool Error(const std::string& message);

 private:
  struct Session;
  class SessionScope;
  friend class SessionScope;

  void FillBuffer();
  Byte ReadByte();
  Byte PeekByte();
  std::uint64_t ReadUnsigned(int bytes);
  std::uint32_t ReadLength();
  void CheckRemaining(std::uint64_t count) const;
  void SkipBytes(std::uint64_t count);
  void SkipProperty();
  void SkipComponent();
  void SkipComponentBody();
  void ReadProperty(TPersistent* instance);
  void ReadPropertyPath(TPersistent* instance, const std::string& path);
  void ReadPropValue(TPersistent* instance, const TPropInfo& prop);
  void ReadStrings(TStrings* list);
  void ReadCollection(TCollection* collection);
  Int64 ReadOrdinal(const TPropInfo& prop);
  Int64 ReadSetBits(const TPropInfo& prop);
  TComponent* MakeComponent(const std::string& className);
  TComponent* FindInheritedComponent(const std::string& name) const;
  TComponent* ResolveReference(const std::string& name) const;
  void FixupReferences();
  void CallLoaded();
  std::string FindUniqueName(const std::string& name) const;
  std::string InstanceName(TPersistent* instance) const;

  void WatchLoaded(TComponent* component);
  void Forget(TComponent* component);

  std::vector<Byte> buffer_;
  Int64 bufferStart_ = 0;  // stream position of buffer_[0]
  Int64 bufferPos_ = 0;
  Int64 bufferEnd_ = 0;
  Int64 streamSize_ = 0;

  TComponent* owner_ = nullptr;
  TComponent* parent_ = nullptr;
  std::string propName_;  // the property DefineProperties is asked about
  bool propHandled_ = false;
  int nesting_ = 0;
  // The component and the collection items whose properties are being read.
  TComponent* currentComponent_ = nullptr;
  std::vector<TCollectionItem*> currentItems_;
  std::unique_ptr<Session> session_;
};
