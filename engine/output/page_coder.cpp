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
// The decoder tops its bits up (whole bytes, up to 63 bits) only once
// fewer than this many are left: as seldom as lets a short path, of up to
// kShortPath steps, find its bits at hand.
constexpr int kBitsKept = 16;
constexpr int kShortPath = 16;

void StoreLittleEndian(std::uint64_t value, Byte* out) {
  for (int i = 0; i < 8; ++i) out[i] = static_cast<Byte>(value >> (8 * i));
}

std::uint64_t LoadLittleEndian(const Byte* in) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  return value;
}

// One splay step of the decoder at d, c, a down the path, with the turns
// taken at d and c: c's sibling goes under c, in a's place, and a up in
// the sibling's.
void SplayStep(Word* child, std::size_t d, std::size_t c, std::size_t a, std::size_t turnAtD, std::size_t turnAtC) {
  const std::size_t away = d + 1 - turnAtD;  // the side of d that c is not on
  const Word x = child[away];
  child[away] = static_cast<Word>(a);
  child[c + turnAtC] = x;
}

// Sets a node's links in both places of its pair: the node `slot` is held
// at `place`, its parent at `parentPlace`.
void SetLinks(LongWord* links, std::size_t slot, std::size_t place, std::size_t parentPlace) {
  const std::uint64_t link = place | (parentPlace << 16);
  links[slot] = static_cast<LongWord>(link);
  links[slot + 1] = static_cast<LongWord>(link);
}

}  // namespace

TQRCompress::TQRCompress(TStream& stream, bool compress) : stream_(stream), compressing_(compress) {
  // Node i hangs at place i - 1, its parent (i - 1) / 2 at the place before that.
  for (int i = 1; i < kNodes; ++i) {
    const int parent = (i - 1) / 2;
    SetLinks(links_.data(), static_cast<std::size_t>(Slot(i)), static_cast<std::size_t>(i - 1),
             static_cast<std::size_t>(parent == kRoot ? 0 : parent - 1));
  }
  for (int i = 0; i < kInnerNodes; ++i) {
    child_[static_cast<std::size_t>(Slot(i))] = static_cast<Word>(Slot(2 * i + 1));
    child_[static_cast<std::size_t>(Slot(i) + 1)] = static_cast<Word>(Slot(2 * i + 2));
  }
  std::fill(child_.begin() + kInnerSlots, child_.end(), static_cast<Word>(kScratch));
}

Byte TQRCompress::LeafByte(int slot) {
  const int value = slot / 2 - kInnerNodes;
  if (value > 255) throw EQRCodeError("Coded page data is damaged");
  return static_cast<Byte>(value);
}

TQRCompress::RootLeaf TQRCompress::LeafAtRoot() const {
  for (int side = 0; side < 2; ++side) {
    const int node = child_[static_cast<std::size_t>(side)];
    if (node >= kInnerSlots) return RootLeaf{node / 2 - kInnerNodes, side};
  }
  return RootLeaf{};
}

// Only a path of even depth changes the root's children: the step at the
// root puts the node two below it on the side the path did not take.
TQRCompress::RootLeaf TQRCompress::RootLeaf::After(int depth, int byte, int firstTurn) const {
  if (depth % 2 == 1) return *this;
  return depth == 2 ? RootLeaf{byte, 1 - firstTurn} : RootLeaf{};
}

Byte TQRCompress::BitPos() const {
  if (compressing_) return static_cast<Byte>(bitCount_);
  return static_cast<Byte>(bitCount_ == 0 ? 7 : 7 - bitCount_);
}

