#pragma once
// The formatting model of rich text, free of any toolkit type: character and
// paragraph formats, and a document as paragraphs of runs. The RTF reader
// produces it, the writer consumes it, and the document converts it to and
// from its own storage.
#include <cstdint>
#include <string>
#include <vector>

// Colours are $00BBGGRR like every colour of the program. Text without a
// colour of its own uses the window-text colour; no background is "none".
constexpr std::int32_t kRichTextAutoColor = static_cast<std::int32_t>(0x80000008);  // clWindowText
constexpr std::int32_t kRichTextNoBackground = 0x1FFFFFFF;                           // clNone

struct TRichTextCharFormat {
  std::string Name = "Arial";
  double Size = 10;  // points, in half-point steps as rich text stores them
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  std::int32_t Color = kRichTextAutoColor;
  std::int32_t BackColor = kRichTextNoBackground;

  bool operator==(const TRichTextCharFormat&) const = default;
};

// Which attributes a format change touches.
enum TRichTextCharMask : unsigned {
  cmName = 1u << 0,
  cmSize = 1u << 1,
  cmBold = 1u << 2,
  cmItalic = 1u << 3,
  cmUnderline = 1u << 4,
  cmStrikeOut = 1u << 5,
  cmColor = 1u << 6,
  cmBackColor = 1u << 7,
  cmStyle = cmBold | cmItalic | cmUnderline | cmStrikeOut,
  cmAll = 0xFFu,
};

// Copies the attributes named in `mask` from `source` into `target`.
void ApplyCharFormat(TRichTextCharFormat& target, const TRichTextCharFormat& source, unsigned mask);
// The mask of the attributes in which `a` and `b` agree.
unsigned EqualCharAttributes(const TRichTextCharFormat& a, const TRichTextCharFormat& b);

enum TRichTextAlignment { raLeft, raRight, raCenter, raJustify };
enum TNumberingStyle { nsNone, nsBullet };

// Indents in twips (1/1440 inch), as rich text stores them. FirstIndent is
// relative to LeftIndent and may be negative (a hanging first line).
struct TRichTextParaFormat {
  TRichTextAlignment Alignment = raLeft;
  int FirstIndent = 0;
  int LeftIndent = 0;
  int RightIndent = 0;
  TNumberingStyle Numbering = nsNone;

  bool operator==(const TRichTextParaFormat&) const = default;
};

enum TRichTextParaMask : unsigned {
  pmAlignment = 1u << 0,
  pmFirstIndent = 1u << 1,
  pmLeftIndent = 1u << 2,
  pmRightIndent = 1u << 3,
  pmNumbering = 1u << 4,
  pmAll = 0x1Fu,
};

void ApplyParaFormat(TRichTextParaFormat& target, const TRichTextParaFormat& source, unsigned mask);

// Run text is UTF-8 and holds no paragraph break; a tab is "\t" and a line
// break inside the paragraph is U+2028.
struct TRichTextRun {
  std::string Text;
  TRichTextCharFormat Format;

  bool operator==(const TRichTextRun&) const = default;
};

struct TRichTextParagraph {
  TRichTextParaFormat Format;
  std::vector<TRichTextRun> Runs;
  // The format of the paragraph mark: it sets the height of an empty
  // paragraph and the format of text typed at its end.
  TRichTextCharFormat MarkFormat;

  bool operator==(const TRichTextParagraph&) const = default;
};

using TRichTextContent = std::vector<TRichTextParagraph>;

// Joins neighbouring runs of the same format and drops empty runs, so equal
// documents have equal content.
void NormaliseRichTextContent(TRichTextContent& content);
