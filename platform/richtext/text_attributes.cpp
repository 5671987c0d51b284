/*
 * Gives property-style access to the formats inside a rich-edit control. The attribute objects
 * keep no format of their own: getters ask the control each time, so the control must outlive
 * them. A character setter fills in a blank format and passes a mask naming the fields that count;
 * a paragraph setter passes a function that edits the format it is given, so one indent can be
 * worked out from the other. Indents are converted here between points and the document's twips.
 */
#include "platform/richtext/text_attributes.h"

#include "platform/richtext/rich_edit.h"

namespace {

constexpr Integer kTwipsPerPoint = 20;
constexpr Integer kBulletHang = 10;  // points between a bullet and its text
// The background is not in the mask, so assigning a font or other attributes does not carry a
// highlight over.
constexpr unsigned kFontMask = cmName | cmSize | cmStyle | cmColor;

// The document keeps the left edge of all lines and the first line relative
// to it; the attributes speak of the first line and of the other lines
// relative to the first.
Integer FirstLineStart(const TRichTextParaFormat& f) { return f.LeftIndent + f.FirstIndent; }
Integer OtherLinesOffset(const TRichTextParaFormat& f) { return -f.FirstIndent; }
// The inverse of the two functions above: a first line at 200 twips with the others 200 further in
// gives LeftIndent 400 and FirstIndent -200.
void PlaceLines(TRichTextParaFormat& f, Integer firstLineStart, Integer otherLinesOffset) {
  f.LeftIndent = firstLineStart + otherLinesOffset;
  f.FirstIndent = -otherLinesOffset;
}

}  // namespace

TRichTextAlignment ToRichTextAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return raRight;
    case taCenter: return raCenter;
    default: return raLeft;
  }
}

TAlignment FromRichTextAlignment(TRichTextAlignment alignment) {
  switch (alignment) {
    case raRight: return taRightJustify;
    case raCenter: return taCenter;
    // Justified text has no TAlignment and reads as left, so writing the value read back would
    // turn it into left-aligned text.
    default: return taLeftJustify;
  }
}

std::int32_t RichTextColorOf(TColor color) {
  // Tested before ColorToRGB, which would turn the window-text colour into a fixed RGB value and
  // lose its automatic meaning.
  if (color == clWindowText || color == clNone || color == clDefault) return kRichTextAutoColor;
  return static_cast<std::int32_t>(ColorToRGB(color));
}

TRichTextCharFormat CharFormatOfFont(const TFont& font) {
  TRichTextCharFormat format;
  format.Name = font.Name();
  format.Size = font.Size();
  format.Bold = font.Style().Contains(fsBold);
  format.Italic = font.Style().Contains(fsItalic);
  format.Underline = font.Style().Contains(fsUnderline);
  format.StrikeOut = font.Style().Contains(fsStrikeOut);
  format.Color = RichTextColorOf(font.Color());
  return format;
}

// ---------------------------------------------------------------------------
// TTextAttributes

TTextAttributes::TTextAttributes(TCustomRichEdit& richEdit, TAttributeType type) : richEdit_(richEdit), type_(type) {}

TRichTextCharFormat TTextAttributes::Format() const { return richEdit_.CharFormatOf(type_); }

void TTextAttributes::Change(const TRichTextCharFormat& format, unsigned mask) {
  richEdit_.ChangeCharFormat(type_, format, mask);
}

// A null source fails both casts and ends up in TPersistent::Assign.
void TTextAttributes::Assign(TPersistent* source) {
  if (auto* font = dynamic_cast<TFont*>(source)) {
    Change(CharFormatOfFont(*font), kFontMask);
  } else if (auto* attributes = dynamic_cast<TTextAttributes*>(source)) {
    Change(attributes->Format(), kFontMask);
  } else {
    TPersistent::Assign(source);
  }
}

void TTextAttributes::AssignTo(TPersistent* dest) {
  if (auto* font = dynamic_cast<TFont*>(dest)) {
    font->SetName(Name());
    font->SetSize(Size());
    font->SetStyle(Style());
    font->SetColor(Color());
  } else if (auto* attributes = dynamic_cast<TTextAttributes*>(dest)) {
    // Hands the copy back to Assign with the roles swapped; it finds a TTextAttributes source
    // there and does not return here.
    attributes->Assign(this);
  } else {
    TPersistent::AssignTo(dest);
  }
}

std::string TTextAttributes::Name() const { return Format().Name; }

void TTextAttributes::SetName(const std::string& value) {
  TRichTextCharFormat format;
  format.Name = value;
  Change(format, cmName);
}

// The fraction is cut off, so setting the size just read turns 10.5 points into 10.
Integer TTextAttributes::Size() const { return static_cast<Integer>(Format().Size); }

