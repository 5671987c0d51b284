/*
 * Draws tables that run across report bands. A header holds the columns, colours and pens, and the
 * rows and footers linked to it draw with those settings through DrawRow. Paint and Print both end
 * in Draw, where GeometryOf supplies screen or page coordinates. A change to the header goes
 * through Changed to the linked tables of the same owner, which take its left edge and width again
 * and repaint. Printed rows also share the header's line colour turn, so the order in which they
 * print decides their colours.
 */
#include "engine/printables/table_printables.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "engine/model/band.h"
#include "engine/model/design_painting.h"
#include "engine/model/report.h"
#include "engine/output/report_printer.h"
#include "engine/printables/printable_canvas.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/flag_scope.h"
#include "platform/rtl/string_utils.h"

namespace {

constexpr Integer kNewTableWidth = 100;
constexpr Integer kNewTableHeight = 20;

// Where a Draw goes: the rectangle on the canvas and the canvas x of a
// boundary given in the table's pixels.
struct TTableGeometry {
  TRect rect;
  std::function<Integer(Integer)> edgeX;
};

// On screen the rectangle stops one pixel short of the width and height, so that lines on its
// right and bottom edges stay inside the control. When printing, the printer must exist, and edgeX
// keeps a reference to it, so the result is for use within one draw.
TTableGeometry GeometryOf(TQRBaseHeader& table, bool printing, Integer ofsX, Integer ofsY) {
  if (!printing)
    return {TRect{0, 0, table.Width() - 1, table.Height() - 1}, [](Integer pixels) { return pixels; }};
  const TQRPrinter& printer = *table.QRPrinter();
  const Extended left = table.Size()->Left() + ofsX;
  const Extended top = table.Size()->Top() + ofsY;
  const Extended width = table.Size()->Width();
  const Extended height = table.Size()->Height();
  // Report units per pixel of the table. With a width of 200 units over 100 pixels the scale is 2,
  // and an edge at pixel 25 lands 50 units right of the left side. A table of no width puts all
  // edges at its left side.
  const Extended scale = table.Width() > 0 ? width / table.Width() : 0;
  return {TRect{printer.XPos(left), printer.YPos(top), printer.XPos(left + width), printer.YPos(top + height) - 1},
          [&printer, left, scale](Integer pixels) { return printer.XPos(left + pixels * scale); }};
}

void Stroke(TCanvas& canvas, Integer x1, Integer y1, Integer x2, Integer y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void UsePen(TCanvas& canvas, TColor color, TPenStyle style, Integer width) {
  canvas.Pen()->SetColor(color);
  canvas.Pen()->SetStyle(style);
  canvas.Pen()->SetWidth(width);
}

void UseFramePen(TCanvas& canvas, const TQRFrame& frame) {
  UsePen(canvas, frame.Color(), frame.Style(), frame.Width());
}

void UsePen(TCanvas& canvas, const TPen& pen) { UsePen(canvas, pen.Color(), pen.Style(), pen.Width()); }

// The pen of the header frame (solid) and a solid brush.
void StartDrawing(TCanvas& canvas, const TQRFrame& frame) {
  UsePen(canvas, frame.Color(), psSolid, frame.Width());
  canvas.Brush()->SetStyle(bsSolid);
}

// Columns "30;60" has an edge count of 3: the columns run 0 to 30%, 30% to 60% and 60% to the full
// width, in colours 1, 2 and 1. The edges are pixels of the header, so a row matches them only
// while it has the header's width.
void FillColumns(TCanvas& canvas, const TTableGeometry& g, const TQrHeader& header) {
  for (Integer i = 0; i < header.ColumnEdgeCount(); ++i)
    FillSolid(canvas, header.ColumnColorOf(i + 1),
              TRect{g.edgeX(header.ColumnEdge(i)), g.rect.Top, g.edgeX(header.ColumnEdge(i + 1)), g.rect.Bottom});
}

// Draws the inner edges only; the outer left and right lines belong to the frame. "30;60" gives
// two rules.
void DrawVerticalRules(TCanvas& canvas, const TTableGeometry& g, const TQrHeader& header) {
  UsePen(canvas, *header.LineVertPen());
  for (Integer i = 1; i < header.ColumnEdgeCount(); ++i) {
    const Integer x = g.edgeX(header.ColumnEdge(i));
    Stroke(canvas, x, g.rect.Top, x, g.rect.Bottom);
  }
}

// An item of Columns as a number; "." or "," as the separator.
Extended ParseColumnItem(std::string item) {
  item = Trim(item);
  std::replace(item.begin(), item.end(), ',', '.');
  double value = 0;
  const char* end = item.data() + item.size();
  auto [stop, error] = std::from_chars(item.data(), end, value);
  // The whole item must be a number, or it counts as 0: "12,5" gives 12.5, while "12x" and an
  // empty item give 0. The item still keeps its place, so the later columns keep their numbers.
  if (error != std::errc() || stop != end) return 0;
  return value;
}

std::string FixedThreeDecimals(Extended value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::fixed, 3);
  return error == std::errc() ? std::string(buffer, end) : std::string("0.000");
}

}  // namespace

