// Alignment of a windowed control's children (Align).
#include <algorithm>
#include <vector>

#include "platform/controls/win_control.h"
#include "platform/rtl/flag_scope.h"

namespace {

// Whether c1 goes before c2 among controls of the same alignment.
bool InsertBefore(const TControl* c1, const TControl* c2, TAlign align) {
  // The control nearest the edge goes first, so bottom and right compare far edges: of two
  // alBottom controls ending at 100 and 80, the first wins. Equal edges give false.
  switch (align) {
    case alTop:
      return c1->Top() < c2->Top();
    case alBottom:
      return c1->Top() + c1->Height() > c2->Top() + c2->Height();
    case alLeft:
      return c1->Left() < c2->Left();
    case alRight:
      return c1->Left() + c1->Width() > c2->Left() + c2->Width();
    default:
      return false;
  }
}

// Gives the control its strip and cuts that strip from rect. In a 200 by 100 area at (0, 0), an
// alTop control 20 high becomes 200 wide and rect.Top becomes 20.
void Position(TControl* control, TAlign align, TRect& rect) {
  Integer left = control->Left(), top = control->Top();
  Integer width = control->Width(), height = control->Height();
  switch (align) {
    case alTop:
      left = rect.Left;
      top = rect.Top;
      width = rect.Width();
      rect.Top += height;
      break;
    case alBottom:
      // Cut before reading, since the new Bottom is the control's top.
      rect.Bottom -= height;
      left = rect.Left;
      top = rect.Bottom;
      width = rect.Width();
      break;
    case alLeft:
      left = rect.Left;
      top = rect.Top;
      height = rect.Height();
      rect.Left += width;
      break;
    case alRight:
      rect.Right -= width;
      left = rect.Right;
      top = rect.Top;
      height = rect.Height();
      break;
    // rect isn't reduced, so several alClient controls share the same area.
    case alClient:
      left = rect.Left;
      top = rect.Top;
      width = rect.Width();
      height = rect.Height();
      break;
    default:
      return;
  }
  control->SetBounds(left, top, width, height);
}

}  // namespace

void TWinControl::DisableAlign() { ++alignLevel_; }

void TWinControl::EnableAlign() {
  // Nested calls only count down; the last one runs the alignment, if one was asked for.
  if (alignLevel_ > 0) --alignLevel_;
  if (alignLevel_ == 0 && alignPending_) Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AlignControl(TControl* control) {
  if (aligning_) return;
  if (alignLevel_ > 0 || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) {
    alignPending_ = true;
    return;
  }
  alignPending_ = false;
  TRect rect = ClientRect();
  AdjustClientRect(rect);
  TFlagScope aligning(aligning_);
  AlignControls(control, rect);
}

void TWinControl::AlignControls(TControl* control, TRect& rect) {
  // Most parents hold no aligned child, and every child's move asks again.
  auto aligned = [this](const TControl* child) { return child->Parent() == this && child->Align() != alNone; };
  if (!(control != nullptr && aligned(control)) && std::none_of(controls_.begin(), controls_.end(), aligned)) return;
  std::vector<TControl*> list;
  // This order gives top and bottom the full width, left and right the height between them, and
  // client the remainder.
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    list.clear();
    // Entered first, it stays ahead of children with an equal edge.
    if (control != nullptr && control->Parent() == this && control->Align() == align && control->IsShownAsChild())
      list.push_back(control);
    for (TControl* child : controls_) {
      if (child == control || child->Align() != align || !child->IsShownAsChild()) continue;
      std::size_t j = 0;
      while (j < list.size() && !InsertBefore(child, list[j], align)) ++j;
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(j), child);
    }
    // Placing waits until the list is complete, as it changes the edges being compared.
    for (TControl* child : list) Position(child, align, rect);
  }
}
