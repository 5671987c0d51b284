/*
 * Drawing calls become enhanced-metafile records appended to records_, while the matching
 * TDeviceContext state is kept up to date so that later calls can read it through State(). Drawing
 * also widens bounds_, in device units, with the mapping in force at that moment. Pens, brushes
 * and fonts pass through Handle, Select and Reference, which count uses by the current and the
 * saved selections and decide when an object is created or deleted in the file. Finish must come
 * last: it appends the end record, then puts in front a header whose sizes, counts and bounds are
 * known only then, and nothing is recorded afterwards.
 */
#include "platform/graphics/emf_recorder.h"

#include <uemf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/graphics/dib.h"
#include "platform/graphics/pixel_image.h"
#include "platform/rtl/codepage.h"

namespace folian::graphics {
namespace {

// The U_STOCK_OBJECT bit keeps these handles apart from indices into objects_: Reference passes
// over them, and no create or delete record is written for them.
constexpr LongWord kStockWhiteBrush = U_STOCK_OBJECT | 0, kStockNullBrush = U_STOCK_OBJECT | 5,
                   kStockBlackPen = U_STOCK_OBJECT | 7, kStockNullPen = U_STOCK_OBJECT | 8,
                   kStockSystemFont = U_STOCK_OBJECT | 13;
// Unselected objects kept alive for reuse, per kind.
constexpr std::size_t kIdleObjects = 8;

// Clears a whole record structure, so fields the caller leaves alone reach the file as zeros, not
// as stray memory. Only for types that may be filled bytewise.
template <typename T>
T Zeroed() {
  T value;
  std::memset(&value, 0, sizeof value);
  return value;
}

U_RECTL ToRectl(const TRect& r) { return U_RECTL{r.Left, r.Top, r.Right, r.Bottom}; }

U_COLORREF ToColorRef(COLORREF c) { return U_COLORREF{GetRValue(c), GetGValue(c), GetBValue(c), 0}; }

// The span only points into the vector, which must stay alive and unchanged until Record has
// copied the bytes.
template <typename T>
std::span<const Byte> BytesOf(const std::vector<T>& v) {
  return {reinterpret_cast<const Byte*>(v.data()), v.size() * sizeof(T)};
}

// One point outside the range is enough for false: an X of 40000 puts the whole shape into the
// 32-bit record form. With no points the result is true.
bool FitsInt16(const TPoint* points, Integer count) {
  for (Integer i = 0; i < count; ++i)
    if (points[i].X < -32768 || points[i].X > 32767 || points[i].Y < -32768 || points[i].Y > 32767) return false;
  return true;
}

}  // namespace

// One slot of the file's object table; its position in objects_ is the handle written to the
// records. Only the pen, brush or font named by kind has meaning. refs counts one for the current
// selection and one for each saved level that holds the handle. alive is true from the create
// record to the delete record; after that the slot may be given to another object.
struct EmfRecorder::Object {
  Kind kind = kPen;
  TLogPen pen;
  TLogBrush brush;
  TLogFont font;
  int refs = 0;
  bool alive = false;
  // Compares only what the object looks like, not refs or alive, so callers must test alive
  // themselves before reusing a slot.
  bool Same(const Object& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
      case kPen: return pen == o.pen;
      case kBrush: return brush == o.brush;
      default: return font == o.font;
    }
  }
};

// objects_ starts with one dummy entry because index 0 is reserved in the format. The selection
// starts with the stock objects that playback starts with, so no select records are needed for
// them.
EmfRecorder::EmfRecorder(const TDeviceCaps& reference, const TRect& frame)
    : TDeviceContext(reference), frame_(frame), objects_(1) {
  selected_ = {kStockBlackPen, kStockWhiteBrush, kStockSystemFont};
}

EmfRecorder::~EmfRecorder() = default;

// Appends one record: the fixed fields, then the parts back to back. `fixed` must begin with the
// type and size words. Only the end of the record is padded, so a part that must start on a 4-byte
// boundary needs its predecessor padded by the caller. For example, 28 fixed bytes and a 6-byte
// part give 34, stored as 36.
void EmfRecorder::Record(const void* fixed, std::size_t fixedSize, std::initializer_list<std::span<const Byte>> parts) {
  if (finished_) return;
  std::size_t length = fixedSize;
  for (std::span<const Byte> part : parts) length += part.size();
  const std::size_t padded = (length + 3) / 4 * 4;
  const std::size_t start = records_.size();
  records_.resize(start + padded);  // the padding is zeros
  Byte* out = records_.data() + start;
  std::memcpy(out, fixed, fixedSize);
  out += fixedSize;
  for (std::span<const Byte> part : parts) {
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!part.empty()) std::memcpy(out, part.data(), part.size());
    out += part.size();
  }
  const LongWord size = static_cast<LongWord>(padded);
  // The size is the second word of the record. Callers leave it 0, and it is filled in here with
  // the padded length, by which a reader steps to the next record.
  std::memcpy(records_.data() + start + 4, &size, 4);
  ++recordCount_;
}

