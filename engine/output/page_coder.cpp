#include "engine/output/page_coder.h"

#include <algorithm>

namespace {

// A path goes out in pieces of at most this many bits, so that a piece and
// the fewer than 8 bits still waiting fit one 64-bit word. Paths of page
// data are rarely a tenth of it; runs through every byte value go deeper.
constexpr int kPieceBits = 32;
// A leaf lies at most one step per inner node below the root.
constexpr int kLongestPath = 256;
constexpr std::size_t kOutputChunk = 4096;
constexpr std::size_t kLongestCodeBytes = kLongestPath / 8 + 1;

void StoreLittleEndian(std::uint64_t value, Byte* out) {
  for (int i = 0; i < 8; ++i) out[i] = static_cast<Byte>(value >> (8 * i));
}

}  // namespace

TQRCompress::TQRCompress(TStream& stream, bool compress) : stream_(stream), compressing_(compress) {
  for (int i = 1; i < kNodes; ++i) up_[static_cast<std::size_t>(Slot(i))] = static_cast<Word>(Slot((i - 1) / 2));
  for (int i = 0; i < kInnerNodes; ++i) {
    child_[static_cast<std::size_t>(Slot(i))] = static_cast<Word>(Slot(2 * i + 1));
    child_[static_cast<std::size_t>(Slot(i) + 1)] = static_cast<Word>(Slot(2 * i + 2));
  }
}

Byte TQRCompress::BitPos() const {
  if (compressing_) return static_cast<Byte>(bitCount_);
  return static_cast<Byte>(bitCount_ == 0 ? 7 : 7 - bitCount_);
}

// The walk up from the leaf and the splay at it go together: the splay
// passes every node of the path, and each step reads which side its two
// nodes hang on before it moves them.
void TQRCompress::CompressByte(Byte value, Bits& bits, Byte*& out) {
  std::array<std::uint64_t, kLongestPath / kPieceBits + 2> pieces;
  std::array<int, kLongestPath / kPieceBits + 2> pieceLengths;
  int pieceCount = 0;
  std::uint64_t path = 0;  // the latest step in the lowest bit: root end first
  int length = 0;
  Word* const child = child_.data();
  Word* const up = up_.data();
  int a = Slot(value + kInnerNodes);
  for (;;) {
    if (length > kPieceBits - 2) {
      pieces[static_cast<std::size_t>(pieceCount)] = path;
      pieceLengths[static_cast<std::size_t>(pieceCount++)] = length;
      path = 0;
      length = 0;
    }
    const int c = up[a];
    const unsigned toA = child[c + 1] == a;
    if (c == kRoot) {
      path = (path << 1) | toA;
      ++length;
      break;
    }
    const int d = up[c];
    const unsigned toC = child[d + 1] == c;
    path = (path << 2) | (toA << 1) | toC;
    length += 2;
    const int away = d + 1 - static_cast<int>(toC);  // the side of d that c is not on
    const int x = child[away];
    child[away] = static_cast<Word>(a);
    child[c + static_cast<int>(toA)] = static_cast<Word>(x);
    up[a] = static_cast<Word>(d);
    up[x] = static_cast<Word>(c);
    a = d;
    if (a == kRoot) break;
  }
  auto emit = [&bits, &out](std::uint64_t piece, int count) {
    bits.value |= piece << bits.count;
    bits.count += count;
    StoreLittleEndian(bits.value, out);
    const int whole = bits.count / 8;
    out += whole;
    bits.value >>= 8 * whole;
    bits.count %= 8;
  };
  emit(path, length);
  while (pieceCount > 0) {
    --pieceCount;
    emit(pieces[static_cast<std::size_t>(pieceCount)], pieceLengths[static_cast<std::size_t>(pieceCount)]);
  }
}

void TQRCompress::Compress(const Byte* data, std::size_t count) {
  // Room for a chunk, the longest code after it and the 8-byte stores.
  std::array<Byte, kOutputChunk + kLongestCodeBytes + 8> output;
  Byte* out = output.data();
  Bits bits{bits_, bitCount_};
  for (std::size_t i = 0; i < count; ++i) {
    CompressByte(data[i], bits, out);
    if (static_cast<std::size_t>(out - output.data()) >= kOutputChunk) {
      stream_.WriteBuffer(output.data(), out - output.data());
      out = output.data();
    }
  }
  bits_ = bits.value;
  bitCount_ = bits.count;
  if (out != output.data()) stream_.WriteBuffer(output.data(), out - output.data());
}

void TQRCompress::Refill(Bits& bits, std::size_t bytesStillWanted) {
  if (next_ == end_) {
    // A byte costs at least one bit: that many coded bytes are always wanted.
    const std::size_t want = std::clamp<std::size_t>(bytesStillWanted / 8 + 8, 8, readAhead_.size());
    const Int64 got = stream_.Read(readAhead_.data(), static_cast<Int64>(want));
    if (got <= 0) throw EReadError("Stream read error");
    next_ = 0;
    end_ = static_cast<std::size_t>(got);
  }
  while (bits.count <= 56 && next_ < end_) {
    bits.value |= static_cast<std::uint64_t>(readAhead_[next_++]) << bits.count;
    bits.count += 8;
  }
}

void TQRCompress::PutBackReadAhead() {
  const auto unread = static_cast<Int64>(end_ - next_) + bitCount_ / 8;
  if (unread > 0) stream_.Seek(-unread, soCurrent);
  bitCount_ %= 8;
  bits_ &= (std::uint64_t{1} << bitCount_) - 1;
  next_ = end_ = 0;
}

// The walk down notes the nodes and the turns, so the splay needs no
// parent links: they are the path itself.
void TQRCompress::Expand(Byte* data, std::size_t count) {
  std::array<int, kLongestPath + 2> path;
  std::array<int, kLongestPath + 1> turns;
  path[0] = kRoot;
  Word* const child = child_.data();
  Bits bits{bits_, bitCount_};
  for (std::size_t n = 0; n < count; ++n) {
    int depth = 0;
    int node = kRoot;
    do {
      if (bits.count == 0) Refill(bits, count - n);
      const auto bit = static_cast<int>(bits.value & 1);
      bits.value >>= 1;
      --bits.count;
      turns[static_cast<std::size_t>(depth)] = bit;
      node = (child + bit)[node];
      path[static_cast<std::size_t>(++depth)] = node;
    } while (node < kInnerSlots);
    const int decoded = node / 2 - kInnerNodes;
    if (decoded > 255) throw EQRCodeError("Coded page data is damaged");
    data[n] = static_cast<Byte>(decoded);
    for (int k = depth; k >= 2; k -= 2) {
      const int a = path[static_cast<std::size_t>(k)];
      const int c = path[static_cast<std::size_t>(k - 1)];
      const int d = path[static_cast<std::size_t>(k - 2)];
      const int away = d + 1 - turns[static_cast<std::size_t>(k - 2)];  // the side of d that c is not on
      const int x = child[away];
      child[away] = static_cast<Word>(a);
      child[c + turns[static_cast<std::size_t>(k - 1)]] = static_cast<Word>(x);
    }
  }
  bits_ = bits.value;
  bitCount_ = bits.count;
  PutBackReadAhead();
}

Byte TQRCompress::Expand() {
  Byte value;
  Expand(value);
  return value;
}

void TQRCompress::Finish() {
  if (!compressing_ || bitCount_ == 0) return;
  const auto out = static_cast<Byte>(bits_);
  stream_.WriteBuffer(&out, 1);
  bits_ = 0;
  bitCount_ = 0;
}
