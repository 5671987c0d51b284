/*
 * Stacks child panels, and draws, hit-tests and drags their tabs. BuildTabs turns the children
 * into records sorted by Top and sets the strip's height; AlignControls rebuilds them during
 * layout, and Paint and PanelAtPos read them. Records refer to children by control index, so they
 * hold only for the child list they were built from. MouseDown remembers a tab, and MouseUp
 * decides between tearing off, toggling and moving. Showing, collapsing and floating a panel first
 * asks OnPanelAction and reports to it afterwards.
 */
#include "shell/panel_manager.h"

#include <algorithm>
#include <cstdlib>

#include "platform/controls/input_state.h"
#include "platform/controls/speed_button.h"
#include "shell/float_panel.h"

namespace {

// A release this close to the press (in both directions) is a click.
constexpr Integer kClickSlack = 4;

// Works on the three colour bytes separately so that none carries into the next: 0xFF0000 gives
// 0xFFC0C0, as 0 + 192 is 0xC0 and 255 + 192 is cut to 255. Bits above the low 24 are dropped.
TColor Lighter(TColor color) {
  TColor result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const TColor byte = std::min<TColor>(((color >> shift) & 0xFF) + 192, 255);
    result |= byte << shift;
  }
  return result;
}

// tab colours the dots and the triangle; high fills the face of a highlighted tab.
struct TTabColors {
  TColor tab;
  TColor high;
};

// A vertical tab: a grip of dots down the tab and a downward triangle.
void DrawVerticalTab(TCanvas& canvas, TTabColors colors, bool highlighted, TRect r) {
  canvas.Brush()->SetColor(highlighted ? colors.high : clBtnFace);
  canvas.FillRect(r);
  canvas.Pen()->SetColor(clBtnHighlight);
  canvas.Polyline({{r.Left, r.Bottom - 1}, {r.Left, r.Top}, {r.Right, r.Top}});
  canvas.Pen()->SetColor(clBtnShadow);
  canvas.Polyline({{r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left - 1, r.Bottom - 1}});
  r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  const Integer x0 = r.Left + 1;
  Integer y = r.Top + 4;
  // Draws at least one pair of dots, even in a very short tab, and leaves y where the triangle
  // starts. For a tab from 0 to 30 the inner rectangle runs from 1 to 29: y takes 5, 8 and so on
  // to 20, and the triangle fills rows 23 to 26.
  do {
    canvas.SetPixel(x0, y - 1, clBtnHighlight);
    canvas.SetPixel(x0 + 3, y - 3, clBtnHighlight);
    canvas.SetPixel(x0 + 1, y, colors.tab);
    canvas.SetPixel(x0 + 4, y - 2, colors.tab);
    y += 3;
  } while (y <= r.Bottom - 8);
  for (Integer x = x0; x <= x0 + 5; ++x) canvas.SetPixel(x, y, clBtnHighlight);
  canvas.SetPixel(x0, y + 1, clBtnHighlight);
  for (Integer x = x0 + 1; x <= x0 + 4; ++x) canvas.SetPixel(x, y + 1, colors.tab);
  canvas.SetPixel(x0 + 1, y + 2, clBtnHighlight);
  for (Integer x = x0 + 2; x <= x0 + 3; ++x) canvas.SetPixel(x, y + 2, colors.tab);
  canvas.SetPixel(x0 + 2, y + 3, clBtnHighlight);
}

