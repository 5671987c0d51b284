/*
 * Checks an enhanced metafile and plays it into a rectangle of a device context. ReadEmfHeader
 * validates the header first, and the sizes it returns bound the walk over the records that
 * follow. Play derives from the header a mapping from reference-device units to the target, sets
 * up a MetaPlayer with it, and hands each record to the handler found for its type.
 * CheckEmfRecords takes the same walk without drawing.
 */
#include "platform/graphics/emf_player.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics/emf_handlers.h"
#include "platform/graphics/meta_player.h"
#include "platform/graphics/record_table.h"
#include "platform/graphics/stream_bytes.h"

using namespace folian::graphics;

namespace {

// Calls `visit` with each record after the header up to the end record (not
// included). Raises EInvalidGraphic where a record's size leaves the data or
// the records do not end where the header says.
template <typename Visit>
void WalkRecords(std::span<const Byte> data, const TEmfHeader& header, Visit visit) {
  // The header's own size is used because headers come in several lengths.
  std::size_t at = header.headerSize;
  while (at + 8 <= header.bytes) {
    const LongWord type = Load32(data.data() + at), size = Load32(data.data() + at + 4);
    // A size of 0 would keep the loop in place for ever, and one that is not a multiple of 4 would
    // leave the next record unaligned.
    if (size < 8 || size % 4 || size > header.bytes - at) CorruptMetafile();
    if (type == U_EMR_EOF) return;
    visit(EmfRecord(data.data() + at, size));
    at += size;
  }
  // Reached only without an end record; the last record must then finish exactly at the stated
  // length.
  if (at != header.bytes) CorruptMetafile();
}

// The record layouts are read in place, so they need the data aligned.
const Byte* Aligned(std::span<const Byte> data, std::vector<LongWord>& copy) {
  if (reinterpret_cast<std::uintptr_t>(data.data()) % alignof(LongWord) == 0) return data.data();
  // Rounds up to whole words: 10 bytes take 3. The returned pointer refers to this vector, so the
  // caller must keep it alive and unchanged while reading.
  copy.resize((data.size() + 3) / 4);
  std::memcpy(copy.data(), data.data(), data.size());
  return reinterpret_cast<const Byte*>(copy.data());
}

// The extent of a stored rectangle; one that does not fit 32 bits makes the
// header corrupt.
void CheckExtent(const U_RECTL& r) {
  // Play later subtracts these edges in 32-bit arithmetic, which relies on this check.
  Fitting(Int64{r.right} - r.left);
  Fitting(Int64{r.bottom} - r.top);
}

}  // namespace

double TEmfHeader::PixelsPerMmX() const {
  // Micrometres come first as the finer measure: 1920 pixels over 508000 give about 3.78 per
  // millimetre. Without usable sizes, 96 dpi is assumed.
  if (micrometers.cx > 0 && device.cx > 0) return device.cx * 1000.0 / micrometers.cx;
  if (millimeters.cx > 0 && device.cx > 0) return static_cast<double>(device.cx) / millimeters.cx;
  return 96 / 25.4;
}

double TEmfHeader::PixelsPerMmY() const {
  if (micrometers.cy > 0 && device.cy > 0) return device.cy * 1000.0 / micrometers.cy;
  if (millimeters.cy > 0 && device.cy > 0) return static_cast<double>(device.cy) / millimeters.cy;
  return 96 / 25.4;
}

