#pragma once
// TQRCustomLabel: the text machinery of every text printable. It breaks its
// text (Caption, or the memo's Lines when the caption is empty) into output
// lines that fit its width at its zoom, paints them in the design view and,
// during a run, prints them on the page canvas, growing its band line by
// line with AutoStretch and handing every line to the export filter.
// TQRLabel publishes Caption; the data printables put their value into the
// caption just before they print.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/printable.h"
#include "platform/classes/event.h"

class TCanvas;
class TQRCustomBand;
class TStringList;
class TStrings;

// Called just before a text prints, with the caption as `value`; a handler
// may replace the text for that one print.
using TQRLabelOnPrintEvent = TEvent<void(TObject* sender, std::string& value)>;

class TQRCustomLabel : public TQRPrintable {
  FOLIAN_CLASS(TQRCustomLabel, TQRPrintable)

 public:
  // Not transparent, empty caption, AutoSize and WordWrap on.
  explicit TQRCustomLabel(TComponent* owner);
  ~TQRCustomLabel() override;
  // Alignment, AlignToBand, AutoSize, Color, Font, ParentFont, Transparent;
  // the old "Visible" is read into Enabled and never written.
  static void DefineClass(TPropertyBuilder<TQRCustomLabel>& p);
  // "FontSize": read into StoredFontSize, always written with the font size.
  void DefineProperties(TFiler& filer) override;
  // Applies a stored "FontSize".
  void Loaded() override;
  // A caption that is empty or equal to the old name follows the new name.
  void SetName(const std::string& name) override;
  void SetParent(TWinControl* parent) override;
  // The caption: stores it and formats the lines again.
  void SetText(const std::string& value) override;

  // Formats the lines again for the run.
  void Prepare() override;
  // The lines on the run's page canvas at the band's offset (0.1 mm).
  void Print(Integer ofsX, Integer ofsY) override;

  // Fills FormattedLines from the caption or Lines; with AutoSize the
  // control's width follows the widest line.
  virtual void FormatLines();

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { autoSize_ = value; }
  bool AutoStretch() const { return autoStretch_; }
  void SetAutoStretch(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  bool LinesFormatted() const { return linesFormatted_; }
  void SetLinesFormatted(bool value) { linesFormatted_ = value; }
  // The output lines of the last FormatLines.
  TStrings* FormattedLines() const;
  Integer StoredFontSize() const { return storedFontSize_; }
  // The memo's text, one paragraph per item (formatted when the caption is
  // empty).
  TStrings* Lines() const;

  TQRLabelOnPrintEvent OnPrint;

 protected:
  void Paint() override;
  void FontChanged() override;
  // Draws the formatted lines into `rect` of a design-view canvas.
  void PaintLines(TCanvas& canvas, const TRect& rect, Integer lineHeight);
  // The printing core (lengths in 0.1 mm); the width is the size object's,
  // taken after an OnPrint handler may have changed it.
  void PrintLines(TCanvas* canvas, bool stretch, Extended left, Extended top, Extended height, Extended lineHeight);

  virtual void ReadFontSize(TReader& reader);
  virtual void WriteFontSize(TWriter& writer);

 private:
  // The measure of a text while formatting, in the control's pixels at its zoom.
  Integer MeasureText(std::string_view text);
  // The height a formatted line takes in the control's pixels.
  Integer SizingLineHeight();
  // Formats one paragraph into FormattedLines from line `written` on.
  void FormatText(const std::string& text, bool autoSize, int& written);
  // Line `index` of FormattedLines becomes `line`, replaced in place: a data
  // text gives the same count every record.
  void PutFormattedLine(int index, const std::string& line);
  void FitWidthToLines(Integer lineHeight);

  // Everything the output lines and the sized bounds follow from. The same
  // inputs give the same lines and bounds, so formatting again is skipped.
  struct TFormatInputs {
    unsigned textVersion;
    unsigned contentVersion;
    const void* parent;
    const void* report;
    Integer left, width, height, zoom, frameWidth;
    bool frameLeft, frameRight, autoSize, wordWrap, designing;
    TAlignment alignment;
    bool operator==(const TFormatInputs&) const = default;
  };
  TFormatInputs FormatInputs() const;
  // Counts the changes of Lines and Font, which the caption does not show.
  void ContentChanged();
  // The height of one printed line on `canvas`, in 0.1 mm.
  Extended PrintLineHeight(TCanvas& canvas) const;
  // Sets the canvas up for printing the lines; its text context.
  HDC PreparePrintCanvas(TCanvas& canvas) const;

  bool linesFormatted_ = false;
  bool autoSize_ = true;
  bool autoStretch_ = false;
  Integer storedFontSize_ = 0;
  std::unique_ptr<TStringList> formattedLines_;
  std::unique_ptr<TStringList> lines_;
  bool wordWrap_ = true;
  bool sizingBounds_ = false;
  unsigned contentVersion_ = 0;
  unsigned textVersion_ = 0;  // counts the caption's changes
  std::optional<TFormatInputs> formattedFrom_;
  struct TLineHeightKey {
    unsigned contentVersion;
    Integer zoom;
    const void* report;
    bool operator==(const TLineHeightKey&) const = default;
  };
  std::optional<std::pair<TLineHeightKey, Integer>> sizingLineHeight_;
  std::vector<std::string> paragraphLines_;  // kept for its room; a data text formats every record
};

// Publishes AutoStretch and WordWrap (not every text printable has them).
template <typename T>
void PublishTextFlow(TPropertyBuilder<T>& p) {
  p.Property("AutoStretch", &TQRCustomLabel::AutoStretch, &TQRCustomLabel::SetAutoStretch);
  p.Property("WordWrap", &TQRCustomLabel::WordWrap, &TQRCustomLabel::SetWordWrap);
}

// Publishes OnPrint.
template <typename T>
void PublishOnPrint(TPropertyBuilder<T>& p) {
  p.Property("OnPrint", &TQRCustomLabel::OnPrint);
}

class TQRLabel : public TQRCustomLabel {
  FOLIAN_CLASS(TQRLabel, TQRCustomLabel)

 public:
  explicit TQRLabel(TComponent* owner) : TQRCustomLabel(owner) {}
  // AutoStretch, Caption, OnPrint, WordWrap.
  static void DefineClass(TPropertyBuilder<TQRLabel>& p);
};
