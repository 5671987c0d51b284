/*
 * Replays drawing calls given in logical coordinates onto a TDeviceContext. The state the calls
 * set is kept here, not in the target: the mapping is folded into one affine transform, m_, and
 * the target stays in MM_TEXT and receives finished device coordinates. Drawing methods convert
 * their points, let Prepare send the pens, brushes, fonts and modes that differ from what was last
 * sent, then call the target. While a path is open, lines and shapes are collected as figures in
 * device units, to be filled, stroked or made into a clip later.
 */
#include "platform/graphics/meta_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace folian::graphics {
namespace {

// Coordinates beyond this are not drawn: no device is this large.
constexpr double kDeviceLimit = 1 << 22;
constexpr int kCurveSegments = 16;
constexpr int kEllipseSegments = 64;

// Rounds to the nearest integer, halves away from zero, within +-4194304. NaN and infinities
// become 0, because std::lround has no defined result for them.
int Clamp(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, -kDeviceLimit, kDeviceLimit)));
}

// Stock indexes 1 to 4 run from light grey to black and 5 paints nothing. Index 0 falls to the
// default, which is white.
TLogBrush StockBrush(LongWord index) {
  TLogBrush b;
  switch (index) {
    case 1: b.color = RGB(192, 192, 192); break;
    case 2: b.color = RGB(128, 128, 128); break;
    case 3: b.color = RGB(64, 64, 64); break;
    case 4: b.color = 0; break;
    case 5: b.style = BS_NULL; break;
    default: b.color = 0xFFFFFF; break;
  }
  return b;
}

}  // namespace

// The result applies `first` and then this transform. With a scale by 2 as this and a move by 10
// as `first`, e becomes 2 * 10 = 20: the move is scaled too. Swapping the operands would leave it
// at 10.
Affine Affine::After(const Affine& first) const {
  // this * first
  return {a * first.a + c * first.b,       b * first.a + d * first.b,       a * first.c + c * first.d,
          b * first.c + d * first.d,       a * first.e + c * first.f + e,   b * first.e + d * first.f + f};
}

// Besides non-finite and huge coefficients this refuses a determinant near zero, which would
// flatten the picture onto a line or a point.
bool Affine::Valid() const {
  for (double v : {a, b, c, d, e, f})
    if (!std::isfinite(v) || std::fabs(v) > 1e12) return false;
  return std::fabs(a * d - b * c) > 1e-12;
}

MetaPlayer::MetaPlayer(TDeviceContext& target, const Setup& setup) : target_(target), setup_(setup) {
  // The save must come before RestartTarget changes anything, since the destructor restores this
  // level to hand the target back as it was.
  targetLevel_ = target_.SaveDC();
  RestartTarget();
  if (setup_.fixedViewport) {
    state_.mapMode = MM_ANISOTROPIC;
    state_.windowOrg = setup_.windowOrg;
    state_.windowExt = setup_.windowExt;
    state_.viewportOrg = setup_.viewportOrg;
    state_.viewportExt = setup_.viewportExt;
  }
  UpdateTransform();
}

MetaPlayer::~MetaPlayer() { target_.RestoreDC(targetLevel_); }

// MM_TEXT with zero origins makes the target take coordinates one to one; any other mapping there
// would be applied on top of m_. Clearing applied_ makes the next Prepare send every value it is
// asked for again.
void MetaPlayer::RestartTarget() {
  target_.SetMapMode(MM_TEXT);
  target_.SetWindowOrgEx(0, 0);
  target_.SetViewportOrgEx(0, 0);
  target_.SetTextAlign(TA_LEFT | TA_TOP);
  applied_ = false;
}

// RGN_AND can only shrink a clip, so the earlier one is dropped by going back to the saved level.
// The recorded clip then narrows the clip the target had at the start and cannot reach outside it.
// Restoring uses the level up, hence the new SaveDC, and it also undoes selected objects and
// mapping, hence RestartTarget.
void MetaPlayer::ApplyClip() {
  target_.RestoreDC(targetLevel_);
  targetLevel_ = target_.SaveDC();
  RestartTarget();
  if (state_.clip) target_.ExtSelectClipRgn(&*state_.clip, RGN_AND);
}

// -- objects ---------------------------------------------------------------

void MetaPlayer::PutObject(std::size_t index, PlayObject object) {
  // Indexes from kMaxMetaObjects up are ignored, which bounds the table. Slots skipped by growing
  // it stay empty, and Object returns null for them.
  if (index >= kMaxMetaObjects) return;
  if (index >= objects_.size()) objects_.resize(index + 1);
  objects_[index] = std::move(object);
}

// Takes the lowest empty slot, so an index freed by DeleteObject is used again before the table
// grows. Later records name objects by these indexes, so the order matters. When the table is full
// the object is dropped.
void MetaPlayer::AddObject(PlayObject object) {
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (!objects_[i]) {
      objects_[i] = std::move(object);
      return;
    }
  if (objects_.size() < kMaxMetaObjects) objects_.push_back(std::move(object));
}

