#pragma once
// Platform-internal: what the EMF and WMF players share. The player keeps a
// metafile's own GDI state (objects, colours, modes, mapping, world
// transform, current position, clip, path, state stack), turns every
// drawing call into device pixels of the target, and draws it there with
// the pen, brush and font scaled to the target. The target is put into
// MM_TEXT for the playback and given back as it was.
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/device_context.h"
#include "platform/graphics/pixel_image.h"
#include "platform/rtl/exceptions.h"

namespace folian::graphics {

// A metafile or one of its records does not hold what it claims.
[[noreturn]] inline void CorruptMetafile() { throw EInvalidGraphic("Metafile is not valid"); }

// x' = a x + c y + e, y' = b x + d y + f
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  double X(double x, double y) const { return a * x + c * y + e; }
  double Y(double x, double y) const { return b * x + d * y + f; }
  // This transform after `first`.
  Affine After(const Affine& first) const;
  bool AxisAligned() const { return b == 0 && c == 0; }
  bool Valid() const;
};

struct PlayPoint {
  double x = 0, y = 0;
};

struct PlayObject {
  enum Kind { Pen, Brush, Font, Region, Other } kind = Other;
  TLogPen pen;
  bool cosmetic = false;  // a pen one device pixel wide at any scale
  TLogBrush brush;
  TLogFont font;
  TRegion region;  // WMF regions, logical units
};

class MetaPlayer {
 public:
  struct Setup {
    Affine base;                  // reference-device units to target pixels (EMF)
    double referenceDpiX = 96;    // for the fixed mapping modes
    double referenceDpiY = 96;
    bool fixedViewport = false;   // WMF: the window maps onto `viewport`
    PlayPoint viewportOrg;        // target pixels
    PlayPoint viewportExt{1, 1};
    PlayPoint windowOrg;
    PlayPoint windowExt{1, 1};
  };
  MetaPlayer(TDeviceContext& target, const Setup& setup);
  ~MetaPlayer();
  MetaPlayer(const MetaPlayer&) = delete;
  MetaPlayer& operator=(const MetaPlayer&) = delete;

  // Objects. EMF numbers them itself; WMF takes the first free slot.
  void PutObject(std::size_t index, PlayObject object);
  void AddObject(PlayObject object);
  void SelectObject(std::size_t index);
  void SelectStockObject(LongWord stock);
  void DeleteObject(std::size_t index);
  const PlayObject* Object(std::size_t index) const;

  // Attributes.
  void SetTextColor(COLORREF c) { state_.textColor = c & 0xFFFFFF; }
  void SetBkColor(COLORREF c) { state_.bkColor = c & 0xFFFFFF; }
  void SetBkMode(Integer m) { if (m == OPAQUE || m == TRANSPARENT) state_.bkMode = m; }
  void SetTextAlign(Cardinal a) { state_.textAlign = a; }
  void SetROP2(Integer m) { if (m >= R2_BLACK && m <= R2_WHITE) state_.rop2 = m; }
  void SetStretchMode(Integer m) { if (m >= BLACKONWHITE && m <= HALFTONE) state_.stretchMode = m; }
  void SetPolyFillMode(Integer m) { if (m == ALTERNATE || m == WINDING) state_.polyFillMode = m; }
  void SetArcDirection(Integer d) { if (d == 1 || d == 2) state_.arcDirection = d; }
  const TLogBrush& CurrentBrush() const { return state_.brush; }

