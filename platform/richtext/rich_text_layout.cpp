/*
 * Breaks a range of the document into lines for a target resolution and turns each line into runs
 * with whole-pixel positions. Layout walks the paragraphs from the first character, gets each
 * one's cached measurement, and repeats one cycle: work out the line's box, find the break, take
 * the height, stop if the line passes the bottom, otherwise place its runs. The cached paragraphs,
 * formats and fonts belong to one document revision and one resolution, so Prepare has to run
 * before they are used. Offsets inside a paragraph are UTF-16 units; adding the paragraph's
 * position gives document positions.
 */
#include "platform/richtext/rich_text_layout.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "platform/graphics/qt_application.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_text_measure.h"
#include "platform/richtext/rich_text_qt_format.h"

namespace {

constexpr char16_t kLineBreak = 0x2028;
constexpr char32_t kBullet = 0x2022;
constexpr int kTabStopTwips = 720;  // default tab stops every half inch

// Rounds to the nearest pixel: 720 twips are 48 pixels at 96 dpi and 300 at 600 dpi.
Integer TwipsToPixels(Integer twips, Integer dpi) {
  return static_cast<Integer>(std::llround(static_cast<double>(twips) * dpi / 1440.0));
}

// A paragraph measured once for a resolution: its text with each unit's
// format and advance, and where lines may break.
struct TParagraphText {
  int Position = 0;
  QString Text;
  TRichTextParaFormat Para;
  std::vector<int> Format;   // per unit, an index into the layout's formats
  std::vector<int> Advance;  // per unit; 0 for tabs, line breaks and the second unit of a pair
  std::vector<bool> BreakBefore;
  int MarkFormat = 0;
};

struct TLineBreak {
  int End = 0;  // one past the line's last unit (its trailing spaces and line break included)
  // Set when U+2028 ended the line; such a line is not justified.
  bool Forced = false;
};

// Where the text of one line starts and how wide it may be, in pixels.
struct TLineBox {
  Integer Origin = 0;  // the rectangle's left edge: where tab stops count from
  Integer Left = 0;
  Integer Width = 1;
  Integer TabStep = 1;

  // The distance from x to the next tab stop. With a step of 48, a position 50 pixels in moves 96
  // - 50 = 46, and one exactly on the stop at 48 moves a full 48 to the next. Left of the origin,
  // where a negative indent can put the text, -20 moves 20, to the origin itself.
  Integer TabAdvance(Integer x) const {
    Integer from = x - Origin;
    Integer stops = from >= 0 ? from / TabStep + 1 : -((-from) / TabStep);
    return Origin + stops * TabStep - x;
  }
};

}  // namespace

struct TRichTextLayout::TImpl {
  const TRichTextDocument& document;
  unsigned revision = 0;
  Integer dpiX = 0, dpiY = 0;
  std::unique_ptr<TRichTextMeasurer> measurer;
  std::vector<TRichTextCharFormat> formats;
  // The key holds every attribute, so two pieces of text have the same format exactly when their
  // ids are equal.
  std::map<std::tuple<std::string, double, bool, bool, bool, bool, std::int32_t, std::int32_t>, int> formatIds;
  // References to elements of an unordered_map survive later insertions, so the one Paragraph
  // returns holds until Release.
  std::unordered_map<int, TParagraphText> paragraphs;  // by paragraph number

  explicit TImpl(const TRichTextDocument& doc) : document(doc) {}

  // These are dropped together: the paragraphs and formatIds hold indices into formats, which mean
  // nothing once formats is cleared. Without a measurer, the next Prepare rebuilds.
  void Release() {
    measurer.reset();
    formats.clear();
    formatIds.clear();
    paragraphs.clear();
  }

  void Prepare(const TRichTextRangeRequest& request) {
    if (measurer && revision == document.Revision() && dpiX == request.DpiX && dpiY == request.DpiY) return;
    Release();
    folian::platform::EnsureGuiApplication();  // fonts need the application object
    revision = document.Revision();
    dpiX = std::max<Integer>(request.DpiX, 1);
    dpiY = std::max<Integer>(request.DpiY, 1);
    measurer = std::make_unique<TRichTextMeasurer>(dpiX, dpiY);
  }

  int FormatId(const TRichTextCharFormat& f) {
    auto key = std::make_tuple(f.Name, f.Size, f.Bold, f.Italic, f.Underline, f.StrikeOut, f.Color, f.BackColor);
    // The id offered is the next free index in formats. It is stored only for a new key, and the
    // push_back that follows fills that index.
    auto [it, added] = formatIds.emplace(key, static_cast<int>(formats.size()));
    if (added) formats.push_back(f);
    return it->second;
  }