const PlayObject* MetaPlayer::Object(std::size_t index) const {
  return index < objects_.size() && objects_[index] ? &*objects_[index] : nullptr;
}

// Pens, brushes and fonts are copied into the state, so deleting or replacing the slot afterwards
// leaves the selected one in force. A region is not kept as a selection: it replaces the clip at
// once, read in logical units.
void MetaPlayer::SelectObject(std::size_t index) {
  const PlayObject* o = Object(index);
  if (!o) return;
  switch (o->kind) {
    case PlayObject::Pen:
      state_.pen = o->pen;
      state_.cosmeticPen = o->cosmetic;
      break;
    case PlayObject::Brush: state_.brush = o->brush; break;
    case PlayObject::Font: state_.font = o->font; break;
    case PlayObject::Region: SelectLogicalClipRegion(&o->region); break;
    default: break;
  }
}

// Indexes 0 to 5 are brushes, 6 to 8 the white, black and null pens, and 10 to 17 without 15 are
// fonts. Stock pens are cosmetic, one device pixel wide at any scale. Other indexes change
// nothing.
void MetaPlayer::SelectStockObject(LongWord stock) {
  if (stock <= 5) {
    state_.brush = StockBrush(stock);
  } else if (stock <= 8) {
    state_.pen = TLogPen{stock == 8 ? PS_NULL : PS_SOLID, 0, stock == 6 ? 0xFFFFFFu : 0u};
    state_.cosmeticPen = true;
  } else if (stock >= 10 && stock <= 17 && stock != 15) {
    state_.font = TLogFont{};
    if (stock == 10 || stock == 11 || stock == 16) state_.font.pitchAndFamily = FIXED_PITCH;
  }
}

void MetaPlayer::DeleteObject(std::size_t index) {
  if (index < objects_.size()) objects_[index].reset();
}

// -- mapping ---------------------------------------------------------------

void MetaPlayer::UpdateTransform() {
  double sx = 1, sy = 1;
  // The fixed modes measure in parts of an inch, so pixels per unit is the dpi over the units in
  // an inch. MM_LOMETRIC has 254 to the inch: at 96 dpi, 254 units cover 96 pixels. Their y axis
  // points up, hence the minus signs.
  const double dx = setup_.referenceDpiX, dy = setup_.referenceDpiY;
  switch (state_.mapMode) {
    case MM_LOMETRIC: sx = dx / 254; sy = -dy / 254; break;
    case MM_HIMETRIC: sx = dx / 2540; sy = -dy / 2540; break;
    case MM_LOENGLISH: sx = dx / 100; sy = -dy / 100; break;
    case MM_HIENGLISH: sx = dx / 1000; sy = -dy / 1000; break;
    case MM_TWIPS: sx = dx / 1440; sy = -dy / 1440; break;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC:
      // Neither window extent can be 0 through SetWindowExt, which this division relies on.
      sx = state_.viewportExt.x / state_.windowExt.x;
      sy = state_.viewportExt.y / state_.windowExt.y;
      // Both axes take the smaller scale but keep their own direction. A 100 x 100 window on a 200
      // x -50 viewport gives 2 and -0.5, which become 0.5 and -0.5.
      if (state_.mapMode == MM_ISOTROPIC) {
        double s = std::min(std::fabs(sx), std::fabs(sy));
        sx = std::copysign(s, sx);
        sy = std::copysign(s, sy);
      }
      break;
    default: break;
  }
  // This is (x - window origin) * scale + viewport origin. With origin 10, scale 2 and viewport
  // origin 5, x = 10 lands on 5.
  Affine page{sx, 0, 0, sy, state_.viewportOrg.x - state_.windowOrg.x * sx,
              state_.viewportOrg.y - state_.windowOrg.y * sy};
  // With a fixed viewport the page mapping already ends in the target's units, so the base
  // transform is left out.
  Affine base = setup_.fixedViewport ? Affine{} : setup_.base;
  // Points go through the world transform, then the page mapping, then the base.
  m_ = base.After(page.After(state_.world));
  applied_ = false;
}

void MetaPlayer::SetMapMode(Integer mode) {
  // A fixed viewport keeps the MM_ANISOTROPIC mode and the viewport that the constructor set; the
  // viewport setters hold to the same rule. Window origin and extent may still change.
  if (setup_.fixedViewport || mode < MM_TEXT || mode > MM_ANISOTROPIC) return;
  state_.mapMode = mode;
  UpdateTransform();
}