// A slanted tab of the bottom strip: a parallelogram, an upward triangle
// and a texture of dot pairs right of the caption, following the slant.
void DrawSlantedTab(TCanvas& canvas, TTabColors colors, bool first, bool highlighted, TRect r, Integer offset,
                    Integer tabHeight) {
  // The sides slant by one pixel per row, since the bottom edge is shifted left by h, the tab's
  // own height less one. The first tab keeps an upright left side, as there is no tab before it to
  // lean against.
  const Integer l = r.Left, t = r.Top, rt = r.Right - 1, b = r.Bottom - 1, h = b - t;
  const TPoint bottomLeft = first ? TPoint{l, b} : TPoint{l - h, b};
  canvas.Brush()->SetColor(highlighted ? colors.high : clBtnFace);
  canvas.Pen()->SetColor(highlighted ? colors.high : clBtnFace);
  canvas.Polygon({{l, t}, {rt, t}, {rt - h, b}, bottomLeft});
  canvas.Pen()->SetColor(clBtnHighlight);
  canvas.Polyline({bottomLeft, {l, t}, {rt, t}});
  canvas.Pen()->SetColor(clBtnShadow);
  canvas.Polyline({{rt, t}, {rt - h, b}, bottomLeft});
  r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  const Integer x0 = r.Left, yb = r.Bottom - 6;
  canvas.SetPixel(x0 + 5, yb, clBtnShadow);
  canvas.SetPixel(x0 + 4, yb + 1, clBtnHighlight);
  canvas.SetPixel(x0 + 5, yb + 1, colors.tab);
  canvas.SetPixel(x0 + 6, yb + 1, clBtnShadow);
  canvas.SetPixel(x0 + 3, yb + 2, clBtnHighlight);
  for (Integer x = x0 + 4; x <= x0 + 6; ++x) canvas.SetPixel(x, yb + 2, colors.tab);
  canvas.SetPixel(x0 + 7, yb + 2, clBtnShadow);
  canvas.SetPixel(x0 + 2, yb + 3, clBtnHighlight);
  for (Integer x = x0 + 3; x <= x0 + 8; ++x) canvas.SetPixel(x, yb + 3, clBtnShadow);
  // Each row of dots lies 3 pixels lower and starts 3 pixels further left, which follows the
  // slant; offset is the caption's width and keeps the dots clear of the text. With a tabHeight of
  // 10 the rows start 7, 4 and 1 pixels above r.Bottom, and the fourth would pass it, so the loop
  // ends.
  for (Integer k = 0;; ++k) {
    const Integer y = r.Bottom - (tabHeight - 3) + 3 * k;
    if (y >= r.Bottom) break;
    Integer x = x0 + 6 + tabHeight + offset - 3 * k;
    do {
      canvas.SetPixel(x, y, clWhite);
      canvas.SetPixel(x + 1, y + 1, colors.tab);
      x += 3;
    } while (x <= r.Right - 6 - 3 * k);
  }
}

}  // namespace

TMPanel::TMPanel(TComponent* owner) : TPanel(owner) { SetAlign(alTop); }

// The defaults repeat the initial values of the fields in the class; change both together.
void TMPanel::DefineClass(TPropertyBuilder<TMPanel>& p) {
  p.Property("TabColor", &TMPanel::TabColor, &TMPanel::SetTabColor).Default(0xFF0000);
  p.Property("TabHighColor", &TMPanel::TabHighColor, &TMPanel::SetTabHighColor).Default(0xFFC0C0);
  p.Property("TabCaption", &TMPanel::TabCaption, &TMPanel::SetTabCaption);
  p.Property("ParentTabColor", &TMPanel::ParentTabColor, &TMPanel::SetParentTabColor).Default(true);
  p.Property("ArangeButtons", &TMPanel::ArangeButtons, &TMPanel::SetArangeButtons).Default(false);
  p.Property("FloatX", &TMPanel::FloatX, &TMPanel::SetFloatX).Default(0);
  p.Property("FloatY", &TMPanel::FloatY, &TMPanel::SetFloatY).Default(0);
  p.Property("Floatable", &TMPanel::Floatable, &TMPanel::SetFloatable).Default(true);
}

// The panel's tab is painted by its parent, so the parent is what has to be redrawn. A panel
// without a parent has no tab to refresh.
void TMPanel::RepaintManager() {
  if (Parent() != nullptr) Parent()->Invalidate();
}

void TMPanel::SetTabColor(TColor value) {
  tabColor_ = value;
  RepaintManager();
}

void TMPanel::SetTabHighColor(TColor value) {
  tabHighColor_ = value;
  RepaintManager();
}

void TMPanel::SetTabCaption(const std::string& value) {
  tabCaption_ = value;
  RepaintManager();
}