// All records sent through here share one layout, the header and a single 32-bit value, so the map
// mode structure serves for colours and modes alike. Types beyond the end of recordedModes_ would
// be written each time.
void EmfRecorder::RecordMode(LongWord type, LongWord value) {
  if (type < recordedModes_.size()) {
    if (recordedModes_[type] == value) return;
    recordedModes_[type] = value;
  }
  U_EMRSETMAPMODE r{{type, 0}, value};
  Record(&r, sizeof r);
}

void EmfRecorder::RecordRect(LongWord type, const TRect& rect) {
  U_EMRRECTANGLE r{{type, 0}, ToRectl(rect)};
  Record(&r, sizeof r);
}

// Serves the records that carry two 32-bit numbers after the header: points, origins and also
// window and viewport extents, where x and y are the width and height.
void EmfRecorder::RecordPoint(LongWord type, Integer x, Integer y) {
  U_EMRMOVETOEX r{{type, 0}, {x, y}};
  Record(&r, sizeof r);
}

// How far a stroke reaches beyond its geometry, in device units: half the scaled width and one
// more for rounding. A width of 10 at scale 2 gives 10 * 2 / 2 + 1 = 11. A null pen draws no
// outline and adds nothing.
double EmfRecorder::PenGrowth() const {
  const TLogPen& pen = State().pen;
  return (pen.style & PS_STYLE_MASK) == PS_NULL ? 0 : std::max(1.0, pen.width * std::fabs(ScaleX()) / 2 + 1);
}

// The corners are logical, `grow` is in device units. Converting at once matters, since a later
// change of mapping must not move what has been drawn. Clipping is not considered, so the bounds
// may be larger than the visible picture.
void EmfRecorder::TouchLogical(double x1, double y1, double x2, double y2, double grow) {
  double dx1 = DeviceX(x1), dy1 = DeviceY(y1), dx2 = DeviceX(x2), dy2 = DeviceY(y2);
  auto clampInt = [](double v) {
    // The clamp keeps the conversion within the integer range; converting a larger double would be
    // undefined.
    return static_cast<Integer>(std::clamp(std::floor(v), -1e9, 1e9));
  };
  // A mapping can flip an axis, so the order of the corners is settled only after conversion.
  TRect r{clampInt(std::min(dx1, dx2) - grow), clampInt(std::min(dy1, dy2) - grow),
          clampInt(std::max(dx1, dx2) + grow), clampInt(std::max(dy1, dy2) + grow)};
  // The first area replaces bounds_ instead of being joined to it; otherwise the initial rectangle
  // would be drawn into the union.
  if (!hasBounds_) {
    bounds_ = r;
    hasBounds_ = true;
    return;
  }
  bounds_ = {std::min(bounds_.Left, r.Left), std::min(bounds_.Top, r.Top), std::max(bounds_.Right, r.Right),
             std::max(bounds_.Bottom, r.Bottom)};
}

// The extremes in logical units are enough because X and Y are mapped separately, so one
// conversion covers all points.
void EmfRecorder::TouchPoints(const TPoint* points, Integer count) {
  if (count <= 0) return;
  Integer minX = points[0].X, maxX = points[0].X, minY = points[0].Y, maxY = points[0].Y;
  for (Integer i = 1; i < count; ++i) {
    minX = std::min(minX, points[i].X);
    maxX = std::max(maxX, points[i].X);
    minY = std::min(minY, points[i].Y);
    maxY = std::max(maxY, points[i].Y);
  }
  TouchLogical(minX, minY, maxX, maxY, PenGrowth());
}

// -- objects ---------------------------------------------------------------

void EmfRecorder::Reference(LongWord handle, int delta) {
  // Adds or removes one use. An object whose count falls to zero is not deleted but joins the end
  // of its kind's idle list, where Handle can find it again without a new create record. When a
  // ninth object becomes idle, the one idle longest is deleted.
  if (handle & U_STOCK_OBJECT || handle >= objects_.size()) return;
  Object& object = objects_[handle];
  std::vector<LongWord>& idle = idle_[object.kind];
  // A selected object must leave the idle list, or a later overflow could delete it while it is in
  // use.
  if (object.refs == 0 && delta > 0) idle.erase(std::remove(idle.begin(), idle.end(), handle), idle.end());
  object.refs += delta;
  if (object.refs > 0) return;
  object.refs = 0;
  idle.push_back(handle);
  if (idle.size() <= kIdleObjects) return;
  LongWord victim = idle.front();
  idle.erase(idle.begin());
  U_EMRDELETEOBJECT r{{U_EMR_DELETEOBJECT, 0}, victim};
  Record(&r, sizeof r);
  // This frees the index: Handle may now give it to another object, which is valid in the file
  // because the delete record comes first.
  objects_[victim].alive = false;
}