void MetaPlayer::SetWindowOrg(double x, double y) {
  state_.windowOrg = {x, y};
  UpdateTransform();
}
void MetaPlayer::SetWindowExt(double cx, double cy) {
  if (cx == 0 || cy == 0 || !std::isfinite(cx) || !std::isfinite(cy)) return;
  state_.windowExt = {cx, cy};
  UpdateTransform();
}
void MetaPlayer::SetViewportOrg(double x, double y) {
  if (setup_.fixedViewport) return;
  state_.viewportOrg = {x, y};
  UpdateTransform();
}
void MetaPlayer::SetViewportExt(double cx, double cy) {
  if (setup_.fixedViewport || cx == 0 || cy == 0 || !std::isfinite(cx) || !std::isfinite(cy)) return;
  state_.viewportExt = {cx, cy};
  UpdateTransform();
}
void MetaPlayer::OffsetWindowOrg(double dx, double dy) {
  SetWindowOrg(state_.windowOrg.x + dx, state_.windowOrg.y + dy);
}
void MetaPlayer::OffsetViewportOrg(double dx, double dy) {
  SetViewportOrg(state_.viewportOrg.x + dx, state_.viewportOrg.y + dy);
}
// A window extent of 200 scaled by 1/2 becomes 100. A zero denominator is refused here, and a zero
// numerator gives an extent of 0, which SetWindowExt refuses.
void MetaPlayer::ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom) {
  if (xDenom == 0 || yDenom == 0) return;
  SetWindowExt(state_.windowExt.x * xNum / xDenom, state_.windowExt.y * yNum / yDenom);
}
void MetaPlayer::ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom) {
  if (xDenom == 0 || yDenom == 0) return;
  SetViewportExt(state_.viewportExt.x * xNum / xDenom, state_.viewportExt.y * yNum / yDenom);
}

void MetaPlayer::SetWorldTransform(const Affine& world) {
  if (!world.Valid()) return;
  state_.world = world;
  UpdateTransform();
}

// Mode 1 resets to the identity, 2 applies the new transform before the present one, 3 applies it
// after, and 4 replaces the present one. A transform that is not valid leaves the world as it was.
void MetaPlayer::ModifyWorldTransform(const Affine& world, LongWord mode) {
  switch (mode) {
    case 1: state_.world = Affine{}; break;
    case 2: if (world.Valid()) state_.world = state_.world.After(world); break;
    case 3: if (world.Valid()) state_.world = world.After(state_.world); break;
    case 4: if (world.Valid()) state_.world = world; break;
    default: return;
  }
  UpdateTransform();
}

TPoint MetaPlayer::ToDevicePoint(double x, double y) const { return {Clamp(m_.X(x, y)), Clamp(m_.Y(x, y))}; }

// All four corners are mapped because under rotation any of them can be the outermost. The result
// is the upright box around them, with Left <= Right and Top <= Bottom even when the mapping
// mirrors.
TRect MetaPlayer::DeviceBox(double l, double t, double r, double b) const {
  PlayPoint p[4] = {ToDevice(l, t), ToDevice(r, t), ToDevice(r, b), ToDevice(l, b)};
  double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const PlayPoint& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return {Clamp(minX), Clamp(minY), Clamp(maxX), Clamp(maxY)};
}

std::vector<TPoint> MetaPlayer::ToDevicePoints(const std::vector<PlayPoint>& points) const {
  std::vector<TPoint> out;
  out.reserve(points.size());
  for (const PlayPoint& p : points) out.push_back(ToDevicePoint(p.x, p.y));
  return out;
}

// The device length of one logical unit along x, whatever the rotation: a quarter turn at scale 2
// has a = 0 and b = 2 or -2, giving 2.
double MetaPlayer::LineScale() const { return std::hypot(m_.a, m_.b); }

// -- giving the state to the target -----------------------------------------

