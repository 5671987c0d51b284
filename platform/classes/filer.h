#pragma once
// The common part of component stream readers and writers: the value types
// of the binary format and the properties a class defines itself.
#include <functional>
#include <string>

#include "platform/classes/set.h"
#include "platform/rtl/stream.h"
#include "platform/rtl/types.h"

class TComponent;
class TReader;
class TWriter;

// The value-type byte in front of every value of a binary component stream.
enum TValueType : Byte {
  vaNull = 0,  // end of a list
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,  // 10-byte extended
  vaString = 6,    // 1-byte length, Windows-1252
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,  // 4-byte length, bytes
  vaSet = 11,
  vaLString = 12,  // 4-byte length, Windows-1252
  vaNil = 13,
  vaCollection = 14,
  vaSingle = 15,
  vaCurrency = 16,  // 64-bit integer, 4 implied decimals
  vaDate = 17,      // 8-byte double
  vaWString = 18,   // 4-byte count, UTF-16 LE
  vaInt64 = 19,
  vaUTF8String = 20,  // 4-byte length, UTF-8
};

// Flags in the prefix byte of an object (0xF0 | flags).
enum TFilerFlag { ffInherited, ffChildPos, ffInline };
using TFilerFlags = TSet<TFilerFlag>;

using TReaderProc = std::function<void(TReader& reader)>;
using TWriterProc = std::function<void(TWriter& writer)>;
using TStreamProc = std::function<void(TStream& stream)>;

// The signature of a binary component stream.
constexpr char kFilerSignature[4] = {'T', 'P', 'F', '0'};

class TFiler {
 public:
  explicit TFiler(TStream& stream) : stream_(stream) {}
  virtual ~TFiler() = default;
  TFiler(const TFiler&) = delete;
  TFiler& operator=(const TFiler&) = delete;

  // A stream property of the object whose DefineProperties is running: a
  // reader calls `readData` when the stream holds the property (the proc
  // reads exactly one value, e.g. a list); a writer writes the name and
  // calls `writeData` when `hasData` is true.
  virtual void DefineProperty(const std::string& name, const TReaderProc& readData, const TWriterProc& writeData,
                              bool hasData) = 0;
  // The same for raw bytes (pictures): the procs get a stream over the bytes.
  virtual void DefineBinaryProperty(const std::string& name, const TStreamProc& readData,
                                    const TStreamProc& writeData, bool hasData) = 0;

  // The component at the top of what is read or written; references are
  // resolved and written relative to it.
  TComponent* Root() const { return root_; }
  virtual void SetRoot(TComponent* root) { root_ = root; }
  TStream& Stream() { return stream_; }

 protected:
  TStream& stream_;
  TComponent* root_ = nullptr;
};

// The 10-byte extended value as the format stores it: 64-bit mantissa with
// explicit integer bit, then 15-bit exponent (bias 16383) and the sign bit,
// little-endian. Encoded and decoded arithmetically, independent of the
// compiler's long double.
void EncodeExtended(long double value, Byte out[10]);
long double DecodeExtended(const Byte in[10]);
