/*
 * Turns a caption or a list of lines into output lines, sizes the control to them and draws them
 * in the design view. Changes to the caption, the lines or the font raise version counters, and
 * FormatLines compares these and the control's bounds with the inputs of its last run to decide
 * whether there is work to do. FormatParagraph breaks the text, with MeasureText supplying widths
 * at the control's zoom. Bounds are set under sizingBounds_, so a nested call refills the lines
 * but does not size again. Painting formats first when linesFormatted_ is false.
 */
#include "engine/printables/label.h"

#include <algorithm>

#include "engine/model/design_painting.h"
#include "engine/model/report.h"
#include "engine/printables/line_formatter.h"
#include "engine/printables/old_visible.h"
#include "engine/printables/printable_canvas.h"
#include "platform/classes/reader.h"
#include "platform/classes/writer.h"
#include "platform/graphics/gdi.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/rtl/flag_scope.h"
#include "platform/rtl/float_math.h"
#include "platform/rtl/string_list.h"

TQRCustomLabel::TQRCustomLabel(TComponent* owner)
    : TQRPrintable(owner),
      formattedLines_(std::make_unique<TStringList>()),
      lines_(std::make_unique<TStringList>()) {
  SetTransparent(false);
  // TFormatInputs holds a version and not the strings, so a change of the list has to pass through
  // ContentChanged, or FormatLines would take the old lines as current.
  lines_->OnChange = [this](TStrings*) {
    ContentChanged();
    Invalidate();
  };
}

// The handler captures this and touches other members, so it is detached before they are
// destroyed.
TQRCustomLabel::~TQRCustomLabel() { lines_->OnChange = nullptr; }

void TQRCustomLabel::DefineClass(TPropertyBuilder<TQRCustomLabel>& p) {
  p.Property("Alignment", &TQRPrintable::Alignment, &TQRPrintable::SetAlignment);
  p.Property("AlignToBand", &TQRPrintable::AlignToBand, &TQRPrintable::SetAlignToBand);
  p.Property("AutoSize", &TQRCustomLabel::autoSize_);
  p.Property("Transparent", &TQRPrintable::Transparent, &TQRPrintable::SetTransparent);
  PublishOldVisible(p);
}

void TQRCustomLabel::DefineProperties(TFiler& filer) {
  filer.DefineProperty(
      "FontSize", [this](TReader& reader) { ReadFontSize(reader); },
      [this](TWriter& writer) { WriteFontSize(writer); }, true);
  TQRPrintable::DefineProperties(filer);
}

void TQRCustomLabel::ReadFontSize(TReader& reader) { storedFontSize_ = reader.ReadInteger(); }
void TQRCustomLabel::WriteFontSize(TWriter& writer) { writer.WriteInteger(Font()->Size()); }

void TQRCustomLabel::Loaded() {
  TQRPrintable::Loaded();
  if (storedFontSize_ > 0) Font()->SetSize(storedFontSize_);
}

void TQRCustomLabel::SetName(const std::string& name) {
  // Compared before the base class takes the new name; afterwards Name() would no longer be the
  // old one, and a caption that followed it would stay behind.
  if (StoredText().empty() || StoredText() == Name()) SetCaption(name);
  TQRPrintable::SetName(name);
}

void TQRCustomLabel::SetParent(TWinControl* parent) {
  TQRPrintable::SetParent(parent);
  FormatLines();
}

void TQRCustomLabel::SetText(const std::string& value) {
  // The caption is the label's own: no CM_TEXTCHANGED, it repaints itself.
  if (value != StoredText()) {
    // An equal text keeps its version, so the FormatLines call below can find its inputs unchanged
    // and return early.
    ++textVersion_;
    StoreText(value);
  }
  linesFormatted_ = false;
  FormatLines();
  Invalidate();
}

void TQRCustomLabel::SetAutoStretch(bool value) {
  autoStretch_ = value;
  Invalidate();
}

void TQRCustomLabel::SetWordWrap(bool value) {
  wordWrap_ = value;
  Invalidate();
}

TStrings* TQRCustomLabel::FormattedLines() const { return formattedLines_.get(); }
TStrings* TQRCustomLabel::Lines() const { return lines_.get(); }

