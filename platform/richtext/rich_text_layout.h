#pragma once
// Lays out the text of a rich-text document that fits a rectangle of a
// target device, for the range output: which lines fit, where each run of
// text goes in target pixels and with which advance for every character, and
// the first character that did not fit. Drawing is a separate step that only
// sends these runs to a canvas, so what is measured is what is drawn.
//
// Character positions count as the document counts them: UTF-16 units, a
// paragraph break as one. A line ends after its trailing spaces and, at a
// paragraph's end, after the break, so the next layout starting at
// NextChar continues exactly where this one stopped.
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/richtext/rich_text_format.h"

class TRichTextDocument;

struct TRichTextRangeRequest {
  Integer DpiX = 96;  // the target's pixels per inch
  Integer DpiY = 96;
  TRect Rect;  // twips, in the target's coordinates: the area the text fills
  TRect Page;  // twips: the whole page (kept with the request; the text uses Rect)
  Integer FirstChar = 0;
  Integer LastChar = -1;  // the character after the range; -1: to the end
};

// One piece of text in one format, placed on a line.
struct TRichTextPlacedRun {
  std::string Text;       // UTF-8; empty never
  Integer FirstChar = 0;  // document position of its first character; -1 for a bullet
  Integer Length = 0;     // UTF-16 units of the document it stands for (0 for a bullet)
  TRichTextCharFormat Format;
  Integer FontHeight = 0;  // character height in target pixels (a GDI font height of -FontHeight)
  Integer X = 0;           // target pixels: left end of the first character
  Integer Baseline = 0;
  Integer Top = 0;  // the line's top and bottom: the cell a background fills
  Integer Bottom = 0;
  std::vector<Integer> Advances;  // per UTF-16 unit of Text, target pixels
};

struct TRichTextPlacedLine {
  Integer FirstChar = 0;
  Integer EndChar = 0;  // one past the last character the line takes up
  Integer Top = 0;      // target pixels
  Integer Height = 0;
  Integer Baseline = 0;
};

struct TRichTextRangeLayout {
  std::vector<TRichTextPlacedLine> Lines;
  std::vector<TRichTextPlacedRun> Runs;
  Integer NextChar = 0;  // the first character that did not fit; the range's end when all fit
};

class TRichTextLayout {
 public:
  // The document must outlive the layout.
  explicit TRichTextLayout(const TRichTextDocument& document);
  ~TRichTextLayout();
  TRichTextLayout(const TRichTextLayout&) = delete;
  TRichTextLayout& operator=(const TRichTextLayout&) = delete;

  // The lines from FirstChar that fit Rect. The first line always counts as
  // fitting, so a line taller than the rectangle still makes progress.
  TRichTextRangeLayout Layout(const TRichTextRangeRequest& request);
  // Drops the formatting cached between calls (kept while the document and
  // the resolution stay the same).
  void Release();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};
