#include "platform/graphics/emf_player.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/graphics/dib.h"
#include "platform/graphics/meta_player.h"
#include "platform/graphics/stream_bytes.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/exceptions.h"

using namespace folian::graphics;

namespace {

[[noreturn]] void Corrupt() { throw EInvalidGraphic("Metafile is not valid"); }

LongWord Load32(const Byte* p) {
  LongWord v;
  std::memcpy(&v, p, 4);
  return v;
}

// One record, with every access checked against its size.
class Record {
 public:
  Record(const Byte* data, std::size_t size) : data_(data), size_(size) {}
  LongWord Type() const { return Load32(data_); }
  std::size_t Size() const { return size_; }
  const Byte* Data() const { return data_; }
  // The record as `T` when it holds at least `need` bytes (sizeof(T) by default).
  // With a smaller `need`, only the fields within it may be read.
  template <typename T>
  const T& As(std::size_t need = sizeof(T)) const {
    if (size_ < need) Corrupt();
    return *reinterpret_cast<const T*>(data_);
  }
  std::span<const Byte> Bytes(std::size_t offset, std::size_t count) const {
    if (offset > size_ || count > size_ - offset) Corrupt();
    return {data_ + offset, count};
  }
  template <typename T>
  std::vector<T> Array(std::size_t offset, std::size_t count) const {
    if (count > size_ / sizeof(T)) Corrupt();
    std::span<const Byte> bytes = Bytes(offset, count * sizeof(T));
    std::vector<T> out(count);
    if (count) std::memcpy(out.data(), bytes.data(), bytes.size());
    return out;
  }

 private:
  const Byte* data_;
  std::size_t size_;
};

COLORREF FromColorRef(const U_COLORREF& c) { return RGB(c.Red, c.Green, c.Blue); }

Affine FromXform(const U_XFORM& x) { return {x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy}; }

template <typename P>
std::vector<PlayPoint> ToPlayPoints(const std::vector<P>& points) {
  std::vector<PlayPoint> out;
  out.reserve(points.size());
  for (const P& p : points) out.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  return out;
}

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
  for (std::size_t i = 0; i < U_LF_FACESIZE && lf.lfFaceName[i]; ++i) face.push_back(lf.lfFaceName[i]);
  f.faceName = Utf16ToUtf8(face);
  return f;
}

TRegion RegionFrom(const Record& r, std::size_t offset, std::size_t size) {
  if (size < sizeof(U_RGNDATAHEADER)) return TRegion();
  std::span<const Byte> data = r.Bytes(offset, size);
  U_RGNDATAHEADER header;
  std::memcpy(&header, data.data(), sizeof header);
  std::size_t count = std::min<std::size_t>(header.nCount, (size - sizeof header) / sizeof(U_RECTL));
  std::vector<U_RECTL> rects = r.Array<U_RECTL>(offset + sizeof header, count);
  std::vector<TRect> out;
  for (const U_RECTL& rc : rects) out.push_back({rc.left, rc.top, rc.right, rc.bottom});
  return TRegion::FromRects(out);
}

TDecodedDib DibFrom(const Record& r, LongWord offBmi, LongWord cbBmi, LongWord offBits, LongWord cbBits,
                    LongWord usage, bool alpha = false) {
  if (cbBmi == 0) Corrupt();
  return DecodeDib(r.Bytes(offBmi, cbBmi), r.Bytes(offBits, cbBits), usage, alpha);
}