  // Mapping.
  void SetMapMode(Integer mode);
  void SetWindowOrg(double x, double y);
  void SetWindowExt(double cx, double cy);
  void SetViewportOrg(double x, double y);
  void SetViewportExt(double cx, double cy);
  void OffsetWindowOrg(double dx, double dy);
  void OffsetViewportOrg(double dx, double dy);
  void ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom);
  void ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom);
  void SetWorldTransform(const Affine& world);
  // 1 identity, 2 left-multiply, 3 right-multiply, 4 set.
  void ModifyWorldTransform(const Affine& world, LongWord mode);

  // The state stack.
  void SaveDC();
  void RestoreDC(Integer relative);

  // Clipping. Logical rectangles, or regions in reference-device units
  // (EMF) or logical units (WMF regions are converted by the caller).
  void IntersectClipRect(double l, double t, double r, double b);
  void ExcludeClipRect(double l, double t, double r, double b);
  void SelectClipRegion(const TRegion* referenceRegion, Integer mode);
  void SelectLogicalClipRegion(const TRegion* logicalRegion);
  void OffsetClip(double dx, double dy);

  // Drawing, logical units.
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void Polyline(const std::vector<PlayPoint>& points);
  void PolylineTo(const std::vector<PlayPoint>& points);
  void Polygon(const std::vector<PlayPoint>& points);
  void PolyPolygon(const std::vector<std::vector<PlayPoint>>& polygons);
  void PolyPolyline(const std::vector<std::vector<PlayPoint>>& lines);
  void PolyBezier(const std::vector<PlayPoint>& points);    // first point is the start
  void PolyBezierTo(const std::vector<PlayPoint>& points);  // from the current position
  void Rectangle(double l, double t, double r, double b);
  void Ellipse(double l, double t, double r, double b);
  void RoundRect(double l, double t, double r, double b, double w, double h);
  // kind: 0 arc, 1 chord, 2 pie, 3 arc from the current position (ArcTo).
  void Arc(double l, double t, double r, double b, PlayPoint start, PlayPoint end, int kind);
  void AngleArc(double cx, double cy, double radius, double startDegrees, double sweepDegrees);
  void SetPixel(double x, double y, COLORREF color);
  void PatBlt(double x, double y, double w, double h, LongWord rop);
  // Regions in reference-device units (EMF).
  void FillRegion(const TRegion& referenceRegion, const TLogBrush& brush);
  void PaintRegion(const TRegion& referenceRegion) { FillRegion(referenceRegion, state_.brush); }
  void InvertRegion(const TRegion& referenceRegion);
  // Regions in logical units (WMF).
  void FillLogicalRegion(const TRegion& logicalRegion, const TLogBrush& brush);
  // `dx` logical advances per UTF-16 unit, or none.
  void Text(double x, double y, Cardinal options, const TRect* rect, std::u16string_view text,
            const std::vector<double>* dx);
  // A picture into a logical rectangle (negative extents mirror).
  void Image(double x, double y, double w, double h, const TPixelImage& image, const TRect& src, LongWord rop);

  // Paths.
  void BeginPath();
  void EndPath() { inPath_ = false; }
  void AbortPath();
  void CloseFigure();
  void FillPath();
  void StrokePath();
  void StrokeAndFillPath();
  void SelectClipPath(Integer mode);

 private:
  struct Figure {
    std::vector<PlayPoint> points;  // target pixels
    bool closed = false;
  };
  struct State {
    TLogPen pen;
    bool cosmeticPen = true;
    TLogBrush brush;
    TLogFont font;
    COLORREF textColor = 0, bkColor = 0xFFFFFF;
    Integer bkMode = OPAQUE, rop2 = R2_COPYPEN, stretchMode = BLACKONWHITE, polyFillMode = ALTERNATE;
    Cardinal textAlign = 0;
    Integer arcDirection = 1;
    Integer mapMode = MM_TEXT;
    PlayPoint windowOrg, windowExt{1, 1}, viewportOrg, viewportExt{1, 1};
    Affine world;
    PlayPoint position;
    std::optional<TRegion> clip;  // target pixels
  };

  void UpdateTransform();
  PlayPoint ToDevice(double x, double y) const { return {m_.X(x, y), m_.Y(x, y)}; }
  TPoint ToDevicePoint(double x, double y) const;
  TRect DeviceBox(double l, double t, double r, double b) const;
  std::vector<TPoint> ToDevicePoints(const std::vector<PlayPoint>& points) const;
  double LineScale() const;
  void Prepare(bool pen, bool brush, bool font);
  void ApplyClip();
  void RestartTarget();
  void AddToPath(const std::vector<PlayPoint>& logical, bool closed, bool continueFigure);
  std::vector<PlayPoint> EllipsePoints(double l, double t, double r, double b) const;
  void DrawFigures(const std::vector<Figure>& figures, bool fill, bool stroke);
  void CombineClip(const TRegion& region, Integer mode);
  TRegion ReferenceToTarget(const TRegion& region) const;

  TDeviceContext& target_;
  Setup setup_;
  Integer targetLevel_ = 0;
  State state_;
  std::vector<State> saved_;
  std::vector<std::optional<PlayObject>> objects_;
  Affine m_;
  bool inPath_ = false;
  std::vector<Figure> path_;
  std::vector<Integer> deviceDx_;  // kept from text to text
  // What was last given to the target, to avoid repeating it.
  bool applied_ = false;
  TLogPen appliedPen_;
  TLogBrush appliedBrush_;
  TLogFont appliedFont_;
  COLORREF appliedText_ = 0, appliedBk_ = 0;
  Integer appliedBkMode_ = 0, appliedRop2_ = 0, appliedStretch_ = 0, appliedFill_ = 0;
  Cardinal appliedAlign_ = 0;
};

// The most objects a metafile may number.
constexpr std::size_t kMaxMetaObjects = 65536;

}  // namespace folian::graphics