void TTextAttributes::SetSize(Integer value) {
  TRichTextCharFormat format;
  format.Size = value;
  Change(format, cmSize);
}

TFontStyles TTextAttributes::Style() const {
  const TRichTextCharFormat format = Format();
  TFontStyles style;
  if (format.Bold) style.Include(fsBold);
  if (format.Italic) style.Include(fsItalic);
  if (format.Underline) style.Include(fsUnderline);
  if (format.StrikeOut) style.Include(fsStrikeOut);
  return style;
}

// The four flags share one mask bit, so a style missing from the set is switched off, not left as
// it was.
void TTextAttributes::SetStyle(TFontStyles value) {
  TRichTextCharFormat format;
  format.Bold = value.Contains(fsBold);
  format.Italic = value.Contains(fsItalic);
  format.Underline = value.Contains(fsUnderline);
  format.StrikeOut = value.Contains(fsStrikeOut);
  Change(format, cmStyle);
}

TColor TTextAttributes::Color() const {
  const std::int32_t color = Format().Color;
  // Undoes RichTextColorOf for the automatic colour only; a system colour set earlier reads back
  // as plain RGB.
  return color == kRichTextAutoColor ? clWindowText : static_cast<TColor>(color);
}

void TTextAttributes::SetColor(TColor value) {
  TRichTextCharFormat format;
  format.Color = RichTextColorOf(value);
  Change(format, cmColor);
}

// ---------------------------------------------------------------------------
// TParaAttributes

TParaAttributes::TParaAttributes(TCustomRichEdit& richEdit) : richEdit_(richEdit) {}

TRichTextParaFormat TParaAttributes::Format() const { return richEdit_.SelectionParaFormat(); }

void TParaAttributes::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TParaAttributes*>(source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  // Copied before the change starts, so the source may belong to the same control.
  const TRichTextParaFormat wanted = other->Format();
  richEdit_.ChangeParagraphs([&](TRichTextParaFormat& f) { f = wanted; }, pmAll);
}

TAlignment TParaAttributes::Alignment() const { return FromRichTextAlignment(Format().Alignment); }

void TParaAttributes::SetAlignment(TAlignment value) {
  richEdit_.ChangeParagraphs([&](TRichTextParaFormat& f) { f.Alignment = ToRichTextAlignment(value); },
                             pmAlignment);
}

// Integer division drops part of a point: 250 twips read as 12.
Integer TParaAttributes::FirstIndent() const { return FirstLineStart(Format()) / kTwipsPerPoint; }

// Moves the first line and takes the others along: with an offset of 200 twips, a value of 10
// gives LeftIndent 400 and FirstIndent -200.
void TParaAttributes::SetFirstIndent(Integer value) {
  richEdit_.ChangeParagraphs(
      [&](TRichTextParaFormat& f) { PlaceLines(f, value * kTwipsPerPoint, OtherLinesOffset(f)); },
      pmFirstIndent | pmLeftIndent);
}

// This is the offset from the first line, not the document's field of the same name.
Integer TParaAttributes::LeftIndent() const { return OtherLinesOffset(Format()) / kTwipsPerPoint; }

// The first line stays and only the others move: with it at 200 twips, a value of 15 gives
// LeftIndent 500 and FirstIndent -300. PlaceLines writes both fields, so the mask names both.
void TParaAttributes::SetLeftIndent(Integer value) {
  richEdit_.ChangeParagraphs(
      [&](TRichTextParaFormat& f) { PlaceLines(f, FirstLineStart(f), value * kTwipsPerPoint); },
      pmFirstIndent | pmLeftIndent);
}

Integer TParaAttributes::RightIndent() const { return Format().RightIndent / kTwipsPerPoint; }

void TParaAttributes::SetRightIndent(Integer value) {
  richEdit_.ChangeParagraphs([&](TRichTextParaFormat& f) { f.RightIndent = value * kTwipsPerPoint; },
                             pmRightIndent);
}

TNumberingStyle TParaAttributes::Numbering() const { return Format().Numbering; }

void TParaAttributes::SetNumbering(TNumberingStyle value) {
  richEdit_.ChangeParagraphs(
      [&](TRichTextParaFormat& f) {
        // An offset of 300 twips is kept, while a smaller or negative one is raised to 200. A
        // plain paragraph with LeftIndent 0 and FirstIndent 240 becomes 440 and -200, its first
        // line still at 240.
        if (value == nsBullet && OtherLinesOffset(f) < kBulletHang * kTwipsPerPoint)
          PlaceLines(f, FirstLineStart(f), kBulletHang * kTwipsPerPoint);
        // Applies whether or not there was a bullet, so a plain paragraph loses its offset as
        // well.
        if (value == nsNone) PlaceLines(f, FirstLineStart(f), 0);
        f.Numbering = value;
      },
      pmNumbering | pmFirstIndent | pmLeftIndent);
}