// Alpha-blended pictures carry premultiplied pixels.
void Unpremultiply(TPixelImage& image, Byte globalAlpha) {
  for (Integer y = 0; y < image.Height(); ++y) {
    LongWord* row = image.ScanLine(y);
    for (Integer x = 0; x < image.Width(); ++x) {
      LongWord a = row[x] >> 24;
      auto un = [a](LongWord c) { return a == 0 ? 0u : std::min<LongWord>(255, c * 255 / a); };
      LongWord r = un((row[x] >> 16) & 0xFF), g = un((row[x] >> 8) & 0xFF), b = un(row[x] & 0xFF);
      a = a * globalAlpha / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
}

TPixelImage WithGlobalAlpha(const TPixelImage& source, Byte globalAlpha) {
  TPixelImage image(source.Width(), source.Height(), true);
  for (Integer y = 0; y < image.Height(); ++y)
    for (Integer x = 0; x < image.Width(); ++x)
      image.SetPixelArgb(x, y, (source.PixelArgb(x, y) & 0xFFFFFF) | (static_cast<LongWord>(globalAlpha) << 24));
  return image;
}

// The source rectangle of a picture record in image rows from the top:
// StretchDIBits counts a bottom-up picture's rows from the bottom.
TRect SourceRect(const TDecodedDib& dib, Integer x, Integer y, Integer w, Integer h, bool fromBottom) {
  if (fromBottom) y = dib.image.Height() - y - h;
  return NormalizedRect({x, y, x + w, y + h});
}

bool BottomUp(const Record& r, LongWord offBmi) {
  std::span<const Byte> header = r.Bytes(offBmi, 12);
  LongWord size = Load32(header.data());
  if (size == 12) return true;
  Integer height;
  std::memcpy(&height, r.Bytes(offBmi + 8, 4).data(), 4);
  return height > 0;
}

class EmfPlayback {
 public:
  EmfPlayback(MetaPlayer& player) : p_(player) {}
  bool Play(const Record& r);  // false at the end record

 private:
  void Text(const Record& r, bool wide);
  void PolyDraw(const std::vector<PlayPoint>& points, std::span<const Byte> types);
  void Bitmap(const Record& r);

  MetaPlayer& p_;
  // Kept from text to text: most records of a page are texts.
  std::u16string text_;
  std::vector<double> dx_;
};

void EmfPlayback::Text(const Record& r, bool wide) {
  const auto& rec = r.As<U_EMREXTTEXTOUTW>();
  const U_EMRTEXT& t = rec.emrtext;
  constexpr std::size_t kTextAt = offsetof(U_EMREXTTEXTOUTW, emrtext);
  std::size_t after = kTextAt + sizeof(U_EMRTEXT);
  TRect rect;
  const bool hasRect = !(t.fOptions & U_ETO_NO_RECT);
  if (hasRect) {
    U_RECTL rc;
    std::memcpy(&rc, r.Bytes(after, sizeof rc).data(), sizeof rc);
    rect = {rc.left, rc.top, rc.right, rc.bottom};
    after += sizeof(U_RECTL);
  }
  const LongWord offDx = Load32(r.Bytes(after, 4).data());
  const std::size_t n = t.nChars;
  if (n > r.Size()) Corrupt();
  if (wide) {
    std::span<const Byte> units = r.Bytes(t.offString, n * sizeof(char16_t));
    text_.resize(n);
    if (n) std::memcpy(text_.data(), units.data(), units.size());
  } else {
    std::span<const Byte> bytes = r.Bytes(t.offString, n);
    text_ = Utf8ToUtf16(Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), n)));
  }
  if (t.fOptions & U_ETO_GLYPH_INDEX) return;  // glyph numbers of a font we do not have
  // One advance per character; a narrow text has one UTF-16 unit per byte.
  dx_.clear();
  if (offDx != 0 && n > 0) {
    const std::size_t step = (t.fOptions & U_ETO_PDY) ? 2 : 1;
    std::span<const Byte> advances = r.Bytes(offDx, n * step * sizeof(Integer));
    const std::size_t count = std::min(n, text_.size());
    for (std::size_t i = 0; i < count; ++i)
      dx_.push_back(static_cast<Integer>(Load32(advances.data() + i * step * sizeof(Integer))));
    dx_.resize(text_.size(), 0);
  }
  const bool rectValid = hasRect && !(rect.Left == 0 && rect.Top == 0 && rect.Right == -1 && rect.Bottom == -1);
  p_.Text(t.ptlReference.x, t.ptlReference.y, t.fOptions & (ETO_OPAQUE | ETO_CLIPPED), rectValid ? &rect : nullptr,
          text_, dx_.empty() ? nullptr : &dx_);
}

void EmfPlayback::PolyDraw(const std::vector<PlayPoint>& points, std::span<const Byte> types) {
  constexpr Byte kClose = 1, kLineTo = 2, kBezierTo = 4, kMoveTo = 6;
  for (std::size_t i = 0; i < points.size(); ++i) {
    Byte type = types[i] & ~kClose;
    if (type == kMoveTo) {
      p_.MoveTo(points[i].x, points[i].y);
    } else if (type == kLineTo) {
      p_.LineTo(points[i].x, points[i].y);
    } else if (type == kBezierTo && i + 2 < points.size()) {
      p_.PolyBezierTo({points[i], points[i + 1], points[i + 2]});
      i += 2;
    }
    if (types[i] & kClose) p_.CloseFigure();
  }
}

