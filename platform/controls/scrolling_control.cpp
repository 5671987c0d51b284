/*
 * Keeps each scroll bar's range and position consistent with the children's layout and the client
 * area. Alignment ends in UpdateScrollBars, which measures the children, clamps both positions and
 * then syncs the widget's bars. A position set through a bar moves the children by the difference,
 * so a child's Left or Top is its scrolled place and the position must be added back to get its
 * place in the whole content. The two bars depend on each other, because a shown one takes 16
 * pixels from the client size that limits the other.
 */
#include "platform/controls/scrolling_control.h"

#include <algorithm>

#include "platform/controls/qt_scroll_bars.h"

// ---------------------------------------------------------------------------
// TControlScrollBar

TControlScrollBar::TControlScrollBar(TScrollingWinControl& control, TScrollBarKind kind)
    : control_(control), kind_(kind) {}

// The defaults here equal the initial values of the fields in the header and must change together
// with them.
void TControlScrollBar::DefineClass(TPropertyBuilder<TControlScrollBar>& p) {
  p.Property("Increment", &TControlScrollBar::Increment, &TControlScrollBar::SetIncrement).Default(8);
  p.Property("Margin", &TControlScrollBar::Margin, &TControlScrollBar::SetMargin).Default(0);
  p.Property("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition).Default(0);
  // An automatic range follows the children and is not stored.
  p.Property("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange)
      .Default(0)
      .Stored([](const TControlScrollBar& bar) { return !bar.control_.AutoScroll(); });
  p.Property("Tracking", &TControlScrollBar::Tracking, &TControlScrollBar::SetTracking).Default(false);
  p.Property("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible).Default(true);
}

void TControlScrollBar::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TControlScrollBar*>(source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  increment_ = other->increment_;
  margin_ = other->margin_;
  tracking_ = other->tracking_;
  visible_ = other->visible_;
  // Range goes before position, because SetPosition clamps to a maximum derived from range_; the
  // other way round a valid position could be cut to the old range.
  SetRange(other->range_);
  SetPosition(other->position_);
}

TPersistent* TControlScrollBar::GetOwner() { return &control_; }

// Measured before any bar is taken off. ClientRect asks IsScrollBarVisible, which asks this
// method, so using ClientRect here would recurse without end.
Integer TControlScrollBar::ClientSize() const {
  TRect r = control_.ClientRectWithoutScrollBars();
  return kind_ == sbHorizontal ? r.Width() : r.Height();
}

bool TControlScrollBar::IsScrollBarVisible() const { return visible_ && range_ > ClientSize(); }

// Uses the area left after both bars: with a range of 300, 200 pixels of width and the vertical
// bar shown, the client is 184 wide and the largest position 116. Content that fits gives 0.
Integer TControlScrollBar::MaxPosition() const {
  TRect r = control_.ClientRect();
  Integer client = kind_ == sbHorizontal ? r.Width() : r.Height();
  return std::max<Integer>(0, range_ - client);
}

void TControlScrollBar::SetPosition(Integer value) {
  value = std::clamp<Integer>(value, 0, MaxPosition());
  if (value == position_) return;
  // Old minus new, as children move against the position: going from 10 to 30 gives -20, which
  // shifts them left or up.
  Integer delta = position_ - value;
  position_ = value;
  if (kind_ == sbHorizontal)
    control_.ScrollBy(delta, 0);
  else
    control_.ScrollBy(0, delta);
  control_.ScrollBarChanged(*this);
}

void TControlScrollBar::SetRange(Integer value) {
  value = std::max<Integer>(0, value);
  if (value == range_) return;
  range_ = value;
  control_.ScrollBarChanged(*this);
}

void TControlScrollBar::SetVisible(bool value) {
  if (value == visible_) return;
  visible_ = value;
  control_.ScrollBarChanged(*this);
}

// ---------------------------------------------------------------------------
// TScrollingWinControl

TScrollingWinControl::TScrollingWinControl(TComponent* owner)
    : TWinControl(owner),
      horz_(std::make_unique<TControlScrollBar>(*this, sbHorizontal)),
      vert_(std::make_unique<TControlScrollBar>(*this, sbVertical)) {}

TScrollingWinControl::~TScrollingWinControl() = default;

void TScrollingWinControl::DefineClass(TPropertyBuilder<TScrollingWinControl>& p) {
  p.Property("AutoScroll", &TScrollingWinControl::AutoScroll, &TScrollingWinControl::SetAutoScroll).Default(true);
  p.Property("HorzScrollBar", &TScrollingWinControl::HorzScrollBar);
  p.Property("VertScrollBar", &TScrollingWinControl::VertScrollBar);
  p.Property("OnResize", &TControl::OnResize);
}

void TScrollingWinControl::SetAutoScroll(bool value) {
  if (value == autoScroll_) return;
  autoScroll_ = value;
  UpdateScrollBars();
}

TRect TScrollingWinControl::ClientRect() const {
  TRect r = ClientRectWithoutScrollBars();
  // The max keeps the rectangle from inverting when the control is narrower than a bar: a width of
  // 10 becomes 0, not -6.
  if (vert_->IsScrollBarVisible()) r.Right = std::max(r.Left, r.Right - kScrollBarSize);
  if (horz_->IsScrollBarVisible()) r.Bottom = std::max(r.Top, r.Bottom - kScrollBarSize);
  return r;
}

void TScrollingWinControl::AlignControls(TControl* control, TRect& rect) {
  TWinControl::AlignControls(control, rect);
  UpdateScrollBars();
}

void TScrollingWinControl::ScrollInView(TControl* control) {
  if (control == nullptr || !ContainsControl(control) || control == this) return;
  // Going through screen coordinates also handles a control nested several parents deep.
  TPoint origin = ScreenToClient(control->ClientToScreen({0, 0}));
  TRect client = ClientRect();
  auto adjust = [](TControlScrollBar& bar, Integer start, Integer size, Integer clientSize) {
    if (start < 0)
      bar.SetPosition(bar.Position() + start);
    else if (start + size > clientSize)
      bar.SetPosition(bar.Position() + std::min(start, start + size - clientSize));
  };
  adjust(*horz_, origin.X, control->Width(), client.Width());
  adjust(*vert_, origin.Y, control->Height(), client.Height());
}

void TScrollingWinControl::UpdateScrollBars() {
  // Scrolling below may lead back here through a realign; the nested call returns at once and the
  // outer one finishes the work.
  if (updatingBars_) return;
  updatingBars_ = true;
  if (autoScroll_) {
    // Summed wide: many children at the edge of the coordinate range would
    // overflow an Integer.
    Int64 horzRange = 0, vertRange = 0, rightMargin = 0, bottomMargin = 0;
    // Place in the unscrolled content: position 30, Left 70 and width 100 reach 200, however far
    // the children are scrolled.
    const auto extent = [](Integer position, Integer start, Integer size) {
      return Int64{position} + start + size;
    };
    for (Integer i = 0; i < ControlCount(); ++i) {
      TControl* c = Controls(i);
      if (!c->IsShownAsChild()) continue;
      switch (c->Align()) {
        case alNone:
          horzRange = std::max(horzRange, extent(horz_->position_, c->Left(), c->Width()));
          vertRange = std::max(vertRange, extent(vert_->position_, c->Top(), c->Height()));
          break;
        // Children aligned to an edge count only in the direction where their size is their own;
        // the other one follows the parent and would keep the range from shrinking.
        case alLeft:
          horzRange = std::max(horzRange, extent(horz_->position_, c->Left(), c->Width()));
          break;
        case alTop:
          vertRange = std::max(vertRange, extent(vert_->position_, c->Top(), c->Height()));
          break;
        case alRight:
          // Right- and bottom-aligned children sit at the client's far edge, so their sizes are
          // added up instead of their positions being measured.
          rightMargin += c->Width();
          break;
        case alBottom:
          bottomMargin += c->Height();
          break;
        // Other alignments, such as alClient, add nothing to either range.
        default:
          break;
      }
    }
    const auto range = [](Int64 value) {
      return static_cast<Integer>(std::clamp<Int64>(value, 0, kMaxControlCoordinate));
    };
    // Both ranges are written directly, without a sync for each, and before the clamping below,
    // since each maximum position depends on both bars.
    horz_->range_ = range(horzRange + rightMargin + horz_->margin_);
    vert_->range_ = range(vertRange + bottomMargin + vert_->margin_);
  }
  for (TControlScrollBar* bar : {horz_.get(), vert_.get()}) {
    // Runs without AutoScroll too, as a larger client also lowers the maximum. Position 250 with
    // range 300 and client 200 drops to 100, and the children move back by 150.
    Integer clamped = std::clamp<Integer>(bar->position_, 0, bar->MaxPosition());
    if (clamped != bar->position_) {
      Integer delta = bar->position_ - clamped;
      bar->position_ = clamped;
      if (bar->kind_ == sbHorizontal)
        ScrollBy(delta, 0);
      else
        ScrollBy(0, delta);
    }
  }
  updatingBars_ = false;
  folian::controls::SyncScrollBars(*this);
}

void TScrollingWinControl::ScrollBarChanged(TControlScrollBar&) {
  // During UpdateScrollBars the sync is left to its end, when both bars are settled.
  if (!updatingBars_) folian::controls::SyncScrollBars(*this);
}

void TScrollingWinControl::CreateWnd() {
  // The base call comes first, so that the window exists when the bars are synced.
  TWinControl::CreateWnd();
  folian::controls::SyncScrollBars(*this);
}

// ---------------------------------------------------------------------------
// TScrollBox

TScrollBox::TScrollBox(TComponent* owner) : TScrollingWinControl(owner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks});
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

void TScrollBox::DefineClass(TPropertyBuilder<TScrollBox>& p) {
  p.Property("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle).Default(bsSingle);
}

void TScrollBox::SetBorderStyle(TBorderStyle value) {
  // Every style other than bsNone is treated as bsSingle, so the field holds just these two.
  if (value != bsNone) value = bsSingle;
  if (value == borderStyle_) return;
  borderStyle_ = value;
  // The border takes 4 pixels from each client dimension, so the children must be aligned again.
  Realign();
  Invalidate();
}

TPoint TScrollBox::ClientOffset() const {
  Integer edge = borderStyle_ == bsSingle ? 2 : 0;
  return {edge, edge};
}

// The origin stays at 0, 0 because ClientOffset carries the shift past the edge. A bordered box of
// 185 x 41 has a client of 181 x 37.
TRect TScrollBox::ClientRectWithoutScrollBars() const {
  Integer edge = borderStyle_ == bsSingle ? 2 : 0;
  return {0, 0, std::max<Integer>(0, Width() - 2 * edge), std::max<Integer>(0, Height() - 2 * edge)};
}

void TScrollBox::PaintNonClient(HDC dc) {
  if (borderStyle_ != bsSingle) return;
  // A sunken two-pixel edge.
  auto line = [dc](Integer left, Integer top, Integer right, Integer bottom, TColor color) {
    TLogBrush brush;
    brush.color = ColorToColorRef(color);
    dc->FillRect({left, top, right, bottom}, brush);
  };
  const Integer w = Width(), h = Height();
  // Order matters at the corners: the light lines come after the dark ones of the same ring and
  // cover the top right and bottom left pixels.
  line(0, 0, w, 1, clBtnShadow);
  line(0, 0, 1, h, clBtnShadow);
  line(0, h - 1, w, h, clBtnHighlight);
  line(w - 1, 0, w, h, clBtnHighlight);
  line(1, 1, w - 1, 2, cl3DDkShadow);
  line(1, 1, 2, h - 1, cl3DDkShadow);
  line(1, h - 2, w - 1, h - 1, cl3DLight);
  line(w - 2, 1, w - 1, h - 1, cl3DLight);
}
