/*
 * Loads components from a binary form stream, where a component is a header, a list of properties
 * and a list of children, and a value is a type byte followed by its data. Bytes come through a
 * read-ahead buffer. The component readers share one session, in which components that have been
 * read wait for Loaded and references to other components wait as names. When the outermost scope
 * finishes, FixupReferences resolves the names and CallLoaded runs after it, so both steps come
 * once the reading is done. A property that fails is rewound and skipped, and OnError decides
 * whether the load goes on.
 */
#include "platform/classes/reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <limits>

#include "platform/classes/class_registry.h"
#include "platform/classes/collection.h"
#include "platform/classes/component.h"
#include "platform/classes/component_lookup.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

namespace {

// Deeper nesting than any real form has: a stream that goes further is
// refused before the stack is at risk.
constexpr int kMaxNesting = 200;
// Bounds the search in FindUniqueName, which tests one candidate per pass.
constexpr int kMaxUniqueNameTries = 100000;

// Both helpers are marked noreturn, so a function that returns a value may end in a switch whose
// default calls one of them.
[[noreturn]] void ValueError() { throw EReadError("Invalid property value"); }
[[noreturn]] void FormatError() { throw EReadError("Invalid stream format"); }

// An error that OnError has already declined: it passes every enclosing
// handler unchanged, so the user is asked once.
FOLIAN_EXCEPTION(EDeclinedReadError, EReadError);

// Counts one level of recursion for as long as it lives. Components, lists and collections share
// the same counter, so a mixture of them is held to the one limit.
class NestingGuard {
 public:
  explicit NestingGuard(int& depth) : depth_(depth) {
    if (++depth_ > kMaxNesting) {
      // A constructor that throws gets no destructor call, so the level must be given back here.
      // With the limit at 200, the 201st level is refused and the count returns to 200.
      --depth_;
      throw EReadError("Component stream nested too deeply");
    }
  }
  ~NestingGuard() { --depth_; }

 private:
  int& depth_;
};

// Hears the destruction of every component the reader has made or is
// reading, so the reader's lists never hold a freed component.
class LoadWatcher : public TComponent {
 public:
  explicit LoadWatcher(std::function<void(TComponent*)> onFree) : TComponent(nullptr), onFree_(std::move(onFree)) {}
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == opRemove) onFree_(component);
  }

 private:
  std::function<void(TComponent*)> onFree_;
};

}  // namespace

// State shared by all nested reads of one load. It exists only while a SessionScope is active, and
// methods that use session_ without testing it rely on that.
struct TReader::Session {
  // A component reference met in the stream, kept by name because its target may not have been
  // read yet. The pointers must stay valid until it is resolved, so entries are removed when their
  // component is freed or their collection is cleared.
  struct Fixup {
    TPersistent* instance;
    TComponent* component;                // the component `instance` belongs to
    std::vector<TCollectionItem*> items;  // the collection items it sits in
    // Points at the property description itself, not at a copy, so the description has to outlive
    // the session.
    const TPropInfo* prop;
    std::string name;
  };
  // In the order reading began, which puts a component ahead of the children read inside it. Each
  // component appears once.
  std::deque<TComponent*> loaded;
  std::deque<Fixup> fixups;
  TObjectPtr<LoadWatcher> watcher;
};

// Begins a session (fixups and the loaded list) unless one is running; the
// outermost scope finishes it, or abandons it when the read fails.
class TReader::SessionScope {
 public:
  // Whether a session already exists decides the role of this scope: nested scopes leave both the
  // finishing and the abandoning to the first one.
  explicit SessionScope(TReader& reader) : reader_(reader), outermost_(!reader.session_) {
    if (!outermost_) return;
    reader_.session_ = std::make_unique<Session>();
    reader_.session_->watcher = CreateUnique<LoadWatcher>([&reader](TComponent* c) { reader.Forget(c); });
  }
  // Must be called on success, since the destructor treats a session that is still there as a
  // failed read. References are set before Loaded runs, so Loaded can use them. If either step
  // throws, session_ is still set and the destructor cleans up what remains.
  void Finish() {
    if (!outermost_) return;
    reader_.FixupReferences();
    reader_.CallLoaded();
    reader_.session_.reset();
  }
  ~SessionScope() {
    // After a full Finish the session is gone and nothing is left to do. Otherwise the components
    // still listed will get no Loaded call, so their loading flags are cleared here, and the
    // watcher is detached from them before it is destroyed.
    if (!outermost_ || !reader_.session_) return;
    Session& session = *reader_.session_;
    for (TComponent* c : session.loaded) {
      c->SetStateFlag(csLoading, false);
      c->SetStateFlag(csReading, false);
      session.watcher->RemoveFreeNotification(c);
    }
    reader_.session_.reset();
  }