void EmfPlayback::Bitmap(const Record& r) {
  switch (r.Type()) {
    case U_EMR_BITBLT: {
      const auto& b = r.As<U_EMRBITBLT>();
      if (b.cbBmiSrc == 0) {
        p_.PatBlt(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, b.dwRop);
        return;
      }
      TDecodedDib dib = DibFrom(r, b.offBmiSrc, b.cbBmiSrc, b.offBitsSrc, b.cbBitsSrc, b.iUsageSrc);
      p_.Image(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, dib.image,
               SourceRect(dib, b.Src.x, b.Src.y, b.cDest.x, b.cDest.y, false), b.dwRop);
      return;
    }
    case U_EMR_STRETCHBLT: {
      const auto& b = r.As<U_EMRSTRETCHBLT>();
      if (b.cbBmiSrc == 0) {
        p_.PatBlt(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, b.dwRop);
        return;
      }
      TDecodedDib dib = DibFrom(r, b.offBmiSrc, b.cbBmiSrc, b.offBitsSrc, b.cbBitsSrc, b.iUsageSrc);
      p_.Image(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, dib.image,
               SourceRect(dib, b.Src.x, b.Src.y, b.cSrc.x, b.cSrc.y, false), b.dwRop);
      return;
    }
    case U_EMR_MASKBLT: {
      const auto& b = r.As<U_EMRMASKBLT>();
      if (b.cbBmiSrc == 0) return;
      TDecodedDib dib = DibFrom(r, b.offBmiSrc, b.cbBmiSrc, b.offBitsSrc, b.cbBitsSrc, b.iUsageSrc);
      p_.Image(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, dib.image,
               SourceRect(dib, b.Src.x, b.Src.y, b.cDest.x, b.cDest.y, false), b.dwRop & 0x00FFFFFF);
      return;
    }
    case U_EMR_STRETCHDIBITS: {
      const auto& b = r.As<U_EMRSTRETCHDIBITS>();
      TDecodedDib dib = DibFrom(r, b.offBmiSrc, b.cbBmiSrc, b.offBitsSrc, b.cbBitsSrc, b.iUsageSrc);
      p_.Image(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, dib.image,
               SourceRect(dib, b.Src.x, b.Src.y, b.cSrc.x, b.cSrc.y, BottomUp(r, b.offBmiSrc)), b.dwRop);
      return;
    }
    case U_EMR_SETDIBITSTODEVICE: {
      const auto& b = r.As<U_EMRSETDIBITSTODEVICE>();
      TDecodedDib dib = DibFrom(r, b.offBmiSrc, b.cbBmiSrc, b.offBitsSrc, b.cbBitsSrc, b.iUsageSrc);
      p_.Image(b.Dest.x, b.Dest.y, b.cSrc.x, b.cSrc.y, dib.image,
               SourceRect(dib, b.Src.x, b.Src.y, b.cSrc.x, b.cSrc.y, BottomUp(r, b.offBmiSrc)), SRCCOPY);
      return;
    }
    case U_EMR_ALPHABLEND: {
      const auto& b = r.As<U_EMRALPHABLEND>();
      const bool perPixel = b.Blend.Op & U_AC_SRC_ALPHA;
      TDecodedDib dib = DibFrom(r, b.offBmiSrc, b.cbBmiSrc, b.offBitsSrc, b.cbBitsSrc, b.iUsageSrc, perPixel);
      TPixelImage image = std::move(dib.image);
      if (image.HasAlpha())
        Unpremultiply(image, b.Blend.Global);
      else
        image = WithGlobalAlpha(image, b.Blend.Global);
      p_.Image(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, image,
               NormalizedRect({b.Src.x, b.Src.y, b.Src.x + b.cSrc.x, b.Src.y + b.cSrc.y}), SRCCOPY);
      return;
    }
    case U_EMR_TRANSPARENTBLT: {
      const auto& b = r.As<U_EMRTRANSPARENTBLT>();
      TDecodedDib dib = DibFrom(r, b.offBmiSrc, b.cbBmiSrc, b.offBitsSrc, b.cbBitsSrc, b.iUsageSrc);
      TPixelImage image(dib.image.Width(), dib.image.Height(), true);
      const LongWord key = b.TColor & 0xFFFFFF;
      for (Integer y = 0; y < image.Height(); ++y)
        for (Integer x = 0; x < image.Width(); ++x) {
          LongWord argb = dib.image.PixelArgb(x, y);
          COLORREF c = RGB(static_cast<Byte>(argb >> 16), static_cast<Byte>(argb >> 8), static_cast<Byte>(argb));
          image.SetPixelArgb(x, y, c == key ? 0 : argb | 0xFF000000u);
        }
      p_.Image(b.Dest.x, b.Dest.y, b.cDest.x, b.cDest.y, image,
               NormalizedRect({b.Src.x, b.Src.y, b.Src.x + b.cSrc.x, b.Src.y + b.cSrc.y}), SRCCOPY);
      return;
    }
    default: return;
  }
}