void TQRCustomLabel::FontChanged() {
  TQRPrintable::FontChanged();
  ContentChanged();
  FormatLines();
}

void TQRCustomLabel::ContentChanged() {
  linesFormatted_ = false;
  ++contentVersion_;
}

void TQRCustomLabel::Prepare() {
  TQRPrintable::Prepare();
  SetCaption(std::string(Caption()));
}

// ---------------------------------------------------------------------------
// Formatting

Integer TQRCustomLabel::MeasureText(std::string_view text) {
  // A width of 80 at zoom 150 counts as 120. Without a report the control's own canvas measures,
  // and no zoom is applied here.
  if (TQRReport* report = ParentReport()) return MulDiv(report->TextWidth(Font(), text), Zoom(), 100);
  Canvas()->SetFont(Font());
  return Canvas()->TextWidth(text);
}

Integer TQRCustomLabel::SizingLineHeight() {
  TQRReport* report = ParentReport();
  if (report == nullptr) return 0;
  // It follows the font, the zoom and the report alone; a data text asks for
  // every record.
  const TLineHeightKey key{contentVersion_, Zoom(), report};
  // A text height of 16 at zoom 150 gives 16 * 150 / 100 + 1 = 25.
  if (!sizingLineHeight_ || sizingLineHeight_->first != key)
    sizingLineHeight_.emplace(key, report->TextHeight(Font(), "W") * Zoom() / 100 + 1);
  return sizingLineHeight_->second;
}

void TQRCustomLabel::FormatText(const std::string& text, bool autoSize, int& written) {
  const TLineFormatRules rules{autoSize, wordWrap_, Width()};
  if (FormatsAsOneLine(text, rules)) {
    PutFormattedLine(written++, text);
    return;
  }
  paragraphLines_.clear();
  FormatParagraph(text, rules, [this](std::string_view piece) { return MeasureText(piece); }, paragraphLines_);
  for (const std::string& line : paragraphLines_) PutFormattedLine(written++, line);
}

void TQRCustomLabel::PutFormattedLine(int index, const std::string& line) {
  if (index < formattedLines_->Count())
    formattedLines_->Put(index, line);
  else
    formattedLines_->Add(line);
}

TQRCustomLabel::TFormatInputs TQRCustomLabel::FormatInputs() const {
  const TQRFrame& frame = *Frame();
  return TFormatInputs{textVersion_, contentVersion_, Parent(), ParentReport(), Left(), Width(), Height(),
                       Zoom(), frame.Width(), frame.DrawLeft(), frame.DrawRight(), autoSize_, wordWrap_,
                       ComponentState().Contains(csDesigning), Alignment()};
}

void TQRCustomLabel::FormatLines() {
  // Without a parent the lines are left as they were yet marked as formatted; SetParent formats
  // them once there is one.
  if (Parent() == nullptr) [[unlikely]] {
    linesFormatted_ = true;
    return;
  }
  TFormatInputs inputs = FormatInputs();
  if (!sizingBounds_ && formattedFrom_ == inputs) {
    linesFormatted_ = true;
    return;
  }
  const bool onReport = ParentReport() != nullptr;
  const bool sizes = !sizingBounds_ && onReport;
  const Integer lineHeight = sizes ? SizingLineHeight() : 0;
  const std::string& caption = StoredText();
  const bool fromCaption = !caption.empty();
  int written = 0;
  // A caption hides Lines altogether. Without one, AutoSize copies the items as they stand,
  // unmeasured and unsplit; otherwise each item is broken to the width.
  if (fromCaption) {
    FormatText(caption, autoSize_, written);
  } else if (autoSize_) {
    formattedLines_->Assign(*lines_);
    written = formattedLines_->Count();
  } else {
    for (int i = 0; i < lines_->Count(); ++i) FormatText(lines_->Get(i), false, written);
  }
  while (formattedLines_->Count() > written) formattedLines_->Delete(formattedLines_->Count() - 1);
  // This only raises the height: a control already taller than one line keeps its height, and
  // further lines do not enlarge it.
  if (fromCaption && sizes) {
    TFlagScope sizing(sizingBounds_);
    if (Height() < lineHeight) SetHeight(lineHeight);
  }
  if (autoSize_ && sizes) FitWidthToLines(lineHeight);
  // A nested call sees bounds that are still changing, so it leaves no record. The outer call
  // records the bounds it ended with: if the width went from 100 to 60, 60 is stored and an
  // unchanged control matches next time, while keeping 100 would format again.
  if (sizingBounds_) {
    formattedFrom_.reset();
  } else {
    // Formatting moves and sizes the control and changes nothing else.
    inputs.left = Left();
    inputs.width = Width();
    inputs.height = Height();
    formattedFrom_ = std::move(inputs);
  }
  linesFormatted_ = true;
}