 private:
  TReader& reader_;
  bool outermost_;
};

// Reading starts at the stream's current position, and the size is taken once, so bytes added
// later are not seen. A buffer size below 16 is raised to 16. The size is never set below the
// start, which keeps Remaining from starting out negative.
TReader::TReader(TStream& stream, int bufferSize) : TFiler(stream) {
  buffer_.resize(static_cast<std::size_t>(std::max(bufferSize, 16)));
  bufferStart_ = stream.Position();
  streamSize_ = std::max(stream.Size(), bufferStart_);
}

// The buffer usually holds bytes that were fetched but not consumed. Moving the stream back to the
// logical position lets the next user go on exactly where this reader stopped.
TReader::~TReader() {
  try {
    stream_.SetPosition(Position());
  } catch (...) {
    // The stream is left where it is; nothing can be reported from here.
  }
}

// ---------------------------------------------------------------------------
// Bytes

Int64 TReader::Position() const { return bufferStart_ + bufferPos_; }

Int64 TReader::Remaining() const { return streamSize_ - Position(); }

// The position is clamped to the stream. A target within the buffer only moves the index: with
// bufferStart_ 100 and bufferEnd_ 50, position 120 gives bufferPos_ 20, and 150 gives 50, which
// makes the next Read refill. Position 200 moves the stream itself and empties the buffer.
void TReader::SetPosition(Int64 position) {
  position = std::clamp<Int64>(position, 0, streamSize_);
  if (position >= bufferStart_ && position <= bufferStart_ + bufferEnd_) {
    bufferPos_ = position - bufferStart_;
    return;
  }
  stream_.SetPosition(position);
  bufferStart_ = position;
  bufferPos_ = bufferEnd_ = 0;
}

// Compares as unsigned 64-bit values, so a huge length from a damaged stream cannot turn negative
// and pass. Callers use it before allocating, so such a length raises an error instead of asking
// for the memory.
void TReader::CheckRemaining(std::uint64_t count) const {
  if (count > static_cast<std::uint64_t>(std::max<Int64>(0, Remaining()))) throw EReadError("Stream read error");
}

// Call it only when the buffer is used up, because the old contents are dropped. The underlying
// stream stands at bufferStart_ + bufferEnd_, so adding bufferEnd_ gives the file position of the
// new first byte.
void TReader::FillBuffer() {
  bufferStart_ += bufferEnd_;
  bufferPos_ = 0;
  bufferEnd_ = std::max<Int64>(0, stream_.Read(buffer_.data(), static_cast<Int64>(buffer_.size())));
  if (bufferEnd_ == 0) throw EReadError("Stream read error");
}

// The whole count is checked first, so a request beyond the end fails before a byte is copied. A
// request may span refills: with 4 bytes buffered and 10 wanted, it copies 4, refills and copies
// 6.
void TReader::Read(void* buffer, Int64 count) {
  if (count < 0) throw EReadError("Stream read error");
  CheckRemaining(static_cast<std::uint64_t>(count));
  auto* out = static_cast<Byte*>(buffer);
  while (count > 0) {
    if (bufferPos_ == bufferEnd_) FillBuffer();
    Int64 n = std::min(count, bufferEnd_ - bufferPos_);
    std::memcpy(out, buffer_.data() + bufferPos_, static_cast<std::size_t>(n));
    bufferPos_ += n;
    out += n;
    count -= n;
  }
}

Byte TReader::ReadByte() {
  Byte b;
  Read(&b, 1);
  return b;
}

// Stepping back is possible even when the byte caused a refill, since FillBuffer resets the index
// to 0 and reading the byte makes it 1.
Byte TReader::PeekByte() {
  Byte b = ReadByte();
  --bufferPos_;
  return b;
}

// Assembles little-endian bytes whatever the byte order of the machine: 34 12 becomes 0x1234.
// `bytes` may be at most 8, the size of the local array. Each byte is widened before the shift,
// because shifts here go up to 56 bits.
std::uint64_t TReader::ReadUnsigned(int bytes) {
  Byte raw[8];
  Read(raw, bytes);
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(raw[i]) << (8 * i);
  return value;
}

std::uint32_t TReader::ReadLength() { return static_cast<std::uint32_t>(ReadUnsigned(4)); }

// The check is needed because SetPosition would quietly clamp a target beyond the end instead of
// failing.
void TReader::SkipBytes(std::uint64_t count) {
  CheckRemaining(count);
  SetPosition(Position() + static_cast<Int64>(count));
}

// ---------------------------------------------------------------------------
// Values

TValueType TReader::ReadValue() { return static_cast<TValueType>(ReadByte()); }

TValueType TReader::NextValue() { return static_cast<TValueType>(PeekByte()); }