bool EmfPlayback::Play(const Record& r) {
  switch (r.Type()) {
    case U_EMR_EOF: return false;
    case U_EMR_POLYBEZIER: case U_EMR_POLYGON: case U_EMR_POLYLINE: case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO: {
      const auto& rec = r.As<U_EMRPOLYGON>(U_SIZE_EMRPOLYGON);
      auto points = ToPlayPoints(r.Array<U_POINTL>(U_SIZE_EMRPOLYGON, rec.cptl));
      switch (r.Type()) {
        case U_EMR_POLYBEZIER: p_.PolyBezier(points); break;
        case U_EMR_POLYGON: p_.Polygon(points); break;
        case U_EMR_POLYLINE: p_.Polyline(points); break;
        case U_EMR_POLYBEZIERTO: p_.PolyBezierTo(points); break;
        default: p_.PolylineTo(points); break;
      }
      return true;
    }
    case U_EMR_POLYBEZIER16: case U_EMR_POLYGON16: case U_EMR_POLYLINE16: case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16: {
      const auto& rec = r.As<U_EMRPOLYGON16>(U_SIZE_EMRPOLYGON16);
      auto points = ToPlayPoints(r.Array<U_POINT16>(U_SIZE_EMRPOLYGON16, rec.cpts));
      switch (r.Type()) {
        case U_EMR_POLYBEZIER16: p_.PolyBezier(points); break;
        case U_EMR_POLYGON16: p_.Polygon(points); break;
        case U_EMR_POLYLINE16: p_.Polyline(points); break;
        case U_EMR_POLYBEZIERTO16: p_.PolyBezierTo(points); break;
        default: p_.PolylineTo(points); break;
      }
      return true;
    }
    case U_EMR_POLYPOLYLINE: case U_EMR_POLYPOLYGON: case U_EMR_POLYPOLYLINE16: case U_EMR_POLYPOLYGON16: {
      const bool small = r.Type() == U_EMR_POLYPOLYLINE16 || r.Type() == U_EMR_POLYPOLYGON16;
      const auto& rec = r.As<U_EMRPOLYPOLYGON>(U_SIZE_EMRPOLYPOLYGON);
      std::vector<LongWord> counts = r.Array<LongWord>(U_SIZE_EMRPOLYPOLYGON, rec.nPolys);
      const std::size_t at = U_SIZE_EMRPOLYPOLYGON + 4 * counts.size();
      std::vector<PlayPoint> all = small ? ToPlayPoints(r.Array<U_POINT16>(at, rec.cptl))
                                         : ToPlayPoints(r.Array<U_POINTL>(at, rec.cptl));
      std::vector<std::vector<PlayPoint>> polys;
      std::size_t next = 0;
      for (LongWord count : counts) {
        if (count > all.size() - next) Corrupt();
        polys.emplace_back(all.begin() + next, all.begin() + next + count);
        next += count;
      }
      if (r.Type() == U_EMR_POLYPOLYGON || r.Type() == U_EMR_POLYPOLYGON16)
        p_.PolyPolygon(polys);
      else
        p_.PolyPolyline(polys);
      return true;
    }
    case U_EMR_POLYDRAW: case U_EMR_POLYDRAW16: {
      const bool small = r.Type() == U_EMR_POLYDRAW16;
      const auto& rec = r.As<U_EMRPOLYDRAW>(U_SIZE_EMRPOLYDRAW);
      const std::size_t n = rec.cptl;
      std::vector<PlayPoint> points = small ? ToPlayPoints(r.Array<U_POINT16>(U_SIZE_EMRPOLYDRAW, n))
                                            : ToPlayPoints(r.Array<U_POINTL>(U_SIZE_EMRPOLYDRAW, n));
      PolyDraw(points, r.Bytes(U_SIZE_EMRPOLYDRAW + n * (small ? 4 : 8), n));
      return true;
    }
    case U_EMR_SETWINDOWEXTEX: {
      const auto& rec = r.As<U_EMRSETWINDOWEXTEX>();
      p_.SetWindowExt(rec.szlExtent.cx, rec.szlExtent.cy);
      return true;
    }
    case U_EMR_SETWINDOWORGEX: {
      const auto& rec = r.As<U_EMRSETWINDOWORGEX>();
      p_.SetWindowOrg(rec.ptlOrigin.x, rec.ptlOrigin.y);
      return true;
    }
    case U_EMR_SETVIEWPORTEXTEX: {
      const auto& rec = r.As<U_EMRSETVIEWPORTEXTEX>();
      p_.SetViewportExt(rec.szlExtent.cx, rec.szlExtent.cy);
      return true;
    }
    case U_EMR_SETVIEWPORTORGEX: {
      const auto& rec = r.As<U_EMRSETVIEWPORTORGEX>();
      p_.SetViewportOrg(rec.ptlOrigin.x, rec.ptlOrigin.y);
      return true;
    }
    case U_EMR_SETPIXELV: {
      const auto& rec = r.As<U_EMRSETPIXELV>();
      p_.SetPixel(rec.ptlPixel.x, rec.ptlPixel.y, FromColorRef(rec.crColor));
      return true;
    }
    case U_EMR_SETMAPMODE: p_.SetMapMode(static_cast<Integer>(r.As<U_EMRSETMAPMODE>().iMode)); return true;
    case U_EMR_SETBKMODE: p_.SetBkMode(static_cast<Integer>(r.As<U_EMRSETBKMODE>().iMode)); return true;
    case U_EMR_SETPOLYFILLMODE: p_.SetPolyFillMode(static_cast<Integer>(r.As<U_EMRSETPOLYFILLMODE>().iMode)); return true;
    case U_EMR_SETROP2: p_.SetROP2(static_cast<Integer>(r.As<U_EMRSETROP2>().iMode)); return true;
    case U_EMR_SETSTRETCHBLTMODE:
      p_.SetStretchMode(static_cast<Integer>(r.As<U_EMRSETSTRETCHBLTMODE>().iMode));
      return true;
    case U_EMR_SETTEXTALIGN: p_.SetTextAlign(r.As<U_EMRSETTEXTALIGN>().iMode); return true;
    case U_EMR_SETTEXTCOLOR: p_.SetTextColor(FromColorRef(r.As<U_EMRSETTEXTCOLOR>().crColor)); return true;
    case U_EMR_SETBKCOLOR: p_.SetBkColor(FromColorRef(r.As<U_EMRSETBKCOLOR>().crColor)); return true;
    case U_EMR_SETARCDIRECTION:
      p_.SetArcDirection(static_cast<Integer>(r.As<U_EMRSETARCDIRECTION>().iArcDirection));
      return true;
    case U_EMR_OFFSETCLIPRGN: {
      const auto& rec = r.As<U_EMROFFSETCLIPRGN>();
      p_.OffsetClip(rec.ptlOffset.x, rec.ptlOffset.y);
      return true;
    }
    case U_EMR_MOVETOEX: {
      const auto& rec = r.As<U_EMRMOVETOEX>();
      p_.MoveTo(rec.ptl.x, rec.ptl.y);
      return true;
    }
    case U_EMR_LINETO: {
      const auto& rec = r.As<U_EMRLINETO>();
      p_.LineTo(rec.ptl.x, rec.ptl.y);
      return true;
    }
    case U_EMR_EXCLUDECLIPRECT: case U_EMR_INTERSECTCLIPRECT: {
      const U_RECTL& c = r.As<U_EMRINTERSECTCLIPRECT>().rclClip;
      if (r.Type() == U_EMR_INTERSECTCLIPRECT)
        p_.IntersectClipRect(c.left, c.top, c.right, c.bottom);
      else
        p_.ExcludeClipRect(c.left, c.top, c.right, c.bottom);
      return true;
    }
    case U_EMR_SCALEVIEWPORTEXTEX: case U_EMR_SCALEWINDOWEXTEX: {
      const auto& rec = r.As<U_EMRSCALEVIEWPORTEXTEX>();
      if (r.Type() == U_EMR_SCALEVIEWPORTEXTEX)
        p_.ScaleViewportExt(rec.xNum, rec.xDenom, rec.yNum, rec.yDenom);
      else
        p_.ScaleWindowExt(rec.xNum, rec.xDenom, rec.yNum, rec.yDenom);
      return true;
    }
    case U_EMR_SAVEDC: p_.SaveDC(); return true;
    case U_EMR_RESTOREDC: p_.RestoreDC(r.As<U_EMRRESTOREDC>().iRelative); return true;
    case U_EMR_SETWORLDTRANSFORM: p_.SetWorldTransform(FromXform(r.As<U_EMRSETWORLDTRANSFORM>().xform)); return true;
    case U_EMR_MODIFYWORLDTRANSFORM: {
      const auto& rec = r.As<U_EMRMODIFYWORLDTRANSFORM>();
      p_.ModifyWorldTransform(FromXform(rec.xform), rec.iMode);
      return true;
    }
    case U_EMR_SELECTOBJECT: {
      LongWord handle = r.As<U_EMRSELECTOBJECT>().ihObject;
      if (handle & U_STOCK_OBJECT)
        p_.SelectStockObject(handle & ~U_STOCK_OBJECT);
      else
        p_.SelectObject(handle);
      return true;
    }
    case U_EMR_DELETEOBJECT: p_.DeleteObject(r.As<U_EMRDELETEOBJECT>().ihObject); return true;
    case U_EMR_CREATEPEN: {
      const auto& rec = r.As<U_EMRCREATEPEN>();
      PlayObject o;
      o.kind = PlayObject::Pen;
      o.pen = TLogPen{rec.lopn.lopnStyle, rec.lopn.lopnWidth.x, FromColorRef(rec.lopn.lopnColor)};
      o.cosmetic = rec.lopn.lopnWidth.x <= 0;
      p_.PutObject(rec.ihPen, std::move(o));
      return true;
    }
    case U_EMR_EXTCREATEPEN: {
      const auto& rec = r.As<U_EMREXTCREATEPEN>(U_SIZE_EMREXTCREATEPEN);
      PlayObject o;
      o.kind = PlayObject::Pen;
      Cardinal style = rec.elp.elpPenStyle;
      if (rec.elp.elpBrushStyle == BS_NULL) style = (style & ~PS_STYLE_MASK) | PS_NULL;
      o.pen = TLogPen{style, static_cast<Integer>(std::min<LongWord>(rec.elp.elpWidth, 1 << 20)),
                      FromColorRef(rec.elp.elpColor)};
      o.cosmetic = (style & PS_TYPE_MASK) != PS_GEOMETRIC;
      p_.PutObject(rec.ihPen, std::move(o));
      return true;
    }
    case U_EMR_CREATEBRUSHINDIRECT: {
      const auto& rec = r.As<U_EMRCREATEBRUSHINDIRECT>();
      PlayObject o;
      o.kind = PlayObject::Brush;
      o.brush.style = rec.lb.lbStyle == BS_HATCHED || rec.lb.lbStyle == BS_NULL ? rec.lb.lbStyle : BS_SOLID;
      o.brush.color = FromColorRef(rec.lb.lbColor);
      o.brush.hatch = rec.lb.lbHatch;
      p_.PutObject(rec.ihBrush, std::move(o));
      return true;
    }
    case U_EMR_CREATEMONOBRUSH: case U_EMR_CREATEDIBPATTERNBRUSHPT: {
      const auto& rec = r.As<U_EMRCREATEDIBPATTERNBRUSHPT>();
      PlayObject o;
      o.kind = PlayObject::Brush;
      o.brush.style = BS_DIBPATTERNPT;
      TDecodedDib dib = DibFrom(r, rec.offBmi, rec.cbBmi, rec.offBits, rec.cbBits, rec.iUsage);
      o.brush.pattern = std::make_shared<TPixelImage>(std::move(dib.image));
      p_.PutObject(rec.ihBrush, std::move(o));
      return true;
    }
    case U_EMR_EXTCREATEFONTINDIRECTW: {
      const auto& rec = r.As<U_EMREXTCREATEFONTINDIRECTW>(U_SIZE_EMREXTCREATEFONTINDIRECTW_LOGFONT);
      PlayObject o;
      o.kind = PlayObject::Font;
      o.font = FromLogFont(rec.elfw.elfLogFont);
      p_.PutObject(rec.ihFont, std::move(o));
      return true;
    }
    case U_EMR_CREATEPALETTE: p_.PutObject(r.As<U_EMRCREATEPALETTE>(U_SIZE_EMRCREATEPALETTE).ihPal, {}); return true;
    case U_EMR_ANGLEARC: {
      const auto& rec = r.As<U_EMRANGLEARC>();
      p_.AngleArc(rec.ptlCenter.x, rec.ptlCenter.y, rec.nRadius, rec.eStartAngle, rec.eSweepAngle);
      return true;
    }
    case U_EMR_ELLIPSE: case U_EMR_RECTANGLE: {
      const U_RECTL& b = r.As<U_EMRRECTANGLE>().rclBox;
      if (r.Type() == U_EMR_ELLIPSE)
        p_.Ellipse(b.left, b.top, b.right, b.bottom);
      else
        p_.Rectangle(b.left, b.top, b.right, b.bottom);
      return true;
    }
    case U_EMR_ROUNDRECT: {
      const auto& rec = r.As<U_EMRROUNDRECT>();
      p_.RoundRect(rec.rclBox.left, rec.rclBox.top, rec.rclBox.right, rec.rclBox.bottom, rec.szlCorner.cx,
                   rec.szlCorner.cy);
      return true;
    }
    case U_EMR_ARC: case U_EMR_CHORD: case U_EMR_PIE: case U_EMR_ARCTO: {
      const auto& rec = r.As<U_EMRARC>();
      int kind = r.Type() == U_EMR_CHORD ? 1 : r.Type() == U_EMR_PIE ? 2 : r.Type() == U_EMR_ARCTO ? 3 : 0;
      p_.Arc(rec.rclBox.left, rec.rclBox.top, rec.rclBox.right, rec.rclBox.bottom,
             {static_cast<double>(rec.ptlStart.x), static_cast<double>(rec.ptlStart.y)},
             {static_cast<double>(rec.ptlEnd.x), static_cast<double>(rec.ptlEnd.y)}, kind);
      return true;
    }
    case U_EMR_BEGINPATH: p_.BeginPath(); return true;
    case U_EMR_ENDPATH: p_.EndPath(); return true;
    case U_EMR_CLOSEFIGURE: p_.CloseFigure(); return true;
    case U_EMR_FILLPATH: p_.FillPath(); return true;
    case U_EMR_STROKEANDFILLPATH: p_.StrokeAndFillPath(); return true;
    case U_EMR_STROKEPATH: p_.StrokePath(); return true;
    case U_EMR_ABORTPATH: p_.AbortPath(); return true;
    case U_EMR_SELECTCLIPPATH: p_.SelectClipPath(static_cast<Integer>(r.As<U_EMRSELECTCLIPPATH>().iMode)); return true;
    case U_EMR_FILLRGN: {
      const auto& rec = r.As<U_EMRFILLRGN>(U_SIZE_EMRFILLRGN);
      const PlayObject* brush = p_.Object(rec.ihBrush);
      TLogBrush b = brush && brush->kind == PlayObject::Brush ? brush->brush : p_.CurrentBrush();
      p_.FillRegion(RegionFrom(r, U_SIZE_EMRFILLRGN, rec.cbRgnData), b);
      return true;
    }
    case U_EMR_PAINTRGN: case U_EMR_INVERTRGN: {
      const auto& rec = r.As<U_EMRPAINTRGN>(U_SIZE_EMRPAINTRGN);
      TRegion region = RegionFrom(r, U_SIZE_EMRPAINTRGN, rec.cbRgnData);
      if (r.Type() == U_EMR_PAINTRGN)
        p_.PaintRegion(region);
      else
        p_.InvertRegion(region);
      return true;
    }
    case U_EMR_EXTSELECTCLIPRGN: {
      const auto& rec = r.As<U_EMREXTSELECTCLIPRGN>(U_SIZE_EMREXTSELECTCLIPRGN);
      if (rec.cbRgnData == 0) {
        p_.SelectClipRegion(nullptr, static_cast<Integer>(rec.iMode));
      } else {
        TRegion region = RegionFrom(r, U_SIZE_EMREXTSELECTCLIPRGN, rec.cbRgnData);
        p_.SelectClipRegion(&region, static_cast<Integer>(rec.iMode));
      }
      return true;
    }
    case U_EMR_BITBLT: case U_EMR_STRETCHBLT: case U_EMR_MASKBLT: case U_EMR_STRETCHDIBITS:
    case U_EMR_SETDIBITSTODEVICE: case U_EMR_ALPHABLEND: case U_EMR_TRANSPARENTBLT:
      Bitmap(r);
      return true;
    case U_EMR_EXTTEXTOUTW: Text(r, true); return true;
    case U_EMR_EXTTEXTOUTA: Text(r, false); return true;
    default: return true;  // comments, palettes, colour management, unknown kinds
  }
}