void MetaPlayer::Prepare(bool pen, bool brush, bool font) {
  // The applied_ members remember what the target was last given. After a restart or a mapping
  // change they are set to values meant to differ from the real state, so the comparisons below
  // send everything again.
  if (!applied_) {
    appliedPen_ = TLogPen{PS_NULL + 1, -1, 0};  // matches nothing
    appliedBrush_ = TLogBrush{BS_NULL + 100, 0, 0, nullptr};
    appliedFont_.faceName = "\x01";
    appliedText_ = appliedBk_ = CLR_INVALID;
    appliedBkMode_ = appliedRop2_ = appliedStretch_ = appliedFill_ = -1;
    appliedAlign_ = 0xFFFFFFFF;
    applied_ = true;
  }
  if (pen) {
    TLogPen p = state_.pen;
    // Width 0 means one device pixel. Other widths scale with the mapping but stay at 1 or more:
    // width 1 at scale 0.2 rounds to 0 and is raised to 1.
    if (state_.cosmeticPen || p.width <= 0)
      p.width = 0;
    else
      p.width = std::clamp(static_cast<Integer>(std::lround(p.width * LineScale())), 1, 1 << 16);
    if (!(p == appliedPen_)) target_.SelectPen(appliedPen_ = p);
    if (appliedRop2_ != state_.rop2) target_.SetROP2(appliedRop2_ = state_.rop2);
    if (appliedFill_ != state_.polyFillMode) target_.SetPolyFillMode(appliedFill_ = state_.polyFillMode);
  }
  if (brush && !(state_.brush == appliedBrush_)) target_.SelectBrush(appliedBrush_ = state_.brush);
  if (font) {
    TLogFont f = state_.font;
    // Height follows the length of the mapped y axis and width that of the x axis, so rotation
    // alone does not change the size.
    const double ys = std::hypot(m_.c, m_.d), xs = LineScale();
    f.height = static_cast<Integer>(std::lround(std::clamp(f.height * ys, -1e6, 1e6)));
    // A height of 0 would ask for the default size, so small text that rounds to 0 keeps a height
    // of 1 with its sign, which tells character height from cell height.
    if (f.height == 0 && state_.font.height != 0) f.height = state_.font.height < 0 ? -1 : 1;
    f.width = static_cast<Integer>(std::lround(std::clamp(f.width * xs, -1e6, 1e6)));
    if (!m_.AxisAligned()) {
      // In 64 bits and within a turn: the recorded escapement may be any value.
      const double angle = std::atan2(-m_.b, m_.a) * 1800 / std::numbers::pi;
      // The angle is in tenths of a degree, counter-clockwise, with b negated because device y
      // points down. For a = 0 and b = -1 it is 900; added to a recorded 3500 that makes 4400,
      // which wraps to 800.
      f.escapement = static_cast<Integer>((Int64{f.escapement} + std::lround(angle)) % 3600);
      f.orientation = f.escapement;
    }
    if (!(f == appliedFont_)) target_.SelectFont(appliedFont_ = f);
    if (appliedText_ != state_.textColor) target_.SetTextColor(appliedText_ = state_.textColor);
    // Text moves the current position itself, in logical units, so the target is not asked to
    // update its own.
    Cardinal align = state_.textAlign & ~TA_UPDATECP;
    if (appliedAlign_ != align) target_.SetTextAlign(appliedAlign_ = align);
  }
  if (appliedBk_ != state_.bkColor) target_.SetBkColor(appliedBk_ = state_.bkColor);
  if (appliedBkMode_ != state_.bkMode) target_.SetBkMode(appliedBkMode_ = state_.bkMode);
  if (appliedStretch_ != state_.stretchMode) target_.SetStretchBltMode(appliedStretch_ = state_.stretchMode);
}

// -- state stack -----------------------------------------------------------

void MetaPlayer::SaveDC() {
  // The copy holds the mapping, clip, selected objects and position. The object table and the path
  // are outside it and are not brought back by RestoreDC.
  if (saved_.size() < kMaxMetaObjects) saved_.push_back(state_);
}

void MetaPlayer::RestoreDC(Integer relative) {
  Integer depth = static_cast<Integer>(saved_.size());
  // Negative values count back from the newest save, positive ones from the oldest, starting at 1.
  // With three saves, -1 gives index 2 and 1 gives index 0. The level restored and those above it
  // are then dropped.
  Integer target = relative < 0 ? depth + relative : relative - 1;
  if (relative == 0 || target < 0 || target >= depth) return;
  // Worked out before state_ is overwritten, since the outgoing clip counts as well: going from a
  // clip to none must also reach the target.
  const bool clipChanged = saved_[target].clip.has_value() || state_.clip.has_value();
  state_ = saved_[target];
  saved_.resize(target);
  UpdateTransform();
  if (clipChanged) ApplyClip();
}

// -- clipping --------------------------------------------------------------

void MetaPlayer::CombineClip(const TRegion& region, Integer mode) {
  // The clip is kept in target device units, so later mapping changes do not move it. With no clip
  // set, the other modes start from a box covering all drawable coordinates; RGN_DIFF then leaves
  // everything but `region`.
  if (mode == RGN_COPY) {
    state_.clip = region;
  } else {
    TRegion everything(TRect{-static_cast<Integer>(kDeviceLimit), -static_cast<Integer>(kDeviceLimit),
                             static_cast<Integer>(kDeviceLimit), static_cast<Integer>(kDeviceLimit)});
    state_.clip = (state_.clip ? *state_.clip : everything).Combined(region, mode);
  }
  ApplyClip();
}

void MetaPlayer::IntersectClipRect(double l, double t, double r, double b) {
  CombineClip(TRegion(DeviceBox(l, t, r, b)), RGN_AND);
}

void MetaPlayer::ExcludeClipRect(double l, double t, double r, double b) {
  CombineClip(TRegion(DeviceBox(l, t, r, b)), RGN_DIFF);
}

// Reference regions are already in device units of the recording, so the world and page mappings
// are skipped and only the base applies. Mapping two corners can swap them when the base mirrors,
// which NormalizedRect puts right.
TRegion MetaPlayer::ReferenceToTarget(const TRegion& region) const {
  const Affine& base = setup_.fixedViewport ? Affine{} : setup_.base;
  std::vector<TRect> rects;
  for (const TRect& r : region.Rects())
    rects.push_back(NormalizedRect({Clamp(base.X(r.Left, r.Top)), Clamp(base.Y(r.Left, r.Top)),
                                    Clamp(base.X(r.Right, r.Bottom)), Clamp(base.Y(r.Right, r.Bottom))}));
  return TRegion::FromRects(rects);
}