// The walk up from the leaf and the splay at it go together: the splay
// passes every node of the path, and each step reads which side its two
// nodes hang on before it moves them. Bits fill a 64-bit word that goes
// out whole after every byte, its complete bytes counted.
void TQRCompress::Compress(const Byte* data, std::size_t count) {
  // Room for a chunk, the longest code after it and the 8-byte stores.
  std::array<Byte, kOutputChunk + kLongestCodeBytes + 8> output;
  std::array<std::uint64_t, kLongestPath / kPieceBits + 2> pieces;
  std::array<unsigned, kLongestPath / kPieceBits + 2> pieceLengths;
  Byte* out = output.data();
  std::uint64_t bits = bits_;
  auto bitCount = static_cast<unsigned>(bitCount_);
  Word* const child = child_.data();
  LongWord* const links = links_.data();
  auto emit = [&bits, &bitCount, &out](std::uint64_t piece, unsigned length) {
    bits |= piece << bitCount;
    bitCount += length;
    StoreLittleEndian(bits, out);
    out += bitCount / 8;
    bits >>= bitCount & ~7u;
    bitCount %= 8;
  };
  RootLeaf top = LeafAtRoot();
  for (std::size_t i = 0; i < count; ++i) {
    // Before every byte, the byte at the root too: a long run of it fills
    // the chunk one bit at a time.
    if (static_cast<std::size_t>(out - output.data()) >= kOutputChunk) {
      stream_.WriteBuffer(output.data(), out - output.data());
      out = output.data();
    }
    if (data[i] == top.value) {
      emit(static_cast<std::uint64_t>(top.side), 1);
      continue;
    }
    // Slots are unsigned so that no step widens them.
    std::size_t a = 2 * std::size_t{data[i]} + kInnerSlots;
    std::uint64_t link = links[a];
    std::uint64_t path = 0;  // the latest step in the lowest bit: root end first
    unsigned length = 0;
    std::size_t pieceCount = 0;
    unsigned inPieces = 0;
    // One step up the path: false while the root is not reached. The first
    // step starts at the leaf, which has no children to move. Inlined by
    // force: the release build's link-time inliner left it a call per step.
    auto step = [&](bool atLeaf = false) __attribute__((always_inline)) {
      const std::size_t sa = link & 0xffff;
      if (sa <= 1) {
        path = (path << 1) | (sa & 1);
        ++length;
        return true;
      }
      const std::size_t sc = link >> 16;
      path = (path << 2) | ((sa & 1) << 1) | (sc & 1);
      length += 2;
      const std::size_t away = sc ^ 1;  // the side of d that c is not on
      const std::size_t d = sc & ~std::size_t{1};
      // Read before the stores below, none of which is d's, so that the
      // walk need not wait for them.
      const std::uint64_t linkOfD = links[sc];
      const std::size_t x = child[away];
      child[away] = static_cast<Word>(a);
      child[sa] = static_cast<Word>(x);
      // a and x moved: their links change, and so do their children's
      // parent places (x's children are the scratch slot if x is a leaf).
      SetLinks(links, a, away, linkOfD & 0xffff);
      SetLinks(links, x, sa, sc);
      if (!atLeaf) {
        SetLinks(links, child[a], a, away);
        SetLinks(links, child[a + 1], a + 1, away);
      }
      SetLinks(links, child[x], x, sa);
      SetLinks(links, child[x + 1], x + 1, sa);
      a = d;
      link = linkOfD;
      return sc <= 1;
    };
    // Written out for the usual depths, each step's test predicted apart.
    if (!step(true) && !step() && !step() && !step() && !step()) {
      while (!step()) {
        if (length > kPieceBits - 2) {
          pieces[pieceCount] = path;
          pieceLengths[pieceCount++] = length;
          inPieces += length;
          path = 0;
          length = 0;
        }
      }
    }
    top = top.After(static_cast<int>(inPieces + length), data[i], static_cast<int>(path & 1));
    emit(path, length);
    while (pieceCount > 0) {
      --pieceCount;
      emit(pieces[pieceCount], pieceLengths[pieceCount]);
    }
  }
  bits_ = bits;
  bitCount_ = static_cast<int>(bitCount);
  if (out != output.data()) stream_.WriteBuffer(output.data(), out - output.data());
}