void TMPanel::SetParentTabColor(bool value) {
  parentTabColor_ = value;
  RepaintManager();
}

void TMPanel::SetArangeButtons(bool value) {
  if (value == arangeButtons_) return;
  arangeButtons_ = value;
  ArrangeSpeedButtons();
  RepaintManager();
}

// Hidden children count too. A single child at Left 20 with width 25 gives a width of 45, and a
// FloatX of 5 makes it 50.
void TMPanel::GetContentSize(Integer& width, Integer& height) const {
  width = 10;
  height = 10;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* child = Controls(i);
    width = std::max(width, child->Left() + child->Width());
    height = std::max(height, child->Top() + child->Height());
  }
  width += floatX_;
  height += floatY_;
}

void TMPanel::ArrangeSpeedButtons() {
  const bool designing = ComponentState().Contains(csDesigning);
  Integer x = 20;
  for (int i = 0; i < ControlCount(); ++i) {
    auto* button = ObjectAs<TSpeedButton>(Controls(i));
    if (button == nullptr || !(button->Visible() || designing)) continue;
    // Buttons are packed edge to edge in child order; a skipped button leaves no gap because x
    // grows only for placed ones.
    button->SetBounds(x, 2, button->Width(), button->Height());
    x += button->Width();
  }
}

TPanelManager::TPanelManager(TComponent* owner) : TPanel(owner) {
  SetAlign(alTop);
  SetBevelOuter(bvNone);
}

void TPanelManager::DefineClass(TPropertyBuilder<TPanelManager>& p) {
  p.Property("TabWidth", &TPanelManager::TabWidth, &TPanelManager::SetTabWidth).Default(10);
  p.Property("TabHeight", &TPanelManager::TabHeight, &TPanelManager::SetTabHeight).Default(10);
  p.Property("TabColor", &TPanelManager::TabColor, &TPanelManager::SetTabColor).Default(0xFF0000);
  p.Property("TabHighColor", &TPanelManager::TabHighColor, &TPanelManager::SetTabHighColor).Default(0xFFC0C0);
  p.Property("TabHighLight", &TPanelManager::TabHighLight, &TPanelManager::SetTabHighLight).Default(false);
}

void TPanelManager::SetTabWidth(Integer value) {
  tabWidth_ = value;
  Invalidate();
}

void TPanelManager::SetTabHeight(Integer value) {
  tabHeight_ = value;
  Invalidate();
}

// Replaces a high colour set earlier, so a caller that wants its own must call SetTabHighColor
// after this.
void TPanelManager::SetTabColor(TColor value) {
  tabColor_ = value;
  tabHighColor_ = Lighter(value);
  Invalidate();
}

void TPanelManager::SetTabHighColor(TColor value) {
  tabHighColor_ = value;
  Invalidate();
}

void TPanelManager::SetTabHighLight(bool value) {
  tabHighLight_ = value;
  Invalidate();
}

TPanel* TPanelManager::TabPanel(const TPanelTab& tab) const {
  return tab.ControlIndex < ControlCount() ? ObjectAs<TPanel>(Controls(tab.ControlIndex)) : nullptr;
}

Integer TPanelManager::CaptionWidth(TPanel* panel) {
  auto* tool = ObjectAs<TMPanel>(panel);
  return tool != nullptr && !tool->TabCaption().empty() ? Canvas()->TextWidth(tool->TabCaption() + "a") : 0;
}

// Each bevel that is switched on takes one BevelWidth: with a width of 2 and only the inner bevel
// on, the frame is 2.
Integer TPanelManager::BevelFrame() const {
  return BevelWidth() * ((BevelInner() != bvNone ? 1 : 0) + (BevelOuter() != bvNone ? 1 : 0));
}

bool TPanelManager::AnyShown() const {
  return std::any_of(tabs_.begin(), tabs_.end(), [](const TPanelTab& tab) { return !tab.Collapsed; });
}

bool TPanelManager::AnyCollapsed() const {
  return std::any_of(tabs_.begin(), tabs_.end(), [](const TPanelTab& tab) { return tab.Collapsed; });
}