void MetaPlayer::SelectClipRegion(const TRegion* referenceRegion, Integer mode) {
  // No region with RGN_COPY means no clip; with another mode there is nothing to combine and the
  // call is ignored.
  if (!referenceRegion) {
    if (mode != RGN_COPY) return;
    state_.clip.reset();
    ApplyClip();
    return;
  }
  CombineClip(ReferenceToTarget(*referenceRegion), mode);
}

void MetaPlayer::SelectLogicalClipRegion(const TRegion* logicalRegion) {
  if (!logicalRegion) {
    state_.clip.reset();
    ApplyClip();
    return;
  }
  std::vector<TRect> rects;
  for (const TRect& r : logicalRegion->Rects()) rects.push_back(DeviceBox(r.Left, r.Top, r.Right, r.Bottom));
  CombineClip(TRegion::FromRects(rects), RGN_COPY);
}

void MetaPlayer::OffsetClip(double dx, double dy) {
  if (!state_.clip) return;
  // Subtracting the mapped origin leaves only scale and rotation. At scale 2 with a shift of 100,
  // an offset of 10 maps to 120, and 120 - 100 moves the clip by 20.
  PlayPoint o = ToDevice(0, 0), p = ToDevice(dx, dy);
  state_.clip = state_.clip->Translated(Clamp(p.x - o.x), Clamp(p.y - o.y));
  ApplyClip();
}

// -- paths -----------------------------------------------------------------

void MetaPlayer::BeginPath() {
  path_.clear();
  inPath_ = true;
}

void MetaPlayer::AbortPath() {
  path_.clear();
  inPath_ = false;
}

// Marks only the newest figure. The next continuing call sees the mark and starts a new figure
// instead of adding to this one.
void MetaPlayer::CloseFigure() {
  if (!path_.empty()) path_.back().closed = true;
}

// Points are mapped as they are added, so a mapping change later in the path affects only what
// follows. When a continued line finds no open figure, a new one begins at the current position;
// callers must therefore update state_.position after this call, not before.
void MetaPlayer::AddToPath(const std::vector<PlayPoint>& logical, bool closed, bool continueFigure) {
  if (logical.empty()) return;
  if (!continueFigure || path_.empty() || path_.back().closed) {
    path_.push_back({});
    if (continueFigure) path_.back().points.push_back(ToDevice(state_.position.x, state_.position.y));
  }
  for (const PlayPoint& p : logical) path_.back().points.push_back(ToDevice(p.x, p.y));
  if (closed) path_.back().closed = true;
}

// Figures hold device points already, so they are only rounded and bounded here; mapping them
// again would apply m_ twice. A figure of a single point, such as a lone MoveTo leaves, is
// skipped.
void MetaPlayer::DrawFigures(const std::vector<Figure>& figures, bool fill, bool stroke) {
  std::vector<TPoint> points;
  std::vector<Integer> counts;
  for (const Figure& f : figures) {
    if (f.points.size() < 2) continue;
    for (const PlayPoint& p : f.points) points.push_back({Clamp(p.x), Clamp(p.y)});
    counts.push_back(static_cast<Integer>(f.points.size()));
  }
  if (counts.empty()) return;
  if (fill) {
    // All figures are filled in one call so that the fill mode can decide where they overlap. The
    // null pen keeps outlines out of the fill, and the real pen is put back before stroking.
    const TLogPen pen = state_.pen;
    state_.pen.style = PS_NULL;
    Prepare(true, true, false);
    target_.PolyPolygon(points.data(), counts.data(), static_cast<Integer>(counts.size()));
    state_.pen = pen;
  }
  if (stroke) {
    Prepare(true, false, false);
    for (const Figure& f : figures) {
      if (f.points.size() < 2) continue;
      std::vector<TPoint> line;
      for (const PlayPoint& p : f.points) line.push_back({Clamp(p.x), Clamp(p.y)});
      // Stroking uses open polylines, so a closed figure needs its first point again to get the
      // last edge, while an open one stays open.
      if (f.closed) line.push_back(line.front());
      target_.Polyline(line.data(), static_cast<Integer>(line.size()));
    }
  }
}

void MetaPlayer::FillPath() {
  DrawFigures(path_, true, false);
  path_.clear();
}
void MetaPlayer::StrokePath() {
  DrawFigures(path_, false, true);
  path_.clear();
}
void MetaPlayer::StrokeAndFillPath() {
  DrawFigures(path_, true, true);
  path_.clear();
}

void MetaPlayer::SelectClipPath(Integer mode) {
  TRegion region;
  for (const Figure& f : path_) {
    if (f.points.size() < 3) continue;
    std::vector<TPoint> polygon;
    for (const PlayPoint& p : f.points) polygon.push_back({Clamp(p.x), Clamp(p.y)});
    TRegion part = TRegion::FromPolygon(polygon, state_.polyFillMode == WINDING, target_.DeviceBounds());
    // WINDING joins the figures. The alternate mode keeps what an odd number of them cover, so a
    // square inside another leaves a ring.
    region = state_.polyFillMode == WINDING ? region.United(part) : region.Xored(part);
  }
  path_.clear();
  inPath_ = false;
  CombineClip(region, mode);
}