// Finds or creates the object for a value and returns its handle. Null and default objects map to
// stock handles; then living slots are searched, and only when none matches is a create record
// written. The new object has no reference yet, so the caller must follow with Select, which takes
// it off the idle list.
LongWord EmfRecorder::Handle(Kind kind, const Object& value) {
  if (kind == kPen && (value.pen.style & PS_STYLE_MASK) == PS_NULL) return kStockNullPen;
  if (kind == kPen && value.pen == TLogPen{}) return kStockBlackPen;
  if (kind == kBrush && value.brush.style == BS_NULL) return kStockNullBrush;
  if (kind == kBrush && value.brush == TLogBrush{}) return kStockWhiteBrush;
  if (kind == kFont && value.font == TLogFont{}) return kStockSystemFont;
  for (LongWord i = 1; i < objects_.size(); ++i)
    if (objects_[i].alive && objects_[i].Same(value)) return i;
  // The lowest dead slot is taken first, which keeps the file's handle table small. With indices 1
  // to 3 in the table and 2 deleted, the next object becomes 2 and maxHandle_ stays 3.
  LongWord index = 1;
  while (index < objects_.size() && objects_[index].alive) ++index;
  if (index == objects_.size()) objects_.emplace_back();
  objects_[index] = value;
  objects_[index].alive = true;
  objects_[index].refs = 0;
  idle_[kind].push_back(index);  // not selected yet
  maxHandle_ = std::max(maxHandle_, index);
  switch (kind) {
    case kPen: {
      U_EMRCREATEPEN r{{U_EMR_CREATEPEN, 0}, index,
                       U_LOGPEN{value.pen.style, {value.pen.width, 0}, ToColorRef(value.pen.color)}};
      Record(&r, sizeof r);
      break;
    }
    case kBrush: {
      if (value.brush.pattern && !value.brush.pattern->IsNull()) {
        std::vector<Byte> info, bits;
        // The pattern is embedded as a 24-bit bitmap. Its info goes straight after the fixed
        // fields and the bits after the info, so the offsets below, counted from the start of the
        // record, must follow the order of the parts given to Record.
        EncodeDib(*value.brush.pattern, 24, {}, info, bits);
        auto r = Zeroed<U_EMRCREATEDIBPATTERNBRUSHPT>();
        r.emr.iType = U_EMR_CREATEDIBPATTERNBRUSHPT;
        r.ihBrush = index;
        r.iUsage = DIB_RGB_COLORS;
        r.offBmi = sizeof r;
        r.cbBmi = static_cast<LongWord>(info.size());
        r.offBits = static_cast<LongWord>(sizeof r + info.size());
        r.cbBits = static_cast<LongWord>(bits.size());
        Record(&r, sizeof r, {info, bits});
      } else {
        U_EMRCREATEBRUSHINDIRECT r{{U_EMR_CREATEBRUSHINDIRECT, 0}, index,
                                   U_LOGBRUSH{value.brush.style, ToColorRef(value.brush.color), value.brush.hatch}};
        Record(&r, sizeof r);
      }
      break;
    }
    default: {
      auto r = Zeroed<U_EMREXTCREATEFONTINDIRECTW>();
      r.emr.iType = U_EMR_EXTCREATEFONTINDIRECTW;
      r.ihFont = index;
      U_LOGFONT& lf = r.elfw.elfLogFont;
      const TLogFont& f = value.font;
      lf.lfHeight = f.height;
      lf.lfWidth = f.width;
      lf.lfEscapement = f.escapement;
      lf.lfOrientation = f.orientation;
      lf.lfWeight = f.weight;
      lf.lfItalic = f.italic;
      lf.lfUnderline = f.underline;
      lf.lfStrikeOut = f.strikeOut;
      lf.lfCharSet = f.charSet;
      lf.lfOutPrecision = f.outPrecision;
      lf.lfClipPrecision = f.clipPrecision;
      lf.lfQuality = f.quality;
      lf.lfPitchAndFamily = f.pitchAndFamily;
      std::u16string face = Utf8ToUtf16(f.faceName);
      // One unit of the face name array is kept back so that the cleared structure always leaves a
      // terminating zero after a long name.
      std::size_t n = std::min<std::size_t>(face.size(), U_LF_FACESIZE - 1);
      for (std::size_t i = 0; i < n; ++i) lf.lfFaceName[i] = face[i];
      Record(&r, sizeof r);
      break;
    }
  }
  return index;
}

// The order matters. The new handle is referenced first, which takes it off the idle list;
// releasing the old one first could overflow that list and delete the very object about to be
// selected. The select record also precedes the release, so a delete record follows the change of
// selection.
void EmfRecorder::Select(Kind kind, LongWord handle) {
  if (selected_[kind] == handle) return;
  Reference(handle, +1);
  U_EMRSELECTOBJECT r{{U_EMR_SELECTOBJECT, 0}, handle};
  Record(&r, sizeof r);
  Reference(selected_[kind], -1);
  selected_[kind] = handle;
}

// The context keeps the exact pen even where the file does not need it: going from one null pen to
// another of a different colour changes State(), but both have the same stock handle and Select
// writes nothing.
void EmfRecorder::SelectPen(const TLogPen& pen) {
  if (State().pen == pen) return;
  TDeviceContext::SelectPen(pen);
  Object o;
  o.kind = kPen;
  o.pen = pen;
  Select(kPen, Handle(kPen, o));
}

void EmfRecorder::SelectBrush(const TLogBrush& brush) {
  if (State().brush == brush) return;
  TDeviceContext::SelectBrush(brush);
  Object o;
  o.kind = kBrush;
  o.brush = brush;
  Select(kBrush, Handle(kBrush, o));
}

void EmfRecorder::SelectFont(const TLogFont& font) {
  if (State().font == font) return;
  TDeviceContext::SelectFont(font);
  Object o;
  o.kind = kFont;
  o.font = font;
  Select(kFont, Handle(kFont, o));
}

