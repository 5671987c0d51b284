#pragma once
// The character and paragraph attributes of a rich-edit control, as its
// SelAttributes, DefAttributes and Paragraph properties show them.
//
// TTextAttributes of the selection read the format of the selection's first
// character (with nothing selected: the format that typing at the caret
// gets) and change the whole selection (with nothing selected: what is typed
// next). Those of the default text are the format of plain text and of text
// without a format of its own.
//
// TParaAttributes read the paragraph at the selection start and change
// every paragraph the selection touches. Indents are in points: FirstIndent
// is where the first line starts, LeftIndent where the other lines start
// relative to the first line, RightIndent the indent from the right.
#include <string>

#include "platform/classes/persistent.h"
#include "platform/controls/control_types.h"
#include "platform/graphics/font.h"
#include "platform/richtext/rich_text_format.h"

class TCustomRichEdit;

enum TAttributeType { atSelected, atDefaultText };

class TTextAttributes : public TPersistent {
  FOLIAN_CLASS(TTextAttributes, TPersistent)

 public:
  TTextAttributes(TCustomRichEdit& richEdit, TAttributeType type);

  // From a TFont (name, size, style, colour) or from other attributes.
  void Assign(TPersistent* source) override;

  std::string Name() const;
  // An empty name changes nothing.
  void SetName(const std::string& value);
  // Whole points (a half point is dropped).
  Integer Size() const;
  void SetSize(Integer value);
  TFontStyles Style() const;
  void SetStyle(TFontStyles value);
  // clWindowText for text without a colour of its own.
  TColor Color() const;
  void SetColor(TColor value);

 protected:
  // Into a TFont or other attributes.
  void AssignTo(TPersistent* dest) override;

 private:
  TRichTextCharFormat Format() const;
  void Change(const TRichTextCharFormat& format, unsigned mask);

  TCustomRichEdit& richEdit_;
  TAttributeType type_;
};

class TParaAttributes : public TPersistent {
  FOLIAN_CLASS(TParaAttributes, TPersistent)

 public:
  explicit TParaAttributes(TCustomRichEdit& richEdit);

  void Assign(TPersistent* source) override;

  TAlignment Alignment() const;
  void SetAlignment(TAlignment value);
  Integer FirstIndent() const;
  void SetFirstIndent(Integer value);
  Integer LeftIndent() const;
  void SetLeftIndent(Integer value);
  Integer RightIndent() const;
  void SetRightIndent(Integer value);
  // Bullets hang: turning them on gives the other lines at least 10 points
  // of LeftIndent so the bullet stands apart; turning them off takes the
  // LeftIndent back to 0.
  TNumberingStyle Numbering() const;
  void SetNumbering(TNumberingStyle value);

 private:
  TRichTextParaFormat Format() const;

  TCustomRichEdit& richEdit_;
};

// The control's alignment and the document's, both ways.
TRichTextAlignment ToRichTextAlignment(TAlignment alignment);
TAlignment FromRichTextAlignment(TRichTextAlignment alignment);

// A font as a character format (name, size, style, colour); the
// window-text colour is the automatic colour.
TRichTextCharFormat CharFormatOfFont(const TFont& font);
// A colour as a character format holds it: the automatic colour for the
// window-text colour, system colours as their current RGB.
std::int32_t RichTextColorOf(TColor color);
