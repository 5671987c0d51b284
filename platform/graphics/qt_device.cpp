/*
 * Turns logical drawing calls into whole device pixels and paints them through a QPainter that is
 * either borrowed or opened on an image. A drawing method typically maps and rounds its
 * coordinates, returns early if nothing would show, and then calls ApplyClip. That call opens the
 * painter if needed and brings its transform and clip up to date, so painter_ may be used directly
 * only after it. Shapes then hold a RopScope while they paint, and thin lines become filled pixel
 * runs instead of Qt strokes. Text is shaped into member buffers by ExtTextOut and painted from
 * them by DrawTextRun.
 */
#include "platform/graphics/qt_device.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "platform/graphics/font_engine.h"
#include "platform/graphics/line_raster.h"
#include "platform/graphics/qt_pixel_image.h"
#include "platform/graphics/qt_region.h"

using namespace folian::graphics;

namespace {

// Beyond this, coordinates are clamped: no device is this large and Qt's
// rasterizer works in fixed point.
constexpr double kCoordinateLimit = 1 << 22;

// Infinite or NaN input becomes 0, and clamping before lround keeps the result within int. Halves
// round away from zero, so 2.5 gives 3 and -2.5 gives -3.
int ToDevice(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)));
}

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Passes a width and height because the right and bottom edges of a TRect are exclusive while
// QRect's corner constructor is inclusive. Edges 0 and 10 cover pixels 0 to 9.
QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// What a raster operation does to the colour before drawing.
enum class ColorOp { Keep, Black, White, Invert };

// Inverting masks off the top byte, so only the three colour bytes flip: 0x0000FF becomes
// 0xFFFF00.
COLORREF ApplyColorOp(COLORREF c, ColorOp op) {
  switch (op) {
    case ColorOp::Black: return 0;
    case ColorOp::White: return 0xFFFFFF;
    case ColorOp::Invert: return ~c & 0xFFFFFF;
    default: return c;
  }
}