// The kinds of record the player draws or keeps state from; all others are
// skipped without a look.
bool IsPlayed(LongWord type) {
  switch (type) {
    case U_EMR_HEADER: case U_EMR_COMMENT: case U_EMR_SETBRUSHORGEX: case U_EMR_SETMAPPERFLAGS:
    case U_EMR_SETCOLORADJUSTMENT: case U_EMR_SETMETARGN: case U_EMR_SELECTPALETTE:
    case U_EMR_SETPALETTEENTRIES: case U_EMR_RESIZEPALETTE: case U_EMR_REALIZEPALETTE: case U_EMR_EXTFLOODFILL:
    case U_EMR_SETMITERLIMIT: case U_EMR_FLATTENPATH: case U_EMR_WIDENPATH: case U_EMR_FRAMERGN:
    case U_EMR_PLGBLT: case U_EMR_POLYTEXTOUTA: case U_EMR_POLYTEXTOUTW:
      return false;
    default:
      return (type >= U_EMR_POLYBEZIER && type <= U_EMR_EXTCREATEPEN) || type == U_EMR_ALPHABLEND ||
             type == U_EMR_TRANSPARENTBLT;
  }
}

const Byte* Aligned(std::span<const Byte> data, std::vector<LongWord>& copy) {
  if (reinterpret_cast<std::uintptr_t>(data.data()) % alignof(LongWord) == 0) return data.data();
  copy.resize((data.size() + 3) / 4);
  std::memcpy(copy.data(), data.data(), data.size());
  return reinterpret_cast<const Byte*>(copy.data());
}

}  // namespace

