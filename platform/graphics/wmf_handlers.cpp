// The table from WMF record type to handler, with the handlers of lines,
// shapes, texts, regions, objects and the device state.
#include "platform/graphics/wmf_handlers.h"

#include <uwmf.h>

#include <string>
#include <vector>

#include "platform/graphics/byte_reader.h"
#include "platform/graphics/record_table.h"
#include "platform/rtl/codepage.h"

namespace folian::graphics {
namespace {

// Takes the three channels one by one, so the fourth byte of the record's colour does not reach
// the player.
COLORREF FromColorRef(const U_COLORREF& c) { return RGB(c.Red, c.Green, c.Blue); }

PlayPoint FromPoint(const U_POINT16& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

// The one value of a record, read by the layout's getter.
template <typename T>
T ValueOf(const WmfRecord& r, int (*get)(const char*, T*)) {
  // The check stands between the getter and the return: a record too short raises there, and the
  // zeroed value is not handed on.
  T value{};
  CheckWmfField(get(r.Contents(), &value));
  return value;
}

// For records without parameters. The member to call is a template argument, so each use is a
// plain function whose address fits the WmfHandler column of the table.
template <void (MetaPlayer::*Call)()>
void PlayCall(WmfPlayback& p, const WmfRecord&) {
  (p.player.*Call)();
}

// A mode or number for the player, by the layout's getter.
template <auto get, auto set>
void PlayValue(WmfPlayback& p, const WmfRecord& r) {
  (p.player.*set)(ValueOf(r, get));
}

// Getter and setter are both fixed at compile time. A new colour record needs only a table entry,
// as long as its getter fills a single U_COLORREF.
template <int (*get)(const char*, U_COLORREF*), void (MetaPlayer::*set)(COLORREF)>
void PlayColor(WmfPlayback& p, const WmfRecord& r) {
  (p.player.*set)(FromColorRef(ValueOf(r, get)));
}

template <int (*get)(const char*, U_POINT16*), void (MetaPlayer::*call)(double, double)>
void PlayTwo(WmfPlayback& p, const WmfRecord& r) {
  // The getter returns x and y by name, so the order they have in the record does not matter here.
  // The window records store y first, as the raw reads in ReadWmfHeader show.
  const U_POINT16 at = ValueOf(r, get);
  (p.player.*call)(at.x, at.y);
}

template <int (*get)(const char*, U_RECT16*), void (MetaPlayer::*call)(double, double, double, double)>
void PlayFour(WmfPlayback& p, const WmfRecord& r) {
  // The corners go on as the record gives them, without being put in order, so right may be less
  // than left.
  const U_RECT16 box = ValueOf(r, get);
  (p.player.*call)(box.left, box.top, box.right, box.bottom);
}

// Decodes `count` pairs of signed 16-bit coordinates from the front of `bytes`. Bytes after the
// last pair are ignored, so callers may pass everything up to the end of the record.
std::vector<PlayPoint> Points16(std::span<const Byte> bytes, std::size_t count) {
  // A point takes 4 bytes. Dividing the size, not multiplying the count, keeps the test free of
  // overflow, and it must run before the reserve so that a false count cannot cause a large
  // allocation. With 36 bytes, 9 points pass and 10 raise.
  if (count > bytes.size() / 4) CorruptMetafile();
  ByteReader r(bytes, "metafile");
  std::vector<PlayPoint> points;
  points.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    points.push_back({static_cast<double>(r.I16(4 * i)), static_cast<double>(r.I16(4 * i + 2))});
  return points;
}

// Reads the bytes as code page 1252 whatever character set the selected font names. Characters of
// that page take one UTF-16 unit each, which keeps the per-byte advances of PlayExtTextOut in step
// with the text.
std::u16string AnsiText(std::span<const Byte> bytes) {
  return Utf8ToUtf16(Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

// Null stands both for an index without an object and for an object of another kind, so callers
// need one test before they use the region.
const PlayObject* RegionObject(const MetaPlayer& player, Word index) {
  const PlayObject* o = player.Object(index);
  return o && o->kind == PlayObject::Region ? o : nullptr;
}

// Arc, chord or pie (MetaPlayer::Arc's kinds), by the layout's getter.
template <int kind, int (*get)(const char*, U_POINT16*, U_POINT16*, U_RECT16*)>
void PlayArc(WmfPlayback& p, const WmfRecord& r) {
  U_POINT16 start, end;
  U_RECT16 box;
  // The getter fills start, end and box in this order, while the player wants the box first. None
  // of them holds a value until the check has passed.
  CheckWmfField(get(r.Contents(), &start, &end, &box));
  p.player.Arc(box.left, box.top, box.right, box.bottom, FromPoint(start), FromPoint(end), kind);
}

// Polygon or polyline, by the layout's getter.
template <int (*get)(const char*, uint16_t*, const char**), void (MetaPlayer::*Draw)(const std::vector<PlayPoint>&)>
void PlayPoints(WmfPlayback& p, const WmfRecord& r) {
  uint16_t count;
  const char* data;
  // The getter yields a count and a pointer into the record. From then bounds the pointer and
  // Points16 tests the count against the bytes left, so both must pass before a point is read.
  CheckWmfField(get(r.Contents(), &count, &data));
  (p.player.*Draw)(Points16(r.From(data), count));
}

// The record holds one 16-bit count per polygon, and the points of all polygons in one run. The
// points are decoded together and then sliced by the counts.
void PlayPolyPolygon(WmfPlayback& p, const WmfRecord& r) {
  uint16_t polys;
  const uint16_t* counts;
  const char* data;
  CheckWmfField(U_WMRPOLYPOLYGON_get(r.Contents(), &polys, &counts, &data));
  // Asks for the whole array of counts at once, 2 bytes each, so the two loops below cannot run
  // off the record while reading them.
  ByteReader countReader(r.From(reinterpret_cast<const char*>(counts), 2u * polys), "metafile");
  // Even 65535 counts of 65535 add up to 4294836225, which still fits in 32 bits, so the sum
  // cannot wrap and slip past the check in Points16.
  std::size_t total = 0;
  for (uint16_t i = 0; i < polys; ++i) total += countReader.U16(2 * i);
  // Testing the total here is what keeps every slice below inside `all`. Counts of 3 and 4 need 7
  // points, or 28 bytes, and give the slices 0 to 3 and 3 to 7.
  const std::vector<PlayPoint> all = Points16(r.From(data), total);
  std::vector<std::vector<PlayPoint>> polygons;
  std::size_t at = 0;
  for (uint16_t i = 0; i < polys; ++i) {
    const std::size_t n = countReader.U16(2 * i);
    polygons.emplace_back(all.begin() + at, all.begin() + at + n);
    at += n;
  }
  p.player.PolyPolygon(polygons);
}

void PlayTextOut(WmfPlayback& p, const WmfRecord& r) {
  U_POINT16 at;
  int16_t length;
  const char* text;
  CheckWmfField(U_WMRTEXTOUT_get(r.Contents(), &at, &length, &text));
  // The length is signed. This must come before the cast to size_t, which would turn -1 into a
  // huge count. An empty text returns quietly and is not counted as refused.
  if (length <= 0) return;
  // From checks that the text fits but returns everything to the end of the record, so first()
  // cuts off what follows the text.
  p.player.Text(at.x, at.y, 0, nullptr, AnsiText(r.From(text, static_cast<std::size_t>(length)).first(length)),
                nullptr);
}

void PlayExtTextOut(WmfPlayback& p, const WmfRecord& r) {
  U_POINT16 at;
  int16_t length;
  uint16_t options;
  const char* text;
  const int16_t* dx;
  U_RECT16 rect;
  CheckWmfField(U_WMREXTTEXTOUT_get(r.Contents(), &at, &length, &options, &text, &dx, &rect));
  if (length <= 0) return;
  const std::u16string chars = AnsiText(r.From(text, static_cast<std::size_t>(length)).first(length));
  std::vector<double> advances;
  // The advances are optional. When the record has fewer than one per character they are dropped
  // and the text is still drawn, whereas a text that does not fit raises. Five characters need 10
  // bytes here.
  if (dx) {
    std::span<const Byte> bytes = r.From(reinterpret_cast<const char*>(dx));
    if (bytes.size() >= 2 * static_cast<std::size_t>(length)) {
      ByteReader reader(bytes, "metafile");
      for (int16_t i = 0; i < length; ++i) advances.push_back(reader.I16(2 * i));
    }
  }
  const TRect box{rect.left, rect.top, rect.right, rect.bottom};
  // The rectangle counts only when one of these two options is set; otherwise the player gets a
  // null pointer. Other option bits are masked off in the call below.
  const bool hasRect = options & (ETO_OPAQUE | ETO_CLIPPED);
  p.player.Text(at.x, at.y, options & (ETO_OPAQUE | ETO_CLIPPED), hasRect ? &box : nullptr, chars,
                advances.empty() ? nullptr : &advances);
}

void PlayFillRegion(WmfPlayback& p, const WmfRecord& r) {
  uint16_t region, brush;
  CheckWmfField(U_WMRFILLREGION_get(r.Contents(), &region, &brush));
  const PlayObject* area = RegionObject(p.player, region);
  const PlayObject* b = p.player.Object(brush);
  // Without a region nothing is painted. A brush index that names no object, or one that is not a
  // brush, falls back to the brush now selected.
  if (area) p.player.FillLogicalRegion(area->region, b && b->kind == PlayObject::Brush ? b->brush : p.player.CurrentBrush());
}

void PlayPaintRegion(WmfPlayback& p, const WmfRecord& r) {
  const PlayObject* area = RegionObject(p.player, ValueOf(r, U_WMRPAINTREGION_get));
  if (area) p.player.FillLogicalRegion(area->region, p.player.CurrentBrush());
}

void PlaySelectClipRegion(WmfPlayback& p, const WmfRecord& r) {
  const PlayObject* region = RegionObject(p.player, ValueOf(r, U_WMRSELECTCLIPREGION_get));
  // Unlike the paint handlers, this one still calls the player when the index names no region, and
  // passes null as the clip.
  p.player.SelectLogicalClipRegion(region ? &region->region : nullptr);
}

void PlayDeleteObject(WmfPlayback& p, const WmfRecord& r) {
  // The index is the word after the 6-byte record head, low byte first. Asking for 2 bytes makes a
  // record that ends at its head raise before params is indexed.
  const std::span<const Byte> params = r.From(r.Contents() + 6, 2);
  p.player.DeleteObject(static_cast<uint16_t>(params[0] | (params[1] << 8)));
}

// Like the other create handlers, it ends in one AddObject. Later records name objects by number,
// so a create handler that returned without adding would shift the numbers after it.
void PlayCreatePen(WmfPlayback& p, const WmfRecord& r) {
  U_PEN pen;
  CheckWmfField(U_WMRCREATEPENINDIRECT_get(r.Contents(), &pen));
  PlayObject o;
  o.kind = PlayObject::Pen;
  // The width is the first of two words and is read as signed, so a stored 0xFFFF becomes -1 and
  // makes the pen cosmetic on the next line.
  o.pen = TLogPen{pen.Style, static_cast<int16_t>(pen.Widthw[0]), FromColorRef(pen.Color)};
  o.cosmetic = o.pen.width <= 0;
  p.player.AddObject(std::move(o));
}

void PlayCreateBrush(WmfPlayback& p, const WmfRecord& r) {
  const char* data;
  CheckWmfField(U_WMRCREATEBRUSHINDIRECT_get(r.Contents(), &data));
  // The brush takes 8 bytes: style at 0, the colour channels at 2 to 4 and the hatch at 6.
  ByteReader b(r.From(data, 8), "metafile");
  PlayObject o;
  o.kind = PlayObject::Brush;
  const Word style = b.U16(0);
  // Null and hatched brushes keep their style; any other value is drawn as a solid brush in the
  // record's colour.
  o.brush.style = style == BS_NULL || style == BS_HATCHED ? style : BS_SOLID;
  o.brush.color = RGB(b.U8(2), b.U8(3), b.U8(4));
  o.brush.hatch = b.U16(6);
  p.player.AddObject(std::move(o));
}

void PlayCreateFont(WmfPlayback& p, const WmfRecord& r) {
  const char* data;
  CheckWmfField(U_WMRCREATEFONTINDIRECT_get(r.Contents(), &data));
  // The fixed part is five 16-bit fields and eight single bytes, 18 in all. The face name follows
  // and may be missing, so only these 18 are demanded.
  const std::span<const Byte> bytes = r.From(data, 18);
  ByteReader f(bytes, "metafile");
  PlayObject o;
  o.kind = PlayObject::Font;
  o.font.height = f.I16(0);
  o.font.width = f.I16(2);
  o.font.escapement = f.I16(4);
  o.font.orientation = f.I16(6);
  o.font.weight = f.I16(8);
  o.font.italic = f.U8(10) != 0;
  o.font.underline = f.U8(11) != 0;
  o.font.strikeOut = f.U8(12) != 0;
  o.font.charSet = f.U8(13);
  o.font.outPrecision = f.U8(14);
  o.font.clipPrecision = f.U8(15);
  o.font.quality = f.U8(16);
  o.font.pitchAndFamily = f.U8(17);
  std::string face;
  // The name ends at a zero byte, at the end of the record or after 32 bytes, whichever comes
  // first, so it needs no terminator.
  for (std::size_t i = 18; i < bytes.size() && i < 18 + 32 && bytes[i]; ++i) face.push_back(static_cast<char>(bytes[i]));
  o.font.faceName = Cp1252ToUtf8(face);
  p.player.AddObject(std::move(o));
}

void PlayCreateRegion(WmfPlayback& p, const WmfRecord& r) {
  const char* data;
  CheckWmfField(U_WMRCREATEREGION_get(r.Contents(), &data));
  // Only the rectangle at offsets 14 to 20 of the region data is used; the region becomes that
  // box, and data after it is not read.
  ByteReader region(r.From(data, 22), "metafile");
  PlayObject o;
  o.kind = PlayObject::Region;
  o.region = TRegion(NormalizedRect({region.I16(14), region.I16(16), region.I16(18), region.I16(20)}));
  p.player.AddObject(std::move(o));
}

// Records of every other kind are not drawn: palettes, escapes, text
// justification, the viewport (the picture's window maps onto the
// destination) and the kinds this player leaves out.
constexpr RecordEntry<WmfHandler> kEntries[] = {
    {U_WMR_SETBKCOLOR, PlayColor<U_WMRSETBKCOLOR_get, &MetaPlayer::SetBkColor>},
    {U_WMR_SETTEXTCOLOR, PlayColor<U_WMRSETTEXTCOLOR_get, &MetaPlayer::SetTextColor>},
    {U_WMR_SETBKMODE, PlayValue<U_WMRSETBKMODE_get, &MetaPlayer::SetBkMode>},
    {U_WMR_SETROP2, PlayValue<U_WMRSETROP2_get, &MetaPlayer::SetROP2>},
    {U_WMR_SETPOLYFILLMODE, PlayValue<U_WMRSETPOLYFILLMODE_get, &MetaPlayer::SetPolyFillMode>},
    {U_WMR_SETSTRETCHBLTMODE, PlayValue<U_WMRSETSTRETCHBLTMODE_get, &MetaPlayer::SetStretchMode>},
    {U_WMR_SETMAPMODE, PlayValue<U_WMRSETMAPMODE_get, &MetaPlayer::SetMapMode>},
    {U_WMR_SETTEXTALIGN, PlayValue<U_WMRSETTEXTALIGN_get, &MetaPlayer::SetTextAlign>},
    {U_WMR_SETWINDOWORG, PlayTwo<U_WMRSETWINDOWORG_get, &MetaPlayer::SetWindowOrg>},
    {U_WMR_SETWINDOWEXT, PlayTwo<U_WMRSETWINDOWEXT_get, &MetaPlayer::SetWindowExt>},
    {U_WMR_OFFSETWINDOWORG, PlayTwo<U_WMROFFSETWINDOWORG_get, &MetaPlayer::OffsetWindowOrg>},
    {U_WMR_SCALEWINDOWEXT,
     [](WmfPlayback& p, const WmfRecord& r) {
       U_POINT16 denom, num;
       CheckWmfField(U_WMRSCALEWINDOWEXT_get(r.Contents(), &denom, &num));
       // The getter gives the denominators first, while the player takes numerator before
       // denominator for each axis. Swapping them would halve an extent that should double.
       p.player.ScaleWindowExt(num.x, denom.x, num.y, denom.y);
     }},
    {U_WMR_SAVEDC, PlayCall<&MetaPlayer::SaveDC>},
    {U_WMR_RESTOREDC, PlayValue<U_WMRRESTOREDC_get, &MetaPlayer::RestoreDC>},

    {U_WMR_EXCLUDECLIPRECT, PlayFour<U_WMREXCLUDECLIPRECT_get, &MetaPlayer::ExcludeClipRect>},
    {U_WMR_INTERSECTCLIPRECT, PlayFour<U_WMRINTERSECTCLIPRECT_get, &MetaPlayer::IntersectClipRect>},
    {U_WMR_OFFSETCLIPRGN, PlayTwo<U_WMROFFSETCLIPRGN_get, &MetaPlayer::OffsetClip>},
    {U_WMR_SELECTCLIPREGION, PlaySelectClipRegion},

    {U_WMR_MOVETO, PlayTwo<U_WMRMOVETO_get, &MetaPlayer::MoveTo>},
    {U_WMR_LINETO, PlayTwo<U_WMRLINETO_get, &MetaPlayer::LineTo>},
    {U_WMR_ARC, PlayArc<0, U_WMRARC_get>},
    {U_WMR_CHORD, PlayArc<1, U_WMRCHORD_get>},
    {U_WMR_PIE, PlayArc<2, U_WMRPIE_get>},
    {U_WMR_ELLIPSE, PlayFour<U_WMRELLIPSE_get, &MetaPlayer::Ellipse>},
    {U_WMR_RECTANGLE, PlayFour<U_WMRRECTANGLE_get, &MetaPlayer::Rectangle>},
    {U_WMR_ROUNDRECT,
     [](WmfPlayback& p, const WmfRecord& r) {
       int16_t w, h;
       U_RECT16 box;
       CheckWmfField(U_WMRROUNDRECT_get(r.Contents(), &w, &h, &box));
       // The getter puts the corner size before the box; the player takes it last.
       p.player.RoundRect(box.left, box.top, box.right, box.bottom, w, h);
     }},
    {U_WMR_POLYGON, PlayPoints<U_WMRPOLYGON_get, &MetaPlayer::Polygon>},
    {U_WMR_POLYLINE, PlayPoints<U_WMRPOLYLINE_get, &MetaPlayer::Polyline>},
    {U_WMR_POLYPOLYGON, PlayPolyPolygon},
    {U_WMR_PATBLT,
     [](WmfPlayback& p, const WmfRecord& r) {
       U_POINT16 at, size;
       uint32_t rop;
       CheckWmfField(U_WMRPATBLT_get(r.Contents(), &at, &size, &rop));
       p.player.PatBlt(at.x, at.y, size.x, size.y, rop);
     }},
    {U_WMR_SETPIXEL,
     [](WmfPlayback& p, const WmfRecord& r) {
       U_COLORREF color;
       U_POINT16 at;
       CheckWmfField(U_WMRSETPIXEL_get(r.Contents(), &color, &at));
       p.player.SetPixel(at.x, at.y, FromColorRef(color));
     }},
    {U_WMR_TEXTOUT, PlayTextOut},
    {U_WMR_EXTTEXTOUT, PlayExtTextOut},
    {U_WMR_FILLREGION, PlayFillRegion},
    {U_WMR_PAINTREGION, PlayPaintRegion},

    {U_WMR_SELECTOBJECT, PlayValue<U_WMRSELECTOBJECT_get, &MetaPlayer::SelectObject>},
    {U_WMR_DELETEOBJECT, PlayDeleteObject},
    {U_WMR_CREATEPENINDIRECT, PlayCreatePen},
    {U_WMR_CREATEBRUSHINDIRECT, PlayCreateBrush},
    {U_WMR_CREATEFONTINDIRECT, PlayCreateFont},
    {U_WMR_CREATEREGION, PlayCreateRegion},
    {U_WMR_DIBCREATEPATTERNBRUSH, PlayDibCreatePatternBrush},
    // Kept only so that later objects get their numbers: palettes are never
    // looked up, and the old pattern brush shows as grey.
    {U_WMR_CREATEPALETTE, [](WmfPlayback& p, const WmfRecord&) { p.player.AddObject({}); }},
    {U_WMR_CREATEPATTERNBRUSH,
     [](WmfPlayback& p, const WmfRecord&) {
       PlayObject o;
       o.kind = PlayObject::Brush;
       o.brush.color = RGB(128, 128, 128);
       p.player.AddObject(std::move(o));
     }},

    {U_WMR_STRETCHDIB, PlayStretchDib},
    {U_WMR_DIBSTRETCHBLT, PlayDibStretchBlt},
    {U_WMR_DIBBITBLT, PlayDibBitBlt},
    {U_WMR_SETDIBTODEV, PlaySetDibToDevice},
};

// Built at compile time, so an entry whose type lies outside the table does not compile. Types
// without an entry stay null, and if two entries shared a type the later one would win.
constexpr auto kHandlers = MakeRecordTable<U_WMR_MASK + 1>(kEntries);

}  // namespace

// Expects the low byte of the function number, as WmfRecord::Type gives it: function 0x020B is
// looked up as 0x0B. A null result makes PlayCounted count the record as not drawn.
WmfHandler WmfHandlerFor(Word type) { return kHandlers.Find(type); }

}  // namespace folian::graphics