void TReader::CheckValue(TValueType type) {
  if (ReadValue() != type) ValueError();
}

void TReader::ReadSignature() {
  char signature[4];
  Read(signature, sizeof signature);
  if (std::memcmp(signature, kFilerSignature, sizeof signature) != 0) FormatError();
}

// The prefix is optional. A high nibble of 0xF marks one, and the low three bits are the flags:
// 0xF2 gives flag bits 2. With any other byte nothing is consumed, because it is already the
// length of the class name that the callers read next.
void TReader::ReadPrefix(TFilerFlags& flags, int& childPos) {
  flags = {};
  childPos = 0;
  Byte b = PeekByte();
  if ((b & 0xF0) != 0xF0) return;
  ReadByte();
  flags = TFilerFlags::FromBits(b & 0x07);
  if (flags.Contains(ffChildPos)) childPos = ReadInteger();
}

// One length byte and then that many raw bytes, so at most 255, with no character conversion. An
// empty result also serves as the end mark of a set.
std::string TReader::ReadStr() {
  Byte length = ReadByte();
  std::string s(length, '\0');
  Read(s.data(), length);
  return s;
}

// Accepts four encodings and returns UTF-8 for each. The long forms check their length against the
// rest of the stream before allocating the string.
std::string TReader::ReadString() {
  switch (ReadValue()) {
    case vaString: {
      std::string bytes = ReadStr();
      return Cp1252ToUtf8(bytes);
    }
    case vaLString: {
      std::uint32_t length = ReadLength();
      CheckRemaining(length);
      std::string bytes(length, '\0');
      Read(bytes.data(), length);
      return Cp1252ToUtf8(bytes);
    }
    case vaUTF8String: {
      std::uint32_t length = ReadLength();
      CheckRemaining(length);
      std::string bytes(length, '\0');
      Read(bytes.data(), length);
      return SanitizeUtf8(bytes);
    }
    case vaWString: {
      // The length counts 16-bit units, not bytes, so 3 means 6 bytes. It is doubled in 64 bits
      // because a count of 0x80000000 would wrap to 0 in 32 bits and pass the check.
      std::uint32_t count = ReadLength();
      CheckRemaining(std::uint64_t{count} * 2);
      std::vector<Byte> raw(std::size_t{count} * 2);
      Read(raw.data(), static_cast<Int64>(raw.size()));
      std::u16string wide(count, u'\0');
      for (std::uint32_t i = 0; i < count; ++i)
        wide[i] = static_cast<char16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
      return Utf16ToUtf8(wide);
    }
    default:
      ValueError();
  }
}

// Some words are stored as a type byte alone, without text, so they are turned back into their
// spelling here. Callers can then compare names without caring which form was used.
std::string TReader::ReadIdent() {
  switch (ReadValue()) {
    case vaIdent: return ReadStr();
    case vaFalse: return "False";
    case vaTrue: return "True";
    case vaNil: return "nil";
    case vaNull: return "Null";
    default: ValueError();
  }
}

// Each width is cast to its own signed type first, which extends the sign: the single byte 0xFF is
// -1, not 255.
Int64 TReader::ReadInt64() {
  switch (ReadValue()) {
    case vaInt8: return static_cast<std::int8_t>(ReadUnsigned(1));
    case vaInt16: return static_cast<std::int16_t>(ReadUnsigned(2));
    case vaInt32: return static_cast<std::int32_t>(ReadUnsigned(4));
    case vaInt64: return static_cast<Int64>(ReadUnsigned(8));
    default: ValueError();
  }
}

// A value that does not fit raises an error rather than being cut to its low bits.
Integer TReader::ReadInteger() {
  Int64 value = ReadInt64();
  if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) ValueError();
  return static_cast<Integer>(value);
}

bool TReader::ReadBoolean() {
  switch (ReadValue()) {
    case vaTrue: return true;
    case vaFalse: return false;
    default: ValueError();
  }
}

// Whole numbers are accepted too. The type is only peeked at first, because ReadInt64 has to read
// the type byte itself.
long double TReader::ReadFloat() {
  switch (NextValue()) {
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
      return static_cast<long double>(ReadInt64());
    default:
      break;
  }
  switch (ReadValue()) {
    case vaExtended: {
      Byte raw[10];
      Read(raw, sizeof raw);
      return DecodeExtended(raw);
    }
    case vaSingle: return std::bit_cast<float>(static_cast<std::uint32_t>(ReadUnsigned(4)));
    case vaDate: return std::bit_cast<double>(ReadUnsigned(8));
    // Stored as an integer count of ten-thousandths: 12345 gives 1.2345. The conversion to long
    // double comes before the division, which would otherwise drop the fraction.
    case vaCurrency: return static_cast<long double>(static_cast<Int64>(ReadUnsigned(8))) / 10000;
    default: ValueError();
  }
}