double TEmfHeader::PixelsPerMmX() const {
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
  if (data.size() < U_SIZE_EMRHEADER_MIN) Corrupt();
  U_EMRHEADER h;
  std::memset(&h, 0, sizeof h);
  std::memcpy(&h, data.data(), std::min(sizeof h, data.size()));
  if (h.emr.iType != U_EMR_HEADER || h.dSignature != U_ENHMETA_SIGNATURE) Corrupt();
  if (h.emr.nSize < U_SIZE_EMRHEADER_MIN || h.emr.nSize % 4 || h.emr.nSize > data.size()) Corrupt();
  if (h.nBytes < h.emr.nSize || h.nBytes > data.size() || h.nBytes > kMaxGraphicBytes) Corrupt();
  if (h.emr.nSize < sizeof h) std::memset(&h.szlMicrometers, 0, sizeof h.szlMicrometers);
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
  TEmfHeader header = ReadEmfHeader(data);
  std::size_t at = header.headerSize;
  while (at + 8 <= header.bytes) {
    LongWord type = Load32(data.data() + at), size = Load32(data.data() + at + 4);
    if (size < 8 || size % 4 || size > header.bytes - at) Corrupt();
    if (type == U_EMR_EOF) return;
    at += size;
  }
  if (at != header.bytes) Corrupt();
}

