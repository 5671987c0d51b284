// Painting windowed controls: their own surface, their graphic children,
// and whole trees into any device context (PaintTo).
#include "platform/controls/dc_scope.h"
#include "platform/controls/win_control.h"

using folian::controls::TDcScope;

void TWinControl::PaintWindow(HDC dc) {
  // Controls without csOpaque get no background here, so whatever the context already holds stays
  // visible.
  if (!ControlStyle().Contains(csOpaque)) return;
  TLogBrush brush;
  brush.style = BS_SOLID;
  brush.color = ColorToColorRef(Color());
  dc->FillRect(ClientRect(), brush);
}

void TWinControl::PaintControls(HDC dc) {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    TControl* child = controls_[i];
    // Windowed children are left out because PaintTree paints them itself, after their parent's
    // WM_PAINT, so they end up above the graphic children.
    if (dynamic_cast<TWinControl*>(child) != nullptr || !child->IsShownAsChild()) continue;
    TDcScope scope(dc, {child->Left(), child->Top()}, {child->Width(), child->Height()});
    child->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
  }
}

void TWinControl::PaintHandler(HDC dc) {
  if (dc == nullptr) return;
  // The non-client part is painted before the scope moves the origin by ClientOffset, since
  // everything after it works in client coordinates.
  PaintNonClient(dc);
  TRect client = ClientRect();
  TDcScope scope(dc, ClientOffset(), {client.Width(), client.Height()});
  PaintWindow(dc);
  PaintControls(dc);
}

namespace {
// Scopes nest through the recursion, so offsets add up: PaintTo at (10, 20), a client offset of
// (2, 2) and a child at (5, 5) put that child at (17, 27).
void PaintTree(TWinControl& control, HDC dc) {
  control.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
  TRect client = control.ClientRect();
  TDcScope clientScope(dc, control.ClientOffset(), {client.Width(), client.Height()});
  for (Integer i = 0; i < control.ControlCount(); ++i) {
    auto* child = dynamic_cast<TWinControl*>(control.Controls(i));
    if (child == nullptr || !child->IsShownAsChild()) continue;
    TDcScope childScope(dc, {child->Left(), child->Top()}, {child->Width(), child->Height()});
    PaintTree(*child, dc);
  }
}
}  // namespace

void TWinControl::PaintTo(HDC dc, Integer x, Integer y) {
  TDcScope scope(dc, {x, y}, {Width(), Height()});
  PaintTree(*this, dc);
}