  const TParagraphText& Paragraph(const QTextBlock& block) {
    auto found = paragraphs.find(block.blockNumber());
    if (found != paragraphs.end()) return found->second;
    const TRichTextCharFormat& defaults = document.DefaultCharFormat();
    TParagraphText p;
    p.Position = block.position();
    p.Text = block.text();
    p.Para = FromQtBlock(block);
    p.MarkFormat = FormatId(FromQtCharFormat(block.charFormat(), defaults));
    // Every unit starts with the mark's format; the fragments below then overwrite the units they
    // cover.
    p.Format.resize(p.Text.size(), p.MarkFormat);
    p.Advance.resize(p.Text.size(), 0);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextFragment fragment = it.fragment();
      int id = FormatId(FromQtCharFormat(fragment.charFormat(), defaults));
      int from = fragment.position() - p.Position;
      std::fill_n(p.Format.begin() + from, fragment.length(), id);
    }
    for (int i = 0; i < p.Text.size(); ++i) {
      char16_t c = p.Text[i].unicode();
      // A tab's width depends on where it falls on the line, so it stays 0 here and is worked out
      // while breaking and placing.
      if (c == '\t' || c == kLineBreak || QChar::isLowSurrogate(c)) continue;
      char32_t code = c;
      if (QChar::isHighSurrogate(c) && i + 1 < p.Text.size() && QChar::isLowSurrogate(p.Text[i + 1].unicode()))
        code = QChar::surrogateToUcs4(c, p.Text[i + 1].unicode());
      // A surrogate pair is measured as one character, with the whole advance on its first unit.
      // The second keeps 0, so BreakLine never sees an overflow between the two.
      p.Advance[i] = measurer->Advance(formats[p.Format[i]], code);
    }
    // One entry more than the text has units, because the end of the text is reported as a
    // boundary too. The finder returns -1 when it is done, which ends the loop.
    p.BreakBefore.resize(p.Text.size() + 1, false);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, p.Text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) p.BreakBefore[at] = true;
    return paragraphs.emplace(block.blockNumber(), std::move(p)).first->second;
  }

  // The longest piece from `start` that fits the box: it ends at a break
  // opportunity, at a forced line break, or, for a word longer than the
  // line, inside the word; it always takes at least one character.
  TLineBreak BreakLine(const TParagraphText& p, int start, int end, const TLineBox& box) const {
    Integer x = box.Left;
    int lastBreak = -1;
    for (int i = start; i < end; ++i) {
      char16_t c = p.Text[i].unicode();
      if (c == kLineBreak) return {i + 1, true};
      // Recorded before the width test, so a break opportunity right in front of the overflowing
      // character counts.
      if (i > start && p.BreakBefore[i]) lastBreak = i;
      Integer w = c == '\t' ? box.TabAdvance(x) : p.Advance[i];
      // Spaces may run past the edge and so stay on the line they end. In a box 100 wide with 95
      // used, a letter of 8 overflows: the line ends at the last break opportunity, or just before
      // the letter if there is none. Requiring i > start keeps one character on the line however
      // narrow the box is.
      if (w > 0 && c != ' ' && i > start && x + w > box.Left + box.Width) return {lastBreak > start ? lastBreak : i, false};
      x += w;
    }
    return {end, false};
  }

  // Ascent and descent are maximised separately, so a mixed line can be taller than each of its
  // fonts: 12 + 3 and 10 + 5 give 12 + 5 = 17. A line without units takes its height from the
  // paragraph mark.
  TRichTextFontMetrics LineMetrics(const TParagraphText& p, int start, int end) const {
    TRichTextFontMetrics line;
    auto take = [&](int format) {
      const TRichTextFontMetrics& m = measurer->Metrics(formats[format]);
      line.Ascent = std::max(line.Ascent, m.Ascent);
      line.Descent = std::max(line.Descent, m.Descent);
    };
    if (start == end) take(p.MarkFormat);
    for (int i = start; i < end; ++i) take(p.Format[i]);
    return line;
  }

  // Places the units [start, end) of a line: tabs move to the next stop,
  // the alignment shifts the line, a justified line widens its spaces.
  void PlaceLine(const TParagraphText& p, int start, int end, bool justify, const TLineBox& box,
                 const TRichTextPlacedLine& line, TRichTextRangeLayout& out) const {
    // Trailing spaces and the line break get no run and do not count for alignment or
    // justification. They still belong to the line's character range.
    int trimmed = end;
    while (trimmed > start && (p.Text[trimmed - 1] == ' ' || p.Text[trimmed - 1].unicode() == kLineBreak)) --trimmed;
    std::vector<Integer> widths(trimmed - start);
    Integer x = box.Left;
    int spaces = 0;
    for (int i = start; i < trimmed; ++i) {
      char16_t c = p.Text[i].unicode();
      // Tabs are measured from the unshifted left edge, as in BreakLine; alignment then moves the
      // line as a whole.
      widths[i - start] = c == '\t' ? box.TabAdvance(x) : p.Advance[i];
      x += widths[i - start];
      if (c == ' ') ++spaces;
    }
    Integer spare = std::max<Integer>(0, box.Left + box.Width - x);
    Integer shift = 0;
    if (p.Para.Alignment == raRight) shift = spare;
    if (p.Para.Alignment == raCenter) shift = spare / 2;
    // The pixels left over by the division go one each to the first spaces, so the line fills the
    // width exactly: 8 spare pixels over 3 spaces add 3, 3 and 2.
    if (justify && spaces > 0) {
      int seen = 0;
      for (int i = start; i < trimmed; ++i)
        if (p.Text[i] == ' ') widths[i - start] += spare / spaces + (seen++ < spare % spaces ? 1 : 0);
    }
    x = box.Left + shift;
    // Points into out.Runs, whose elements can move when a run is added. The old run therefore has
    // to be closed before NewRun is called.
    TRichTextPlacedRun* run = nullptr;
    int runFormat = -1;
    QString text;
    auto close = [&] {
      if (run) run->Text = FromQString(text);
      run = nullptr;
      text.clear();
    };
    for (int i = start; i < trimmed; ++i) {
      char16_t c = p.Text[i].unicode();
      Integer w = widths[i - start];
      x += w;
      if (c == '\t') {  // a tab only moves on; it draws nothing
        close();
        continue;
      }
      // A low surrogate stays in the open run whatever its format, so the pair is converted to
      // UTF-8 in one piece.
      bool continues = run && (QChar::isLowSurrogate(c) || runFormat == p.Format[i]);
      if (!continues) {
        close();
        runFormat = p.Format[i];
        run = &NewRun(formats[runFormat], x - w, line, out);
        run->FirstChar = p.Position + i;
      }
      text += p.Text[i];
      run->Advances.push_back(w);
      ++run->Length;
    }
    close();
  }

  // Takes the vertical positions from the line, so its Top, Height and Baseline must be set first.
  // Runs in different fonts share the line's baseline.
  TRichTextPlacedRun& NewRun(const TRichTextCharFormat& format, Integer x, const TRichTextPlacedLine& line,
                             TRichTextRangeLayout& out) const {
    TRichTextPlacedRun& run = out.Runs.emplace_back();
    run.Format = format;
    run.FontHeight = measurer->Metrics(format).FontHeight;
    run.X = x;
    run.Top = line.Top;
    run.Bottom = line.Top + line.Height;
    run.Baseline = line.Baseline;
    return run;
  }

  TRichTextRangeLayout Layout(const TRichTextRangeRequest& request) {
    Prepare(request);
    const QTextDocument& doc = TRichTextDocumentAccess::Document(document);
    const Integer length = document.TextLength();
    const Integer limit = request.LastChar < 0 ? length : std::clamp<Integer>(request.LastChar, 0, length);
    const Integer first = std::clamp<Integer>(request.FirstChar, 0, length);
    TRichTextRangeLayout out;
    // For an empty range this is the answer, and it never lies before the first character: in a
    // long enough document, a range from 30 to 20 gives 30.
    out.NextChar = std::max(first, limit);
    if (first >= limit) return out;

    const Integer left = TwipsToPixels(request.Rect.Left, dpiX);
    const Integer right = TwipsToPixels(request.Rect.Right, dpiX);
    const Integer bottom = TwipsToPixels(request.Rect.Bottom, dpiY);
    Integer y = TwipsToPixels(request.Rect.Top, dpiY);
    bool placedAny = false;

    for (QTextBlock block = doc.findBlock(first); block.isValid(); block = block.next()) {
      const TParagraphText& p = Paragraph(block);
      // The range may end inside the paragraph. With a limit of 15, a paragraph at 10 with 20
      // units has 5 available and is not complete.
      const int available = std::min<int>(p.Text.size(), limit - p.Position);
      const bool complete = available == p.Text.size();
      int offset = std::max<int>(0, first - p.Position);
      // The body runs once even with nothing available, which gives an empty paragraph its line.
      do {
        // A layout that resumes in the middle of a paragraph starts at a non-zero offset, so it
        // repeats neither the first-line indent nor the bullet.
        const bool firstLine = offset == 0;
        TLineBox box = Box(p, firstLine, left, right);
        const TRichTextCharFormat& bulletFormat = formats[p.Text.isEmpty() ? p.MarkFormat : p.Format[0]];
        std::optional<Integer> bulletX;
        if (firstLine && p.Para.Numbering == nsBullet) {
          // The bullet stands at the first line's indent; the text follows
          // it, or starts at the left indent when the bullet hangs.
          bulletX = box.Left;
          Integer cell = measurer->Advance(bulletFormat, kBullet) + measurer->Advance(bulletFormat, ' ');
          // For example, at 96 dpi with the area starting at 0, a left indent of 720 and a first
          // indent of -360 twips put the bullet at 24. With a cell of 14 pixels the text starts at
          // max(38, 48) = 48, and the width shrinks by 24.
          Integer textLeft = std::max(box.Left + cell, left + TwipsToPixels(p.Para.LeftIndent, dpiX));
          box.Width = std::max<Integer>(1, box.Width - (textLeft - box.Left));
          box.Left = textLeft;
        }
        TLineBreak cut = offset < available ? BreakLine(p, offset, available, box) : TLineBreak{offset, false};
        TRichTextFontMetrics metrics = LineMetrics(p, offset, cut.End);
        if (bulletX) {
          const TRichTextFontMetrics& m = measurer->Metrics(bulletFormat);
          metrics.Ascent = std::max(metrics.Ascent, m.Ascent);
          metrics.Descent = std::max(metrics.Descent, m.Descent);
        }
        Integer height = metrics.Ascent + metrics.Descent;
        if (placedAny && y + height > bottom) {
          // Tested before the line is added, so the caller can pass this position as the next
          // FirstChar and get the same line at the top of the next area.
          out.NextChar = p.Position + offset;
          return out;
        }
        const bool lastLine = cut.End >= available && complete;
        TRichTextPlacedLine& line = out.Lines.emplace_back();
        line.FirstChar = p.Position + offset;
        // The last line of a paragraph also takes up the break after it, unless the range ends
        // first: 5 units at position 10 end at 16 when another paragraph follows, but at 15 if
        // that is the limit.
        line.EndChar = std::min<Integer>(limit, p.Position + cut.End + (lastLine && block.next().isValid() ? 1 : 0));
        line.Top = y;
        line.Height = height;
        line.Baseline = y + metrics.Ascent;
        if (bulletX) PlaceBullet(bulletFormat, *bulletX, line, out);
        PlaceLine(p, offset, cut.End, p.Para.Alignment == raJustify && !lastLine && !cut.Forced, box, line, out);
        placedAny = true;
        y += height;
        offset = cut.End;
      } while (offset < available);
      // The + 1 is the paragraph break. A range that ends with that break stops here, without an
      // empty line for the paragraph after it.
      if (!complete || p.Position + p.Text.size() + 1 >= limit) {
        out.NextChar = limit;
        return out;
      }
    }
    out.NextChar = limit;
    return out;
  }

  TLineBox Box(const TParagraphText& p, bool firstLine, Integer left, Integer right) const {
    TLineBox box;
    box.Origin = left;
    box.Left = left + TwipsToPixels(p.Para.LeftIndent + (firstLine ? p.Para.FirstIndent : 0), dpiX);
    // Kept at 1 or more even when the indents meet or cross; the tab step is too, since TabAdvance
    // divides by it.
    box.Width = std::max<Integer>(1, right - TwipsToPixels(p.Para.RightIndent, dpiX) - box.Left);
    box.TabStep = std::max<Integer>(1, TwipsToPixels(kTabStopTwips, dpiX));
    return box;
  }

  void PlaceBullet(const TRichTextCharFormat& format, Integer x, const TRichTextPlacedLine& line,
                   TRichTextRangeLayout& out) const {
    TRichTextPlacedRun& run = NewRun(format, x, line, out);
    run.Text = "\u2022";
    run.FirstChar = -1;
    run.Advances = {measurer->Advance(format, kBullet)};
  }
};

TRichTextLayout::TRichTextLayout(const TRichTextDocument& document) : impl_(std::make_unique<TImpl>(document)) {}
// Defined here because destroying the unique_ptr needs the complete TImpl.
TRichTextLayout::~TRichTextLayout() = default;

TRichTextRangeLayout TRichTextLayout::Layout(const TRichTextRangeRequest& request) { return impl_->Layout(request); }

void TRichTextLayout::Release() { impl_->Release(); }