// -- state -----------------------------------------------------------------

COLORREF EmfRecorder::SetTextColor(COLORREF color) {
  // The high byte is masked off before the comparison in RecordMode, so colours that differ only
  // there count as the same. Colours are recorded without waiting for a result from the base
  // class, unlike the modes below.
  RecordMode(U_EMR_SETTEXTCOLOR, color & 0xFFFFFF);
  return TDeviceContext::SetTextColor(color);
}
COLORREF EmfRecorder::SetBkColor(COLORREF color) {
  RecordMode(U_EMR_SETBKCOLOR, color & 0xFFFFFF);
  return TDeviceContext::SetBkColor(color);
}
Integer EmfRecorder::SetBkMode(Integer mode) {
  Integer old = TDeviceContext::SetBkMode(mode);
  // The mode is recorded only when the base class returns non-zero, so a call it answers with 0
  // leaves no record and no remembered value.
  if (old) RecordMode(U_EMR_SETBKMODE, static_cast<LongWord>(mode));
  return old;
}
Cardinal EmfRecorder::SetTextAlign(Cardinal align) {
  RecordMode(U_EMR_SETTEXTALIGN, align);
  return TDeviceContext::SetTextAlign(align);
}
Integer EmfRecorder::SetROP2(Integer mode) {
  Integer old = TDeviceContext::SetROP2(mode);
  if (old) RecordMode(U_EMR_SETROP2, static_cast<LongWord>(mode));
  return old;
}
Integer EmfRecorder::SetStretchBltMode(Integer mode) {
  Integer old = TDeviceContext::SetStretchBltMode(mode);
  if (old) RecordMode(U_EMR_SETSTRETCHBLTMODE, static_cast<LongWord>(mode));
  return old;
}
Integer EmfRecorder::SetPolyFillMode(Integer mode) {
  Integer old = TDeviceContext::SetPolyFillMode(mode);
  if (old) RecordMode(U_EMR_SETPOLYFILLMODE, static_cast<LongWord>(mode));
  return old;
}
Integer EmfRecorder::SetMapMode(Integer mode) {
  Integer old = TDeviceContext::SetMapMode(mode);
  if (old) RecordMode(U_EMR_SETMAPMODE, static_cast<LongWord>(mode));
  return old;
}
// Origins and extents are written on each call, with no check for repeats. The base call brings
// the mapping up to date, which TouchLogical needs for the shapes that follow.
void EmfRecorder::SetWindowOrgEx(Integer x, Integer y, TPoint* old) {
  RecordPoint(U_EMR_SETWINDOWORGEX, x, y);
  TDeviceContext::SetWindowOrgEx(x, y, old);
}
void EmfRecorder::SetViewportOrgEx(Integer x, Integer y, TPoint* old) {
  RecordPoint(U_EMR_SETVIEWPORTORGEX, x, y);
  TDeviceContext::SetViewportOrgEx(x, y, old);
}
void EmfRecorder::SetWindowExtEx(Integer cx, Integer cy, TSize* old) {
  RecordPoint(U_EMR_SETWINDOWEXTEX, cx, cy);
  TDeviceContext::SetWindowExtEx(cx, cy, old);
}
void EmfRecorder::SetViewportExtEx(Integer cx, Integer cy, TSize* old) {
  RecordPoint(U_EMR_SETVIEWPORTEXTEX, cx, cy);
  TDeviceContext::SetViewportExtEx(cx, cy, old);
}

// A saved level holds its own references. Without them an object deselected after the save could
// be deleted in the file, and a later restore would bring back a handle that no longer exists.
// savedSelections_ must grow and shrink in step with the base class's state stack.
Integer EmfRecorder::SaveDC() {
  U_EMRSAVEDC r{U_EMR_SAVEDC, 0};
  Record(&r, sizeof r);
  for (LongWord handle : selected_) Reference(handle, +1);
  savedSelections_.push_back(selected_);
  return TDeviceContext::SaveDC();
}

bool EmfRecorder::RestoreDC(Integer saved) {
  const Integer depth = static_cast<Integer>(savedSelections_.size());
  // Negative values count back from the newest level, positive ones are one-based from the oldest.
  // With three levels, -1 gives index 2 and 1 gives index 0.
  const Integer target = saved < 0 ? depth + saved : saved - 1;
  if (!TDeviceContext::RestoreDC(saved)) return false;
  U_EMRRESTOREDC r{{U_EMR_RESTOREDC, 0}, saved};
  Record(&r, sizeof r);
  // The restored modes and clip are the saved ones, whatever was recorded since.
  recordedModes_.fill(std::nullopt);
  // True is the cautious choice: the restored state may hold a clip, and at worst one removal is
  // recorded that changes nothing.
  clipRecorded_ = true;
  Selection restored = savedSelections_[target];
  // The restored handles are referenced before the current ones are released, so an object in both
  // sets never drops to zero and cannot be evicted. Then each discarded level gives up its own
  // references: with three levels and -2, the target is 1, levels 1 and 2 are released and one
  // level remains.
  for (LongWord handle : restored) Reference(handle, +1);
  for (LongWord handle : selected_) Reference(handle, -1);
  for (Integer level = target; level < depth; ++level)
    for (LongWord handle : savedSelections_[level]) Reference(handle, -1);
  savedSelections_.resize(target);
  selected_ = restored;
  return true;
}

