// The ruler of the rich-text editor: a mark at every default tab stop, and
// the first-indent, left-indent and right-indent markers of the caret's
// paragraph, dragged with the mouse. Indents are in points; the ruler
// shows 4/3 pixels per point from a gutter of 6 pixels.
#include <string>

#include "designer/panels/rich_editor.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/label.h"
#include "platform/controls/panels.h"
#include "platform/controls/shapes.h"
#include "platform/richtext/rich_edit.h"
#include "platform/rtl/float_math.h"

namespace {

constexpr Integer kGutter = 6;
constexpr Extended kPointsPerPixel = 0.75;
constexpr int kTabMarks = 100;

// Times 4, then divided by 3: 30 points are 40 pixels, not 39.99.
Integer ToRuler(Extended points) { return static_cast<Integer>(Trunc(points * 4 / 3)); }
Integer ToPoints(Extended pixels) { return static_cast<Integer>(Trunc(pixels * kPointsPerPixel)); }

}  // namespace

TLabel& TfrmRTFEdit::Marker(const char* name) const { return *LayoutControl<TLabel>(*this, name); }
TPanel& TfrmRTFEdit::Ruler() const { return *LayoutControl<TPanel>(*this, "Ruler"); }

void TfrmRTFEdit::SetupRuler() {
  std::string marks;
  for (int i = 0; i < kTabMarks; ++i) marks += "\t|";
  Ruler().SetCaption(marks);
}

void TfrmRTFEdit::RulerResize() {
  auto& line = *LayoutControl<TBevel>(*this, "RulerLine");
  line.SetWidth(Ruler().ClientWidth() - 2 * line.Left());
}

void TfrmRTFEdit::SetEditRect() {
  const TRect wanted{kGutter, 0, editor_->ClientWidth() - kGutter, editor_->ClientHeight()};
  // Paint calls this at every repaint, so the rectangle is sent on only when it differs.
  if (editor_->EditRect() != wanted) editor_->SetEditRect(&wanted);
}

void TfrmRTFEdit::PlaceMarkers() {
  const TParaAttributes& paragraph = *editor_->Paragraph();
  const Integer markerLeft = kGutter - 4;
  Marker("FirstInd").SetLeft(ToRuler(paragraph.FirstIndent()) + markerLeft);
  // The left indent is relative to the first, so the marker shows their sum: 30 and 15 points give
  // 60 pixels, and the marker stands at 62.
  Marker("LeftInd").SetLeft(ToRuler(paragraph.LeftIndent() + paragraph.FirstIndent()) + markerLeft);
  // Counted back from the right edge. The gutter added as points becomes 8 pixels: in a ruler 570
  // wide, an indent of 0 puts the marker at 570 - 6 - 8 = 556.
  Marker("RightInd").SetLeft(Ruler().ClientWidth() - kGutter - ToRuler(paragraph.RightIndent() + kGutter));
}

void TfrmRTFEdit::RulerItemMouseDown(TControl& marker, Integer x) {
  dragOffset_ = marker.Width() / 2;
  DragMarker(marker, x);
  dragging_ = true;
}

void TfrmRTFEdit::RulerItemMouseMove(TControl& marker, Integer x) {
  if (dragging_) DragMarker(marker, x);
}

// Puts the marker's middle under the pointer: at 42, with x 10 and offset 4, it goes to 48 and its
// middle to 52.
void TfrmRTFEdit::DragMarker(TControl& marker, Integer x) { marker.SetLeft(marker.Left() + x - dragOffset_); }

void TfrmRTFEdit::FirstIndMouseUp() {
  dragging_ = false;
  editor_->Paragraph()->SetFirstIndent(ToPoints(Marker("FirstInd").Left() + dragOffset_ - kGutter));
  // The first indent has just changed, and the left one is relative to it. Setting it again from
  // its own unmoved marker keeps the paragraph's other lines in place.
  LeftIndMouseUp();
}

void TfrmRTFEdit::LeftIndMouseUp() {
  dragging_ = false;
  TParaAttributes& paragraph = *editor_->Paragraph();
  paragraph.SetLeftIndent(ToPoints(Marker("LeftInd").Left() + dragOffset_ - kGutter) - paragraph.FirstIndent());
  SelectionChange();
}

void TfrmRTFEdit::RightIndMouseUp() {
  dragging_ = false;
  // Reverses PlaceMarkers: a marker at 556 of 570 gives 14 + 4 - 2 = 16 pixels, which are 12
  // points, and less 12 the indent is 0.
  editor_->Paragraph()->SetRightIndent(ToPoints(Ruler().ClientWidth() - Marker("RightInd").Left() + dragOffset_ - 2) -
                                       2 * kGutter);
  SelectionChange();
}