// One pass fills two independent runs: shown panels are added up along y, collapsed ones along x.
// Two collapsed panels of heights 30 and 40 without captions get the tabs 0 to 30 and 30 to 70.
void TPanelManager::BuildTabs() {
  tabs_.clear();
  for (int i = 0; i < ControlCount(); ++i) {
    if (ObjectAs<TPanel>(Controls(i)) != nullptr) tabs_.push_back({Controls(i)->Top(), 0, 0, i, false});
  }
  // The stable sort keeps panels with the same Top in child order, so they do not swap places from
  // one layout to the next.
  std::stable_sort(tabs_.begin(), tabs_.end(),
                   [](const TPanelTab& a, const TPanelTab& b) { return a.SortTop < b.SortTop; });
  Integer y = 0, x = 0;
  for (TPanelTab& tab : tabs_) {
    TPanel* panel = TabPanel(tab);
    const Integer captionWidth = CaptionWidth(panel);
    if (panel->Visible()) {
      panel->SetAlign(alTop);
      // y is the total height of the shown panels before this one, so the tops rise in the sorted
      // order.
      panel->SetTop(y + 1);
      tab.TabStart = y;
      y += panel->Height();
      tab.TabEnd = y;
      tab.Collapsed = false;
    } else {
      tab.TabStart = x;
      x += panel->Height() + captionWidth;
      tab.TabEnd = x;
      tab.Collapsed = true;
    }
  }
  if (AnyCollapsed()) y += tabHeight_;
  const Integer height = y + BevelWidth() + BevelFrame();
  // At run time the strip takes exactly the height it needs. In design state it only grows, to 10
  // at least: a strip of 50 that needs 30 stays at 50.
  if (!ComponentState().Contains(csDesigning)) {
    SetHeight(height);
  } else if (Height() < std::max<Integer>(height, 10)) {
    SetHeight(std::max<Integer>(height, 10));
  }
}

void TPanelManager::AlignControls(TControl* control, TRect& rect) {
  laidOut_ = true;
  if (!inLayout_) BuildTabs();
  inLayout_ = true;
  // Both tests read the records, so they come after BuildTabs. The rectangle loses the left column
  // and the bottom row, which keeps TPanel from laying children over the tabs.
  if (AnyShown()) rect.Left += tabWidth_;
  if (AnyCollapsed()) rect.Bottom -= tabHeight_;
  TPanel::AlignControls(control, rect);
  inLayout_ = false;
  Invalidate();
}

void TPanelManager::Paint() {
  TPanel::Paint();
  // Before the first layout there are no records yet, so they are built here.
  if (!laidOut_) BuildTabs();
  TCanvas& canvas = *Canvas();
  const Integer f = BevelFrame();
  const TRect c = ClientRect();
  bool first = true;
  if (AnyShown()) {
    TRect r{c.Left + f, c.Top + f, c.Left + f + tabWidth_, c.Bottom - f - (AnyCollapsed() ? tabHeight_ : 0)};
    // Kept, like hiddenTabTop_ below, for PanelAtPos, whose hit test therefore relies on the last
    // painting.
    visibleTabRight_ = r.Right;
    for (const TPanelTab& tab : tabs_) {
      if (tab.Collapsed) continue;
      TPanel* panel = TabPanel(tab);
      auto* tool = ObjectAs<TMPanel>(panel);
      // A panel's own colours count only if it is a TMPanel with ParentTabColor off; a plain
      // TPanel gets the manager's.
      const TTabColors colors = tool != nullptr && !tool->ParentTabColor()
                                    ? TTabColors{tool->TabColor(), tool->TabHighColor()}
                                    : TTabColors{tabColor_, tabHighColor_};
      r.Bottom = r.Top + panel->Height();
      DrawVerticalTab(canvas, colors, tab.ControlIndex == hotTab_, r);
      r.Top += panel->Height();
      first = false;
    }
  }
  if (!AnyCollapsed()) return;
  TRect r{c.Left + f, c.Bottom - f - tabHeight_, c.Right - f, c.Bottom - f};
  hiddenTabTop_ = r.Top;
  first = true;
  for (const TPanelTab& tab : tabs_) {
    if (!tab.Collapsed) continue;
    TPanel* panel = TabPanel(tab);
    auto* tool = ObjectAs<TMPanel>(panel);
    const TTabColors colors = tool != nullptr && !tool->ParentTabColor()
                                  ? TTabColors{tool->TabColor(), tool->TabHighColor()}
                                  : TTabColors{tabColor_, tabHighColor_};
    const Integer w = CaptionWidth(panel);
    r.Right = r.Left + panel->Height() + w;
    DrawSlantedTab(canvas, colors, first, tab.ControlIndex == hotTab_, r, w, tabHeight_);
    if (tool != nullptr && !tool->TabCaption().empty()) {
      // The clear brush lets the tab's face show behind the text; the solid style is put back for
      // the fills that follow. The 14 pixels step over the triangle, and measuring a fixed sample
      // text puts every caption at the same height.
      canvas.Brush()->SetStyle(bsClear);
      canvas.TextOut(r.Left + 14, r.Top + (tabHeight_ - canvas.TextHeight("Ayq")) / 2, tool->TabCaption());
      canvas.Brush()->SetStyle(bsSolid);
    }
    r.Left = r.Left + panel->Height() + 1 + w;
    first = false;
  }
}