std::vector<Byte> TReader::ReadBinary() {
  CheckValue(vaBinary);
  std::uint32_t size = ReadLength();
  CheckRemaining(size);
  std::vector<Byte> bytes(size);
  Read(bytes.data(), size);
  return bytes;
}

// Moves past one value without interpreting it, and so has to know the layout of each type.
// ReadProperty depends on this to find the next property after a failure. A type not listed leaves
// the switch and raises the error at the end, since its length is unknown.
void TReader::SkipValue() {
  TValueType type = ReadValue();
  switch (type) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil:
      return;
    case vaList: {
      NestingGuard nesting(nesting_);
      while (!EndOfList()) SkipValue();
      ReadListEnd();
      return;
    }
    case vaInt8: return SkipBytes(1);
    case vaInt16: return SkipBytes(2);
    case vaInt32:
    case vaSingle: return SkipBytes(4);
    case vaInt64:
    case vaCurrency:
    case vaDate: return SkipBytes(8);
    case vaExtended: return SkipBytes(10);
    case vaString:
    case vaIdent: return SkipBytes(ReadByte());
    case vaLString:
    case vaBinary:
    case vaUTF8String: return SkipBytes(ReadLength());
    case vaWString: return SkipBytes(std::uint64_t{ReadLength()} * 2);
    // A set is a run of names closed by an empty one, so it has no length to jump over.
    case vaSet:
      while (!ReadStr().empty()) {
      }
      return;
    // Each item is an optional integer followed by a list of properties, the same layout that
    // ReadCollection reads. The two must be changed together.
    case vaCollection: {
      NestingGuard nesting(nesting_);
      while (!EndOfList()) {
        TValueType next = NextValue();
        if (next == vaInt8 || next == vaInt16 || next == vaInt32) SkipValue();
        ReadListBegin();
        while (!EndOfList()) SkipProperty();
        ReadListEnd();
      }
      ReadListEnd();
      return;
    }
  }
  throw EReadError("Invalid value type " + std::to_string(static_cast<int>(type)) + " in the stream");
}

void TReader::SkipProperty() {
  ReadStr();
  SkipValue();
}

void TReader::SkipComponent() {
  TFilerFlags flags;
  int childPos;
  ReadPrefix(flags, childPos);
  ReadStr();
  ReadStr();
  SkipComponentBody();
}

// Expects the header to have been read already, so ReadComponent can call it after refusing a
// component. The two loops pass over the properties and then the children, each closed by its own
// end mark.
void TReader::SkipComponentBody() {
  NestingGuard nesting(nesting_);
  while (!EndOfList()) SkipProperty();
  ReadListEnd();
  while (!EndOfList()) SkipComponent();
  ReadListEnd();
}

// ---------------------------------------------------------------------------
// Components

TComponent* TReader::ReadRootComponent(TComponent* root) {
  SessionScope scope(*this);
  ReadSignature();
  TFilerFlags flags;
  int childPos;
  ReadPrefix(flags, childPos);
  std::string className = ReadStr();
  std::string name = ReadStr();
  bool created = root == nullptr;
  if (created) root = MakeComponent(className);
  try {
    root->SetStateFlag(csLoading, true);
    root->SetStateFlag(csReading, true);
    // An existing root that is being designed keeps its own name. Any other root takes the name
    // from the stream, made unique among the global components.
    if (created || !root->ComponentState().Contains(csDesigning)) {
      SetRoot(root);  // the unique name is checked against other roots only
      root->SetName(FindUniqueName(name));
    }
    SetRoot(root);
    owner_ = root;
    WatchLoaded(root);
    TComponent* savedCurrent = currentComponent_;
    currentComponent_ = root;
    root->ReadState(*this);
    currentComponent_ = savedCurrent;
    root->SetStateFlag(csReading, false);
    scope.Finish();
  } catch (...) {
    root->SetStateFlag(csLoading, false);
    root->SetStateFlag(csReading, false);
    // Frees the root while the session still exists, so the watcher removes it from the loaded
    // list before the scope's destructor walks that list.
    if (created) root->Free();
    throw;
  }
  return root;
}

// Reads signed components until the end mark. `proc` is called while the session is still open, so
// it sees a component before its references are set and before Loaded. A component that was
// refused and skipped comes back null and is not reported.
void TReader::ReadComponents(TComponent* owner, TComponent* parent, const TReadComponentsProc& proc) {
  SessionScope scope(*this);
  SetRoot(owner);
  owner_ = owner;
  parent_ = parent;
  while (!EndOfList()) {
    ReadSignature();
    TComponent* component = ReadComponent(nullptr);
    if (component != nullptr && proc) proc(component);
  }
  ReadListEnd();
  scope.Finish();
}

