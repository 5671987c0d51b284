#include "engine/output/page_coder.h"

TQRCompress::TQRCompress(TStream& stream, bool compress)
    : stream_(stream), compressing_(compress), bitPos_(compress ? 0 : 7) {
  for (int i = 1; i < kNodes; ++i) up_[i] = static_cast<Byte>((i - 1) / 2);
  for (int i = 0; i < kInnerNodes; ++i) {
    left_[i] = static_cast<Word>(2 * i + 1);
    right_[i] = static_cast<Word>(2 * i + 2);
  }
}

void TQRCompress::EmitBit(bool one) {
  if (one) outputByte_ |= static_cast<Word>(1u << bitPos_);
  if (bitPos_ == 7) {
    const Byte out = static_cast<Byte>(outputByte_);
    stream_.WriteBuffer(&out, 1);
    bitPos_ = 0;
    outputByte_ = 0;
  } else {
    ++bitPos_;
  }
}

void TQRCompress::Compress(Byte value) {
  // The path is gathered leaf to root and sent root to leaf; a path is at
  // most one step per inner node long.
  std::array<bool, kInnerNodes> path;
  int length = 0;
  int node = value + kInnerNodes;
  while (node != kRoot) {
    const int parent = up_[node];
    path[length++] = right_[parent] == node;
    node = parent;
  }
  while (length > 0) EmitBit(path[--length]);
  Splay(value);
}

void TQRCompress::Expand(Byte& value) {
  int node = kRoot;
  do {
    if (bitPos_ == 7) {
      Byte in;
      stream_.ReadBuffer(&in, 1);
      inputByte_ = in;
      bitPos_ = 0;
    } else {
      ++bitPos_;
    }
    node = (inputByte_ & (1u << bitPos_)) ? right_[node] : left_[node];
  } while (node < kInnerNodes);
  const int decoded = node - kInnerNodes;
  if (decoded > 255) throw EQRCodeError("Coded page data is damaged");
  value = static_cast<Byte>(decoded);
  Splay(decoded);
}

Byte TQRCompress::Expand() {
  Byte value;
  Expand(value);
  return value;
}

void TQRCompress::Finish() {
  if (!compressing_ || bitPos_ == 0) return;
  const Byte out = static_cast<Byte>(outputByte_);
  stream_.WriteBuffer(&out, 1);
  bitPos_ = 0;
  outputByte_ = 0;
}

void TQRCompress::Splay(int value) {
  int a = value + kInnerNodes;
  do {
    const int c = up_[a];
    if (c != kRoot) {
      const int d = up_[c];
      int x = left_[d];
      if (x == c) {
        x = right_[d];
        right_[d] = static_cast<Word>(a);
      } else {
        left_[d] = static_cast<Word>(a);
      }
      if (a == left_[c])
        left_[c] = static_cast<Word>(x);
      else
        right_[c] = static_cast<Word>(x);
      up_[a] = static_cast<Byte>(d);
      up_[x] = static_cast<Byte>(c);
      a = d;
    } else {
      a = c;
    }
  } while (a != kRoot);
}