Integer TPanelManager::PanelAtPos(Integer x, Integer y, bool toggle) {
  // Right of the column and above the bottom row lie the panels themselves, not tabs.
  if (x > visibleTabRight_ && y < hiddenTabTop_) return -1;
  for (const TPanelTab& tab : tabs_) {
    bool hit;
    if (tab.Collapsed) {
      const Integer dy = y - (Height() - tabHeight_);
      // Undoes the slant: dy is the row inside the tab, and both edges move left by one pixel per
      // row. A tab from 30 to 70 is hit at dy 4 for x from 26 to 66. A tab starting at 0 keeps its
      // upright left edge.
      const Integer start = tab.TabStart < 1 ? tab.TabStart : tab.TabStart - dy;
      hit = dy >= 0 && dy < tabHeight_ && start <= x && x <= tab.TabEnd - dy;
    } else {
      hit = tab.TabStart <= y && y <= tab.TabEnd && x <= visibleTabRight_;
    }
    if (!hit) continue;
    TPanel* panel = TabPanel(tab);
    if (panel == nullptr) continue;
    if (toggle) {
      const bool show = tab.Collapsed;
      if (show ? DoBeforeShow(panel) : DoBeforeHide(panel)) {
        // The index is copied first, because changing the visibility can lead to a new layout that
        // rebuilds tabs_ and leaves tab dangling. If the handler forbids the change, the index is
        // still returned below and the panel stays as it was.
        const Integer index = tab.ControlIndex;
        panel->SetVisible(show);
        DoPanelChange(panel);
        return index;
      }
    }
    return tab.ControlIndex;
  }
  return -1;
}

// Without a handler, or without a panel, the action is allowed.
bool TPanelManager::Ask(TPanel* panel, Byte action) {
  bool canDo = true;
  if (panel != nullptr && OnPanelAction) OnPanelAction(panel, action, canDo);
  return canDo;
}

// The event's signature demands a canDo, but the action is already done, so the answer is dropped.
void TPanelManager::Tell(TPanel* panel, Byte action) {
  bool canDo = true;
  if (OnPanelAction) OnPanelAction(panel, action, canDo);
}

bool TPanelManager::DoBeforeShow(TPanel* panel) { return Ask(panel, paBeforeShow); }
bool TPanelManager::DoBeforeHide(TPanel* panel) { return Ask(panel, paBeforeHide); }
bool TPanelManager::DoBeforeFloat(TPanel* panel) { return Ask(panel, paBeforeFloat); }
void TPanelManager::DoFloated(TPanel* panel) { Tell(panel, paFloated); }
void TPanelManager::DoDocked(TPanel* panel) { Tell(panel, paDocked); }

void TPanelManager::DoPanelChange(TPanel* panel) {
  Tell(panel, panel->Visible() ? paShown : paHidden);
  if (OnPanelChange) OnPanelChange(panel);
}

