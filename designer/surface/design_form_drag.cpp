// Dragging the selection with outlines, and the drop with grid snapping.
#include "designer/base/control_tags.h"
#include "designer/base/design_form.h"
#include "designer/texts/designer_settings.h"
#include "engine/model/report.h"

namespace {

// A grid step of 0 or less snaps nothing.
Integer Snap(Integer value, Integer step) { return GridOn && step > 0 ? value / step * step : value; }

}  // namespace

std::vector<TGrabHandles*> TCustomFolDesignForm::DraggedEntries() {
  std::vector<TGrabHandles*> entries;
  for (Integer i = 0; i < selection_.Count(); ++i) {
    TGrabHandles* handles = selection_.Items(i);
    TControl* control = handles->Control();
    // The report ends the list: entries selected before it are still dragged, those after it are
    // not. Controls tagged as fixed are merely skipped.
    if (control == report_) break;
    if (control == nullptr || (control->Tag() & kTagCannotMove) != 0) continue;
    entries.push_back(handles);
  }
  return entries;
}

// The offsets are references: whatever ClampMove makes of them for one entry holds for the
// following entries and reaches the caller.
void TCustomFolDesignForm::DrawOutlines(Integer& dx, Integer& dy) {
  for (TGrabHandles* handles : DraggedEntries()) {
    TRect screenRect;
    handles->ClampMove(dx, dy, screenRect);
    if (report_ == nullptr || outlineDC_.Dc() == nullptr) continue;
    // The device context belongs to the report's window, so the screen rectangle is converted to
    // that window's coordinates.
    const TPoint topLeft = report_->ScreenToClient(screenRect.TopLeft());
    const TRect outline = Bounds(topLeft.X, topLeft.Y, screenRect.Width(), screenRect.Height());
    DrawDragOutline(outlineDC_.Dc(), outline);
    outlines_.push_back(outline);
  }
}

// Repeats the drawing over the stored rectangles, relying on the second drawing to undo the first.
// The rectangles must therefore be the ones really drawn.
void TCustomFolDesignForm::EraseOutlines() {
  for (auto it = outlines_.rbegin(); it != outlines_.rend(); ++it)
    if (outlineDC_.Dc() != nullptr) DrawDragOutline(outlineDC_.Dc(), *it);
  outlines_.clear();
}

void TCustomFolDesignForm::BeginDrag(Integer& dx, Integer& dy) {
  outlines_.clear();
  // The context is held for the whole drag and released in DropSelection.
  if (ReportWindow() != nullptr) outlineDC_.Take(ReportWindow());
  DrawOutlines(dx, dy);
}

void TCustomFolDesignForm::DragTo(Integer& dx, Integer& dy) {
  // The old outlines have to go first, since drawing adds the new ones to the same list.
  EraseOutlines();
  DrawOutlines(dx, dy);
}

void TCustomFolDesignForm::DropSelection(Integer& dx, Integer& dy) {
  // Done before any control moves, while the picture under the outlines is still the one they were
  // drawn on.
  EraseOutlines();
  BeginUpdate();
  const std::vector<TGrabHandles*> entries = DraggedEntries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    TGrabHandles* handles = *it;
    TRect screenRect;
    handles->ClampMove(dx, dy, screenRect);
    TControl* control = handles->Control();
    // The target is snapped, not the distance. With a step of 8, left 37 moved by 10 gives 47 and
    // lands on 40. Division cuts towards zero, so -5 becomes 0.
    control->SetBounds(Snap(control->Left() + dx, GridX), Snap(control->Top() + dy, GridY), control->Width(),
                       control->Height());
    handles->UpdatePositions();
  }
  EndUpdate();
  outlineDC_.Release();
}