void PlayEnhMetaFile(HDC dc, std::span<const Byte> emf, const TRect& dest) {
  if (!dc) return;
  TEmfHeader header = ReadEmfHeader(emf);
  std::vector<LongWord> copy;
  const Byte* base = Aligned(emf.first(header.bytes), copy);

  const double pxX = header.PixelsPerMmX(), pxY = header.PixelsPerMmY();
  double fl = header.frame.Left * pxX / 100, ft = header.frame.Top * pxY / 100;
  double fw = (header.frame.Right - header.frame.Left) * pxX / 100;
  double fh = (header.frame.Bottom - header.frame.Top) * pxY / 100;
  if (!(fw > 0) || !(fh > 0)) {
    fl = header.bounds.Left;
    ft = header.bounds.Top;
    fw = header.bounds.Right - header.bounds.Left + 1.0;
    fh = header.bounds.Bottom - header.bounds.Top + 1.0;
  }
  if (!(fw > 0) || !(fh > 0)) return;
  const TPoint d1 = dc->LPtoDP(dest.TopLeft()), d2 = dc->LPtoDP(dest.BottomRight());
  MetaPlayer::Setup setup;
  const double sx = (d2.X - d1.X) / fw, sy = (d2.Y - d1.Y) / fh;
  setup.base = Affine{sx, 0, 0, sy, d1.X - fl * sx, d1.Y - ft * sy};
  setup.referenceDpiX = pxX * 25.4;
  setup.referenceDpiY = pxY * 25.4;
  if (!setup.base.Valid()) return;

  MetaPlayer player(*dc, setup);
  EmfPlayback playback(player);
  std::size_t at = header.headerSize;
  while (at + 8 <= header.bytes) {
    const LongWord type = Load32(base + at), size = Load32(base + at + 4);
    if (size < 8 || size % 4 || size > header.bytes - at) Corrupt();
    Record record(base + at, size);
    at += size;
    if (!IsPlayed(type)) continue;
    if (!U_emf_record_safe(reinterpret_cast<const char*>(record.Data()))) continue;
    try {
      if (!playback.Play(record)) break;
    } catch (const EInvalidGraphic&) {
      // A record that does not hold what it claims: left out.
    }
  }
}