void TPanelManager::SetHotTab(Integer value) {
  // Mouse moves within one tab end here and cause no repainting.
  if (value == hotTab_) return;
  hotTab_ = value;
  Invalidate();
}

void TPanelManager::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  // A capture taken for highlighting is given up before the one for the drag is taken; the latter
  // brings the release here even when it happens outside the strip.
  if (capturedForHighlight_) {
    capturedForHighlight_ = false;
    SetCaptureControl(nullptr);
  }
  SetCursor(crDrag);
  SetCaptureControl(this);
  TPanel::MouseDown(button, shift, x, y);
  downX_ = x;
  downY_ = y;
  // Only remembers the tab; nothing is toggled until MouseUp knows whether this was a click or a
  // drag.
  downTab_ = PanelAtPos(x, y, false);
  mouseIsDown_ = true;
}

void TPanelManager::MouseMove(TShiftState shift, Integer x, Integer y) {
  TPanel::MouseMove(shift, x, y);
  const bool buttonDown = shift.Contains(ssLeft) || shift.Contains(ssRight) || shift.Contains(ssMiddle);
  if (buttonDown || !tabHighLight_) return;
  // Holding the capture while a tab is hot lets the strip notice the mouse leaving it. Once no tab
  // is hit, the capture is released again so that other controls get their mouse input.
  SetCaptureControl(this);
  capturedForHighlight_ = true;
  SetHotTab(PanelAtPos(x, y, false));
  if (hotTab_ < 0) {
    capturedForHighlight_ = false;
    SetCaptureControl(nullptr);
  }
}

void TPanelManager::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  SetCaptureControl(nullptr);
  capturedForHighlight_ = false;
  SetCursor(crDefault);
  SetHotTab(-1);
  TPanel::MouseUp(button, shift, x, y);
  if (button == mbLeft) {
    const bool outside = x < 0 || x > Width() || y < 0 || y > Height();
    // The range test covers a press beside the tabs, which left -1, and a child removed since the
    // press.
    auto* dragged = downTab_ >= 0 && downTab_ < ControlCount() ? ObjectAs<TMPanel>(Controls(downTab_)) : nullptr;
    // Being outside is tested before the click distance, so a press at the very edge released two
    // pixels beyond it tears the panel off. A plain TPanel is not torn off and goes on to the
    // tests below.
    if (outside && dragged != nullptr) {
      TearOff(dragged, x, y);
    } else if (std::abs(x - downX_) <= kClickSlack && std::abs(y - downY_) <= kClickSlack) {
      PanelAtPos(x, y, true);
    } else if (downTab_ >= 0) {
      const Integer target = PanelAtPos(x, y, false);
      if (target >= 0) MoveAbove(downTab_, target);
    }
  }
  mouseIsDown_ = false;
}

void TPanelManager::TearOff(TMPanel* panel, Integer x, Integer y) {
  // A refusal ends here, before anything has changed. Otherwise the paFloated handler runs before
  // the window gets its place and is shown; the window keeps the size it was created with.
  if (!DoBeforeFloat(panel)) return;
  const TPoint place = panel->ClientToScreen({x, y});
  TFloatPanel* window = TFloatPanel::CreateFor(panel);
  DoFloated(panel);
  window->SetBounds(place.X, place.Y, window->Width(), window->Height());
  window->Show();
}

void TPanelManager::MoveAbove(Integer dragged, Integer target) {
  auto* panel = ObjectAs<TPanel>(Controls(dragged));
  if (panel == nullptr || dragged == target) return;
  // One pixel above the target is enough, since BuildTabs sorts by Top: with the target at 40 the
  // dragged panel gets 39 and comes before it.
  panel->SetTop(Controls(target)->Top() - 1);
  if (panel->Visible()) {
    // Dropping a collapsed panel's tab also shows the panel, unless the handler forbids it; then
    // the panel stays collapsed.
    panel->Invalidate();
  } else if (DoBeforeShow(panel)) {
    panel->SetVisible(true);
    DoPanelChange(panel);
  }
  // The new layout rebuilds the records from the changed Top values.
  Realign();
}
