/*
 * Copies, compares and tidies rich-text formats attribute by attribute. A mask bit stands for the
 * same attribute when copying as when comparing, so the result of a comparison can serve as the
 * mask of a copy.
 */
#include "platform/richtext/rich_text_format.h"

void ApplyCharFormat(TRichTextCharFormat& target, const TRichTextCharFormat& source, unsigned mask) {
  if (mask & cmName) target.Name = source.Name;
  if (mask & cmSize) target.Size = source.Size;
  if (mask & cmBold) target.Bold = source.Bold;
  if (mask & cmItalic) target.Italic = source.Italic;
  if (mask & cmUnderline) target.Underline = source.Underline;
  if (mask & cmStrikeOut) target.StrikeOut = source.StrikeOut;
  if (mask & cmColor) target.Color = source.Color;
  if (mask & cmBackColor) target.BackColor = source.BackColor;
}

// Formats that differ only in Size give every bit but cmSize: 0xFF without 0x02 is 0xFD.
unsigned EqualCharAttributes(const TRichTextCharFormat& a, const TRichTextCharFormat& b) {
  unsigned mask = 0;
  if (a.Name == b.Name) mask |= cmName;
  if (a.Size == b.Size) mask |= cmSize;
  if (a.Bold == b.Bold) mask |= cmBold;
  if (a.Italic == b.Italic) mask |= cmItalic;
  if (a.Underline == b.Underline) mask |= cmUnderline;
  if (a.StrikeOut == b.StrikeOut) mask |= cmStrikeOut;
  if (a.Color == b.Color) mask |= cmColor;
  if (a.BackColor == b.BackColor) mask |= cmBackColor;
  return mask;
}

void ApplyParaFormat(TRichTextParaFormat& target, const TRichTextParaFormat& source, unsigned mask) {
  if (mask & pmAlignment) target.Alignment = source.Alignment;
  if (mask & pmFirstIndent) target.FirstIndent = source.FirstIndent;
  if (mask & pmLeftIndent) target.LeftIndent = source.LeftIndent;
  if (mask & pmRightIndent) target.RightIndent = source.RightIndent;
  if (mask & pmNumbering) target.Numbering = source.Numbering;
}

void NormaliseRichTextContent(TRichTextContent& content) {
  for (auto& paragraph : content) {
    std::vector<TRichTextRun> joined;
    for (auto& run : paragraph.Runs) {
      // Empty runs go before the comparison, so the runs on either side of one can still join:
      // bold "a", an empty italic run and bold "b" become one bold "ab".
      if (run.Text.empty()) continue;
      if (!joined.empty() && joined.back().Format == run.Format)
        joined.back().Text += run.Text;
      else
        joined.push_back(std::move(run));
    }
    paragraph.Runs = std::move(joined);
  }
  // Content has at least one paragraph afterwards, even when it came in empty.
  if (content.empty()) content.emplace_back();
}