// -- drawing ---------------------------------------------------------------

void MetaPlayer::MoveTo(double x, double y) {
  // The position is logical and stays here; LineTo maps it with the transform in force when the
  // line is drawn. In a path each move opens a new figure.
  state_.position = {x, y};
  if (inPath_) {
    path_.push_back({});
    path_.back().points.push_back(ToDevice(x, y));
  }
}

void MetaPlayer::LineTo(double x, double y) {
  if (inPath_) {
    AddToPath({{x, y}}, false, true);
  } else {
    Prepare(true, true, false);
    TPoint a = ToDevicePoint(state_.position.x, state_.position.y), b = ToDevicePoint(x, y);
    // The target's position is set for every line, because ApplyClip may have restored an older
    // one and the mapping may have changed since the last line.
    target_.MoveToEx(a.X, a.Y);
    target_.LineTo(b.X, b.Y);
  }
  state_.position = {x, y};
}

// Unlike PolylineTo, this neither starts from the current position nor moves it.
void MetaPlayer::Polyline(const std::vector<PlayPoint>& points) {
  if (points.size() < 2) return;
  if (inPath_) {
    AddToPath(points, false, false);
    return;
  }
  Prepare(true, true, false);
  std::vector<TPoint> device = ToDevicePoints(points);
  target_.Polyline(device.data(), static_cast<Integer>(device.size()));
}

void MetaPlayer::PolylineTo(const std::vector<PlayPoint>& points) {
  if (points.empty()) return;
  if (inPath_) {
    AddToPath(points, false, true);
  } else {
    // The current position becomes the first vertex, and only after drawing does the last point
    // become the new position.
    std::vector<PlayPoint> line{state_.position};
    line.insert(line.end(), points.begin(), points.end());
    Prepare(true, true, false);
    std::vector<TPoint> device = ToDevicePoints(line);
    target_.Polyline(device.data(), static_cast<Integer>(device.size()));
  }
  state_.position = points.back();
}

void MetaPlayer::PolyPolyline(const std::vector<std::vector<PlayPoint>>& lines) {
  for (const auto& line : lines) Polyline(line);
}

void MetaPlayer::Polygon(const std::vector<PlayPoint>& points) {
  if (points.size() < 2) return;
  PolyPolygon({points});
}

// Outside a path the polygons go to the target together, so overlaps follow the fill mode; drawn
// one by one, an inner polygon would cover the outer one instead of cutting a hole. In a path each
// becomes a closed figure.
void MetaPlayer::PolyPolygon(const std::vector<std::vector<PlayPoint>>& polygons) {
  if (inPath_) {
    for (const auto& p : polygons) AddToPath(p, true, false);
    return;
  }
  std::vector<TPoint> points;
  std::vector<Integer> counts;
  for (const auto& polygon : polygons) {
    if (polygon.size() < 2) continue;
    for (const PlayPoint& p : polygon) points.push_back(ToDevicePoint(p.x, p.y));
    counts.push_back(static_cast<Integer>(polygon.size()));
  }
  if (counts.empty()) return;
  Prepare(true, true, false);
  target_.PolyPolygon(points.data(), counts.data(), static_cast<Integer>(counts.size()));
}

namespace {
// Turns each group of three control points into 16 short lines by the cubic Bezier formula;
// leftover controls that do not fill a group are ignored. The start point is not in the result, so
// callers supply it. Six controls give 32 points.
std::vector<PlayPoint> FlattenBeziers(PlayPoint start, const std::vector<PlayPoint>& controls) {
  std::vector<PlayPoint> out;
  PlayPoint p0 = start;
  for (std::size_t i = 0; i + 2 < controls.size(); i += 3) {
    const PlayPoint p1 = controls[i], p2 = controls[i + 1], p3 = controls[i + 2];
    // Beginning at 1 avoids repeating the point where two curves meet. At s = 16, t is 1 and u is
    // 0, so the curve ends exactly on p3, the next curve's start.
    for (int s = 1; s <= kCurveSegments; ++s) {
      double t = static_cast<double>(s) / kCurveSegments, u = 1 - t;
      out.push_back({u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                     u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y});
    }
    p0 = p3;
  }
  return out;
}
}  // namespace

// One start point and then threes: 4 points give a polyline of 17. Going through Polyline leaves
// the current position alone.
void MetaPlayer::PolyBezier(const std::vector<PlayPoint>& points) {
  if (points.size() < 4) return;
  std::vector<PlayPoint> line{points.front()};
  std::vector<PlayPoint> curve = FlattenBeziers(points.front(), {points.begin() + 1, points.end()});
  line.insert(line.end(), curve.begin(), curve.end());
  Polyline(line);
}

void MetaPlayer::PolyBezierTo(const std::vector<PlayPoint>& points) {
  if (points.size() < 3) return;
  // PolylineTo adds the starting position itself and moves it to the end of the last curve.
  PolylineTo(FlattenBeziers(state_.position, points));
}

