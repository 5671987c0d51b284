// The table from EMF record type to handler, with the handlers of lines,
// shapes, paths, regions, objects and the device state.
#include "platform/graphics/emf_handlers.h"

#include <uemf.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/graphics/record_table.h"
#include "platform/rtl/codepage.h"

namespace folian::graphics {
namespace {

using Points = std::vector<PlayPoint>;
using PointLists = std::vector<std::vector<PlayPoint>>;

// The 32- and 16-bit forms of a point record share their layout up to the
// points themselves.
static_assert(U_SIZE_EMRPOLYGON == U_SIZE_EMRPOLYGON16);
// The count fields have different names, cptl and cpts, but must sit at the same offset, because
// the handlers below read the count through the 32-bit struct for both forms.
static_assert(offsetof(U_EMRPOLYGON, cptl) == offsetof(U_EMRPOLYGON16, cpts));
static_assert(U_SIZE_EMRPOLYPOLYGON == U_SIZE_EMRPOLYPOLYGON16);
static_assert(offsetof(U_EMRPOLYPOLYGON, cptl) == offsetof(U_EMRPOLYPOLYGON16, cpts));
static_assert(U_SIZE_EMRPOLYDRAW == U_SIZE_EMRPOLYDRAW16);
static_assert(offsetof(U_EMRPOLYDRAW, cptl) == offsetof(U_EMRPOLYDRAW16, cpts));

// Rebuilds the colour from its three channels, so the reserved fourth byte of the stored colour
// never reaches a pen, brush or pixel.
COLORREF FromColorRef(const U_COLORREF& c) { return RGB(c.Red, c.Green, c.Blue); }

// Narrows nothing and reorders nothing: the two offsets eDx and eDy come last, as in the Affine
// built for the player's base mapping.
Affine FromXform(const U_XFORM& x) { return {x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy}; }

PlayPoint FromPoint(const U_POINTL& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

// `count` points of type `Point` (U_POINTL or U_POINT16) at `offset`.
template <typename Point>
Points PointsAt(const EmfRecord& r, std::size_t offset, std::size_t count) {
  // The count comes from the record and is not yet checked here, so the reservation is capped by
  // the record's size. A claimed count of four billion in a 100-byte record reserves room for 100
  // points at most before Array looks at the range.
  Points out;
  out.reserve(std::min(count, r.Size()));
  for (const Point& p : r.Array<Point>(offset, count)) out.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  return out;
}

// The player's method is a template argument, not a runtime one, so each instantiation is a plain
// function that fits the EmfHandler pointer in the table. Point chooses between 32-bit and 16-bit
// coordinates; the method receives doubles either way.
template <typename Point, void (MetaPlayer::*Draw)(const Points&)>
void PlayPoints(EmfPlayback& p, const EmfRecord& r) {
  // The polygon struct stands for every record in the table that is a rectangle, a count and
  // points. Only its fixed part is asked for, since the points follow at U_SIZE_EMRPOLYGON and are
  // read separately.
  const auto& rec = r.As<U_EMRPOLYGON>(U_SIZE_EMRPOLYGON);
  (p.player.*Draw)(PointsAt<Point>(r, U_SIZE_EMRPOLYGON, rec.cptl));
}

// Splits one flat run of points into separate figures by a list of counts. The record holds the
// fixed part, then one 32-bit count per figure, then all points together.
template <typename Point, void (MetaPlayer::*Draw)(const PointLists&)>
void PlayPointLists(EmfPlayback& p, const EmfRecord& r) {
  const auto& rec = r.As<U_EMRPOLYPOLYGON>(U_SIZE_EMRPOLYPOLYGON);
  // These counts decide where the points begin: with two figures the points start 8 bytes after
  // the fixed part, with three 12 bytes after it.
  const std::vector<LongWord> counts = r.Array<LongWord>(U_SIZE_EMRPOLYPOLYGON, rec.nPolys);
  const Points all = PointsAt<Point>(r, U_SIZE_EMRPOLYPOLYGON + 4 * counts.size(), rec.cptl);
  PointLists lists;
  std::size_t next = 0;
  for (LongWord count : counts) {
    // Since next never passes all.size(), the subtraction cannot wrap. With 6 points and counts 3
    // and 4, the second pass compares 4 with the 3 points left and raises. Points left over after
    // the last count are ignored.
    if (count > all.size() - next) CorruptMetafile();
    lists.emplace_back(all.begin() + next, all.begin() + next + count);
    next += count;
  }
  (p.player.*Draw)(lists);
}

// Points with a kind each: move, line or Bézier, optionally closing the figure.
template <typename Point>
void PlayPolyDraw(EmfPlayback& p, const EmfRecord& r) {
  // The fixed part is followed by n points and then n type bytes, so the position of the types
  // depends on the size of Point.
  const auto& rec = r.As<U_EMRPOLYDRAW>(U_SIZE_EMRPOLYDRAW);
  const std::size_t n = rec.cptl;
  const Points points = PointsAt<Point>(r, U_SIZE_EMRPOLYDRAW, n);
  // Taking exactly n bytes keeps types[i] in range for each point index in the loop.
  const std::span<const Byte> types = r.Bytes(U_SIZE_EMRPOLYDRAW + n * sizeof(Point), n);
  constexpr Byte kClose = 1, kLineTo = 2, kBezierTo = 4, kMoveTo = 6;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The close flag is the lowest bit and can accompany a line or a curve, so it is stripped
    // before the kinds are compared: 3 is a line (2) that also closes.
    const Byte type = types[i] & ~kClose;
    if (type == kMoveTo) {
      p.player.MoveTo(points[i].x, points[i].y);
    } else if (type == kLineTo) {
      p.player.LineTo(points[i].x, points[i].y);
    } else if (type == kBezierTo && i + 2 < points.size()) {
      // One curve takes three entries: two control points and the end point. A curve with fewer
      // than three entries left is passed over without drawing.
      p.player.PolyBezierTo({points[i], points[i + 1], points[i + 2]});
      // Moves to the curve's end point before the close test below, so the flag is taken from the
      // third entry. Types 4, 4, 5 draw one curve and then close the figure; the loop's own step
      // then goes on to the next entry.
      i += 2;
    }
    if (types[i] & kClose) p.player.CloseFigure();
  }
}

// Arc, chord, pie or an arc from the current position (MetaPlayer::Arc's kinds).
template <int kind>
void PlayArc(EmfPlayback& p, const EmfRecord& r) {
  // The start and end points are passed on as stored; the four table entries differ only in the
  // kind number, 0 to 3.
  const auto& rec = r.As<U_EMRARC>();
  p.player.Arc(rec.rclBox.left, rec.rclBox.top, rec.rclBox.right, rec.rclBox.bottom, FromPoint(rec.ptlStart),
               FromPoint(rec.ptlEnd), kind);
}

// Records of one, two or four 32-bit fields after the head, in the order
// the player's call takes them.
struct OneField {
  U_EMR emr;
  // Held unsigned and cast by PlayValue to the type the setter takes, so a RESTOREDC value of
  // 0xFFFFFFFF reaches the player as -1.
  uint32_t value;
};
struct TwoFields {
  U_EMR emr;
  // Signed, because origins, extents and positions may be negative; PlayTwo lets them widen to
  // double in the call.
  int32_t first, second;
};
struct FourFields {
  U_EMR emr;
  int32_t first, second, third, fourth;
};
// One view serves many record types, so these checks stop the build if a library struct has
// another size than the view that reads it. A new table entry using PlayValue, PlayTwo or PlayFour
// needs a record with the same fields in the same order; size alone does not show that.
static_assert(sizeof(OneField) == sizeof(U_EMRSETBKMODE) && sizeof(OneField) == sizeof(U_EMRSETTEXTCOLOR));
static_assert(sizeof(TwoFields) == sizeof(U_EMRLINETO) && sizeof(TwoFields) == sizeof(U_EMRSETWINDOWEXTEX));
static_assert(sizeof(FourFields) == sizeof(U_EMRELLIPSE) && sizeof(FourFields) == sizeof(U_EMRSCALEWINDOWEXTEX));

// For records whose type says everything: the record parameter is unnamed and its contents are not
// read.
template <void (MetaPlayer::*Call)()>
void PlayCall(EmfPlayback& p, const EmfRecord&) {
  (p.player.*Call)();
}

// A mode, number or colour (a COLORREF as stored) for the player.
template <typename T, void (MetaPlayer::*Set)(T)>
void PlayValue(EmfPlayback& p, const EmfRecord& r) {
  (p.player.*Set)(static_cast<T>(r.As<OneField>().value));
}

template <void (MetaPlayer::*Call)(double, double)>
void PlayTwo(EmfPlayback& p, const EmfRecord& r) {
  const auto& f = r.As<TwoFields>();
  (p.player.*Call)(f.first, f.second);
}

template <void (MetaPlayer::*Call)(double, double, double, double)>
void PlayFour(EmfPlayback& p, const EmfRecord& r) {
  const auto& f = r.As<FourFields>();
  (p.player.*Call)(f.first, f.second, f.third, f.fourth);
}

// A region in reference-device units, `size` bytes at `offset`.
TRegion RegionFrom(const EmfRecord& r, std::size_t offset, std::size_t size) {
  // Too short for even the header counts as an empty region, not as a corrupt record. Callers that
  // treat a missing region differently must test the size themselves first.
  if (size < sizeof(U_RGNDATAHEADER)) return TRegion();
  std::span<const Byte> data = r.Bytes(offset, size);
  U_RGNDATAHEADER header;
  std::memcpy(&header, data.data(), sizeof header);
  // Takes the smaller of the claimed count and the whole rectangles that fit. With a 32-byte
  // header and 16-byte rectangles, a size of 70 leaves room for 2, whatever nCount says. The size
  // test above keeps the subtraction from wrapping.
  std::size_t count = std::min<std::size_t>(header.nCount, (size - sizeof header) / sizeof(U_RECTL));
  std::vector<U_RECTL> rects = r.Array<U_RECTL>(offset + sizeof header, count);
  std::vector<TRect> out;
  for (const U_RECTL& rc : rects) {
    // Its width and height must fit, as every later use takes them.
    Fitting(Int64{rc.right} - rc.left);
    // The difference is taken in 64 bits: from -2000000000 to 2000000000 is 4000000000, which a
    // 32-bit subtraction could not hold. The result is dropped, as only the check matters.
    Fitting(Int64{rc.bottom} - rc.top);
    out.push_back({rc.left, rc.top, rc.right, rc.bottom});
  }
  return TRegion::FromRects(out);
}

void PlayFillRegion(EmfPlayback& p, const EmfRecord& r) {
  const auto& rec = r.As<U_EMRFILLRGN>(U_SIZE_EMRFILLRGN);
  // The handle may name nothing or an object of another kind, such as a pen; the brush currently
  // selected is then used, and the region is still filled.
  const PlayObject* brush = p.player.Object(rec.ihBrush);
  const TLogBrush b = brush && brush->kind == PlayObject::Brush ? brush->brush : p.player.CurrentBrush();
  p.player.FillRegion(RegionFrom(r, U_SIZE_EMRFILLRGN, rec.cbRgnData), b);
}

// PAINTRGN and INVERTRGN share their layout.
template <void (MetaPlayer::*Apply)(const TRegion&)>
void PlayRegion(EmfPlayback& p, const EmfRecord& r) {
  const auto& rec = r.As<U_EMRPAINTRGN>(U_SIZE_EMRPAINTRGN);
  (p.player.*Apply)(RegionFrom(r, U_SIZE_EMRPAINTRGN, rec.cbRgnData));
}

void PlaySelectClipRegion(EmfPlayback& p, const EmfRecord& r) {
  const auto& rec = r.As<U_EMREXTSELECTCLIPRGN>(U_SIZE_EMREXTSELECTCLIPRGN);
  // No region data and an empty region are different requests. The first passes a null pointer
  // with the mode, the second the address of a region without rectangles, so the two must not be
  // merged.
  if (rec.cbRgnData == 0) {
    p.player.SelectClipRegion(nullptr, static_cast<Integer>(rec.iMode));
    return;
  }
  TRegion region = RegionFrom(r, U_SIZE_EMREXTSELECTCLIPRGN, rec.cbRgnData);
  p.player.SelectClipRegion(&region, static_cast<Integer>(rec.iMode));
}

void PlaySelectObject(EmfPlayback& p, const EmfRecord& r) {
  // One field names either kind of object: the top bit marks a stock object and the remaining bits
  // give its number. 0x80000007 selects stock object 7, while plain 7 selects entry 7 of the
  // metafile's own objects.
  const LongWord handle = r.As<U_EMRSELECTOBJECT>().ihObject;
  if (handle & U_STOCK_OBJECT)
    p.player.SelectStockObject(handle & ~U_STOCK_OBJECT);
  else
    p.player.SelectObject(handle);
}

void PlayCreatePen(EmfPlayback& p, const EmfRecord& r) {
  const auto& rec = r.As<U_EMRCREATEPEN>();
  PlayObject o;
  o.kind = PlayObject::Pen;
  // The width is stored as a point, of which only x is used.
  o.pen = TLogPen{rec.lopn.lopnStyle, rec.lopn.lopnWidth.x, FromColorRef(rec.lopn.lopnColor)};
  // A width of zero or less marks the pen as cosmetic, as this record has no type bits that could
  // say so.
  o.cosmetic = rec.lopn.lopnWidth.x <= 0;
  p.player.PutObject(rec.ihPen, std::move(o));
}

void PlayExtCreatePen(EmfPlayback& p, const EmfRecord& r) {
  const auto& rec = r.As<U_EMREXTCREATEPEN>(U_SIZE_EMREXTCREATEPEN);
  PlayObject o;
  o.kind = PlayObject::Pen;
  Cardinal style = rec.elp.elpPenStyle;
  // A pen with a null brush draws nothing, so its line style becomes PS_NULL while the type, cap
  // and join bits stay. 0x10001, a geometric dashed pen, turns into 0x10005.
  if (rec.elp.elpBrushStyle == BS_NULL) style = (style & ~PS_STYLE_MASK) | PS_NULL;
  // The stored width is unsigned. Capping it at 1048576 before the cast keeps it positive;
  // 0xFFFFFFFF would otherwise turn into -1.
  o.pen = TLogPen{style, static_cast<Integer>(std::min<LongWord>(rec.elp.elpWidth, 1 << 20)),
                  FromColorRef(rec.elp.elpColor)};
  // Here the type bits decide, not the width as in PlayCreatePen. They survive the change to
  // PS_NULL above, so the order of the two steps does not affect the result.
  o.cosmetic = (style & PS_TYPE_MASK) != PS_GEOMETRIC;
  p.player.PutObject(rec.ihPen, std::move(o));
}

void PlayCreateBrush(EmfPlayback& p, const EmfRecord& r) {
  const auto& rec = r.As<U_EMRCREATEBRUSHINDIRECT>();
  PlayObject o;
  o.kind = PlayObject::Brush;
  // Hatched and null styles are kept and all others become solid, because this record carries no
  // picture. Pattern brushes arrive through PlayDibPatternBrush instead.
  o.brush.style = rec.lb.lbStyle == BS_HATCHED || rec.lb.lbStyle == BS_NULL ? rec.lb.lbStyle : BS_SOLID;
  o.brush.color = FromColorRef(rec.lb.lbColor);
  o.brush.hatch = rec.lb.lbHatch;
  p.player.PutObject(rec.ihBrush, std::move(o));
}

// Copies the stored font field by field; the style bytes count as set for any value but zero.
TLogFont FromLogFont(const U_LOGFONT& lf) {
  TLogFont f;
  f.height = lf.lfHeight;
  f.width = lf.lfWidth;
  f.escapement = lf.lfEscapement;
  f.orientation = lf.lfOrientation;
  f.weight = lf.lfWeight;
  f.italic = lf.lfItalic != 0;
  f.underline = lf.lfUnderline != 0;
  f.strikeOut = lf.lfStrikeOut != 0;
  f.charSet = lf.lfCharSet;
  f.outPrecision = lf.lfOutPrecision;
  f.clipPrecision = lf.lfClipPrecision;
  f.quality = lf.lfQuality;
  f.pitchAndFamily = lf.lfPitchAndFamily;
  std::u16string face;
  // Ends at the first zero or at the end of the array, so a name that fills all its units without
  // a terminator is not read past the field.
  for (std::size_t i = 0; i < U_LF_FACESIZE && lf.lfFaceName[i]; ++i) face.push_back(lf.lfFaceName[i]);
  f.faceName = Utf16ToUtf8(face);
  return f;
}

void PlayCreateFont(EmfPlayback& p, const EmfRecord& r) {
  // Asks only for the part up to the end of the LOGFONT, so shorter records are accepted too.
  // Nothing behind elfLogFont may be read through rec.
  const auto& rec = r.As<U_EMREXTCREATEFONTINDIRECTW>(U_SIZE_EMREXTCREATEFONTINDIRECTW_LOGFONT);
  PlayObject o;
  o.kind = PlayObject::Font;
  o.font = FromLogFont(rec.elfw.elfLogFont);
  p.player.PutObject(rec.ihFont, std::move(o));
}

// Records of every other kind are not drawn: comments, palettes, colour
// management, and the kinds this player leaves out.
constexpr RecordEntry<EmfHandler> kEntries[] = {
    {U_EMR_POLYBEZIER, PlayPoints<U_POINTL, &MetaPlayer::PolyBezier>},
    {U_EMR_POLYGON, PlayPoints<U_POINTL, &MetaPlayer::Polygon>},
    {U_EMR_POLYLINE, PlayPoints<U_POINTL, &MetaPlayer::Polyline>},
    {U_EMR_POLYBEZIERTO, PlayPoints<U_POINTL, &MetaPlayer::PolyBezierTo>},
    {U_EMR_POLYLINETO, PlayPoints<U_POINTL, &MetaPlayer::PolylineTo>},
    {U_EMR_POLYPOLYLINE, PlayPointLists<U_POINTL, &MetaPlayer::PolyPolyline>},
    {U_EMR_POLYPOLYGON, PlayPointLists<U_POINTL, &MetaPlayer::PolyPolygon>},
    {U_EMR_POLYDRAW, PlayPolyDraw<U_POINTL>},
    {U_EMR_POLYBEZIER16, PlayPoints<U_POINT16, &MetaPlayer::PolyBezier>},
    {U_EMR_POLYGON16, PlayPoints<U_POINT16, &MetaPlayer::Polygon>},
    {U_EMR_POLYLINE16, PlayPoints<U_POINT16, &MetaPlayer::Polyline>},
    {U_EMR_POLYBEZIERTO16, PlayPoints<U_POINT16, &MetaPlayer::PolyBezierTo>},
    {U_EMR_POLYLINETO16, PlayPoints<U_POINT16, &MetaPlayer::PolylineTo>},
    {U_EMR_POLYPOLYLINE16, PlayPointLists<U_POINT16, &MetaPlayer::PolyPolyline>},
    {U_EMR_POLYPOLYGON16, PlayPointLists<U_POINT16, &MetaPlayer::PolyPolygon>},
    {U_EMR_POLYDRAW16, PlayPolyDraw<U_POINT16>},

    {U_EMR_SETWINDOWEXTEX, PlayTwo<&MetaPlayer::SetWindowExt>},
    {U_EMR_SETWINDOWORGEX, PlayTwo<&MetaPlayer::SetWindowOrg>},
    {U_EMR_SETVIEWPORTEXTEX, PlayTwo<&MetaPlayer::SetViewportExt>},
    {U_EMR_SETVIEWPORTORGEX, PlayTwo<&MetaPlayer::SetViewportOrg>},
    {U_EMR_SCALEVIEWPORTEXTEX, PlayFour<&MetaPlayer::ScaleViewportExt>},
    {U_EMR_SCALEWINDOWEXTEX, PlayFour<&MetaPlayer::ScaleWindowExt>},
    {U_EMR_SETMAPMODE, PlayValue<Integer, &MetaPlayer::SetMapMode>},
    {U_EMR_SETWORLDTRANSFORM,
     [](EmfPlayback& p, const EmfRecord& r) {
       p.player.SetWorldTransform(FromXform(r.As<U_EMRSETWORLDTRANSFORM>().xform));
     }},
    {U_EMR_MODIFYWORLDTRANSFORM,
     [](EmfPlayback& p, const EmfRecord& r) {
       // Needs its own handler because six floats are followed by a mode, which tells the player
       // how to combine the matrix with the current one.
       const auto& rec = r.As<U_EMRMODIFYWORLDTRANSFORM>();
       p.player.ModifyWorldTransform(FromXform(rec.xform), rec.iMode);
     }},

    {U_EMR_SETBKMODE, PlayValue<Integer, &MetaPlayer::SetBkMode>},
    {U_EMR_SETPOLYFILLMODE, PlayValue<Integer, &MetaPlayer::SetPolyFillMode>},
    {U_EMR_SETROP2, PlayValue<Integer, &MetaPlayer::SetROP2>},
    {U_EMR_SETSTRETCHBLTMODE, PlayValue<Integer, &MetaPlayer::SetStretchMode>},
    {U_EMR_SETTEXTALIGN, PlayValue<Cardinal, &MetaPlayer::SetTextAlign>},
    {U_EMR_SETTEXTCOLOR, PlayValue<COLORREF, &MetaPlayer::SetTextColor>},
    {U_EMR_SETBKCOLOR, PlayValue<COLORREF, &MetaPlayer::SetBkColor>},
    {U_EMR_SETARCDIRECTION, PlayValue<Integer, &MetaPlayer::SetArcDirection>},
    {U_EMR_SAVEDC, PlayCall<&MetaPlayer::SaveDC>},
    {U_EMR_RESTOREDC, PlayValue<Integer, &MetaPlayer::RestoreDC>},

    {U_EMR_OFFSETCLIPRGN, PlayTwo<&MetaPlayer::OffsetClip>},
    {U_EMR_EXCLUDECLIPRECT, PlayFour<&MetaPlayer::ExcludeClipRect>},
    {U_EMR_INTERSECTCLIPRECT, PlayFour<&MetaPlayer::IntersectClipRect>},
    {U_EMR_EXTSELECTCLIPRGN, PlaySelectClipRegion},
    {U_EMR_SELECTCLIPPATH, PlayValue<Integer, &MetaPlayer::SelectClipPath>},

    {U_EMR_SELECTOBJECT, PlaySelectObject},
    {U_EMR_DELETEOBJECT, PlayValue<std::size_t, &MetaPlayer::DeleteObject>},
    {U_EMR_CREATEPEN, PlayCreatePen},
    {U_EMR_EXTCREATEPEN, PlayExtCreatePen},
    {U_EMR_CREATEBRUSHINDIRECT, PlayCreateBrush},
    {U_EMR_CREATEMONOBRUSH, PlayDibPatternBrush},
    {U_EMR_CREATEDIBPATTERNBRUSHPT, PlayDibPatternBrush},
    {U_EMR_EXTCREATEFONTINDIRECTW, PlayCreateFont},
    // Kept only so that its handle is taken: colours are never looked up in it.
    {U_EMR_CREATEPALETTE,
     [](EmfPlayback& p, const EmfRecord& r) { p.player.PutObject(r.As<U_EMRCREATEPALETTE>(U_SIZE_EMRCREATEPALETTE).ihPal, {}); }},

    {U_EMR_SETPIXELV,
     [](EmfPlayback& p, const EmfRecord& r) {
       // The colour follows two coordinates and is a struct of channels, so neither PlayValue nor
       // PlayTwo fits.
       const auto& rec = r.As<U_EMRSETPIXELV>();
       p.player.SetPixel(rec.ptlPixel.x, rec.ptlPixel.y, FromColorRef(rec.crColor));
     }},
    {U_EMR_MOVETOEX, PlayTwo<&MetaPlayer::MoveTo>},
    {U_EMR_LINETO, PlayTwo<&MetaPlayer::LineTo>},
    {U_EMR_ANGLEARC,
     [](EmfPlayback& p, const EmfRecord& r) {
       const auto& rec = r.As<U_EMRANGLEARC>();
       // The radius is an unsigned integer and the angles are floats, which the signed fields of
       // PlayFour would misread.
       p.player.AngleArc(rec.ptlCenter.x, rec.ptlCenter.y, rec.nRadius, rec.eStartAngle, rec.eSweepAngle);
     }},
    {U_EMR_ELLIPSE, PlayFour<&MetaPlayer::Ellipse>},
    {U_EMR_RECTANGLE, PlayFour<&MetaPlayer::Rectangle>},
    {U_EMR_ROUNDRECT,
     [](EmfPlayback& p, const EmfRecord& r) {
       const auto& rec = r.As<U_EMRROUNDRECT>();
       p.player.RoundRect(rec.rclBox.left, rec.rclBox.top, rec.rclBox.right, rec.rclBox.bottom, rec.szlCorner.cx,
                          rec.szlCorner.cy);
     }},
    {U_EMR_ARC, PlayArc<0>},
    {U_EMR_CHORD, PlayArc<1>},
    {U_EMR_PIE, PlayArc<2>},
    {U_EMR_ARCTO, PlayArc<3>},

    {U_EMR_BEGINPATH, PlayCall<&MetaPlayer::BeginPath>},
    {U_EMR_ENDPATH, PlayCall<&MetaPlayer::EndPath>},
    {U_EMR_CLOSEFIGURE, PlayCall<&MetaPlayer::CloseFigure>},
    {U_EMR_FILLPATH, PlayCall<&MetaPlayer::FillPath>},
    {U_EMR_STROKEANDFILLPATH, PlayCall<&MetaPlayer::StrokeAndFillPath>},
    {U_EMR_STROKEPATH, PlayCall<&MetaPlayer::StrokePath>},
    {U_EMR_ABORTPATH, PlayCall<&MetaPlayer::AbortPath>},

    {U_EMR_FILLRGN, PlayFillRegion},
    {U_EMR_PAINTRGN, PlayRegion<&MetaPlayer::PaintRegion>},
    {U_EMR_INVERTRGN, PlayRegion<&MetaPlayer::InvertRegion>},

    {U_EMR_BITBLT, PlayBitBlt},
    {U_EMR_STRETCHBLT, PlayStretchBlt},
    {U_EMR_MASKBLT, PlayMaskBlt},
    {U_EMR_STRETCHDIBITS, PlayStretchDibits},
    {U_EMR_SETDIBITSTODEVICE, PlaySetDibitsToDevice},
    {U_EMR_ALPHABLEND, PlayAlphaBlend},
    {U_EMR_TRANSPARENTBLT, PlayTransparentBlt},

    {U_EMR_EXTTEXTOUTW, PlayWideText},
    {U_EMR_EXTTEXTOUTA, PlayNarrowText},
};

// Built at compile time from the list above. The size is one more than the highest type, so that
// U_EMR_MAX itself has a slot.
constexpr auto kHandlers = MakeRecordTable<U_EMR_MAX + 1>(kEntries);

}  // namespace

// Callers must test the result for null before calling it, since many valid records have no
// handler.
EmfHandler EmfHandlerFor(LongWord type) { return kHandlers.Find(type); }

}  // namespace folian::graphics