bool TQRCompress::Refill(Bits& bits, std::size_t bytesStillWanted) {
  if (next_ == end_) {
    // A byte costs at least one bit: that many coded bytes are always wanted.
    const std::size_t want = std::clamp<std::size_t>(bytesStillWanted / 8 + 8, 8, readAhead_.size());
    const Int64 got = stream_.Read(readAhead_.data(), static_cast<Int64>(want));
    if (got <= 0) return false;
    next_ = 0;
    end_ = static_cast<std::size_t>(got);
  }
  if (end_ - next_ >= 8) {
    // Whole bytes up to 63 bits, in one load.
    const int take = (63 - bits.count) / 8;
    const std::uint64_t word = LoadLittleEndian(readAhead_.data() + next_) & ((std::uint64_t{1} << (8 * take)) - 1);
    bits.value |= word << bits.count;
    bits.count += 8 * take;
    next_ += static_cast<std::size_t>(take);
  }
  while (bits.count < kBitsKept && next_ < end_) {
    bits.value |= static_cast<std::uint64_t>(readAhead_[next_++]) << bits.count;
    bits.count += 8;
  }
  return true;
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
void TQRCompress::ExpandDeep(Byte& value, Bits& bits, std::size_t bytesStillWanted) {
  std::array<int, kLongestPath + 2> path;
  std::array<int, kLongestPath + 1> turns;
  path[0] = kRoot;
  Word* const child = child_.data();
  int depth = 0;
  int node = kRoot;
  do {
    if (bits.count == 0 && !Refill(bits, bytesStillWanted)) throw EReadError("Stream read error");
    const auto bit = static_cast<int>(bits.value & 1);
    bits.value >>= 1;
    --bits.count;
    turns[static_cast<std::size_t>(depth)] = bit;
    node = (child + bit)[node];
    path[static_cast<std::size_t>(++depth)] = node;
  } while (node < kInnerSlots);
  value = LeafByte(node);
  for (int k = depth; k >= 2; k -= 2) {
    const auto at = static_cast<std::size_t>(k);
    SplayStep(child, static_cast<std::size_t>(path[at - 2]), static_cast<std::size_t>(path[at - 1]),
              static_cast<std::size_t>(path[at]), static_cast<std::size_t>(turns[at - 2]),
              static_cast<std::size_t>(turns[at - 1]));
  }
}

namespace {

std::size_t TurnAt(std::uint64_t turns, int depth) { return (turns >> depth) & 1; }

// Walks from p[D - 1] one step down by the turn at depth D - 1. At a leaf it
// splays the path p[0..D] and returns D; past kLongest steps it returns 0,
// the tree untouched. Each depth has its own leaf test, predicted apart,
// and its own splay, straight code. Slots are unsigned so that no step
// widens them.
template <int D, int kLongest>
[[gnu::always_inline]] inline int WalkShortPath(Word* child, std::size_t* p, std::uint64_t turns,
                                                std::size_t innerSlots) {
  p[D] = (child + TurnAt(turns, D - 1))[p[D - 1]];
  if (p[D] >= innerSlots) {
    for (int k = D; k >= 2; k -= 2)
      SplayStep(child, p[k - 2], p[k - 1], p[k], TurnAt(turns, k - 2), TurnAt(turns, k - 1));
    return D;
  }
  if constexpr (D < kLongest)
    return WalkShortPath<D + 1, kLongest>(child, p, turns, innerSlots);
  else
    return 0;
}

}  // namespace

// Most paths are short and their bits at hand: WalkShortPath takes those.
void TQRCompress::Expand(Byte* data, std::size_t count) {
  Bits bits{bits_, bitCount_};
  Word* const child = child_.data();
  RootLeaf top = LeafAtRoot();
  for (std::size_t n = 0; n < count; ++n) {
    if (bits.count < kBitsKept) Refill(bits, count - n);
    if (bits.count > 0 && static_cast<int>(bits.value & 1) == top.side) {
      data[n] = static_cast<Byte>(top.value);
      bits.value >>= 1;
      bits.count -= 1;
      continue;
    }
    // The first step does not reach a leaf: the root's leaf, if any, is
    // the other way.
    std::size_t p[kShortPath + 1];
    p[0] = kRoot;
    p[1] = child[bits.value & 1];
    const int depth = bits.count >= kShortPath ? WalkShortPath<2, kShortPath>(child, p, bits.value, kInnerSlots) : 0;
    if (depth == 0) {
      ExpandDeep(data[n], bits, count - n);
      top = LeafAtRoot();
      continue;
    }
    data[n] = LeafByte(static_cast<int>(p[depth]));
    top = top.After(depth, data[n], static_cast<int>(bits.value & 1));
    bits.value >>= depth;
    bits.count -= depth;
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