void MetaPlayer::Rectangle(double l, double t, double r, double b) {
  if (inPath_) {
    AddToPath({{l, t}, {r, t}, {r, b}, {l, b}}, true, false);
    return;
  }
  Prepare(true, true, false);
  // The target's own rectangle can only be upright, so a rotated or sheared one is sent as a
  // four-cornered polygon.
  if (m_.AxisAligned()) {
    TPoint p = ToDevicePoint(l, t), q = ToDevicePoint(r, b);
    target_.Rectangle(p.X, p.Y, q.X, q.Y);
    return;
  }
  std::vector<TPoint> corners = ToDevicePoints({{l, t}, {r, t}, {r, b}, {l, b}});
  target_.Polygon(corners.data(), 4);
}

// The points are in logical units and the first is not repeated at the end; Polygon or a closed
// figure joins them up. Since m_ is applied afterwards, a rotated ellipse comes out right as well.
std::vector<PlayPoint> MetaPlayer::EllipsePoints(double l, double t, double r, double b) const {
  std::vector<PlayPoint> points;
  const double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
  for (int i = 0; i < kEllipseSegments; ++i) {
    double angle = 2 * std::numbers::pi * i / kEllipseSegments;
    points.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
  }
  return points;
}

void MetaPlayer::Ellipse(double l, double t, double r, double b) {
  if (inPath_ || !m_.AxisAligned()) {
    if (inPath_)
      AddToPath(EllipsePoints(l, t, r, b), true, false);
    else
      Polygon(EllipsePoints(l, t, r, b));
    return;
  }
  Prepare(true, true, false);
  TPoint p = ToDevicePoint(l, t), q = ToDevicePoint(r, b);
  target_.Ellipse(p.X, p.Y, q.X, q.Y);
}

void MetaPlayer::RoundRect(double l, double t, double r, double b, double w, double h) {
  if (inPath_ || !m_.AxisAligned()) {
    Rectangle(l, t, r, b);
    return;
  }
  Prepare(true, true, false);
  TPoint p = ToDevicePoint(l, t), q = ToDevicePoint(r, b);
  // The corner sizes are lengths, not positions, so only the scale applies, and its sign is
  // removed because a mirrored axis would make them negative.
  target_.RoundRect(p.X, p.Y, q.X, q.Y, Clamp(std::fabs(w * m_.a)), Clamp(std::fabs(h * m_.d)));
}

void MetaPlayer::Arc(double l, double t, double r, double b, PlayPoint start, PlayPoint end, int kind) {
  // The start and end points need not lie on the ellipse. Dividing by the radii below turns it
  // into a unit circle, where only each point's direction from the centre counts.
  const double cx = (l + r) / 2, cy = (t + b) / 2, rx = std::fabs(r - l) / 2, ry = std::fabs(b - t) / 2;
  if (rx <= 0 || ry <= 0) return;
  // Angles as seen on the page (y down), counter-clockwise as the eye sees it.
  double a0 = std::atan2(-(start.y - cy) / ry, (start.x - cx) / rx);
  double a1 = std::atan2(-(end.y - cy) / ry, (end.x - cx) / rx);
  const bool counterClockwise = state_.arcDirection == 1;
  // A sweep that is zero or negative gains full turns until it is positive, so equal start and end
  // points draw the whole ellipse. From 0 to a quarter turn counter-clockwise sweeps a quarter;
  // clockwise, the same points sweep three quarters.
  double sweep = counterClockwise ? a1 - a0 : a0 - a1;
  while (sweep <= 1e-9) sweep += 2 * std::numbers::pi;
  std::vector<PlayPoint> points;
  // In proportion to the 64 segments of a full ellipse: a quarter turn gets 16, and a very short
  // arc still gets 2.
  const int segments = std::max(2, static_cast<int>(kEllipseSegments * sweep / (2 * std::numbers::pi)));
  for (int i = 0; i <= segments; ++i) {
    double angle = a0 + (counterClockwise ? 1 : -1) * sweep * i / segments;
    points.push_back({cx + rx * std::cos(angle), cy - ry * std::sin(angle)});
  }
  // Kind 1 closes the arc with a straight edge, 2 closes it through the centre as a pie slice, 3
  // joins it to the current position and moves that to the arc's end, and other kinds leave it
  // open.
  switch (kind) {
    case 1: Polygon(points); break;
    case 2: points.push_back({cx, cy}); Polygon(points); break;
    case 3: PolylineTo(points); break;
    default: Polyline(points); break;
  }
}