Integer EmfRecorder::IntersectClipRect(Integer left, Integer top, Integer right, Integer bottom) {
  clipRecorded_ = true;
  RecordRect(U_EMR_INTERSECTCLIPRECT, {left, top, right, bottom});
  return TDeviceContext::IntersectClipRect(left, top, right, bottom);
}

Integer EmfRecorder::ExcludeClipRect(Integer left, Integer top, Integer right, Integer bottom) {
  clipRecorded_ = true;
  RecordRect(U_EMR_EXCLUDECLIPRECT, {left, top, right, bottom});
  return TDeviceContext::ExcludeClipRect(left, top, right, bottom);
}

// Applies the region to the context first and records it only on success. clipRecorded_ tracks the
// file, not the context: it becomes false when a removal is written and true for any other call
// that gets recorded.
Integer EmfRecorder::ExtSelectClipRgn(const TRegion* region, Integer mode) {
  // Removing a clip that neither the context nor the file has changes nothing:
  // printables ask for it after every print.
  if (region == nullptr && mode == RGN_COPY && !State().hasClip && !clipRecorded_) return SIMPLEREGION;
  Integer result = TDeviceContext::ExtSelectClipRgn(region, mode);
  if (result == RGN_ERROR) return result;
  const bool removes = region == nullptr && mode == RGN_COPY;
  if (removes && !clipRecorded_) return result;
  clipRecorded_ = !removes;
  std::vector<Byte> data;
  if (region) {
    std::vector<TRect> rects = region->Rects();
    // Region data is a header with the rectangle count, their size in bytes and the bounds,
    // followed by the rectangles themselves. For a removal `data` stays empty and the record
    // carries a data size of 0.
    U_RGNDATAHEADER header{U_RDH_OBJSIZE, U_RDH_RECTANGLES, static_cast<LongWord>(rects.size()),
                           static_cast<LongWord>(rects.size() * sizeof(U_RECTL)), ToRectl(region->Bounds())};
    const Byte* h = reinterpret_cast<const Byte*>(&header);
    data.assign(h, h + sizeof header);
    for (const TRect& r : rects) {
      U_RECTL rl = ToRectl(r);
      const Byte* p = reinterpret_cast<const Byte*>(&rl);
      data.insert(data.end(), p, p + sizeof rl);
    }
  }
  U_EMREXTSELECTCLIPRGN r;
  std::memset(&r, 0, sizeof r);
  r.emr.iType = U_EMR_EXTSELECTCLIPRGN;
  r.cbRgnData = static_cast<LongWord>(data.size());
  r.iMode = static_cast<LongWord>(mode);
  Record(&r, U_SIZE_EMREXTSELECTCLIPRGN, {data});
  return result;
}

// -- drawing ---------------------------------------------------------------

void EmfRecorder::MoveToEx(Integer x, Integer y, TPoint* old) {
  RecordPoint(U_EMR_MOVETOEX, x, y);
  TDeviceContext::MoveToEx(x, y, old);
}

// The record holds only the end point, so the start must be read from the state before it is
// moved. The position is then set directly, since playback moves it by itself and a MOVETOEX
// record would be superfluous.
void EmfRecorder::LineTo(Integer x, Integer y) {
  const TPoint from = State().position;
  RecordPoint(U_EMR_LINETO, x, y);
  TouchLogical(from.X, from.Y, x, y, PenGrowth());
  MutableState().position = {x, y};
}

void EmfRecorder::Rectangle(Integer left, Integer top, Integer right, Integer bottom) {
  RecordRect(U_EMR_RECTANGLE, {left, top, right, bottom});
  TouchLogical(left, top, right, bottom, PenGrowth());
}

void EmfRecorder::Ellipse(Integer left, Integer top, Integer right, Integer bottom) {
  RecordRect(U_EMR_ELLIPSE, {left, top, right, bottom});
  TouchLogical(left, top, right, bottom, PenGrowth());
}

void EmfRecorder::RoundRect(Integer left, Integer top, Integer right, Integer bottom, Integer width, Integer height) {
  U_EMRROUNDRECT r{{U_EMR_ROUNDRECT, 0}, ToRectl({left, top, right, bottom}), {width, height}};
  Record(&r, sizeof r);
  TouchLogical(left, top, right, bottom, PenGrowth());
}

// Picks the record type by coordinate range: 4 bytes per point when all fit 16 bits, otherwise 8.
// Polygon and polyline records share the header layout. The points are added to the bounds first
// because the header copies bounds_, which covers everything drawn so far and not just this shape.
void EmfRecorder::RecordPoints(LongWord type16, LongWord type32, const TPoint* points, Integer count) {
  if (!points || count <= 0) return;
  TouchPoints(points, count);
  auto header = Zeroed<U_EMRPOLYGON>();
  header.rclBounds = ToRectl(bounds_);
  header.cptl = static_cast<LongWord>(count);
  if (FitsInt16(points, count)) {
    header.emr.iType = type16;
    std::vector<U_POINT16> small(static_cast<std::size_t>(count));
    for (Integer i = 0; i < count; ++i)
      small[i] = {static_cast<std::int16_t>(points[i].X), static_cast<std::int16_t>(points[i].Y)};
    Record(&header, U_SIZE_EMRPOLYGON, {BytesOf(small)});
  } else {
    header.emr.iType = type32;
    std::vector<U_POINTL> large(static_cast<std::size_t>(count));
    for (Integer i = 0; i < count; ++i) large[i] = {points[i].X, points[i].Y};
    Record(&header, U_SIZE_EMRPOLYGON, {BytesOf(large)});
  }
}