TComponent* TReader::MakeComponent(const std::string& className) {
  TClass cls = FindClass(className);
  // Checked before the instance is made, so a registered class that is not a component is never
  // constructed from a stream.
  if (!cls->InheritsFrom(TComponent::StaticClass())) throw EClassNotFound("Class " + className + " not found");
  return CreateInstance(cls, owner_);
}

// The component an inherited entry reads into: one the owner already has,
// never one that is being read or that holds the parent it would go into,
// since either would end up inside itself (and be freed with itself).
TComponent* TReader::FindInheritedComponent(const std::string& name) const {
  TComponent* found = owner_ != nullptr ? owner_->FindComponent(name) : nullptr;
  if (found == nullptr) throw EReadError("Ancestor for '" + name + "' not found");
  bool inside = found->ComponentState().Contains(csReading);
  for (TComponent* holder = parent_; holder != nullptr && !inside; holder = holder->GetParentComponent())
    inside = holder == found;
  if (inside) throw EReadError("Component '" + name + "' cannot be read inside itself");
  return found;
}

// Reads into `component` when one is given; otherwise the header decides between an existing
// inherited component and a new one. Returns null when creation failed and OnError accepted the
// error.
TComponent* TReader::ReadComponent(TComponent* component) {
  SessionScope scope(*this);
  NestingGuard nesting(nesting_);
  TFilerFlags flags;
  int childPos;
  ReadPrefix(flags, childPos);
  std::string className = ReadStr();
  std::string name = ReadStr();

  TComponent* result = component;
  bool created = false;
  if (result == nullptr) {
    try {
      if (flags.Contains(ffInherited)) {
        result = FindInheritedComponent(name);
      } else {
        result = MakeComponent(className);
        created = true;
        result->SetStateFlag(csLoading, true);
        std::string newName = name;
        SetName(result, newName);
      }
    } catch (const Exception& e) {
      // `created` is set only after MakeComponent succeeds, so a failure in naming frees the new
      // component, while an inherited one is left alone.
      if (created) result->Free();
      if (!Error(e.Message())) throw;
      // Only the header has been consumed at this point, so skipping the body lands exactly on the
      // next sibling.
      SkipComponentBody();
      return nullptr;
    }
  }

  TComponent* savedCurrent = currentComponent_;
  std::vector<TCollectionItem*> savedItems;
  // The component starts with no enclosing collection items. Without this its references would be
  // tied to items of the component around it and be dropped along with them.
  savedItems.swap(currentItems_);
  try {
    WatchLoaded(result);
    result->SetStateFlag(csLoading, true);
    result->SetStateFlag(csReading, true);
    currentComponent_ = result;
    result->ReadState(*this);
    result->SetStateFlag(csReading, false);
    if (flags.Contains(ffChildPos) && parent_ != nullptr) parent_->SetChildOrder(result, childPos);
  } catch (...) {
    currentComponent_ = savedCurrent;
    currentItems_.swap(savedItems);
    result->SetStateFlag(csReading, false);
    // The watcher hears of this and removes the component and its waiting references from the
    // session, which matters when an enclosing property handler goes on with the load.
    if (created) result->Free();
    throw;
  }
  currentComponent_ = savedCurrent;
  currentItems_.swap(savedItems);
  scope.Finish();
  return result;
}

// Properties come first, then the children, which are read with the instance's own child owner and
// parent in place. The previous pair is put back on success and on failure, so the siblings that
// follow still go to the right place.
void TReader::ReadData(TComponent* instance) {
  SessionScope scope(*this);
  while (!EndOfList()) ReadProperty(instance);
  ReadListEnd();
  TComponent* savedOwner = owner_;
  TComponent* savedParent = parent_;
  parent_ = instance->GetChildParent();
  owner_ = instance->GetChildOwner();
  // An instance that names no owner for its children leaves them to the root.
  if (owner_ == nullptr) owner_ = root_;
  try {
    while (!EndOfList()) ReadComponent(nullptr);
    ReadListEnd();
  } catch (...) {
    owner_ = savedOwner;
    parent_ = savedParent;
    throw;
  }
  owner_ = savedOwner;
  parent_ = savedParent;
  scope.Finish();
}

// The name goes to the handler before it is applied, so a handler that changes it decides what the
// component is called.
void TReader::SetName(TComponent* component, std::string& name) {
  if (OnSetName) OnSetName(*this, component, name);
  component->SetName(name);
}

// Returns true only if a handler accepted the error. Without a handler the answer is false, and
// the callers throw.
bool TReader::Error(const std::string& message) {
  bool handled = false;
  if (OnError) OnError(*this, message, handled);
  return handled;
}