// Operations that depend on the pen colour alone are done by changing that colour and painting
// normally, so they also work on engines without raster operations. The others need a Qt raster
// mode. R2_NOP gets the default mode here, and RopScope skips the drawing for it.
QPainter::CompositionMode Rop2Composition(Integer rop2, ColorOp& op) {
  op = ColorOp::Keep;
  switch (rop2) {
    case R2_BLACK: op = ColorOp::Black; return QPainter::CompositionMode_SourceOver;
    case R2_WHITE: op = ColorOp::White; return QPainter::CompositionMode_SourceOver;
    case R2_NOTCOPYPEN: op = ColorOp::Invert; return QPainter::CompositionMode_SourceOver;
    case R2_NOTMERGEPEN: return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_MASKNOTPEN: return QPainter::RasterOp_NotSourceAndDestination;
    case R2_MASKPENNOT: return QPainter::RasterOp_SourceAndNotDestination;
    case R2_NOT: return QPainter::RasterOp_NotDestination;
    case R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTMASKPEN: return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_MASKPEN: return QPainter::RasterOp_SourceAndDestination;
    case R2_NOTXORPEN: return QPainter::RasterOp_NotSourceXorDestination;
    case R2_MERGENOTPEN: return QPainter::RasterOp_NotSourceOrDestination;
    case R2_MERGEPENNOT: return QPainter::RasterOp_SourceOrNotDestination;
    case R2_MERGEPEN: return QPainter::RasterOp_SourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

// Ternary raster operations on a source picture; `fill` is set for those
// that ignore the source.
QPainter::CompositionMode RopComposition(LongWord rop, bool& fill, COLORREF& fillColor) {
  // fillColor is written only when fill becomes true, so the caller gives it a starting value.
  fill = false;
  switch (rop) {
    case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    case SRCERASE: return QPainter::RasterOp_SourceAndNotDestination;
    case NOTSRCCOPY: return QPainter::RasterOp_NotSource;
    case NOTSRCERASE: return QPainter::RasterOp_NotSourceAndNotDestination;
    case MERGEPAINT: return QPainter::RasterOp_NotSourceOrDestination;
    // The colour has no effect here, because this mode computes the result from the destination
    // alone.
    case DSTINVERT: fill = true; fillColor = 0; return QPainter::RasterOp_NotDestination;
    case BLACKNESS: fill = true; fillColor = 0; return QPainter::CompositionMode_SourceOver;
    case WHITENESS: fill = true; fillColor = 0xFFFFFF; return QPainter::CompositionMode_SourceOver;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

// Cosmetic pen styles as pixel lengths, on and off.
std::vector<Integer> DashPixels(Cardinal style) {
  // Lengths alternate, starting with a drawn one, and an empty list means a solid line. PS_DASHDOT
  // draws 9, skips 6, draws 3 and skips 6, which repeats every 24 pixels.
  switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    case PS_ALTERNATE: return {1, 1};
    default: return {};
  }
}

// Qt measures dash lengths in pen widths, so the same numbers grow with a wide pen: PS_DASH at
// width 3 draws 54 pixels and skips 18.
QList<qreal> DashPattern(Cardinal style) {
  QList<qreal> pattern;
  for (Integer length : DashPixels(style)) pattern << length;
  return pattern;
}

Qt::BrushStyle HatchStyle(Cardinal hatch) {
  switch (hatch) {
    case HS_HORIZONTAL: return Qt::HorPattern;
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::FDiagPattern;
    case HS_BDIAGONAL: return Qt::BDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    case HS_DIAGCROSS: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
  }
}

}  // namespace

// The selected pen resolved for drawing. style holds only the masked style bits, while flags keeps
// the whole pen style so that LinePen can still read the type, cap and join from it.
struct QtDeviceContext::PenShape {
  bool null = false;
  int width = 1;  // device pixels
  Cardinal style = PS_SOLID;
  bool insideFrame = false;
  bool dashed = false;
  Cardinal flags = 0;
};

TDeviceCaps ImageDeviceCaps(const QImage& image, int pixelsPerInch) {
  TDeviceCaps caps;
  caps.technology = DT_RASDISPLAY;
  // A resolution of zero or less falls back to 96, so later scaling never sees a zero density.
  caps.logPixelsX = caps.logPixelsY = pixelsPerInch > 0 ? pixelsPerInch : 96;
  caps.horzRes = image.width();
  caps.vertRes = image.height();
  caps.bitsPixel = image.depth();
  return caps;
}

// The painter is already active, so it is set up at once. Its transform is saved because ApplyClip
// and rotated text both return to it.
QtDeviceContext::QtDeviceContext(QPainter& painter, const TDeviceCaps& caps)
    : TDeviceContext(caps), painter_(&painter), deviceTransform_(painter.worldTransform()) {
  Begin();
}

// Only the address of the image is kept, so the image must outlive this context or be replaced
// through Retarget. The device transform stays the identity.
QtDeviceContext::QtDeviceContext(QImage& image, const TDeviceCaps& caps) : TDeviceContext(caps), image_(&image) {}

QtDeviceContext::~QtDeviceContext() { ReleasePainter(); }

// Does nothing for a borrowed painter, which remains the caller's to end. For an own painter,
// clearing painter_ makes Painter() open a new one, and clearing the clip version stops that new
// painter from being taken as already clipped.
void QtDeviceContext::ReleasePainter() {
  if (!ownPainter_) return;
  ownPainter_->end();
  ownPainter_.reset();
  painter_ = nullptr;
  appliedClipVersion_ = 0;
}

void QtDeviceContext::Retarget(QImage& image, const TDeviceCaps& caps) {
  // The old painter must end before the image changes, since it is still active on the old one.
  // The next drawing call then opens a painter on the new image.
  ReleasePainter();
  image_ = &image;
  SetCaps(caps);
}

QPainter& QtDeviceContext::Painter() {
  if (!painter_) {
    ownPainter_ = std::make_unique<QPainter>(image_);
    painter_ = ownPainter_.get();
    Begin();
  }
  return *painter_;
}

// Runs once for each painter taken into use. Support for raster operations is asked of the engine
// because it differs between targets, and the answer decides later whether such modes are used,
// replaced or dropped.
void QtDeviceContext::Begin() {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
  QPaintEngine* engine = painter_->paintEngine();
  rasterOps_ = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
  appliedClipVersion_ = 0;
}

// Drawing methods call this before they touch painter_, since the call to Painter() here is what
// creates it. The transform is set before the clip because Qt reads a clip region in the
// coordinates current at that moment.
void QtDeviceContext::ApplyClip() {
  QPainter& p = Painter();
  // Setting a transform marks it changed even when it is the same.
  if (p.worldTransform() != deviceTransform_) p.setWorldTransform(deviceTransform_);
  // The clip is sent to the painter only when its version has changed. Code that alters the
  // painter's clip directly must reset appliedClipVersion_, as ExtTextOut does, or the change
  // would stay.
  if (appliedClipVersion_ == ClipVersion()) return;
  if (State().hasClip)
    p.setClipRegion(QRegionOf(State().clip));
  else
    p.setClipping(false);
  appliedClipVersion_ = ClipVersion();
}

void QtDeviceContext::ResetComposition() {
  Painter().setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QtDeviceContext::PenShape QtDeviceContext::CurrentPenShape() const {
  const TLogPen& pen = State().pen;
  PenShape shape;
  shape.style = pen.style & PS_STYLE_MASK;
  shape.flags = pen.style;
  shape.null = shape.style == PS_NULL;
  // A width of zero or less means one device pixel at any scale. Other widths are scaled, rounded
  // and kept at 1 or more: width 3 gives 6 at scale 2, and 1 at scale 0.25.
  double w = pen.width <= 0 ? 1.0 : pen.width * std::fabs(ScaleX());
  shape.width = std::clamp(static_cast<int>(std::lround(w)), 1, 1 << 16);
  shape.insideFrame = shape.style == PS_INSIDEFRAME;
  // GDI draws wide pens solid unless they are geometric.
  bool geometric = (pen.style & PS_TYPE_MASK) == PS_GEOMETRIC;
  shape.dashed = !DashPattern(shape.style).isEmpty() && (shape.width <= 1 || geometric);
  return shape;
}

// Expects a colour that has already been through ApplyColorOp. Cap and join bits count only for
// geometric pens; other wide pens get round ends and corners.
QPen QtDeviceContext::LinePen(const PenShape& shape, COLORREF color) const {
  QPen pen(ToQColor(color));
  if (shape.width <= 1) {
    // Width 0 is Qt's cosmetic pen, which stays one pixel wide under any transform.
    pen.setWidth(0);
    pen.setCapStyle(Qt::FlatCap);
  } else {
    pen.setWidth(shape.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if ((shape.flags & PS_TYPE_MASK) == PS_GEOMETRIC) {
      Cardinal cap = shape.flags & PS_ENDCAP_MASK, join = shape.flags & PS_JOIN_MASK;
      pen.setCapStyle(cap == PS_ENDCAP_SQUARE ? Qt::SquareCap : cap == PS_ENDCAP_FLAT ? Qt::FlatCap : Qt::RoundCap);
      pen.setJoinStyle(join == PS_JOIN_BEVEL ? Qt::BevelJoin : join == PS_JOIN_MITER ? Qt::MiterJoin : Qt::RoundJoin);
    }
  }
  if (shape.dashed) pen.setDashPattern(DashPattern(shape.style));
  return pen;
}

// A pattern brush without a usable picture falls back to its plain colour, and unlisted styles are
// treated as solid. Only BS_NULL gives a brush that paints nothing.
QBrush QtDeviceContext::BrushOf(const TLogBrush& brush) const {
  switch (brush.style) {
    case BS_NULL: return QBrush(Qt::NoBrush);
    case BS_HATCHED: return QBrush(ToQColor(brush.color), HatchStyle(brush.hatch));
    case BS_PATTERN:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
      if (brush.pattern && !brush.pattern->IsNull()) return QBrush(QImageOf(*brush.pattern));
      return QBrush(ToQColor(brush.color));
    default: return QBrush(ToQColor(brush.color));
  }
}

// Callers rely on the empty check: they pass strips that may have shrunk to zero width or height
// without testing them first.
void QtDeviceContext::FillDeviceRect(const QRect& rect, const QBrush& brush) {
  if (rect.isEmpty() || brush.style() == Qt::NoBrush) return;
  Painter().fillRect(rect, brush);
}

namespace {
// Sets the painter up for one shape under the pen's raster operation;
// returns the colour operation the caller applies to pen and brush colours.
struct RopScope {
  QPainter& painter;
  ColorOp op = ColorOp::Keep;
  bool skip = false;
  // When the engine has no raster operations, the shape is painted over the destination instead of
  // being lost. Background mode and colour are set because Qt uses them to fill the gaps of
  // hatched brushes.
  RopScope(QPainter& p, Integer rop2, bool rasterOps, const TDcState& state) : painter(p) {
    skip = rop2 == R2_NOP;
    QPainter::CompositionMode mode = Rop2Composition(rop2, op);
    if (!rasterOps && mode != QPainter::CompositionMode_SourceOver) mode = QPainter::CompositionMode_SourceOver;
    painter.setCompositionMode(mode);
    painter.setBackgroundMode(state.bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(ToQColor(state.bkColor));
  }
  // Runs on early returns too, so a skipped shape leaves no mode behind for the next call.
  ~RopScope() {
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBackgroundMode(Qt::TransparentMode);
  }
};
}  // namespace

void QtDeviceContext::LineTo(Integer x, Integer y) {
  QPoint a(ToDevice(DeviceX(State().position.X)), ToDevice(DeviceY(State().position.Y)));
  QPoint b(ToDevice(DeviceX(x)), ToDevice(DeviceY(y)));
  // The current position moves even when nothing is drawn, as with a null pen or a line of zero
  // length. The start point has to be read before this.
  MutableState().position = {x, y};
  PenShape shape = CurrentPenShape();
  if (a == b || shape.null) return;
  ApplyClip();
  RopScope rop(Painter(), State().rop2, rasterOps_, State());
  if (rop.skip) return;
  QPolygon line;
  line << a << b;
  StrokeLines(line, false, shape, ApplyColorOp(State().pen.color, rop.op));
}

// Needs an open painter with clip and composition already set. Wide lines go to Qt as one polygon
// or polyline, so their corners are joined; thin ones are turned into pixel runs and filled, which
// leaves the choice of pixels to RasterizeLine and not to Qt.
void QtDeviceContext::StrokeLines(const QPolygon& points, bool closed, const PenShape& shape, COLORREF color) {
  if (points.size() < 2) return;
  if (shape.width > 1) {
    painter_->setPen(LinePen(shape, color));
    painter_->setBrush(Qt::NoBrush);
    if (closed)
      painter_->drawPolygon(points);
    else
      painter_->drawPolyline(points);
    return;
  }
  std::vector<LineRun> runs;
  const std::vector<Integer> dashes = shape.dashed ? DashPixels(shape.style) : std::vector<Integer>{};
  // One phase and one list of runs serve the whole outline, including the segment that closes it.
  Integer phase = 0;
  const TRect visible = VisibleBounds();
  auto at = [&](int i) { return TPoint{points[i].x(), points[i].y()}; };
  for (int i = 0; i + 1 < points.size(); ++i) RasterizeLine(at(i), at(i + 1), dashes, phase, visible, runs);
  if (closed) RasterizeLine(at(static_cast<int>(points.size()) - 1), at(0), dashes, phase, visible, runs);
  const QBrush ink(ToQColor(color));
  const QBrush background(ToQColor(State().bkColor));
  const bool opaque = State().bkMode == OPAQUE;
  for (const LineRun& run : runs) {
    // Gaps in a dashed line show the background colour in opaque mode and are left untouched
    // otherwise.
    if (run.gap && !opaque) continue;
    QRect r = run.horizontal ? QRect(run.x, run.y, run.length, 1) : QRect(run.x, run.y, 1, run.length);
    painter_->fillRect(r, run.gap ? background : ink);
  }
}

void QtDeviceContext::Rectangle(Integer left, Integer top, Integer right, Integer bottom) {
  TRect d = NormalizedRect({ToDevice(DeviceX(left)), ToDevice(DeviceY(top)), ToDevice(DeviceX(right)),
                            ToDevice(DeviceY(bottom))});
  if (d.IsEmpty()) return;
  PenShape shape = CurrentPenShape();
  ApplyClip();
  RopScope rop(Painter(), State().rop2, rasterOps_, State());
  if (rop.skip) return;
  TLogBrush brush = State().brush;
  brush.color = ApplyColorOp(brush.color, rop.op);
  QBrush fill = BrushOf(brush);
  if (shape.null) {
    // Without a pen the last column and row are left out, so a rectangle from 0,0 to 10,10 fills 9
    // by 9 pixels.
    FillDeviceRect(QRect(d.Left, d.Top, d.Width() - 1, d.Height() - 1), fill);
    return;
  }
  const int w = shape.width;
  TRect outer = d;
  // A wide pen is centred on the edge pixels. With edges 10 and 20 and width 3, half is 1 and
  // outer runs from 9 to 21, so the pen covers pixels 9 to 11 and 18 to 20. An inside-frame pen
  // keeps the original bounds and grows inward.
  if (w > 1 && !shape.insideFrame) {
    int half = w / 2;
    outer = {d.Left - half, d.Top - half, d.Right - 1 - half + w, d.Bottom - 1 - half + w};
  }
  TRect inner{outer.Left + w, outer.Top + w, outer.Right - w, outer.Bottom - w};
  if (!inner.IsEmpty()) FillDeviceRect(ToQRect(inner), fill);
  COLORREF penColor = ApplyColorOp(State().pen.color, rop.op);
  if (shape.dashed) {
    // The dashed frame runs through the last pixels, hence the minus one on the exclusive edges.
    // The brush has already filled the inside, so the dashes go on top.
    QPolygon frame;
    frame << QPoint(d.Left, d.Top) << QPoint(d.Right - 1, d.Top) << QPoint(d.Right - 1, d.Bottom - 1)
          << QPoint(d.Left, d.Bottom - 1);
    StrokeLines(frame, true, shape, penColor);
    return;
  }
  QBrush line(ToQColor(penColor));
  // The pen is thick enough to cover the whole rectangle, so no inside is left and one block in
  // the pen colour replaces the four sides.
  if (inner.IsEmpty()) {
    FillDeviceRect(ToQRect(outer), line);
    return;
  }
  // Top and bottom take the full width and the sides only the height between them. No pixel is
  // painted twice, which matters for XOR, where a second pass would undo the first at the corners.
  FillDeviceRect(QRect(outer.Left, outer.Top, outer.Width(), w), line);
  FillDeviceRect(QRect(outer.Left, inner.Bottom, outer.Width(), w), line);
  FillDeviceRect(QRect(outer.Left, inner.Top, w, inner.Height()), line);
  FillDeviceRect(QRect(inner.Right, inner.Top, w, inner.Height()), line);
}

void QtDeviceContext::Ellipse(Integer left, Integer top, Integer right, Integer bottom) {
  // A corner size equal to the whole logical size is how RoundRect recognises an ellipse.
  RoundRect(left, top, right, bottom, right - left, bottom - top);
}

void QtDeviceContext::RoundRect(Integer left, Integer top, Integer right, Integer bottom, Integer width,
                                Integer height) {
  TRect d = NormalizedRect({ToDevice(DeviceX(left)), ToDevice(DeviceY(top)), ToDevice(DeviceX(right)),
                            ToDevice(DeviceY(bottom))});
  if (d.IsEmpty()) return;
  // Compared in logical units, before rounding can make the sizes differ. An ellipse then takes
  // its corners from the final device size, so its curves meet exactly.
  const bool ellipse = width == right - left && height == bottom - top;
  const Integer cornerW = ellipse ? d.Width() : ToDevice(std::fabs(width * ScaleX()));
  const Integer cornerH = ellipse ? d.Height() : ToDevice(std::fabs(height * ScaleY()));
  PenShape shape = CurrentPenShape();
  ApplyClip();
  RopScope rop(Painter(), State().rop2, rasterOps_, State());
  if (rop.skip) return;
  TLogBrush brush = State().brush;
  brush.color = ApplyColorOp(brush.color, rop.op);
  const QBrush fill = BrushOf(brush);
  // Row i lies at top + i. Both ends of a span are inclusive, so a span from 5 to 20 is 16 pixels
  // wide.
  auto fillRows = [&](const std::vector<RowSpan>& rows, Integer top, const QBrush& with) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (!rows[i].Empty())
        FillDeviceRect(QRect(rows[i].left, top + static_cast<int>(i), rows[i].right - rows[i].left + 1, 1), with);
  };
  if (shape.null) {
    // As in Rectangle, a missing pen drops the last column and row. An ellipse takes its corner
    // size from this smaller box.
    TRect inner{d.Left, d.Top, d.Right - 1, d.Bottom - 1};
    const ShapeRows shown =
        RoundRectRows(inner, ellipse ? inner.Width() : cornerW, ellipse ? inner.Height() : cornerH, VisibleBounds());
    fillRows(shown.rows, shown.top, fill);
    return;
  }
  if (shape.width <= 1 && !shape.dashed) {
    // Inside with the brush, the one-pixel outline with the pen.
    const ShapeRows shown = RoundRectRows(d, cornerW, cornerH, VisibleBounds());
    const std::vector<RowSpan>& rows = shown.rows;
    // The outline is whatever the full rows hold beyond the inside rows. Brush and pen therefore
    // never share a pixel, and raster operations apply once to each.
    const std::vector<RowSpan> inside = InsideRows(shown);
    fillRows(inside, shown.top, fill);
    const QBrush ink(ToQColor(ApplyColorOp(State().pen.color, rop.op)));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].Empty()) continue;
      const int y = shown.top + static_cast<int>(i);
      // A row with no inside, such as one along the top or bottom edge, belongs wholly to the pen.
      if (inside[i].Empty()) {
        FillDeviceRect(QRect(rows[i].left, y, rows[i].right - rows[i].left + 1, 1), ink);
        continue;
      }
      // With a row from 5 to 20 and an inside from 7 to 18, the pen fills 5 to 6 here and 19 to 20
      // in the next call.
      FillDeviceRect(QRect(rows[i].left, y, inside[i].left - rows[i].left, 1), ink);
      FillDeviceRect(QRect(inside[i].right + 1, y, rows[i].right - inside[i].right, 1), ink);
    }
    return;
  }
  painter_->setBrush(fill);
  painter_->setPen(LinePen(shape, ApplyColorOp(State().pen.color, rop.op)));
  // Wide and dashed outlines are stroked by Qt along a path through the last pixels, so the box is
  // one smaller than the exclusive edges suggest.
  QRectF path(d.Left, d.Top, d.Width() - 1, d.Height() - 1);
  if (shape.insideFrame && shape.width > 1) {
    // Moving the path in by half the pen width keeps the whole stroke inside the box: a pen of
    // width 4 moves each side by 2.
    double inset = shape.width / 2.0;
    path.adjust(inset, inset, -inset, -inset);
  }
  if (ellipse)
    painter_->drawEllipse(path);
  else
    painter_->drawRoundedRect(path, std::min(cornerW / 2.0, path.width() / 2), std::min(cornerH / 2.0, path.height() / 2),
                              Qt::AbsoluteSize);
}

void QtDeviceContext::Polygon(const TPoint* points, Integer count) {
  if (!points || count < 2) return;
  PolyPolygon(points, &count, 1);
}

// The points of all polygons lie one after another in a single array, and counts says how many
// belong to each.
void QtDeviceContext::PolyPolygon(const TPoint* points, const Integer* counts, Integer polygons) {
  if (!points || !counts || polygons <= 0) return;
  const Qt::FillRule rule = State().polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
  QPainterPath path;
  path.setFillRule(rule);
  std::vector<QPolygon> outlines;
  const TPoint* p = points;
  for (Integer i = 0; i < polygons; ++i) {
    QPolygon polygon;
    polygon.reserve(std::max(0, counts[i]));
    // p moves on even for a polygon that is dropped below for having fewer than two points;
    // otherwise the next one would start at the wrong place.
    for (Integer k = 0; k < counts[i]; ++k, ++p)
      polygon << QPoint(ToDevice(DeviceX(p->X)), ToDevice(DeviceY(p->Y)));
    if (polygon.size() < 2) continue;
    path.addPolygon(polygon);
    path.closeSubpath();
    outlines.push_back(std::move(polygon));
  }
  if (outlines.empty()) return;
  PenShape shape = CurrentPenShape();
  ApplyClip();
  RopScope rop(Painter(), State().rop2, rasterOps_, State());
  if (rop.skip) return;
  TLogBrush brush = State().brush;
  brush.color = ApplyColorOp(brush.color, rop.op);
  QBrush fill = BrushOf(brush);
  // Wide outlines are drawn by Qt together with the fill. Thin ones are left out of that call and
  // stroked afterwards, so they lie on top of the fill.
  const bool qtOutline = !shape.null && shape.width > 1;
  painter_->setPen(qtOutline ? LinePen(shape, ApplyColorOp(State().pen.color, rop.op)) : QPen(Qt::NoPen));
  painter_->setBrush(fill);
  if (fill.style() != Qt::NoBrush || qtOutline) {
    // Several polygons must be filled as one path, because the fill rule has to see them together
    // for one to cut a hole in another.
    if (outlines.size() == 1)
      painter_->drawPolygon(outlines.front(), rule);
    else
      painter_->drawPath(path);
  }
  if (shape.null || qtOutline) return;
  for (const QPolygon& outline : outlines)
    StrokeLines(outline, true, shape, ApplyColorOp(State().pen.color, rop.op));
}

// Unlike LineTo, this neither reads nor moves the current position.
void QtDeviceContext::Polyline(const TPoint* points, Integer count) {
  if (!points || count < 2) return;
  QPolygon polygon;
  polygon.reserve(count);
  for (Integer i = 0; i < count; ++i)
    polygon << QPoint(ToDevice(DeviceX(points[i].X)), ToDevice(DeviceY(points[i].Y)));
  PenShape shape = CurrentPenShape();
  if (shape.null) return;
  ApplyClip();
  RopScope rop(Painter(), State().rop2, rasterOps_, State());
  if (rop.skip) return;
  StrokeLines(polygon, false, shape, ApplyColorOp(State().pen.color, rop.op));
}

// Uses the brush it is given, not the selected one, and ignores the pen and its raster operation.
// The background mode is set for hatched brushes and put back by hand, as no RopScope is in use.
void QtDeviceContext::FillRect(const TRect& rect, const TLogBrush& brush) {
  TRect d = NormalizedRect({ToDevice(DeviceX(rect.Left)), ToDevice(DeviceY(rect.Top)), ToDevice(DeviceX(rect.Right)),
                            ToDevice(DeviceY(rect.Bottom))});
  if (d.IsEmpty()) return;
  ApplyClip();
  ResetComposition();
  painter_->setBackgroundMode(State().bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
  painter_->setBackground(ToQColor(State().bkColor));
  FillDeviceRect(ToQRect(d), BrushOf(brush));
  painter_->setBackgroundMode(Qt::TransparentMode);
}

void QtDeviceContext::PatBlt(Integer x, Integer y, Integer width, Integer height, LongWord rop) {
  // The far edge is mapped as a position, not as a scaled width, so neighbouring blocks meet
  // without gap or overlap. At scale 1.5 with no offset, cells 0 to 1 and 1 to 2 become pixels 0
  // to 2 and 2 to 3.
  TRect d = NormalizedRect({ToDevice(DeviceX(x)), ToDevice(DeviceY(y)), ToDevice(DeviceX(x + width)),
                            ToDevice(DeviceY(y + height))});
  if (d.IsEmpty()) return;
  ApplyClip();
  QBrush brush = BrushOf(State().brush);
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
  switch (rop) {
    case PATCOPY: break;
    case PATINVERT: mode = QPainter::RasterOp_SourceXorDestination; break;
    // The selected brush is replaced because FillDeviceRect returns at once for a null brush,
    // which would stop the inversion.
    case DSTINVERT: mode = QPainter::RasterOp_NotDestination; brush = QBrush(Qt::black); break;
    case BLACKNESS: brush = QBrush(Qt::black); break;
    case WHITENESS: brush = QBrush(Qt::white); break;
    default: return;
  }
  // Where raster operations are missing the call draws nothing, while RopScope would paint
  // normally.
  if (!rasterOps_ && mode != QPainter::CompositionMode_SourceOver) return;
  painter_->setCompositionMode(mode);
  FillDeviceRect(ToQRect(d), brush);
  ResetComposition();
}

// Paints exactly one device pixel whatever the scale. The return value is the requested colour
// without its top byte, not the colour read back from the surface.
COLORREF QtDeviceContext::SetPixel(Integer x, Integer y, COLORREF color) {
  ApplyClip();
  ResetComposition();
  painter_->fillRect(QRect(ToDevice(DeviceX(x)), ToDevice(DeviceY(y)), 1, 1), ToQColor(color));
  return color & 0xFFFFFF;
}

// Works only for image contexts, since a borrowed painter gives no access to its pixels. Points
// outside the image or the clip return CLR_INVALID, and the clip is tested in device coordinates.
COLORREF QtDeviceContext::GetPixel(Integer x, Integer y) const {
  if (!image_) return CLR_INVALID;
  int dx = ToDevice(DeviceX(x)), dy = ToDevice(DeviceY(y));
  if (!image_->valid(dx, dy)) return CLR_INVALID;
  if (State().hasClip && !State().clip.Contains({dx, dy})) return CLR_INVALID;
  QRgb rgb = image_->pixel(dx, dy);
  return RGB(static_cast<Byte>(qRed(rgb)), static_cast<Byte>(qGreen(rgb)), static_cast<Byte>(qBlue(rgb)));
}

void QtDeviceContext::DrawMarker(int kind, double left, double baseline, double advance, double ascent,
                                 const QColor& color) {
  // An arrow in the character cell: head on top, stem below (flipped for down).
  const double top = baseline - ascent * 0.85, height = ascent * 0.85;
  const bool down = kind == static_cast<int>(TSymbolMarker::ArrowDown);
  // u runs from 0 to 1 across the advance and v from 0 at the top to 1 at the baseline. With
  // advance 10 and ascent 20 the arrow is 17 high with its tip at left + 5; a down arrow mirrors
  // v, which puts the tip on the baseline.
  auto pt = [&](double u, double v) { return QPointF(left + u * advance, top + (down ? 1 - v : v) * height); };
  QPolygonF arrow;
  arrow << pt(0.5, 0) << pt(0.95, 0.5) << pt(0.68, 0.5) << pt(0.68, 1) << pt(0.32, 1) << pt(0.32, 0.5)
        << pt(0.05, 0.5);
  if (kind == static_cast<int>(TSymbolMarker::WhiteArrowUp)) {
    painter_->setPen(QPen(color, 0));
    painter_->setBrush(Qt::NoBrush);
  } else {
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(color);
  }
  painter_->drawPolygon(arrow);
}

// Fills the optional rectangle, shapes the text, finds each glyph's offset, applies the alignment
// and hands the result to DrawTextRun. When dx is given it must hold one advance for each UTF-16
// unit of text.
void QtDeviceContext::ExtTextOut(Integer x, Integer y, Cardinal options, const TRect* rect, std::u16string_view text,
                                 const Integer* dx) {
  const TDcState& st = State();
  ApplyClip();
  ResetComposition();
  QPainter& p = *painter_;
  p.setBackgroundMode(Qt::TransparentMode);
  QRect deviceRect;
  if (rect) {
    TRect r = NormalizedRect({ToDevice(DeviceX(rect->Left)), ToDevice(DeviceY(rect->Top)),
                              ToDevice(DeviceX(rect->Right)), ToDevice(DeviceY(rect->Bottom))});
    deviceRect = ToQRect(r);
    // The rectangle is filled whatever the background mode is, and before the shaping, so it
    // appears even for empty text.
    if (options & ETO_OPAQUE) p.fillRect(deviceRect, ToQColor(st.bkColor));
  }
  const ResolvedFont& font = SelectedFont();
  ShapeText(font, text, textRun_);

  // Glyph positions from the start of the text, device pixels.
  textX_.clear();
  textX_.reserve(textRun_.size());
  int width = 0;
  if (dx) {
    unitStart_.assign(text.size() + 1, 0);
    // Advances are summed in logical units and rounded only as positions, so errors do not build
    // up. Three advances of 3 at scale 0.5 end at 4.5, rounded to 5; rounding each one first would
    // give 6.
    for (std::size_t i = 0; i < text.size(); ++i) unitStart_[i + 1] = unitStart_[i] + dx[i];
    const double sx = std::fabs(ScaleX());
    for (const RunGlyph& g : textRun_) textX_.push_back(ToDevice(unitStart_[g.unit] * sx));
    width = ToDevice(unitStart_[text.size()] * sx);
  } else {
    for (const RunGlyph& g : textRun_) {
      textX_.push_back(width);
      width += g.glyph->advance;
    }
  }

  const bool updateCp = st.textAlign & TA_UPDATECP;
  // The reference point is copied here because the current position is moved further down, before
  // the text is drawn.
  const TPoint ref = updateCp ? st.position : TPoint{x, y};
  const int refX = ToDevice(DeviceX(ref.X)), refY = ToDevice(DeviceY(ref.Y));
  const Cardinal horz = st.textAlign & TA_HORZ_MASK, vert = st.textAlign & TA_VERT_MASK;
  int originX = 0;  // relative to the reference point
  if (horz == TA_RIGHT)
    originX = -width;
  else if (horz == TA_CENTER)
    originX = -(width / 2);
  // The offset from the reference point down to the baseline. Top alignment is the default and
  // moves down by the ascent, while bottom alignment moves up by the descent.
  int baseline = font.Ascent();
  if (vert == TA_BASELINE)
    baseline = 0;
  else if (vert == TA_BOTTOM)
    baseline = -font.Descent();
  if (updateCp) {
    // The width is turned back into logical units before the position moves. Right-aligned text
    // moves it left, and centred text leaves it where it was.
    Integer logicalWidth = static_cast<Integer>(std::lround(width / std::fabs(ScaleX())));
    if (horz == TA_LEFT) MutableState().position.X += logicalWidth;
    if (horz == TA_RIGHT) MutableState().position.X -= logicalWidth;
  }

  // The painter's state is changed only where this text needs it, and the
  // clip is put back at once: a PDF page pays for every change.
  struct ClipRestore {
    QtDeviceContext& dc;
    bool clipped;
    // Covers both ways out of the method. Clearing the version forces ApplyClip to set the
    // context's own clip again, although its version has not changed.
    ~ClipRestore() {
      if (!clipped) return;
      dc.appliedClipVersion_ = 0;
      dc.ApplyClip();
    }
  } clipRestore{*this, rect && (options & ETO_CLIPPED)};
  // Intersecting keeps the context's clip in force. It happens before any rotation, so the clip
  // rectangle stays upright under slanted text.
  if (clipRestore.clipped) p.setClipRect(deviceRect, Qt::IntersectClip);
  const TextPlacement placement{originX, baseline, width};
  if (st.font.escapement == 0) {
    // Upright text goes in device coordinates, under the device's transform.
    DrawTextRun(font, QPoint(refX, refY), placement);
    return;
  }
  QTransform transform = deviceTransform_;
  transform.translate(refX, refY);
  // Escapement is in tenths of a degree counter-clockwise, while Qt turns clockwise for positive
  // angles, hence the minus: 900 becomes -90 and the text runs upwards. Translating first makes
  // the reference point the centre of the turn.
  if (st.font.escapement != 0) transform.rotate(-(st.font.escapement / 10.0));
  p.setWorldTransform(transform);
  DrawTextRun(font, QPoint(0, 0), placement);
  p.setWorldTransform(deviceTransform_);
}

// Paints the background, then glyphs, markers and finally the lines, so later parts lie on top. It
// reads textRun_ and textX_, which ExtTextOut must have filled for this same text.
void QtDeviceContext::DrawTextRun(const ResolvedFont& font, QPoint at, const TextPlacement& placement) {
  const TDcState& st = State();
  QPainter& p = *painter_;
  const int left = placement.originX, baseline = placement.baseline, width = placement.width;
  auto shifted = [&at](int x, int y, int w, int h) { return QRect(at.x() + x, at.y() + y, w, h); };
  if (st.bkMode == OPAQUE && width > 0)
    p.fillRect(shifted(left, baseline - font.Ascent(), width, font.Height()), ToQColor(st.bkColor));

  const QColor color = ToQColor(st.textColor);
  p.setPen(color);
  // A QGlyphRun holds a single raw font, so glyphs are gathered and drawn once per font. Positions
  // come from textX_, so splitting the text this way does not shift any glyph.
  for (GlyphSource source : {GlyphSource::Primary, GlyphSource::Fallback}) {
    glyphIndexes_.clear();
    glyphPoints_.clear();
    for (std::size_t i = 0; i < textRun_.size(); ++i) {
      if (textRun_[i].glyph->source != source) continue;
      glyphIndexes_.push_back(textRun_[i].glyph->index);
      glyphPoints_.emplace_back(at.x() + left + textX_[i], at.y() + baseline);
    }
    if (glyphIndexes_.empty()) continue;
    QGlyphRun glyphs;
    glyphs.setRawFont(source == GlyphSource::Primary ? font.Primary() : font.Fallback());
    // setRawData keeps pointers and does not copy, so both vectors must stay unchanged until the
    // glyphs are drawn. They are cleared only at the start of the next pass.
    glyphs.setRawData(glyphIndexes_.data(), glyphPoints_.data(), static_cast<int>(glyphIndexes_.size()));
    p.drawGlyphRun(QPointF(0, 0), glyphs);
  }
  // Markers come after the glyph passes because DrawMarker changes the painter's pen, which the
  // glyphs take their colour from.
  for (std::size_t i = 0; i < textRun_.size(); ++i) {
    if (textRun_[i].glyph->source != GlyphSource::Marker) continue;
    DrawMarker(static_cast<int>(textRun_[i].glyph->marker), at.x() + left + textX_[i], at.y() + baseline,
               textRun_[i].glyph->advance, font.Ascent(), color);
  }
  // At least one pixel, so that the lines do not vanish with small fonts.
  const int thickness = std::max(1, static_cast<int>(std::lround(font.LineThickness())));
  if (st.font.underline && width > 0)
    p.fillRect(shifted(left, baseline + static_cast<int>(std::lround(font.UnderlinePosition())), width, thickness),
               color);
  // The line sits three tenths of the ascent above the baseline, so an ascent of 20 puts it 6
  // pixels up.
  if (st.font.strikeOut && width > 0)
    p.fillRect(shifted(left, baseline - static_cast<int>(std::lround(font.Ascent() * 0.3)), width, thickness), color);
}

// A destination whose edges are swapped mirrors the picture along that axis. One that rounds to
// zero width or height draws nothing.
void QtDeviceContext::DrawImage(const TRect& dest, const TPixelImage& image, const TRect& src, LongWord rop) {
  if (image.IsNull()) return;
  int x1 = ToDevice(DeviceX(dest.Left)), y1 = ToDevice(DeviceY(dest.Top));
  int x2 = ToDevice(DeviceX(dest.Right)), y2 = ToDevice(DeviceY(dest.Bottom));
  if (x1 == x2 || y1 == y2) return;
  QRect source = QRect(src.Left, src.Top, src.Width(), src.Height()).normalized();
  const QImage& picture = QImageOf(image);
  source = source.intersected(picture.rect());
  ApplyClip();
  bool fill = false;
  COLORREF fillColor = 0;
  QPainter::CompositionMode mode = RopComposition(rop, fill, fillColor);
  if (!rasterOps_ && mode != QPainter::CompositionMode_SourceOver) mode = QPainter::CompositionMode_SourceOver;
  // QRect's corner constructor includes both corners, hence the minus one. Edges 10 and 4 give
  // pixels 4 to 9, which is 6 wide.
  QRect target = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
  painter_->setCompositionMode(mode);
  if (fill) {
    painter_->fillRect(target, ToQColor(fillColor));
  } else if (!source.isEmpty()) {
    // Smoothing is used only in HALFTONE mode and switched off again afterwards, so it does not
    // carry over to later drawing.
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, State().stretchMode == HALFTONE);
    // Only the source part is copied and mirrored, and then drawn whole; the upright case needs no
    // copy.
    if (x2 < x1 || y2 < y1)
      painter_->drawImage(QRectF(target), picture.copy(source).mirrored(x2 < x1, y2 < y1));
    else
      painter_->drawImage(QRectF(target), picture, QRectF(source));
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  }
  ResetComposition();
}

// src counts image pixels and is not mapped as drawing coordinates are. It is cut to the image, so
// the result can be smaller than requested: 90 to 120 on a 100-pixel side yields 10. On failure
// out is left unchanged.
bool QtDeviceContext::GetImage(const TRect& src, TPixelImage& out) const {
  if (!image_) return false;
  QRect area = QRect(src.Left, src.Top, src.Width(), src.Height()).normalized().intersected(image_->rect());
  if (area.isEmpty()) return false;
  out = PixelImageFromQImage(image_->copy(area));
  return true;
}