void EmfRecorder::Polygon(const TPoint* points, Integer count) {
  RecordPoints(U_EMR_POLYGON16, U_EMR_POLYGON, points, count);
}

void EmfRecorder::Polyline(const TPoint* points, Integer count) {
  RecordPoints(U_EMR_POLYLINE16, U_EMR_POLYLINE, points, count);
}

// `points` holds the polygons one after another. Negative counts are taken as zero both in the
// total and in the written sizes, so the two agree: counts 4, -1 and 3 give sizes 4, 0 and 3 and a
// total of 7. The sizes must precede the points in the record.
void EmfRecorder::PolyPolygon(const TPoint* points, const Integer* counts, Integer polygons) {
  if (!points || !counts || polygons <= 0) return;
  Integer total = 0;
  std::vector<LongWord> sizes;
  for (Integer i = 0; i < polygons; ++i) {
    total += std::max(0, counts[i]);
    sizes.push_back(static_cast<LongWord>(std::max(0, counts[i])));
  }
  TouchPoints(points, total);
  auto header = Zeroed<U_EMRPOLYPOLYGON>();
  header.rclBounds = ToRectl(bounds_);
  header.nPolys = static_cast<LongWord>(polygons);
  header.cptl = static_cast<LongWord>(total);
  if (FitsInt16(points, total)) {
    header.emr.iType = U_EMR_POLYPOLYGON16;
    std::vector<U_POINT16> small(static_cast<std::size_t>(total));
    for (Integer i = 0; i < total; ++i)
      small[i] = {static_cast<std::int16_t>(points[i].X), static_cast<std::int16_t>(points[i].Y)};
    Record(&header, U_SIZE_EMRPOLYPOLYGON, {BytesOf(sizes), BytesOf(small)});
  } else {
    header.emr.iType = U_EMR_POLYPOLYGON;
    std::vector<U_POINTL> large(static_cast<std::size_t>(total));
    for (Integer i = 0; i < total; ++i) large[i] = {points[i].X, points[i].Y};
    Record(&header, U_SIZE_EMRPOLYPOLYGON, {BytesOf(sizes), BytesOf(large)});
  }
}

// Written as a BITBLT record without a source bitmap: the source offsets and sizes stay zero, and
// the raster operation works with the brush selected at this point.
void EmfRecorder::PatBlt(Integer x, Integer y, Integer width, Integer height, LongWord rop) {
  auto r = Zeroed<U_EMRBITBLT>();
  r.emr.iType = U_EMR_BITBLT;
  TouchLogical(x, y, x + width, y + height, 0);
  r.rclBounds = ToRectl(bounds_);
  r.Dest = {x, y};
  r.cDest = {width, height};
  r.dwRop = rop;
  r.xformSrc = U_XFORM{1, 0, 0, 1, 0, 0};
  Record(&r, sizeof r);
}

void EmfRecorder::FillRect(const TRect& rect, const TLogBrush& brush) {
  TRect r = NormalizedRect(rect);
  if (r.IsEmpty()) return;
  // This must be a copy, since SelectBrush changes the state it comes from. Swapping brushes for
  // repeated fills stays cheap in the file, because the fill brush remains idle and is found again
  // by Handle.
  const TLogBrush previous = State().brush;
  SelectBrush(brush);
  PatBlt(r.Left, r.Top, r.Width(), r.Height(), PATCOPY);
  SelectBrush(previous);
}

COLORREF EmfRecorder::SetPixel(Integer x, Integer y, COLORREF color) {
  U_EMRSETPIXELV r{{U_EMR_SETPIXELV, 0}, {x, y}, ToColorRef(color)};
  Record(&r, sizeof r);
  TouchLogical(x, y, x + 1, y + 1, 0);
  return color & 0xFFFFFF;
}

