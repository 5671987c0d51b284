/*
 * Holds one metafile as its raw bytes, either enhanced (EMF) or Windows (WMF), with a physical
 * size and a flag telling which kind it is. Streams and callers' buffers end up in LoadBytes,
 * which checks the records, derives the size and then stores the bytes unchanged. Saving writes
 * those same bytes back, and drawing hands them to the player that the flag selects. Size is kept
 * in hundredths of a millimetre, so pixel dimensions are computed from the screen resolution on
 * request.
 */
#include "platform/graphics/metafile.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/byte_reader.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/emf_player.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/graphics/stream_bytes.h"
#include "platform/graphics/wmf_player.h"
#include "platform/rtl/float_math.h"

using folian::graphics::ByteReader;

namespace {
constexpr std::size_t kEmfSignatureOffset = 40;
constexpr std::size_t kEmfBytesOffset = 48;
constexpr LongWord kPlaceableKey = 0x9AC6CDD7;
}  // namespace

bool LooksLikeEmf(std::span<const Byte> data) {
  ByteReader r(data, "metafile");
  return r.Has(0, kEmfBytesOffset + 4) && r.U32(0) == kEmfHeaderRecord && r.U32(kEmfSignatureOffset) == kEmfSignature;
}

bool LooksLikeWmf(std::span<const Byte> data) {
  ByteReader r(data, "metafile");
  if (r.Has(0, 4) && r.U32(0) == kPlaceableKey) return true;
  // Without the placeable key, a WMF is recognised by its plain header: type 1 or 2, a header size
  // of 9 words, and version 0x100 or 0x300.
  return r.Has(0, 6) && (r.U16(0) == 1 || r.U16(0) == 2) && r.U16(2) == 9 && (r.U16(4) == 0x100 || r.U16(4) == 0x300);
}

void TMetafile::Assign(TPersistent* source) {
  if (!source) {
    Clear();
    return;
  }
  if (auto* other = dynamic_cast<TMetafile*>(source)) {
    if (other == this) return;
    data_ = other->data_;
    windows_ = other->windows_;
    mmWidth_ = other->mmWidth_;
    mmHeight_ = other->mmHeight_;
    Changed();
    return;
  }
  TGraphic::Assign(source);
}

// An inch is 2540 units. At 96 pixels per inch, setting a width of 100 stores 2646, which reads
// back as 100.
Integer TMetafile::Width() const { return MulDiv(mmWidth_, ScreenPixelsPerInch(), 2540); }
Integer TMetafile::Height() const { return MulDiv(mmHeight_, ScreenPixelsPerInch(), 2540); }
void TMetafile::SetWidth(Integer value) { SetMMWidth(MulDiv(value, 2540, ScreenPixelsPerInch())); }
void TMetafile::SetHeight(Integer value) { SetMMHeight(MulDiv(value, 2540, ScreenPixelsPerInch())); }

void TMetafile::SetMMWidth(Integer value) {
  if (value == mmWidth_) return;
  mmWidth_ = std::max(0, value);
  Changed();
}

void TMetafile::SetMMHeight(Integer value) {
  if (value == mmHeight_) return;
  mmHeight_ = std::max(0, value);
  Changed();
}

std::vector<Byte> TMetafile::ReleaseData() {
  std::vector<Byte> bytes = std::move(data_);
  Clear();
  return bytes;
}

void TMetafile::Clear() {
  data_.clear();
  windows_ = false;
  mmWidth_ = mmHeight_ = 0;
  Changed();
}

// Checking and header parsing come before any member is assigned, so an exception from them leaves
// the previous picture in place.
void TMetafile::LoadBytes(std::vector<Byte> bytes, bool windows) {
  if (windows) {
    CheckWmfRecords(bytes);
    TWmfHeader header = ReadWmfHeader(bytes);
    // Without a placeable header there is no stated scale, so 1440 units per inch is assumed:
    // bounds 720 wide give 1270, half an inch.
    const double perInch = header.placeable ? header.unitsPerInch : 1440.0;
    mmWidth_ = static_cast<Integer>(std::lround(header.bounds.Width() * 2540.0 / perInch));
    mmHeight_ = static_cast<Integer>(std::lround(header.bounds.Height() * 2540.0 / perInch));
  } else {
    CheckEmfRecords(bytes);
    TEmfHeader header = ReadEmfHeader(bytes);
    // The EMF frame is already in hundredths of a millimetre, so it needs no scaling; an inverted
    // frame counts as zero.
    mmWidth_ = std::max(0, header.frame.Right - header.frame.Left);
    mmHeight_ = std::max(0, header.frame.Bottom - header.frame.Top);
  }
  data_ = std::move(bytes);
  windows_ = windows;
  Changed();
}

void TMetafile::SetEnhancedData(std::vector<Byte> emf) { LoadBytes(std::move(emf), false); }

void TMetafile::LoadFromStream(TStream& stream) {
  const Int64 start = stream.Position();
  const Int64 available = stream.Size() - start;
  Byte head[kEmfBytesOffset + 4] = {};
  const Int64 got = stream.Read(head, sizeof head);
  // The peek is undone so that both branches read from the first byte. A short stream yields a
  // shorter prefix, which the format tests reject by length.
  stream.SetPosition(start);
  std::span<const Byte> prefix(head, static_cast<std::size_t>(std::max<Int64>(got, 0)));
  if (LooksLikeEmf(prefix)) {
    LongWord bytes = ByteReader(prefix, "metafile").U32(kEmfBytesOffset);
    if (bytes > available) throw EInvalidGraphic("Metafile is truncated");
    LoadBytes(folian::graphics::ReadExactly(stream, bytes), false);
    return;
  }
  if (LooksLikeWmf(prefix)) {
    std::vector<Byte> rest = folian::graphics::ReadRemaining(stream);
    TWmfHeader header = ReadWmfHeader(rest);
    rest.resize(header.bytes);
    // ReadRemaining ran to the end of the stream, so the position is moved back to just past the
    // metafile for whatever follows it.
    stream.SetPosition(start + header.bytes);
    LoadBytes(std::move(rest), true);
    return;
  }
  throw EInvalidGraphic("Metafile is not valid");
}

void TMetafile::SaveToStream(TStream& stream) {
  if (!data_.empty()) stream.WriteBuffer(data_.data(), static_cast<Int64>(data_.size()));
}

void TMetafile::ReadData(TStream& stream) {
  const LongWord length = stream.ReadValue<LongWord>();
  // The stored length includes its own four bytes: a 1000-byte picture is written as 1004, an
  // empty one as 4. Stopping here also keeps the unsigned subtraction below from wrapping.
  if (length <= sizeof length) {
    Clear();
    return;
  }
  std::vector<Byte> bytes = folian::graphics::ReadExactly(stream, length - sizeof length);
  TBytesStream part(bytes.data(), static_cast<Int64>(bytes.size()));
  LoadFromStream(part);
}

void TMetafile::WriteData(TStream& stream) {
  stream.WriteValue(static_cast<LongWord>(data_.size() + sizeof(LongWord)));
  SaveToStream(stream);
}

void TMetafile::Draw(TCanvas& canvas, const TRect& rect) {
  if (data_.empty()) return;
  if (windows_)
    PlayWinMetaFile(canvas.Handle(), data_, rect);
  else
    PlayEnhMetaFile(canvas.Handle(), data_, rect);
}