void MetaPlayer::AngleArc(double cx, double cy, double radius, double startDegrees, double sweepDegrees) {
  if (!std::isfinite(startDegrees) || !std::isfinite(sweepDegrees) || radius <= 0) return;
  // Ten turns at most, which at 64 segments a turn is the 640 that bounds the count below. A sweep
  // of 90 degrees gets 16 segments.
  sweepDegrees = std::clamp(sweepDegrees, -3600.0, 3600.0);
  std::vector<PlayPoint> points;
  const int segments = std::clamp(static_cast<int>(std::fabs(sweepDegrees) / 360 * kEllipseSegments), 2, 640);
  for (int i = 0; i <= segments; ++i) {
    double angle = (startDegrees + sweepDegrees * i / segments) * std::numbers::pi / 180;
    points.push_back({cx + radius * std::cos(angle), cy - radius * std::sin(angle)});
  }
  // This also draws a line from the current position to the start of the arc and leaves the
  // position at its end.
  PolylineTo(points);
}

void MetaPlayer::SetPixel(double x, double y, COLORREF color) {
  TPoint p = ToDevicePoint(x, y);
  target_.SetPixel(p.X, p.Y, color);
}

void MetaPlayer::PatBlt(double x, double y, double w, double h, LongWord rop) {
  Prepare(false, true, false);
  // Both corners are mapped and then subtracted, so neighbouring blocks share an edge without gap
  // or overlap. At scale 1.5, unit blocks at 0 and 1 run from 0 to 2 and from 2 to 3. A mirrored
  // mapping gives negative sizes.
  TPoint p = ToDevicePoint(x, y), q = ToDevicePoint(x + w, y + h);
  target_.PatBlt(p.X, p.Y, q.X - p.X, q.Y - p.Y, rop);
}

void MetaPlayer::FillRegion(const TRegion& referenceRegion, const TLogBrush& brush) {
  // The brush goes straight to FillRect, so the selected one stays as it is; Prepare only brings
  // the background and stretch modes up to date.
  Prepare(false, false, false);
  for (const TRect& r : ReferenceToTarget(referenceRegion).Rects()) target_.FillRect(r, brush);
}

void MetaPlayer::FillLogicalRegion(const TRegion& logicalRegion, const TLogBrush& brush) {
  Prepare(false, false, false);
  for (const TRect& r : logicalRegion.Rects()) target_.FillRect(DeviceBox(r.Left, r.Top, r.Right, r.Bottom), brush);
}

// DSTINVERT uses nothing but the pixels already there, so no state has to be prepared.
void MetaPlayer::InvertRegion(const TRegion& referenceRegion) {
  for (const TRect& r : ReferenceToTarget(referenceRegion).Rects())
    target_.PatBlt(r.Left, r.Top, r.Width(), r.Height(), DSTINVERT);
}

void MetaPlayer::Text(double x, double y, Cardinal options, const TRect* rect, std::u16string_view text,
                      const std::vector<double>* dx) {
  if (inPath_) return;
  const bool updateCp = state_.textAlign & TA_UPDATECP;
  // With TA_UPDATECP the text starts at the current position, and the x and y passed in are
  // ignored.
  const PlayPoint ref = updateCp ? state_.position : PlayPoint{x, y};
  Prepare(false, false, true);
  TPoint p = ToDevicePoint(ref.x, ref.y);
  TRect deviceRect;
  if (rect) deviceRect = DeviceBox(rect->Left, rect->Top, rect->Right, rect->Bottom);
  double logicalWidth = 0;
  if (dx) {
    const double scale = LineScale();
    double sum = 0;
    int previous = 0;
    deviceDx_.clear();
    // The running sum is rounded, not each advance, so errors do not pile up along the line. Three
    // advances of 1.5 at scale 1 reach 2, 3 and 5, giving 2, 1 and 2; rounded singly they would
    // add up to 6.
    for (double advance : *dx) {
      sum += advance;
      int position = Clamp(sum * scale);
      deviceDx_.push_back(position - previous);
      previous = position;
    }
    logicalWidth = sum;
  }
  target_.ExtTextOut(p.X, p.Y, options, rect ? &deviceRect : nullptr, text, dx ? deviceDx_.data() : nullptr);
  if (updateCp) {
    // Without given advances the target measures the text in device units, and dividing by the
    // scale makes that logical. The lower bound keeps the divisor from being 0.
    if (!dx) logicalWidth = target_.GetTextExtent(text).cx / std::max(LineScale(), 1e-9);
    Cardinal horz = state_.textAlign & TA_HORZ_MASK;
    // Left-aligned text moves the position forward past itself and right-aligned text moves it
    // back; centred text leaves it in place.
    if (horz == TA_LEFT) state_.position.x += logicalWidth;
    if (horz == TA_RIGHT) state_.position.x -= logicalWidth;
  }
}

void MetaPlayer::Image(double x, double y, double w, double h, const TPixelImage& image, const TRect& src,
                       LongWord rop) {
  if (image.IsNull() || inPath_) return;
  // The brush is sent because a raster operation may mix it with the image, and Prepare also
  // passes on the stretch mode. The corners below are not put in order, so a mirrored mapping
  // hands the target a reversed rectangle.
  Prepare(false, true, false);
  TPoint p = ToDevicePoint(x, y), q = ToDevicePoint(x + w, y + h);
  target_.DrawImage({p.X, p.Y, q.X, q.Y}, image, src, rop);
}

}  // namespace folian::graphics
