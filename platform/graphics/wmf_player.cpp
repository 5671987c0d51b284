/*
 * Reads 16-bit Windows metafiles and replays them on a device context. ReadWmfHeader validates the
 * headers and finds the byte range and the logical window; PlayWinMetaFile maps that window onto
 * the destination, then cuts the data into records and hands each to WmfPlayback. That class
 * unpacks a record with libuemf or by offset and calls the matching MetaPlayer method, which holds
 * the drawing state and the object table. Damage to the headers or the record chain throws out of
 * playback, while a bad record is only skipped. CheckWmfRecords walks the same chain without
 * drawing.
 */
#include "platform/graphics/wmf_player.h"

#include <uwmf.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics/byte_reader.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/meta_player.h"
#include "platform/graphics/stream_bytes.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/exceptions.h"

using namespace folian::graphics;

namespace {

constexpr LongWord kPlaceableKey = 0x9AC6CDD7;
// Both header sizes are in bytes; the standard header states its own size in 16-bit words, hence
// the comparison with 18 / 2 = 9.
constexpr std::size_t kPlaceableSize = 22;
constexpr std::size_t kHeaderSize = 18;

[[noreturn]] void Corrupt() { throw EInvalidGraphic("Metafile is not valid"); }

// One record; pointers that the record layouts hand out are checked to
// lie inside it.
class WmfRecord {
 public:
  WmfRecord(const Byte* data, std::size_t size) : data_(data), size_(size) {}
  const char* Contents() const { return reinterpret_cast<const char*>(data_); }
  // Bytes 0 to 3 hold the record's size and bytes 4 and 5 the function, low byte first. This is
  // read unchecked, so a record needs at least 6 bytes.
  Word Function() const { return static_cast<Word>(data_[4] | (data_[5] << 8)); }
  std::size_t Size() const { return size_; }
  // Bytes from `p` (inside the record) to its end, at least `count`.
  std::span<const Byte> From(const char* p, std::size_t count = 0) const {
    const Byte* at = reinterpret_cast<const Byte*>(p);
    // The order matters: the subtraction is meaningful only once the pointer is known to lie in
    // the record. A pointer exactly at the end passes when count is 0 and gives an empty span.
    if (!p || at < data_ || at > data_ + size_ || static_cast<std::size_t>(data_ + size_ - at) < count) Corrupt();
    return {at, static_cast<std::size_t>(data_ + size_ - at)};
  }

 private:
  const Byte* data_;
  std::size_t size_;
};

// The libuemf getters return 0 when a record is too short or malformed; this turns that into the
// exception that playback catches per record.
void Check(int ok) {
  if (!ok) Corrupt();
}

COLORREF FromColorRef(const U_COLORREF& c) { return RGB(c.Red, c.Green, c.Blue); }

std::vector<PlayPoint> Points16(std::span<const Byte> bytes, std::size_t count) {
  // A point takes 4 bytes, x before y. Dividing the available size avoids overflow in the product,
  // and testing before reserve keeps a false count from allocating: 10 bytes hold 2 points, so a
  // count of 3 throws.
  if (count > bytes.size() / 4) Corrupt();
  ByteReader r(bytes, "metafile");
  std::vector<PlayPoint> points;
  points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) points.push_back({static_cast<double>(r.I16(4 * i)), static_cast<double>(r.I16(4 * i + 2))});
  return points;
}