// ---------------------------------------------------------------------------
// TQRBaseHeader

void TQRBaseHeader::AfterConstruction() {
  TQRPrintable::AfterConstruction();
  SetBounds(Left(), Top(), kNewTableWidth, kNewTableHeight);
  SetAlignToBand(true);
}

// Tells the other tables of the same owner that this one is going. This has to happen here and not
// in a destructor, where the cast to TQrHeader would no longer succeed. When a row goes, the cast
// gives null, which HeaderRemoved ignores.
void TQRBaseHeader::BeforeDestruction() {
  if (Owner() != nullptr) {
    auto* self = dynamic_cast<TQrHeader*>(this);
    for (Integer i = 0; i < Owner()->ComponentCount(); ++i)
      if (auto* other = dynamic_cast<TQRBaseHeader*>(Owner()->Components(i)); other != nullptr && other != this)
        other->HeaderRemoved(self);
  }
  TQRPrintable::BeforeDestruction();
}

void TQRBaseHeader::Notification(TComponent* component, TOperation operation) {
  TQRPrintable::Notification(component, operation);
  if (operation == opRemove && component == header_) header_ = nullptr;
}

// The request for a notice covers headers with another owner too; Notification then clears the
// pointer before it can dangle.
void TQRBaseHeader::StoreHeader(TQrHeader* header) {
  header_ = header;
  if (header != nullptr) header->FreeNotification(this);
}

void TQRBaseHeader::Paint() { Draw(false, *Canvas(), 0, 0); }

void TQRBaseHeader::Print(Integer ofsX, Integer ofsY) {
  // An export run draws nothing.
  if (ParentReport() == nullptr || !ParentReport()->RunState().CanvasOutput) return;
  // GeometryOf uses the printer without a test of its own, so Draw may be called for printing only
  // after this check.
  if (QRPrinter() == nullptr || QRPrinter()->Canvas() == nullptr) return;
  Draw(true, *QRPrinter()->Canvas(), ofsX, ofsY);
}

void TQRBaseHeader::Draw(bool printing, TCanvas& canvas, Integer ofsX, Integer ofsY) {
  if (printing)
    TQRPrintable::Print(ofsX, ofsY);
  else
    PaintPrintableDesign(*this, canvas);
}

// Realign changes sizes, and if that brings another BandSizeChanged, the nested call returns at
// once instead of going round again. Direct calls of Realign do not pass through this guard.
void TQRBaseHeader::AlignToBandNow() {
  if (aligning_) return;
  TFlagScope aligning(aligning_);
  Realign();
}

void TQRBaseHeader::ReportNotification(TObject*, TQRNotifyOperation operation) {
  if (operation == TQRNotifyOperation::BandSizeChanged) AlignToBandNow();
}

// The fit comes after the base class has ended the run, so it uses the sizes that hold from then
// on.
void TQRBaseHeader::Unprepare() {
  TQRPrintable::Unprepare();
  AlignToBandNow();
}