TEmfHeader ReadEmfHeader(std::span<const Byte> data) {
  if (data.size() < U_SIZE_EMRHEADER_MIN) CorruptMetafile();
  U_EMRHEADER h;
  std::memset(&h, 0, sizeof h);
  // A short header is allowed, so the copy may stop early or run into the record behind it.
  std::memcpy(&h, data.data(), std::min(sizeof h, data.size()));
  if (h.emr.iType != U_EMR_HEADER || h.dSignature != U_ENHMETA_SIGNATURE) CorruptMetafile();
  if (h.emr.nSize < U_SIZE_EMRHEADER_MIN || h.emr.nSize % 4 || h.emr.nSize > data.size()) CorruptMetafile();
  if (h.nBytes < h.emr.nSize || h.nBytes > data.size() || h.nBytes > kMaxGraphicBytes) CorruptMetafile();
  // Clears micrometre bytes that may belong to the next record, so the millimetre size is used
  // instead.
  if (h.emr.nSize < sizeof h) std::memset(&h.szlMicrometers, 0, sizeof h.szlMicrometers);
  CheckExtent(h.rclBounds);
  CheckExtent(h.rclFrame);
  TEmfHeader header;
  header.bounds = {h.rclBounds.left, h.rclBounds.top, h.rclBounds.right, h.rclBounds.bottom};
  header.frame = {h.rclFrame.left, h.rclFrame.top, h.rclFrame.right, h.rclFrame.bottom};
  header.device = {h.szlDevice.cx, h.szlDevice.cy};
  header.millimeters = {h.szlMillimeters.cx, h.szlMillimeters.cy};
  header.micrometers = {h.szlMicrometers.cx, h.szlMicrometers.cy};
  header.bytes = h.nBytes;
  header.records = h.nRecords;
  header.handles = h.nHandles;
  header.headerSize = h.emr.nSize;
  return header;
}

void CheckEmfRecords(std::span<const Byte> data) {
  WalkRecords(data, ReadEmfHeader(data), [](const EmfRecord&) {});
}

void TEmfPlayer::Play(HDC dc, std::span<const Byte> emf, const TRect& dest) {
  if (!dc) return;
  const TEmfHeader header = ReadEmfHeader(emf);
  // Declared out here because the records may point into it until the walk ends.
  std::vector<LongWord> copy;
  const std::span<const Byte> records(Aligned(emf.first(header.bytes), copy), header.bytes);

  const double pxX = header.PixelsPerMmX(), pxY = header.PixelsPerMmY();
  // The frame is in hundredths of a millimetre: a width of 10000 is 100 mm, about 378 pixels at 96
  // dpi.
  double fl = header.frame.Left * pxX / 100, ft = header.frame.Top * pxY / 100;
  double fw = (header.frame.Right - header.frame.Left) * pxX / 100;
  double fh = (header.frame.Bottom - header.frame.Top) * pxY / 100;
  if (!(fw > 0) || !(fh > 0)) {
    fl = header.bounds.Left;
    ft = header.bounds.Top;
    // Bounds include their last pixel, hence the added one: 0 to 99 is 100 wide.
    fw = header.bounds.Right - header.bounds.Left + 1.0;
    fh = header.bounds.Bottom - header.bounds.Top + 1.0;
  }
  if (!(fw > 0) || !(fh > 0)) return;
  const TPoint d1 = dc->LPtoDP(dest.TopLeft()), d2 = dc->LPtoDP(dest.BottomRight());
  MetaPlayer::Setup setup;
  const double sx = (static_cast<double>(d2.X) - d1.X) / fw, sy = (static_cast<double>(d2.Y) - d1.Y) / fh;
  // The offset puts the frame's top left corner on d1: x = fl maps to fl * sx + d1.X - fl * sx.
  setup.base = Affine{sx, 0, 0, sy, d1.X - fl * sx, d1.Y - ft * sy};
  setup.referenceDpiX = pxX * 25.4;
  setup.referenceDpiY = pxY * 25.4;
  if (!setup.base.Valid()) return;

  MetaPlayer player(*dc, setup);
  EmfPlayback playback(player);
  WalkRecords(records, header, [&](const EmfRecord& record) {
    const EmfHandler play = EmfHandlerFor(record.Type());
    PlayCounted(record.Type(), play != nullptr, skipped_, [&] {
      // Runs before the handler, so a record that fails the library's own check raises before it
      // can draw.
      if (!U_emf_record_safe(reinterpret_cast<const char*>(record.Data()))) CorruptMetafile();
      play(playback, record);
    });
  });
}

void PlayEnhMetaFile(HDC dc, std::span<const Byte> emf, const TRect& dest) { TEmfPlayer().Play(dc, emf, dest); }
