#pragma once
// The adaptive splay-tree prefix code that squeezes page records. Each byte
// is sent as the path from the root to its leaf (1 = right, 0 = left), and
// the tree is then splayed at that leaf, so frequent bytes get short paths.
// Bits fill each output byte from the least significant bit upward.
//
// The decoder reads exactly the bytes the encoder wrote: the first bit of a
// record causes the first read and every ninth bit the next. (It reads
// ahead within a call and puts the stream back where those bytes end.)
#include <array>
#include <cstddef>
#include <cstdint>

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

  // Codes the bytes in order; every output byte filled is written before
  // the call returns.
  void Compress(const Byte* data, std::size_t count);
  void Compress(Byte value) { Compress(&value, 1); }
  // Decodes `count` bytes. Raises EReadError when the stream ends first and
  // EQRCodeError when the bits lead to the leaf that no byte uses.
  void Expand(Byte* data, std::size_t count);
  void Expand(Byte& value) { Expand(&value, 1); }
  Byte Expand();
  // Writes the partly filled last byte (its unused high bits 0), if any.
  // The writer calls it once after the last Compress; a failing write
  // raises here rather than from a destructor.
  void Finish();

  bool Compressing() const { return compressing_; }
  // The index of the current bit within the current byte.
  Byte BitPos() const;

 private:
  static constexpr int kRoot = 0;
  static constexpr int kInnerNodes = 256;
  static constexpr int kNodes = 513;  // inner 0..255, leaves 256..512

  // Nodes are known by their slot, twice their number: the place of their
  // two children in child_ (left, then right), which hold slots too. The
  // walks then step by one load each, with no arithmetic between.
  static constexpr int kInnerSlots = 2 * kInnerNodes;
  static constexpr int Slot(int node) { return 2 * node; }
  // The coded bits waiting to be written or used, kept in locals while a
  // call works: stores through byte pointers would reload members.
  struct Bits {
    std::uint64_t value;  // first bit lowest
    int count;
  };
  // The byte whose leaf hangs from the root, and on which side: about half
  // the bytes of a page, each coded by one bit that leaves the tree as it
  // is. When both children are inner nodes, no byte and no side match.
  struct RootLeaf {
    int value = 256;
    int side = -1;
    // After coding `byte` by a path of `depth` steps, first turn `firstTurn`.
    RootLeaf After(int depth, int byte, int firstTurn) const;
  };
  RootLeaf LeafAtRoot() const;
  // The byte of a leaf's slot; raises EQRCodeError for the unused leaf.
  static Byte LeafByte(int slot);
  // Moves bytes read ahead (reading more when none are left) into `bits`;
  // false when the stream has no more.
  bool Refill(Bits& bits, std::size_t bytesStillWanted);
  // Decodes one byte bit by bit, refilling as it goes: for long paths and
  // the last bits of a record.
  void ExpandDeep(Byte& value, Bits& bits, std::size_t bytesStillWanted);
  // Hands the bytes read ahead and not yet begun back to the stream.
  void PutBackReadAhead();

  TStream& stream_;
  bool compressing_;
  // Bits not yet written (coder) or not yet used (decoder), first bit lowest.
  std::uint64_t bits_ = 0;
  int bitCount_ = 0;
  // The decoder's bytes read ahead: readAhead_[next_..end_) not yet in bits_.
  std::array<Byte, 4096> readAhead_{};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  // Leaves have places here too, both holding kScratch, a slot of links_
  // alone: the coder then moves a node's children's links without asking
  // whether it has any.
  static constexpr int kScratch = 2 * kNodes;
  std::array<Word, 2 * kNodes> child_{};
  // By slot, in both places of the node's pair: the slot of child_ that
  // holds the node (low half) and the slot that holds its parent (high
  // half; 0 under the root). One load then takes the coder's walk up two
  // levels. Only the coder walks upward.
  std::array<LongWord, 2 * kNodes + 2> links_{};
};
