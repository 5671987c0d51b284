#pragma once
// The adaptive splay-tree prefix code that squeezes page records. Each byte
// is sent as the path from the root to its leaf (1 = right, 0 = left), and
// the tree is then splayed at that leaf, so frequent bytes get short paths.
// Bits fill each output byte from the least significant bit upward.
//
// The decoder reads exactly the bytes the encoder wrote: the first bit of a
// record causes the first read and every ninth bit the next.
#include <array>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/stream.h"
#include "platform/rtl/types.h"

// Raised for coded bits that do not decode to a byte.
FOLIAN_EXCEPTION(EQRCodeError, EReadError);

class TQRCompress {
 public:
  // Starts from the initial tree. `compress`: write coded bytes to
  // `stream`; otherwise read them from it. The stream is not owned.
  TQRCompress(TStream& stream, bool compress);
  TQRCompress(const TQRCompress&) = delete;
  TQRCompress& operator=(const TQRCompress&) = delete;

  // Codes one byte; writes each output byte as soon as it is full.
  void Compress(Byte value);
  // Decodes one byte. Raises EReadError when the stream ends first and
  // EQRCodeError when the bits lead to the leaf that no byte uses.
  void Expand(Byte& value);
  Byte Expand();
  // Writes the partly filled last byte (its unused high bits 0), if any.
  // The writer calls it once after the last Compress; a failing write
  // raises here rather than from a destructor.
  void Finish();

  bool Compressing() const { return compressing_; }
  Byte BitPos() const { return bitPos_; }

 private:
  static constexpr int kRoot = 0;
  static constexpr int kInnerNodes = 256;
  static constexpr int kNodes = 513;  // inner 0..255, leaves 256..512

  void EmitBit(bool one);
  void Splay(int value);

  TStream& stream_;
  bool compressing_;
  Byte bitPos_;
  Word inputByte_ = 0;
  Word outputByte_ = 0;
  std::array<Word, kInnerNodes> left_{};
  std::array<Word, kInnerNodes> right_{};
  std::array<Byte, kNodes> up_{};
};