// Tries the name itself and then numbered forms: if Form1 is taken, Form1_1 is next, and the last
// one tested is Form1_99999. A name held by root_ counts as free, so the root does not clash with
// itself. An empty name is returned as it is.
std::string TReader::FindUniqueName(const std::string& name) const {
  if (name.empty()) return name;
  std::string candidate = name;
  for (int i = 1; i <= kMaxUniqueNameTries; ++i) {
    TComponent* holder = FindGlobalComponent(candidate);
    if (holder == nullptr || holder == root_) return candidate;
    candidate = name + "_" + std::to_string(i);
  }
  throw EReadError("No unique name for " + name);
}

// Safe to call again for the same component: the search keeps it from being listed twice and so
// from getting two Loaded calls.
void TReader::WatchLoaded(TComponent* component) {
  Session& session = *session_;
  if (std::find(session.loaded.begin(), session.loaded.end(), component) == session.loaded.end()) {
    session.loaded.push_back(component);
    session.watcher->FreeNotification(component);
  }
}

// Called by the watcher when a component is destroyed. References are dropped both when the
// component holds the property itself and when it owns the object that does, such as a collection
// item.
void TReader::Forget(TComponent* component) {
  if (!session_) return;
  Session& session = *session_;
  std::erase(session.loaded, component);
  std::erase_if(session.fixups, [component](const Session::Fixup& f) {
    return f.component == component || f.instance == component;
  });
}

// Each component leaves the list before its Loaded runs. Loaded may free other components, which
// changes the list through Forget, so the loop looks at the front afresh each time and keeps no
// iterator.
void TReader::CallLoaded() {
  Session& session = *session_;
  while (!session.loaded.empty()) {
    TComponent* component = session.loaded.front();
    session.loaded.pop_front();
    session.watcher->RemoveFreeNotification(component);
    component->Loaded();
  }
}

// ---------------------------------------------------------------------------
// References