void TQRCustomLabel::FitWidthToLines(Integer lineHeight) {
  Integer newWidth = 0;
  for (int i = 0; i < formattedLines_->Count(); ++i)
    newWidth = std::max(newWidth, MeasureText(formattedLines_->StringRef(i)));
  if (Frame()->DrawLeft()) newWidth += Frame()->Width();
  if (Frame()->DrawRight()) newWidth += Frame()->Width();
  TFlagScope sizing(sizingBounds_);
  // Left is moved before SetWidth because the old width is needed. Going from Left 100 and Width
  // 80 to a new width of 50, right alignment gives 100 + 80 - 50 = 130 and keeps the right edge at
  // 180; centring gives 115 and keeps the middle at 140.
  if (Alignment() == taRightJustify)
    SetLeft(Left() + Width() - newWidth);
  else if (Alignment() == taCenter)
    SetLeft(Left() + (Width() - newWidth) / 2);
  SetWidth(newWidth);
  if (formattedLines_->Count() == 0 && ComponentState().Contains(csDesigning)) SetHeight(lineHeight);
  if (Height() < lineHeight) SetHeight(lineHeight);
}

// ---------------------------------------------------------------------------
// Design view

void TQRCustomLabel::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.SetFont(Font());
  const Integer zoomedSize = RoundToInteger(Font()->Size() * Zoom() * 0.01L);
  if (canvas.Font()->Size() != zoomedSize) canvas.Font()->SetSize(zoomedSize);
  PaintPrintableDesign(*this, canvas);
  PaintLines(canvas, TRect{0, 0, Width(), Height()}, RoundToInteger(canvas.TextHeight("W")));
  PaintPrintableCorners(canvas, Width(), Height());
}

void TQRCustomLabel::PaintLines(TCanvas& canvas, const TRect& rect, Integer lineHeight) {
  if (!linesFormatted_) FormatLines();
  if (!Transparent()) FillSolid(canvas, Color(), rect);
  Integer x = rect.Left;
  Integer y = rect.Top;
  if (Frame()->AnyFrame()) {
    // Converts the frame width from points to screen pixels at the zoom: 3 points at 96 pixels per
    // inch and zoom 100 give 4.
    const Integer inset =
        RoundToInteger(Zoom() * static_cast<Extended>(Frame()->Width()) / 72 * ScreenPixelsPerInch() * 0.01L);
    if (Frame()->DrawTop() && Frame()->Width() > 0) y += inset;
    if (Frame()->DrawLeft()) x += inset;
  }
  HDC dc = canvas.TextHandle();
  SetBkMode(dc, TRANSPARENT);
  switch (Alignment()) {
    case taLeftJustify:
      SetTextAlign(dc, TA_LEFT);
      break;
    case taRightJustify:
      SetTextAlign(dc, TA_RIGHT);
      // ExtTextOut takes x as the right end of the text here and as its middle under TA_CENTER, so
      // a rect 200 wide moves x by 200 or by 100.
      x += rect.Right - rect.Left;
      break;
    case taCenter:
      SetTextAlign(dc, TA_CENTER);
      x += (rect.Right - rect.Left) / 2;
      break;
  }
  for (int i = 0; i < formattedLines_->Count(); ++i) {
    const std::string& line = formattedLines_->StringRef(i);
    if (!line.empty()) ExtTextOut(dc, x, y + i * lineHeight, 0, nullptr, line, nullptr);
  }
}

void TQRLabel::DefineClass(TPropertyBuilder<TQRLabel>& p) {
  PublishTextFlow(p);
  p.Property("Caption", &TControl::Caption, &TControl::SetCaption);
  PublishOnPrint(p);
}