void EmfRecorder::ExtTextOut(Integer x, Integer y, Cardinal options, const TRect* rect, std::u16string_view text,
                             const Integer* dx) {
  // Advances are always written, measured here if the caller gives none, so spacing does not
  // depend on the fonts at playback. A given `dx` must hold one entry for each UTF-16 unit of the
  // text.
  std::vector<Integer> advances = dx ? std::vector<Integer>(dx, dx + text.size()) : GetCharAdvances(text);
  Integer width = 0;
  for (Integer a : advances) width += a;
  const TTextMetric tm = GetTextMetrics();
  const TPoint ref = State().textAlign & TA_UPDATECP ? State().position : TPoint{x, y};
  // The bounds reach a full width to both sides and a full height up and down, which covers the
  // text whatever its alignment. With the reference at X 100 and a width of 40, they run from 60
  // to 140 before growth.
  TouchLogical(ref.X - width, ref.Y - tm.tmHeight, ref.X + width, ref.Y + tm.tmHeight, 1);
  if (rect) TouchLogical(rect->Left, rect->Top, rect->Right, rect->Bottom, 0);
  // With TA_UPDATECP the text moves the current position: right-aligned text moves it left by the
  // width, left-aligned text right, and centred text leaves it alone.
  if ((State().textAlign & TA_UPDATECP) && (State().textAlign & TA_HORZ_MASK) != TA_CENTER)
    MutableState().position.X += (State().textAlign & TA_HORZ_MASK) == TA_RIGHT ? -width : width;

  // The fixed part is the text record, the clip rectangle and the offset of the advances, in that
  // order; the characters and then the advances follow.
  constexpr std::size_t fixedSize = sizeof(U_EMREXTTEXTOUTW) + sizeof(U_RECTL) + sizeof(LongWord);
  // The characters are padded to a multiple of 4 so that the advances start aligned: three
  // characters take 6 bytes and are stored in 8. offDx counts the padded length, nChars the real
  // one.
  std::vector<Byte> chars((text.size() * 2 + 3) / 4 * 4, 0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    chars[2 * i] = static_cast<Byte>(text[i]);
    chars[2 * i + 1] = static_cast<Byte>(text[i] >> 8);
  }
  std::array<Byte, fixedSize> fixed{};
  auto r = Zeroed<U_EMREXTTEXTOUTW>();
  r.emr.iType = U_EMR_EXTTEXTOUTW;
  r.rclBounds = ToRectl(bounds_);
  r.iGraphicsMode = U_GM_COMPATIBLE;
  // Hundredths of a millimetre per reference pixel, about 26.46 at 96 dpi.
  r.exScale = static_cast<float>(2540.0 / Caps().logPixelsX);
  r.eyScale = static_cast<float>(2540.0 / Caps().logPixelsY);
  r.emrtext.ptlReference = {x, y};
  r.emrtext.nChars = static_cast<LongWord>(text.size());
  r.emrtext.offString = static_cast<LongWord>(fixedSize);
  // The rectangle is always present in this layout, so the flag that says it is absent has to be
  // cleared. Without a rectangle an empty one, 0, 0, -1, -1, takes its place.
  r.emrtext.fOptions = options & ~static_cast<Cardinal>(U_ETO_NO_RECT);
  std::memcpy(fixed.data(), &r, sizeof r);
  U_RECTL clip = rect ? ToRectl(*rect) : U_RECTL{0, 0, -1, -1};
  std::memcpy(fixed.data() + sizeof r, &clip, sizeof clip);
  LongWord offDx = static_cast<LongWord>(fixedSize + chars.size());
  std::memcpy(fixed.data() + sizeof r + sizeof clip, &offDx, sizeof offDx);
  Record(fixed.data(), fixed.size(), {chars, BytesOf(advances)});
}

// Copies the part of the source that lies inside the image and chooses the record by its pixels: a
// single pixel that is not fully opaque leads to ALPHABLEND, otherwise a 24-bit STRETCHDIBITS is
// enough, even for an image with an alpha channel. `rop` is used only in the opaque case.
void EmfRecorder::DrawImage(const TRect& dest, const TPixelImage& image, const TRect& src, LongWord rop) {
  if (image.IsNull()) return;
  TRect area = IntersectRects(NormalizedRect(src), {0, 0, image.Width(), image.Height()});
  if (area.IsEmpty()) return;
  TPixelImage part(area.Width(), area.Height(), image.HasAlpha());
  bool translucent = false;
  for (Integer y = 0; y < area.Height(); ++y)
    for (Integer x = 0; x < area.Width(); ++x) {
      LongWord p = image.PixelArgb(area.Left + x, area.Top + y);
      if (image.HasAlpha() && (p >> 24) != 0xFF) translucent = true;
      part.SetPixelArgb(x, y, p);
    }
  TouchLogical(dest.Left, dest.Top, dest.Right, dest.Bottom, 0);
  const Integer w = area.Width(), h = area.Height();
  if (!translucent) {
    std::vector<Byte> info, bits;
    EncodeDib(part, 24, {}, info, bits);
    auto r = Zeroed<U_EMRSTRETCHDIBITS>();
    r.emr.iType = U_EMR_STRETCHDIBITS;
    r.rclBounds = ToRectl(bounds_);
    r.Dest = {dest.Left, dest.Top};
    r.cDest = {dest.Right - dest.Left, dest.Bottom - dest.Top};
    r.Src = {0, 0};
    r.cSrc = {w, h};
    r.offBmiSrc = sizeof r;
    r.cbBmiSrc = static_cast<LongWord>(info.size());
    r.offBitsSrc = static_cast<LongWord>(sizeof r + info.size());
    r.cbBitsSrc = static_cast<LongWord>(bits.size());
    r.iUsageSrc = DIB_RGB_COLORS;
    r.dwRop = rop;
    Record(&r, sizeof r, {info, bits});
    return;
  }
  // Alpha blending takes premultiplied pixels.
  for (Integer y = 0; y < h; ++y) {
    LongWord* row = part.ScanLine(y);
    for (Integer x = 0; x < w; ++x) {
      LongWord a = row[x] >> 24;
      // Adding 127 rounds the division to the nearest value: 200 at alpha 128 gives (25600 + 127)
      // / 255 = 100. Alpha 255 leaves a channel unchanged and alpha 0 clears it. This works in
      // place on the copy, so the caller's image keeps its pixels.
      auto mul = [a](LongWord c) { return (c * a + 127) / 255; };
      row[x] = (a << 24) | (mul((row[x] >> 16) & 0xFF) << 16) | (mul((row[x] >> 8) & 0xFF) << 8) | mul(row[x] & 0xFF);
    }
  }
  std::vector<Byte> info, bits;
  EncodeDib(part, 32, {}, info, bits);
  auto r = Zeroed<U_EMRALPHABLEND>();
  r.emr.iType = U_EMR_ALPHABLEND;
  r.rclBounds = ToRectl(bounds_);
  r.Dest = {dest.Left, dest.Top};
  r.cDest = {dest.Right - dest.Left, dest.Bottom - dest.Top};
  // The constant alpha of 255 adds no further fading; only the alpha of each pixel counts.
  r.Blend = U_BLEND{0, 0, 255, U_AC_SRC_ALPHA};
  r.Src = {0, 0};
  r.xformSrc = U_XFORM{1, 0, 0, 1, 0, 0};
  r.iUsageSrc = DIB_RGB_COLORS;
  r.offBmiSrc = sizeof r;
  r.cbBmiSrc = static_cast<LongWord>(info.size());
  r.offBitsSrc = static_cast<LongWord>(sizeof r + info.size());
  r.cbBitsSrc = static_cast<LongWord>(bits.size());
  r.cSrc = {w, h};
  Record(&r, sizeof r, {info, bits});
}

