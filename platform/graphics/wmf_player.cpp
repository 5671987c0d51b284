/*
 * Reads a WMF held in memory and plays its records, in order, into a device context. ReadWmfHeader
 * must run first, since it gives the frame, the byte count and the start that WalkRecords needs.
 * WalkRecords passes each record to a callback, which looks for the window, does nothing, or calls
 * the record's handler. The handlers share one MetaPlayer, so state set by one record affects
 * later ones, and skipped_ gathers what was left out.
 */
#include "platform/graphics/wmf_player.h"

#include <uwmf.h>

#include "platform/graphics/byte_reader.h"
#include "platform/graphics/meta_player.h"
#include "platform/graphics/record_table.h"
#include "platform/graphics/stream_bytes.h"
#include "platform/graphics/wmf_handlers.h"

using namespace folian::graphics;

namespace {

constexpr LongWord kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableSize = 22;
constexpr std::size_t kHeaderSize = 18;
constexpr std::size_t kRecordHead = 6;  // size in words, function

// Calls `visit` with each record from `start` up to the end record (not
// included) or the end of `data`. Raises EInvalidGraphic where a record is
// shorter than its head or its size leaves the data.
template <typename Visit>
void WalkRecords(std::span<const Byte> data, std::size_t start, Visit visit) {
  ByteReader r(data, "metafile");
  std::size_t pos = start;
  while (pos + kRecordHead <= data.size()) {
    const LongWord words = r.U32(pos);
    // Sizes count 16-bit words. The minimum of 3 keeps the walk moving forward, and halving the
    // rest avoids overflow: with 20 bytes left, at most 10 words pass.
    if (words < kRecordHead / 2 || words > (data.size() - pos) / 2) CorruptMetafile();
    if (r.U16(pos + 4) == 0) return;
    const std::size_t size = static_cast<std::size_t>(words) * 2;
    visit(WmfRecord(data.data() + pos, size));
    pos += size;
  }
}

}  // namespace

TWmfHeader ReadWmfHeader(std::span<const Byte> data) {
  ByteReader r(data, "metafile");
  TWmfHeader header;
  std::size_t at = 0;
  if (data.size() >= 4 && r.U32(0) == kPlaceableKey) {
    header.placeable = true;
    header.bounds = NormalizedRect({r.I16(6), r.I16(8), r.I16(10), r.I16(12)});
    header.unitsPerInch = r.U16(14) ? r.U16(14) : 1440;
    at = kPlaceableSize;
  }
  const Word type = r.U16(at), words = r.U16(at + 2), version = r.U16(at + 4);
  if ((type != 1 && type != 2) || words != kHeaderSize / 2 || (version != 0x100 && version != 0x300)) CorruptMetafile();
  const LongWord sizeWords = r.U16(at + 6) | (static_cast<LongWord>(r.U16(at + 8)) << 16);
  header.objects = r.U16(at + 10);
  header.recordsStart = at + kHeaderSize;
  // The declared size leaves out the placeable head, so `at` is added: 100 words after a 22-byte
  // head end at byte 222.
  const std::size_t bytes = at + static_cast<std::size_t>(sizeWords) * 2;
  if (bytes < header.recordsStart || bytes > data.size() || bytes > static_cast<std::size_t>(kMaxGraphicBytes)) CorruptMetafile();
  header.bytes = static_cast<LongWord>(bytes);
  if (!header.placeable || header.bounds.IsEmpty()) {
    // The window the records set up.
    TPoint origin;
    TSize extent{0, 0};
    WalkRecords(data.first(bytes), header.recordsStart, [&](const WmfRecord& record) {
      // Two 16-bit fields after the 6-byte head need 10 bytes; shorter records are passed over
      // here.
      if (record.Size() < 10) return;
      const ByteReader fields(record.Bytes(), "metafile");
      if (record.Function() == 0x020B) origin = {fields.I16(8), fields.I16(6)};
      // The first extent with a nonzero width is kept, while for the origin above the last one
      // wins. Both store y before x.
      if (record.Function() == 0x020C && extent.cx == 0) extent = {fields.I16(8), fields.I16(6)};
    });
    if (extent.cx == 0 || extent.cy == 0) extent = {1000, 1000};
    header.bounds = NormalizedRect({origin.X, origin.Y, origin.X + extent.cx, origin.Y + extent.cy});
    header.placeable = header.placeable && !header.bounds.IsEmpty();
  }
  return header;
}

void CheckWmfRecords(std::span<const Byte> data) {
  const TWmfHeader header = ReadWmfHeader(data);
  // The empty callback is enough, because the walk itself raises on a bad record size. The fields
  // inside the records are not checked.
  WalkRecords(data.first(header.bytes), header.recordsStart, [](const WmfRecord&) {});
}

void TWmfPlayer::Play(HDC dc, std::span<const Byte> wmf, const TRect& dest) {
  if (!dc) return;
  const TWmfHeader header = ReadWmfHeader(wmf);
  // The destination is turned into device pixels once, and the fixed viewport then maps the
  // picture's frame onto it.
  const TPoint d1 = dc->LPtoDP(dest.TopLeft()), d2 = dc->LPtoDP(dest.BottomRight());
  MetaPlayer::Setup setup;
  setup.fixedViewport = true;
  setup.viewportOrg = {static_cast<double>(d1.X), static_cast<double>(d1.Y)};
  setup.viewportExt = {static_cast<double>(d2.X) - d1.X, static_cast<double>(d2.Y) - d1.Y};
  setup.windowOrg = {static_cast<double>(header.bounds.Left), static_cast<double>(header.bounds.Top)};
  setup.windowExt = {static_cast<double>(header.bounds.Width()), static_cast<double>(header.bounds.Height())};
  // Returns before the walk, so nothing is counted as skipped for an empty destination.
  if (setup.viewportExt.x == 0 || setup.viewportExt.y == 0) return;

  MetaPlayer player(*dc, setup);
  WmfPlayback playback{player};
  WalkRecords(wmf.first(header.bytes), header.recordsStart, [&](const WmfRecord& record) {
    const WmfHandler play = WmfHandlerFor(record.Type());
    // A record refused by its handler is counted and the next one still plays; a bad record size
    // raises outside this call and ends the playing.
    PlayCounted(record.Type(), play != nullptr, skipped_, [&] { play(playback, record); });
  });
}

// The player is a temporary, so its counts of skipped records are lost; use a TWmfPlayer to keep
// them.
void PlayWinMetaFile(HDC dc, std::span<const Byte> wmf, const TRect& dest) { TWmfPlayer().Play(dc, wmf, dest); }