// ---------------------------------------------------------------------------
// TQrHeader

TQrHeader::TQrHeader(TComponent* owner) : TQRBaseHeader(owner) {
  for (auto& pen : linePens_) {
    pen = std::make_unique<TPen>();
    pen->OnChange = [this](TObject*) { Changed(); };
  }
}

TQrHeader::~TQrHeader() {
  // The handlers capture this and call Changed, so they are cut off before the members of the
  // header start to go.
  for (auto& pen : linePens_) pen->OnChange = nullptr;
}

void TQrHeader::DefineClass(TPropertyBuilder<TQrHeader>& p) {
  p.Property("ColumnColor1", &TQrHeader::ColumnColor1, &TQrHeader::SetColumnColor1).Idents("TColor").Default(0xFFFFFF);
  p.Property("ColumnColor2", &TQrHeader::ColumnColor2, &TQrHeader::SetColumnColor2).Idents("TColor").Default(0xFFFFFF);
  p.Property("ColumnColors", &TQrHeader::ColumnColors, &TQrHeader::SetColumnColors).Default(false);
  p.Property("Columns", &TQrHeader::Columns, &TQrHeader::SetColumns);
  p.Property("HeaderColor", &TQrHeader::HeaderColor, &TQrHeader::SetHeaderColor).Idents("TColor").Default(0xFFFFFF);
  p.Property("HeaderStyle", &TQrHeader::HeaderStyle, &TQrHeader::SetHeaderStyle).Default(hsDefault);
  p.Property("LineColor1", &TQrHeader::LineColor1, &TQrHeader::SetLineColor1).Idents("TColor").Default(0xFFFFFF);
  p.Property("LineColor2", &TQrHeader::LineColor2, &TQrHeader::SetLineColor2).Idents("TColor").Default(0xFFFFFF);
  p.Property("LineColors", &TQrHeader::LineColors, &TQrHeader::SetLineColors).Default(false);
  p.Property("LineHorz", &TQrHeader::LineHorz, &TQrHeader::SetLineHorz).Default(true);
  p.Property("LineHorzPen", &TQrHeader::LineHorzPen);
  p.Property("LineVert", &TQrHeader::LineVert, &TQrHeader::SetLineVert).Default(true);
  p.Property("LineVertPen", &TQrHeader::LineVertPen);
}

void TQrHeader::Changed() {
  UpdateDependents();
  Invalidate();
}

// Stores the value before Changed runs, because the linked tables read it from the header when
// they realign and repaint. An equal value returns early and repaints nothing.
template <typename V>
void TQrHeader::Change(V& field, const V& value) {
  if (field == value) return;
  field = value;
  Changed();
}

void TQrHeader::SetColumns(const std::string& value) { Change(columns_, value); }
void TQrHeader::SetLineHorz(bool value) { Change(lineHorz_, value); }
void TQrHeader::SetLineVert(bool value) { Change(lineVert_, value); }
void TQrHeader::SetLineColor1(TColor value) { Change(lineColor1_, value); }
void TQrHeader::SetLineColor2(TColor value) { Change(lineColor2_, value); }
void TQrHeader::SetColumnColor1(TColor value) { Change(columnColor1_, value); }
void TQrHeader::SetColumnColor2(TColor value) { Change(columnColor2_, value); }

// Turning on line colours turns off column colours, and SetColumnColors does the reverse, so these
// setters never leave both on. The other flag is cleared without a repaint of its own; the one
// from Change serves both.
void TQrHeader::SetLineColors(bool value) {
  if (value) columnColors_ = false;
  Change(lineColors_, value);
}

void TQrHeader::SetColumnColors(bool value) {
  if (value) lineColors_ = false;
  Change(columnColors_, value);
}

// Style and colour of the header are used in its own Draw only, not in DrawRow, so the linked
// tables need no update here or in SetHeaderColor.
void TQrHeader::SetHeaderStyle(TQrHeaderStyle value) {
  if (value == headerStyle_) return;
  headerStyle_ = value;
  Invalidate();
}