// -- the whole metafile ----------------------------------------------------

std::vector<Byte> EmfRecorder::Finish() {
  // A second call returns an empty vector. The end record has to be written before finished_ is
  // set, because Record ignores everything after that.
  if (finished_) return {};
  U_EMREOF eof{{U_EMR_EOF, 0}, 0, sizeof(U_EMREOF)};
  // The end record closes with its own size repeated as the last word, so a reader can find it
  // from the end of the file.
  LongWord sizeLast = sizeof(U_EMREOF) + 4;
  std::span<const Byte> last(reinterpret_cast<const Byte*>(&sizeLast), 4);
  Record(&eof, sizeof eof, {last});
  finished_ = true;

  const double dpiX = Caps().logPixelsX, dpiY = Caps().logPixelsY;
  // A reference without a size still needs one for the header's pixels per
  // millimetre: 20 inches.
  const Integer deviceX = Caps().horzRes > 0 ? Caps().horzRes : 20 * Caps().logPixelsX;
  const Integer deviceY = Caps().vertRes > 0 ? Caps().vertRes : 20 * Caps().logPixelsY;
  TRect frame = frame_;
  // Without a given frame, the device bounds are converted to 0.01 mm: 96 pixels at 96 dpi become
  // 2540. If nothing was drawn either, the frame stays empty.
  if (frame.IsEmpty() && hasBounds_)
    frame = {static_cast<Integer>(std::lround(bounds_.Left * 2540.0 / dpiX)),
             static_cast<Integer>(std::lround(bounds_.Top * 2540.0 / dpiY)),
             static_cast<Integer>(std::lround(bounds_.Right * 2540.0 / dpiX)),
             static_cast<Integer>(std::lround(bounds_.Bottom * 2540.0 / dpiY))};
  auto header = Zeroed<U_EMRHEADER>();
  header.emr.iType = U_EMR_HEADER;
  header.emr.nSize = sizeof header;
  // The header's bounds are inclusive, hence the 1 taken from right and bottom. A picture without
  // drawing gets a right edge left of its left edge, which marks it as empty.
  header.rclBounds = hasBounds_ ? U_RECTL{bounds_.Left, bounds_.Top, bounds_.Right - 1, bounds_.Bottom - 1}
                                : U_RECTL{0, 0, -1, -1};
  header.rclFrame = ToRectl(frame);
  header.dSignature = U_ENHMETA_SIGNATURE;
  header.nVersion = 0x10000;
  header.nBytes = static_cast<LongWord>(sizeof header + records_.size());
  // The header counts as a record itself. The handle count likewise includes the reserved index 0,
  // so a highest index of 3 gives 4.
  header.nRecords = recordCount_ + 1;
  header.nHandles = static_cast<std::uint16_t>(std::min<LongWord>(maxHandle_ + 1, 0xFFFF));
  header.szlDevice = {deviceX, deviceY};
  header.szlMillimeters = {static_cast<Integer>(std::lround(deviceX * 25.4 / dpiX)),
                           static_cast<Integer>(std::lround(deviceY * 25.4 / dpiY))};
  // Whole millimetres are too coarse for an exact resolution: 1000 pixels at 96 dpi are stored as
  // 265 mm, but as 264583 micrometres.
  header.szlMicrometers = {static_cast<Integer>(std::lround(deviceX * 25400.0 / dpiX)),
                           static_cast<Integer>(std::lround(deviceY * 25400.0 / dpiY))};
  std::vector<Byte> emf(sizeof header);
  std::memcpy(emf.data(), &header, sizeof header);
  emf.insert(emf.end(), records_.begin(), records_.end());
  records_.clear();
  return emf;
}

}  // namespace folian::graphics