// Decodes as code page 1252, one character per byte, which lets callers pair characters with
// per-byte advances.
std::u16string AnsiText(std::span<const Byte> bytes) {
  return Utf8ToUtf16(Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

TRect RectOf(const U_RECT16& r) { return {r.left, r.top, r.right, r.bottom}; }

// Translates records into player calls and keeps no state of its own, so what one record sets for
// later ones lives in the player.
class WmfPlayback {
 public:
  explicit WmfPlayback(MetaPlayer& player) : p_(player) {}
  bool Play(const WmfRecord& r);

 private:
  void DibImage(const WmfRecord& r, const char* dib, double x, double y, double w, double h, TRect src,
                bool fromBottom, LongWord rop, Word usage);
  // An index that is free or names another kind of object gives null, so callers need not test the
  // kind.
  const PlayObject* Region(Word index) const {
    const PlayObject* o = p_.Object(index);
    return o && o->kind == PlayObject::Region ? o : nullptr;
  }

  MetaPlayer& p_;
};

// Draws the part `src` of a packed bitmap, one whose header and colours are directly followed by
// its pixels. With fromBottom, src.Top counts from the bottom row and is turned into a distance
// from the top.
void WmfPlayback::DibImage(const WmfRecord& r, const char* dib, double x, double y, double w, double h, TRect src,
                           bool fromBottom, LongWord rop, Word usage) {
  std::span<const Byte> packed = r.From(dib, 12);
  std::size_t infoSize = PackedDibInfoSize(packed);
  // The info size is where the pixels begin, so it must be known and lie within the data before
  // the span is split there.
  if (infoSize == 0 || infoSize > packed.size()) Corrupt();
  TDecodedDib decoded = DecodeDib(packed.first(infoSize), packed.subspan(infoSize), usage);
  if (fromBottom) {
    Integer height = src.Height();
    // For an image 100 high, a source from 10 to 40 becomes 100 - 10 - 30 = 60 to 90. Height is
    // taken beforehand because Top is overwritten here.
    src.Top = decoded.image.Height() - src.Top - height;
    src.Bottom = src.Top + height;
  }
  // Source extents are signed and may be negative, so the corners are ordered only after the flip
  // has used them.
  p_.Image(x, y, w, h, decoded.image, NormalizedRect(src), rop);
}

// Plays one record and returns false only for the end record. Records of unhandled types return
// true, so playback goes on past them. Getters fill their outputs only on success, so each Check
// must precede the use of the values.
bool WmfPlayback::Play(const WmfRecord& r) {
  const char* c = r.Contents();
  // The mask keeps the part of the function code that tells record types apart; the nested
  // switches and comparisons below must use the same mask to match these labels.
  switch (r.Function() & U_WMR_MASK) {
    case U_WMR_EOF: return false;
    case U_WMR_SETBKCOLOR: {
      U_COLORREF color;
      Check(U_WMRSETBKCOLOR_get(c, &color));
      p_.SetBkColor(FromColorRef(color));
      return true;
    }
    case U_WMR_SETTEXTCOLOR: {
      U_COLORREF color;
      Check(U_WMRSETTEXTCOLOR_get(c, &color));
      p_.SetTextColor(FromColorRef(color));
      return true;
    }
    case U_WMR_SETBKMODE: case U_WMR_SETROP2: case U_WMR_SETPOLYFILLMODE: case U_WMR_SETSTRETCHBLTMODE:
    case U_WMR_SETMAPMODE: {
      uint16_t mode = 0;
      switch (r.Function() & U_WMR_MASK) {
        case U_WMR_SETBKMODE: Check(U_WMRSETBKMODE_get(c, &mode)); p_.SetBkMode(mode); break;
        case U_WMR_SETROP2: Check(U_WMRSETROP2_get(c, &mode)); p_.SetROP2(mode); break;
        case U_WMR_SETPOLYFILLMODE: Check(U_WMRSETPOLYFILLMODE_get(c, &mode)); p_.SetPolyFillMode(mode); break;
        case U_WMR_SETSTRETCHBLTMODE: Check(U_WMRSETSTRETCHBLTMODE_get(c, &mode)); p_.SetStretchMode(mode); break;
        default: Check(U_WMRSETMAPMODE_get(c, &mode)); p_.SetMapMode(mode); break;
      }
      return true;
    }
    case U_WMR_SETTEXTALIGN: {
      uint16_t mode;
      Check(U_WMRSETTEXTALIGN_get(c, &mode));
      p_.SetTextAlign(mode);
      return true;
    }
    case U_WMR_SETWINDOWORG: case U_WMR_SETWINDOWEXT: case U_WMR_OFFSETWINDOWORG: {
      U_POINT16 pt;
      switch (r.Function() & U_WMR_MASK) {
        case U_WMR_SETWINDOWORG: Check(U_WMRSETWINDOWORG_get(c, &pt)); p_.SetWindowOrg(pt.x, pt.y); break;
        case U_WMR_SETWINDOWEXT: Check(U_WMRSETWINDOWEXT_get(c, &pt)); p_.SetWindowExt(pt.x, pt.y); break;
        default: Check(U_WMROFFSETWINDOWORG_get(c, &pt)); p_.OffsetWindowOrg(pt.x, pt.y); break;
      }
      return true;
    }
    case U_WMR_SCALEWINDOWEXT: {
      U_POINT16 denom, num;
      Check(U_WMRSCALEWINDOWEXT_get(c, &denom, &num));
      // The getter delivers denominators first, whereas the player takes numerator then
      // denominator for each axis.
      p_.ScaleWindowExt(num.x, denom.x, num.y, denom.y);
      return true;
    }
    case U_WMR_MOVETO: case U_WMR_LINETO: {
      U_POINT16 pt;
      if ((r.Function() & U_WMR_MASK) == U_WMR_MOVETO) {
        Check(U_WMRMOVETO_get(c, &pt));
        p_.MoveTo(pt.x, pt.y);
      } else {
        Check(U_WMRLINETO_get(c, &pt));
        p_.LineTo(pt.x, pt.y);
      }
      return true;
    }
    case U_WMR_EXCLUDECLIPRECT: case U_WMR_INTERSECTCLIPRECT: {
      U_RECT16 rect;
      if ((r.Function() & U_WMR_MASK) == U_WMR_INTERSECTCLIPRECT) {
        Check(U_WMRINTERSECTCLIPRECT_get(c, &rect));
        p_.IntersectClipRect(rect.left, rect.top, rect.right, rect.bottom);
      } else {
        Check(U_WMREXCLUDECLIPRECT_get(c, &rect));
        p_.ExcludeClipRect(rect.left, rect.top, rect.right, rect.bottom);
      }
      return true;
    }
    case U_WMR_OFFSETCLIPRGN: {
      U_POINT16 pt;
      Check(U_WMROFFSETCLIPRGN_get(c, &pt));
      p_.OffsetClip(pt.x, pt.y);
      return true;
    }
    case U_WMR_ARC: case U_WMR_PIE: case U_WMR_CHORD: {
      U_POINT16 a, b;
      U_RECT16 rect;
      // The closing style passed to the player: 0 leaves the arc open, 1 closes it with a chord
      // and 2 makes a pie.
      int kind = 0;
      switch (r.Function() & U_WMR_MASK) {
        case U_WMR_ARC: Check(U_WMRARC_get(c, &a, &b, &rect)); break;
        case U_WMR_PIE: Check(U_WMRPIE_get(c, &a, &b, &rect)); kind = 2; break;
        default: Check(U_WMRCHORD_get(c, &a, &b, &rect)); kind = 1; break;
      }
      p_.Arc(rect.left, rect.top, rect.right, rect.bottom, {static_cast<double>(a.x), static_cast<double>(a.y)},
             {static_cast<double>(b.x), static_cast<double>(b.y)}, kind);
      return true;
    }
    case U_WMR_ELLIPSE: case U_WMR_RECTANGLE: {
      U_RECT16 rect;
      if ((r.Function() & U_WMR_MASK) == U_WMR_ELLIPSE) {
        Check(U_WMRELLIPSE_get(c, &rect));
        p_.Ellipse(rect.left, rect.top, rect.right, rect.bottom);
      } else {
        Check(U_WMRRECTANGLE_get(c, &rect));
        p_.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
      }
      return true;
    }
    case U_WMR_ROUNDRECT: {
      int16_t w, h;
      U_RECT16 rect;
      Check(U_WMRROUNDRECT_get(c, &w, &h, &rect));
      p_.RoundRect(rect.left, rect.top, rect.right, rect.bottom, w, h);
      return true;
    }
    case U_WMR_PATBLT: {
      U_POINT16 dst, size;
      uint32_t rop;
      Check(U_WMRPATBLT_get(c, &dst, &size, &rop));
      p_.PatBlt(dst.x, dst.y, size.x, size.y, rop);
      return true;
    }
    case U_WMR_SAVEDC: p_.SaveDC(); return true;
    case U_WMR_RESTOREDC: {
      int16_t dc;
      Check(U_WMRRESTOREDC_get(c, &dc));
      p_.RestoreDC(dc);
      return true;
    }
    case U_WMR_SETPIXEL: {
      U_COLORREF color;
      U_POINT16 pt;
      Check(U_WMRSETPIXEL_get(c, &color, &pt));
      p_.SetPixel(pt.x, pt.y, FromColorRef(color));
      return true;
    }
    case U_WMR_TEXTOUT: {
      U_POINT16 dst;
      int16_t length;
      const char* text;
      Check(U_WMRTEXTOUT_get(c, &dst, &length, &text));
      // Must come before the cast below, where a negative length would become a huge unsigned
      // count.
      if (length <= 0) return true;
      // From checks that the text fits in the record but returns everything up to its end, so
      // first() cuts off padding and later fields.
      p_.Text(dst.x, dst.y, 0, nullptr, AnsiText(r.From(text, static_cast<std::size_t>(length)).first(length)), nullptr);
      return true;
    }
    case U_WMR_EXTTEXTOUT: {
      U_POINT16 dst;
      int16_t length;
      uint16_t options;
      const char* text;
      const int16_t* dx;
      U_RECT16 rect;
      Check(U_WMREXTTEXTOUT_get(c, &dst, &length, &options, &text, &dx, &rect));
      if (length <= 0) return true;
      std::u16string chars = AnsiText(r.From(text, static_cast<std::size_t>(length)).first(length));
      std::vector<double> advances;
      // Advances are optional. An array too short for the text is dropped and the text is drawn
      // with its natural spacing; 5 characters need 10 bytes. A pointer outside the record still
      // throws.
      if (dx) {
        std::span<const Byte> bytes = r.From(reinterpret_cast<const char*>(dx));
        if (bytes.size() >= 2 * static_cast<std::size_t>(length)) {
          ByteReader reader(bytes, "metafile");
          for (int16_t i = 0; i < length; ++i) advances.push_back(reader.I16(2 * i));
        }
      }
      TRect box = RectOf(rect);
      // The rectangle counts only when one of these two options asks for it; otherwise the player
      // gets null. Other option bits are not passed on.
      const bool hasRect = options & (ETO_OPAQUE | ETO_CLIPPED);
      p_.Text(dst.x, dst.y, options & (ETO_OPAQUE | ETO_CLIPPED), hasRect ? &box : nullptr, chars,
              advances.empty() ? nullptr : &advances);
      return true;
    }
    case U_WMR_POLYGON: case U_WMR_POLYLINE: {
      uint16_t count;
      const char* data;
      if ((r.Function() & U_WMR_MASK) == U_WMR_POLYGON)
        Check(U_WMRPOLYGON_get(c, &count, &data));
      else
        Check(U_WMRPOLYLINE_get(c, &count, &data));
      std::vector<PlayPoint> points = Points16(r.From(data), count);
      if ((r.Function() & U_WMR_MASK) == U_WMR_POLYGON)
        p_.Polygon(points);
      else
        p_.Polyline(points);
      return true;
    }
    case U_WMR_POLYPOLYGON: {
      uint16_t polys;
      const uint16_t* counts;
      const char* data;
      Check(U_WMRPOLYPOLYGON_get(c, &polys, &counts, &data));
      // Checks the whole table of counts, 2 bytes per polygon, before the loops read it.
      ByteReader countReader(r.From(reinterpret_cast<const char*>(counts), 2u * polys), "metafile");
      std::size_t total = 0;
      for (uint16_t i = 0; i < polys; ++i) total += countReader.U16(2 * i);
      // The points of all polygons lie in one run, so checking the sum once covers every slice
      // taken below. Counts of 3 and 4 need 7 points and give the slices 0 to 3 and 3 to 7, ends
      // excluded.
      std::vector<PlayPoint> all = Points16(r.From(data), total);
      std::vector<std::vector<PlayPoint>> polygons;
      std::size_t at = 0;
      for (uint16_t i = 0; i < polys; ++i) {
        std::size_t n = countReader.U16(2 * i);
        polygons.emplace_back(all.begin() + at, all.begin() + at + n);
        at += n;
      }
      p_.PolyPolygon(polygons);
      return true;
    }
    case U_WMR_SELECTOBJECT: {
      uint16_t index;
      Check(U_WMRSELECTOBJECT_get(c, &index));
      p_.SelectObject(index);
      return true;
    }
    case U_WMR_SELECTCLIPREGION: {
      uint16_t index;
      Check(U_WMRSELECTCLIPREGION_get(c, &index));
      const PlayObject* region = Region(index);
      // Null is passed when the index names no region.
      p_.SelectLogicalClipRegion(region ? &region->region : nullptr);
      return true;
    }
    case U_WMR_FILLREGION: case U_WMR_PAINTREGION: {
      uint16_t region = 0, brush = 0;
      const bool fill = (r.Function() & U_WMR_MASK) == U_WMR_FILLREGION;
      if (fill)
        Check(U_WMRFILLREGION_get(c, &region, &brush));
      else
        Check(U_WMRPAINTREGION_get(c, &region));
      const PlayObject* area = Region(region);
      const PlayObject* b = fill ? p_.Object(brush) : nullptr;
      // Without a region nothing is painted. A fill whose index names no brush falls back to the
      // current brush, which is also what a paint record uses.
      if (area) p_.FillLogicalRegion(area->region, b && b->kind == PlayObject::Brush ? b->brush : p_.CurrentBrush());
      return true;
    }
    case U_WMR_DELETEOBJECT: {
      uint16_t index;
      // The index is the first parameter, right after the 6-byte record head; From rejects a
      // record that ends there.
      std::span<const Byte> params = r.From(c + 6, 2);
      index = static_cast<uint16_t>(params[0] | (params[1] << 8));
      p_.DeleteObject(index);
      return true;
    }
    case U_WMR_CREATEPENINDIRECT: {
      U_PEN pen;
      Check(U_WMRCREATEPENINDIRECT_get(c, &pen));
      PlayObject o;
      o.kind = PlayObject::Pen;
      // The width is reinterpreted as signed, so that a stored 0xFFFF becomes -1 and counts as
      // cosmetic below rather than as a pen 65535 wide.
      o.pen = TLogPen{pen.Style, static_cast<int16_t>(pen.Widthw[0]), FromColorRef(pen.Color)};
      o.cosmetic = o.pen.width <= 0;
      p_.AddObject(std::move(o));
      return true;
    }
    case U_WMR_CREATEBRUSHINDIRECT: {
      const char* data;
      Check(U_WMRCREATEBRUSHINDIRECT_get(c, &data));
      // The 8 bytes are the style at 0, red, green and blue at 2 to 4, an unread byte at 5 and the
      // hatch at 6.
      ByteReader b(r.From(data, 8), "metafile");
      PlayObject o;
      o.kind = PlayObject::Brush;
      Word style = b.U16(0);
      // Only null and hatched styles are kept; others are drawn solid in the stored colour.
      o.brush.style = style == BS_NULL || style == BS_HATCHED ? style : BS_SOLID;
      o.brush.color = RGB(b.U8(2), b.U8(3), b.U8(4));
      o.brush.hatch = b.U16(6);
      p_.AddObject(std::move(o));
      return true;
    }
    case U_WMR_CREATEFONTINDIRECT: {
      const char* data;
      Check(U_WMRCREATEFONTINDIRECT_get(c, &data));
      // 18 bytes of fixed fields are required; the face name after them may be cut short or
      // absent.
      std::span<const Byte> bytes = r.From(data, 18);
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
      // The name ends at a zero byte, after 32 bytes or at the end of the record, whichever comes
      // first, so a missing terminator is harmless.
      for (std::size_t i = 18; i < bytes.size() && i < 18 + 32 && bytes[i]; ++i) face.push_back(static_cast<char>(bytes[i]));
      o.font.faceName = Cp1252ToUtf8(face);
      p_.AddObject(std::move(o));
      return true;
    }
    case U_WMR_DIBCREATEPATTERNBRUSH: {
      uint16_t style, usage;
      const char* bm16;
      const char* dib;
      Check(U_WMRDIBCREATEPATTERNBRUSH_get(c, &style, &usage, &bm16, &dib));
      PlayObject o;
      o.kind = PlayObject::Brush;
      // Mid grey stands in for the pattern when the record carries no bitmap or its info size is
      // unusable.
      o.brush.color = RGB(128, 128, 128);
      if (dib) {
        std::span<const Byte> packed = r.From(dib, 12);
        std::size_t infoSize = PackedDibInfoSize(packed);
        if (infoSize != 0 && infoSize <= packed.size()) {
          o.brush.style = BS_DIBPATTERNPT;
          o.brush.pattern = std::make_shared<TPixelImage>(
              DecodeDib(packed.first(infoSize), packed.subspan(infoSize), usage).image);
        }
      }
      // Added even without a pattern, because metafiles refer to objects by slot number and later
      // creations would otherwise shift.
      p_.AddObject(std::move(o));
      return true;
    }
    case U_WMR_CREATEREGION: {
      const char* data;
      Check(U_WMRCREATEREGION_get(c, &data));
      // Only the bounding rectangle at offsets 14 to 21 is used, so the region is that rectangle
      // whatever scan lines follow.
      ByteReader region(r.From(data, 22), "metafile");
      PlayObject o;
      o.kind = PlayObject::Region;
      o.region = TRegion(NormalizedRect({region.I16(14), region.I16(16), region.I16(18), region.I16(20)}));
      p_.AddObject(std::move(o));
      return true;
    }
    // These are not reproduced, but each still takes a slot in the object table so that later
    // indexes keep their meaning. A pattern brush paints as mid grey.
    case U_WMR_CREATEPALETTE: case U_WMR_CREATEPATTERNBRUSH: {
      PlayObject o;
      if ((r.Function() & U_WMR_MASK) == U_WMR_CREATEPATTERNBRUSH) {
        o.kind = PlayObject::Brush;
        o.brush.color = RGB(128, 128, 128);
      }
      p_.AddObject(std::move(o));
      return true;
    }
    case U_WMR_STRETCHDIB: {
      U_POINT16 dst, cdst, src, csrc;
      uint16_t usage;
      uint32_t rop;
      const char* dib;
      Check(U_WMRSTRETCHDIB_get(c, &dst, &cdst, &src, &csrc, &usage, &rop, &dib));
      // Source corners are origin plus extent: x 5 with width 20 gives 5 to 25. This record
      // measures its source from the bottom row, unlike the two blits below.
      DibImage(r, dib, dst.x, dst.y, cdst.x, cdst.y, {src.x, src.y, src.x + csrc.x, src.y + csrc.y}, true, rop, usage);
      return true;
    }
    case U_WMR_DIBSTRETCHBLT: {
      U_POINT16 dst, cdst, src, csrc;
      uint32_t rop;
      const char* dib;
      Check(U_WMRDIBSTRETCHBLT_get(c, &dst, &cdst, &src, &csrc, &rop, &dib));
      // A blit without a bitmap uses only the brush and the destination, so it is played as a
      // pattern fill.
      if (!dib) {
        p_.PatBlt(dst.x, dst.y, cdst.x, cdst.y, rop);
        return true;
      }
      DibImage(r, dib, dst.x, dst.y, cdst.x, cdst.y, {src.x, src.y, src.x + csrc.x, src.y + csrc.y}, false, rop,
               DIB_RGB_COLORS);
      return true;
    }
    case U_WMR_DIBBITBLT: {
      U_POINT16 dst, size, src;
      uint32_t rop;
      const char* dib;
      Check(U_WMRDIBBITBLT_get(c, &dst, &size, &src, &rop, &dib));
      if (!dib) {
        p_.PatBlt(dst.x, dst.y, size.x, size.y, rop);
        return true;
      }
      DibImage(r, dib, dst.x, dst.y, size.x, size.y, {src.x, src.y, src.x + size.x, src.y + size.y}, false, rop,
               DIB_RGB_COLORS);
      return true;
    }
    case U_WMR_SETDIBTODEV: {
      U_POINT16 dst, size, src;
      uint16_t usage, scans, start;
      const char* dib;
      Check(U_WMRSETDIBTODEV_get(c, &dst, &size, &src, &usage, &scans, &start, &dib));
      // The record has one size for source and destination, so nothing is stretched, and it
      // carries no raster operation, hence SRCCOPY.
      DibImage(r, dib, dst.x, dst.y, size.x, size.y, {src.x, src.y, src.x + size.x, src.y + size.y}, true, SRCCOPY,
               usage);
      return true;
    }
    default: return true;  // palettes, escapes, justification and the rest
  }
}

}  // namespace

// Parses the optional placeable header and the standard one, and settles the byte range and the
// bounds that playback relies on. Throws EInvalidGraphic when the standard header is inconsistent.
TWmfHeader ReadWmfHeader(std::span<const Byte> data) {
  ByteReader r(data, "metafile");
  TWmfHeader header;
  std::size_t at = 0;
  if (data.size() >= 4 && r.U32(0) == kPlaceableKey) {
    header.placeable = true;
    header.bounds = NormalizedRect({r.I16(6), r.I16(8), r.I16(10), r.I16(12)});
    // A stored zero is replaced by 1440, so that users of the value can divide by it.
    header.unitsPerInch = r.U16(14) ? r.U16(14) : 1440;
    at = kPlaceableSize;
  }
  const Word type = r.U16(at), words = r.U16(at + 2), version = r.U16(at + 4);
  if ((type != 1 && type != 2) || words != kHeaderSize / 2 || (version != 0x100 && version != 0x300)) Corrupt();
  const LongWord sizeWords = r.U16(at + 6) | (static_cast<LongWord>(r.U16(at + 8)) << 16);
  header.objects = r.U16(at + 10);
  header.recordsStart = at + kHeaderSize;
  // The stated size is in words and starts at the standard header, so the placeable header is
  // added: 100 words after it end at byte 22 + 200 = 222. Later loops trust this value as their
  // bound, so it is checked against the real data.
  const std::size_t bytes = at + static_cast<std::size_t>(sizeWords) * 2;
  if (bytes < header.recordsStart || bytes > data.size() || bytes > static_cast<std::size_t>(kMaxGraphicBytes)) Corrupt();
  header.bytes = static_cast<LongWord>(bytes);
  // Without usable bounds, the records are scanned for the window they set. This is only an
  // estimate, so a broken record ends the scan instead of throwing.
  if (!header.placeable || header.bounds.IsEmpty()) {
    // The window the records set up.
    TPoint origin;
    TSize extent{0, 0};
    std::size_t pos = header.recordsStart;
    while (pos + 6 <= bytes) {
      LongWord size = r.U32(pos) * 2;
      Word function = r.U16(pos + 4);
      if (size < 6 || size > bytes - pos) break;
      // Parameters are stored y first, so x is at offset 8 and y at 6; a size of 10 covers the
      // head and both words. The last origin found wins.
      if (function == 0x020B && size >= 10) origin = {r.I16(pos + 8), r.I16(pos + 6)};
      // The first extent with a nonzero width wins. With origin (10, 20), an extent of (200, 100)
      // gives bounds {10, 20, 210, 120}.
      if (function == 0x020C && size >= 10 && extent.cx == 0) extent = {r.I16(pos + 8), r.I16(pos + 6)};
      if (function == 0) break;
      pos += size;
    }
    // A default extent keeps the bounds from being empty, which the window mapping needs.
    if (extent.cx == 0 || extent.cy == 0) extent = {1000, 1000};
    header.bounds = NormalizedRect({origin.X, origin.Y, origin.X + extent.cx, origin.Y + extent.cy});
    header.placeable = header.placeable && !header.bounds.IsEmpty();
  }
  return header;
}

// Walks the record sizes without reading parameters and throws when the chain breaks. Returns at
// the end record; data that runs out without one also passes.
void CheckWmfRecords(std::span<const Byte> data) {
  TWmfHeader header = ReadWmfHeader(data);
  ByteReader r(data, "metafile");
  std::size_t pos = header.recordsStart;
  while (pos + 6 <= header.bytes) {
    LongWord size = r.U32(pos);
    // Sizes are in words: 3 is a bare record head. Halving the remaining bytes, rather than
    // doubling the size, avoids overflow: with 20 bytes left, 10 is the most allowed.
    if (size < 3 || size > (header.bytes - pos) / 2) Corrupt();
    if (r.U16(pos + 4) == 0) return;
    pos += static_cast<std::size_t>(size) * 2;
  }
}

// Scales the metafile's bounds to `dest`, given in the context's logical units. A null context
// does nothing, and is tested before the data is parsed.
void PlayWinMetaFile(HDC dc, std::span<const Byte> wmf, const TRect& dest) {
  if (!dc) return;
  TWmfHeader header = ReadWmfHeader(wmf);
  // Both corners are converted, so the viewport is in device units under the context's current
  // mapping. Its extents may be negative, which mirrors the picture.
  const TPoint d1 = dc->LPtoDP(dest.TopLeft()), d2 = dc->LPtoDP(dest.BottomRight());
  MetaPlayer::Setup setup;
  setup.fixedViewport = true;
  setup.viewportOrg = {static_cast<double>(d1.X), static_cast<double>(d1.Y)};
  setup.viewportExt = {static_cast<double>(d2.X - d1.X), static_cast<double>(d2.Y - d1.Y)};
  setup.windowOrg = {static_cast<double>(header.bounds.Left), static_cast<double>(header.bounds.Top)};
  setup.windowExt = {static_cast<double>(header.bounds.Width()), static_cast<double>(header.bounds.Height())};
  // A destination without width or height has nothing to show.
  if (setup.viewportExt.x == 0 || setup.viewportExt.y == 0) return;

  MetaPlayer player(*dc, setup);
  WmfPlayback playback(player);
  // The end comes from the header's stated size, not the span, so bytes after the metafile are not
  // taken for records.
  const char* limit = reinterpret_cast<const char*>(wmf.data() + header.bytes);
  std::size_t pos = header.recordsStart;
  while (pos + 6 <= header.bytes) {
    const Byte* at = wmf.data() + pos;
    std::size_t size = U_WMRRECSAFE_get(reinterpret_cast<const char*>(at), limit);
    // Zero means that no whole record fits before the limit. With no size there is no next
    // position, so this throws out of playback, outside the try below.
    if (size == 0) Corrupt();
    // Advanced before playing, so a record that throws is stepped over and not met again.
    pos += size;
    // Only EInvalidGraphic is absorbed; other exceptions end playback and reach the caller.
    try {
      if (!playback.Play(WmfRecord(at, size))) break;
    } catch (const EInvalidGraphic&) {
      // A record that does not hold what it claims: left out.
    }
  }
}