void TQrHeader::SetHeaderColor(TColor value) {
  if (value == headerColor_) return;
  headerColor_ = value;
  Invalidate();
}

// Copies the settings into the header's own pen, which keeps its OnChange handler. The index has
// to be a valid place in linePens_.
void TQrHeader::SetLinePen(int index, TPen* value) {
  linePens_[index]->Assign(value);
  Repaint();
}

// Splits at each semicolon: "30;60" gives 30 and 60, and "30;" gives 30 and 0, since the empty end
// counts as an item. An empty text gives no items, which means a single column over the full
// width.
std::vector<Extended> TQrHeader::ColumnItems() const {
  std::vector<Extended> items;
  if (columns_.empty()) return items;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = columns_.find(';', start);
    items.push_back(ParseColumnItem(columns_.substr(start, end == std::string::npos ? end : end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return items;
}

Integer TQrHeader::ColumnEdgeCount() const { return static_cast<Integer>(ColumnItems().size()) + 1; }

// Each item is a distance from the left side in percent of the width, not the width of a column.
// At 200 pixels, "30;60" puts edge 1 at 60 and edge 2 at 120; edge 0 is 0, and edge 3, past the
// last item, is 200.
Integer TQrHeader::ColumnEdge(Integer i) const {
  if (i <= 0) return 0;
  const std::vector<Extended> items = ColumnItems();
  if (i > static_cast<Integer>(items.size())) return Width();
  return RoundToInteger(Width() * items[static_cast<std::size_t>(i - 1)] * 0.01L);
}

TColor TQrHeader::ColumnColorOf(Integer i) const { return i % 2 != 0 ? columnColor1_ : columnColor2_; }

// lineColorTurn_ holds the number of the colour last given out, so each call moves the turn on.
// The turn belongs to the header: all rows and footers linked to it take from the same sequence.
TColor TQrHeader::NextLineColor() {
  if (lineColorTurn_ == 1) {
    lineColorTurn_ = 2;
    return lineColor2_;
  }
  lineColorTurn_ = 1;
  return lineColor1_;
}

// Finds the linked tables by walking the owner's components, so a table with another owner is not
// refreshed from here.
void TQrHeader::UpdateDependents() {
  if (Owner() == nullptr) return;
  for (Integer i = 0; i < Owner()->ComponentCount(); ++i) {
    auto* table = dynamic_cast<TQRBaseHeader*>(Owner()->Components(i));
    if (table == nullptr || table == this || table->Header() != this) continue;
    table->Realign();
    table->Invalidate();
  }
}

// Keeps the header at the bottom of its band: a band 50 high and a header 20 high give a top of
// 30. The top is written only when it differs, so a header already in place causes no change of
// size.
void TQrHeader::Realign() {
  auto* band = dynamic_cast<TQRCustomBand*>(Parent());
  if (band == nullptr) return;
  const Extended top = band->Size()->Height() - Size()->Height();
  if (Size()->Top() != top) Size()->SetTop(top);
  Invalidate();
}

void TQrHeader::Draw(bool printing, TCanvas& canvas, Integer ofsX, Integer ofsY) {
  // Alignment comes before GeometryOf, which reads the sizes it sets. After that the order is
  // fills, vertical rules, frame, since each step paints over the one before.
  UpdateDependents();
  Realign();
  const TTableGeometry g = GeometryOf(*this, printing, ofsX, ofsY);
  StartDrawing(canvas, *Frame());
  // A coloured header ignores line and column colours, but still gets its rules and frame. With
  // line colours it shows colour 1 without NextLineColor, so the turn of the rows is left alone.
  if (headerStyle_ == hsColor) {
    canvas.Pen()->SetColor(headerColor_);
    FillSolid(canvas, headerColor_, g.rect);
  } else {
    if (lineColors_) {
      canvas.Pen()->SetColor(lineColor1_);
      FillSolid(canvas, lineColor1_, g.rect);
    }
    if (columnColors_) FillColumns(canvas, g, *this);
  }
  if (lineVert_) DrawVerticalRules(canvas, g, *this);
  UseFramePen(canvas, *Frame());
  const TRect& r = g.rect;
  if (Frame()->DrawTop()) Stroke(canvas, r.Left, r.Top, r.Right, r.Top);
  if (Frame()->DrawBottom()) Stroke(canvas, r.Left, r.Bottom, r.Right, r.Bottom);
  if (Frame()->DrawLeft()) Stroke(canvas, r.Left, r.Top, r.Left, r.Bottom);
  if (Frame()->DrawRight()) Stroke(canvas, r.Right, r.Top, r.Right, r.Bottom);
}

// ---------------------------------------------------------------------------
// Rows and footers

void TQrTableRow::DefineClass(TPropertyBuilder<TQrTableRow>& p) {
  p.Property("Header", &TQrTableRow::Header, &TQrTableRow::SetHeader);
}

void TQrTableRow::SetHeader(TQrHeader* value) {
  if (value == Header()) return;
  StoreHeader(value);
  // While a report loads, the bounds come from the stream and must not be overwritten. Otherwise
  // the row takes the header's left and width and the band's height, or keeps its own height when
  // it is not on a band.
  if (value != nullptr && !ComponentState().Contains(csLoading)) {
    Integer height = Height();
    if (auto* band = dynamic_cast<TQRCustomBand*>(Parent())) height = band->Height();
    SetBounds(value->Left(), Top(), value->Width(), height);
  }
  Invalidate();
}

void TQrTableRow::HeaderRemoved(TQrHeader* header) {
  if (header != nullptr && header == Header()) StoreHeader(nullptr);
}

void TQrTableRow::DrawRow(bool printing, TCanvas& canvas, Integer ofsX, Integer ofsY, bool closing) {
  TQrHeader* header = Header();
  // A row without a header has no columns, pens or frame to draw with, so it stays blank in the
  // design view as well.
  if (header == nullptr) return;
  // Realigning here is for the design view; during a run the row follows its band through
  // ReportNotification.
  if (!printing) Realign();
  const TTableGeometry g = GeometryOf(*this, printing, ofsX, ofsY);
  const TQRFrame& frame = *header->Frame();
  StartDrawing(canvas, frame);
  if (header->LineColors()) {
    // Only printing moves the colour turn on. A repaint on screen can come at any time, so there
    // each row shows colour 1.
    const TColor fill = printing ? header->NextLineColor() : header->LineColor1();
    canvas.Pen()->SetColor(fill);
    FillSolid(canvas, fill, g.rect);
  }
  if (header->ColumnColors()) FillColumns(canvas, g, *header);
  if (header->LineVert()) DrawVerticalRules(canvas, g, *header);
  const TRect& r = g.rect;
  if (header->LineHorz()) {
    UsePen(canvas, *header->LineHorzPen());
    Stroke(canvas, r.Left, r.Bottom, r.Right, r.Bottom);
    // The upper line lies one pixel above the row, where the row before has its lower line. When
    // printed, a row from pixel 100 to 120 has its bottom at 119, and the next row, with top 120,
    // draws its upper line at 119 too, so the two fall together.
    Stroke(canvas, r.Left, r.Top - 1, r.Right, r.Top - 1);
  }
  UseFramePen(canvas, frame);
  if (frame.DrawLeft()) Stroke(canvas, r.Left, r.Top, r.Left, r.Bottom);
  if (frame.DrawRight()) Stroke(canvas, r.Right, r.Top, r.Right, r.Bottom);
  // Only a footer passes closing as true, so the bottom of the header's frame appears once, at the
  // end of the table. The top of the frame is left to the header itself.
  if (closing && frame.DrawBottom()) Stroke(canvas, r.Left, r.Bottom, r.Right, r.Bottom);
}

void TQrLine::DefineClass(TPropertyBuilder<TQrLine>& p) {
  // Works as a command more than a value: it reads as false, is not stored, and setting it to
  // either value works out the columns from the controls on the band.
  p.Property("AutoColumns", [](TQrLine&) { return false; }, &TQrLine::SetAutoColumns).NotStored();
  p.Property("ColumnLeft", &TQrLine::ColumnLeft, &TQrLine::SetColumnLeft).Default(4);
}

void TQrLine::Draw(bool printing, TCanvas& canvas, Integer ofsX, Integer ofsY) {
  DrawRow(printing, canvas, ofsX, ofsY, false);
}

void TQrLine::SetColumnLeft(Integer value) {
  if (value >= 0) columnLeft_ = value;
}

// Fills the band's height and takes left and width from the header, so that the header's edges fit
// the row. Each value is compared first, so a row already in place sets off no further size
// changes.
void TQrLine::Realign() {
  TQrHeader* header = Header();
  auto* band = dynamic_cast<TQRCustomBand*>(Parent());
  if (header == nullptr || band == nullptr) return;
  if (Top() != 0) SetTop(0);
  if (Size()->Height() != band->Size()->Height()) Size()->SetHeight(band->Size()->Height());
  if (Size()->Left() != header->Size()->Left()) Size()->SetLeft(header->Size()->Left());
  if (Size()->Width() != header->Size()->Width()) Size()->SetWidth(header->Size()->Width());
}

// Collects the left sides of the other printables on the band that start within this line, both
// ends included. The columns go to the header, so all tables linked to it change. If no boundary
// results, the header keeps its columns.
void TQrLine::SetAutoColumns(bool) {
  auto* band = dynamic_cast<TWinControl*>(Parent());
  if (band == nullptr) return;
  std::vector<Integer> lefts;
  for (Integer i = 0; i < band->ControlCount(); ++i) {
    auto* printable = dynamic_cast<TQRPrintable*>(band->Controls(i));
    if (printable == nullptr || printable == this) continue;
    if (printable->Left() >= Left() && printable->Left() <= Left() + Width()) lefts.push_back(printable->Left());
  }
  const std::string columns = AutoColumnsText(lefts, Left(), Width(), columnLeft_);
  if (!columns.empty() && Header() != nullptr) Header()->SetColumns(columns);
}

void TQrFooter::Draw(bool printing, TCanvas& canvas, Integer ofsX, Integer ofsY) {
  DrawRow(printing, canvas, ofsX, ofsY, true);
}

// Unlike a line, a footer keeps its own height, so it can close the table near the top of a taller
// band.
void TQrFooter::Realign() {
  TQrHeader* header = Header();
  if (header == nullptr || dynamic_cast<TQRCustomBand*>(Parent()) == nullptr) return;
  if (Size()->Top() != 0) Size()->SetTop(0);
  if (Size()->Left() != header->Size()->Left()) Size()->SetLeft(header->Size()->Left());
  if (Size()->Width() != header->Size()->Width()) Size()->SetWidth(header->Size()->Width());
}

// Turns left positions into Columns text; the first entry gives no boundary, so fewer than two
// give an empty text. columnLeft is the gap between a boundary and the text after it: lefts 4, 54
// and 104 on a line at 0, 200 wide with a gap of 4, give 50 / 200 and 100 / 200, or
// "25.000;50.000".
std::string AutoColumnsText(const std::vector<Integer>& lefts, Integer lineLeft, Integer lineWidth,
                            Integer columnLeft) {
  if (lineWidth <= 0) return {};
  std::vector<Extended> boundaries;
  for (std::size_t i = 1; i < lefts.size(); ++i)
    boundaries.push_back(static_cast<Extended>(lefts[i] - lineLeft - columnLeft) / lineWidth * 100);
  // Controls can come in any order, but ColumnEdge takes the items as they stand, so they have to
  // rise from left to right.
  std::sort(boundaries.begin(), boundaries.end());
  std::string text;
  for (Extended boundary : boundaries) text += (text.empty() ? "" : ";") + FixedThreeDecimals(boundary);
  return text;
}