TComponent* TReader::ResolveReference(const std::string& name) const {
  auto nested = [](TComponent* from, std::string_view path) -> TComponent* {
    while (from != nullptr && !path.empty()) {
      std::size_t dot = path.find('.');
      std::string_view part = path.substr(0, dot);
      // The word Owner stays on the same component, so Form2.Owner leads to Form2 itself.
      from = SameText(part, "Owner") ? from : from->FindComponent(part);
      path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return from;
  };
  if (name.empty()) return nullptr;
  std::size_t dot = name.find('.');
  if (dot == std::string::npos) {
    if (SameText(name, "Owner")) return root_;
    return root_ != nullptr ? root_->FindComponent(name) : nullptr;
  }
  if (root_ != nullptr)
    if (TComponent* local = nested(root_, name)) return local;
  TComponent* otherRoot = FindGlobalComponent(name.substr(0, dot));
  return nested(otherRoot, std::string_view(name).substr(dot + 1));
}

// Runs after all components of the session have been read, so a reference may point to one that
// comes later in the stream.
void TReader::FixupReferences() {
  Session& session = *session_;
  while (!session.fixups.empty()) {
    // Taken out of the queue before the setter runs, because a setter that frees a component makes
    // Forget erase entries from the same queue.
    Session::Fixup fixup = std::move(session.fixups.front());
    session.fixups.pop_front();
    TComponent* reference = ResolveReference(fixup.name);
    if (reference == nullptr) continue;  // names nothing loaded: the reference stays empty
    try {
      fixup.prop->setComponent(*fixup.instance, reference);
    } catch (const Exception& e) {
      std::string message = "Error reading " + InstanceName(fixup.instance) + "." + fixup.prop->name + ": " + e.Message();
      if (!Error(message)) throw EDeclinedReadError(message);
    }
  }
}

// ---------------------------------------------------------------------------
// Properties

std::string TReader::InstanceName(TPersistent* instance) const {
  if (auto* component = dynamic_cast<TComponent*>(instance))
    if (!component->Name().empty()) return component->Name();
  return instance->ClassName();
}

// Reads one name and its value. The start of the value is remembered so that a failure at any
// point inside it can be undone by rewinding and skipping the value as a whole, which leaves the
// stream at the next property.
void TReader::ReadProperty(TPersistent* instance) {
  std::string path = ReadStr();
  Int64 valueStart = Position();
  try {
    ReadPropertyPath(instance, path);
  } catch (const EDeclinedReadError&) {
    throw;
  } catch (const Exception& e) {
    std::string message = "Error reading " + InstanceName(instance) + "." + path + ": " + e.Message();
    SetPosition(valueStart);
    try {
      SkipValue();
    } catch (const Exception&) {
      // Thrown without asking OnError, so when this property belongs to a collection item, the
      // ReadProperty that is reading the collection can still catch it and try to skip the whole
      // collection.
      throw EReadError(message);  // the value itself is damaged: nothing to skip to
    }
    if (!Error(message)) throw EDeclinedReadError(message);
  }
}

// Follows a dotted path: for Font.Size it gets the object of Font and then looks up Size on it.
// `rest` is a view into `path`, which must therefore stay unchanged until the read is over.
void TReader::ReadPropertyPath(TPersistent* instance, const std::string& path) {
  TPersistent* target = instance;
  std::string_view rest = path;
  std::size_t dot;
  while ((dot = rest.find('.')) != std::string_view::npos) {
    std::string_view part = rest.substr(0, dot);
    rest = rest.substr(dot + 1);
    const TPropInfo* prop = target->ClassType()->FindProperty(part);
    // A string list is stored under the extra name Strings, as in Items.Strings, and is read here
    // directly because that last part is not looked up as a property.
    if (prop != nullptr && prop->kind == TPropertyKind::Strings && SameText(rest, "Strings")) {
      TStrings* list = prop->getStrings(*target);
      if (list == nullptr) ValueError();
      ReadStrings(list);
      return;
    }
    if (prop == nullptr || (prop->kind != TPropertyKind::Persistent && prop->kind != TPropertyKind::Collection))
      throw EReadError("Property " + std::string(part) + " does not exist");
    target = prop->getObject(*target);
    if (target == nullptr) ValueError();
  }
  const TPropInfo* prop = target->ClassType()->FindProperty(rest);
  if (prop != nullptr) {
    ReadPropValue(target, *prop);
    return;
  }
  // A name that is not a declared property is offered to DefineProperties, which calls back into
  // DefineProperty or DefineBinaryProperty. The two fields tell those methods which name is wanted
  // and whether it was taken. They are saved because a read callback may itself read properties
  // through this reader.
  std::string savedName = propName_;
  bool savedHandled = propHandled_;
  propName_ = std::string(rest);
  propHandled_ = false;
  target->DefineProperties(*this);
  bool handled = propHandled_;
  propName_ = savedName;
  propHandled_ = savedHandled;
  if (!handled) throw EReadError("Property " + std::string(rest) + " does not exist");
}

// An object announces all its extra properties, and only the first whose name matches the one in
// the stream is read. The arguments for writing are not used by a reader.
void TReader::DefineProperty(const std::string& name, const TReaderProc& readData, const TWriterProc&, bool) {
  if (propHandled_ || !readData || !SameText(name, propName_)) return;
  propHandled_ = true;
  readData(*this);
}

void TReader::DefineBinaryProperty(const std::string& name, const TStreamProc& readData, const TStreamProc&, bool) {
  if (propHandled_ || !readData || !SameText(name, propName_)) return;
  propHandled_ = true;
  // The callback gets a separate stream holding just this value, so however much it reads, the
  // reader stays right behind the value.
  std::vector<Byte> bytes = ReadBinary();
  TMemoryStream data;
  data.WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
  // Writing leaves the position at the end, so it goes back to 0 for the callback.
  data.SetPosition(0);
  readData(data);
}

// Turns names into a bit mask: ordinals 0 and 3 give 1 + 8 = 9. Ordinals of 64 and above are
// refused because they do not fit the mask and such a shift is undefined; an unknown name is
// refused through its negative ordinal.
Int64 TReader::ReadSetBits(const TPropInfo& prop) {
  CheckValue(vaSet);
  std::uint64_t bits = 0;
  for (std::string name = ReadStr(); !name.empty(); name = ReadStr()) {
    int ordinal = prop.enumType->ValueOf(name);
    if (ordinal < 0 || ordinal >= 64) ValueError();
    bits |= std::uint64_t{1} << ordinal;
  }
  return static_cast<Int64>(bits);
}

Int64 TReader::ReadOrdinal(const TPropInfo& prop) {
  switch (prop.kind) {
    case TPropertyKind::Boolean: {
      std::string ident = ReadIdent();
      if (SameText(ident, "True")) return 1;
      if (SameText(ident, "False")) return 0;
      ValueError();
    }
    case TPropertyKind::Enumeration: {
      int ordinal = prop.enumType->ValueOf(ReadIdent());
      if (ordinal < 0) ValueError();
      return ordinal;
    }
    case TPropertyKind::Set:
      return ReadSetBits(prop);
    default: {
      // Integer properties may be stored as a number or as a named constant, which is looked up in
      // the property's own identMap. A name without a map, or missing from it, is an error.
      if (NextValue() != vaIdent) return ReadInt64();
      Int64 value = 0;
      if (prop.identMap.empty() || !IdentToInt(prop.identMap, ReadIdent(), value)) ValueError();
      return value;
    }
  }
}

// Reads the value in the form that the property's kind calls for and hands it to the setter. A
// missing setter means the property is read-only; the error goes to ReadProperty, which rewinds
// and skips the value, so it does not matter how much was consumed.
void TReader::ReadPropValue(TPersistent* instance, const TPropInfo& prop) {
  auto readOnly = [&prop]() { throw EReadError("Property " + prop.name + " is read-only"); };
  switch (prop.kind) {
    case TPropertyKind::Integer:
    case TPropertyKind::Int64:
    case TPropertyKind::Boolean:
    case TPropertyKind::Enumeration:
    case TPropertyKind::Set: {
      Int64 value = ReadOrdinal(prop);
      if (!prop.setOrd) readOnly();
      prop.setOrd(*instance, value);
      return;
    }
    case TPropertyKind::Extended:
    case TPropertyKind::Double: {
      long double value = ReadFloat();
      if (!prop.setFloat) readOnly();
      prop.setFloat(*instance, value);
      return;
    }
    case TPropertyKind::String: {
      std::string value = ReadString();
      if (!prop.setString) readOnly();
      prop.setString(*instance, value);
      return;
    }
    case TPropertyKind::Binary: {
      std::vector<Byte> value = ReadBinary();
      if (!prop.setBinary) readOnly();
      prop.setBinary(*instance, value);
      return;
    }
    case TPropertyKind::Component: {
      if (!prop.setComponent) readOnly();
      if (NextValue() == vaNil) {
        ReadValue();
        prop.setComponent(*instance, nullptr);
        return;
      }
      std::string name = ReadIdent();
      // Setting is put off until FixupReferences. The current component and a copy of the
      // enclosing items go along, so that Forget and ReadCollection can tell when the instance is
      // about to disappear.
      session_->fixups.push_back({instance, currentComponent_, currentItems_, &prop, name});
      return;
    }
    case TPropertyKind::Event: {
      if (!prop.setEvent) readOnly();
      if (NextValue() == vaNil) {
        ReadValue();
        prop.setEvent(*instance, "", nullptr);
        return;
      }
      std::string name = ReadIdent();
      // Unlike component references, event handlers are looked up at once, on the root only, so
      // the root must know its handlers before it is read.
      const std::any* handler = root_ != nullptr ? root_->FindEventHandler(name) : nullptr;
      if (handler == nullptr) throw EMethodNotFound("Method " + name + " not found");
      prop.setEvent(*instance, name, handler);
      return;
    }
    case TPropertyKind::Collection: {
      auto* collection = static_cast<TCollection*>(prop.getObject(*instance));
      if (collection == nullptr) ValueError();
      ReadCollection(collection);
      return;
    }
    // These kinds are reached through a dotted path and have no value of their own, so a path that
    // ends on one is an error.
    case TPropertyKind::Strings:
    case TPropertyKind::Persistent:
      ValueError();
  }
}

// The list mark is checked before anything is changed, so a value of the wrong type leaves the old
// strings in place. A failure after Clear leaves the strings read so far. EndUpdate runs on both
// ways out to match BeginUpdate.
void TReader::ReadStrings(TStrings* list) {
  ReadListBegin();
  list->BeginUpdate();
  try {
    list->Clear();
    while (!EndOfList()) list->Add(ReadString());
    ReadListEnd();
  } catch (...) {
    list->EndUpdate();
    throw;
  }
  list->EndUpdate();
}

// Replaces the contents of the collection with the items in the stream. The type is checked before
// Clear, so a value of another type leaves the old items alone.
void TReader::ReadCollection(TCollection* collection) {
  NestingGuard nesting(nesting_);
  CheckValue(vaCollection);
  // References waiting in the old items would outlive them.
  std::erase_if(session_->fixups, [collection](const Session::Fixup& f) {
    return std::any_of(f.items.begin(), f.items.end(),
                       [collection](TCollectionItem* item) { return item->Collection() == collection; });
  });
  collection->BeginUpdate();
  try {
    collection->Clear();
    while (!EndOfList()) {
      TValueType next = NextValue();
      if (next == vaInt8 || next == vaInt16 || next == vaInt32) ReadInteger();  // the item's order: ours is the stream's
      ReadListBegin();
      TCollectionItem* item = collection->Add();
      // References read inside this item record it. With nested collections the vector holds the
      // outer item and then the inner one, and it is popped on both ways out so that it matches
      // the nesting again.
      currentItems_.push_back(item);
      try {
        while (!EndOfList()) ReadProperty(item);
      } catch (...) {
        currentItems_.pop_back();
        throw;
      }
      currentItems_.pop_back();
      ReadListEnd();
    }
    ReadListEnd();
  } catch (...) {
    collection->EndUpdate();
    throw;
  }
  collection->EndUpdate();
}
