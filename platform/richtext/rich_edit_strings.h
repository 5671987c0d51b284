#pragma once
// The Lines of a rich-edit control: its paragraphs as strings, and its
// formatted text as a file or stream.
//
// Each paragraph is a line; a final empty paragraph is not (so "a" and "a"
// followed by a paragraph break both hold one line). Changing a line keeps
// the paragraph's format; new lines take the format where they go in.
//
// Streams and files hold rich text (RTF), or plain text when the control's
// PlainText is set. Loading reads rich text when the bytes are rich text and
// plain text otherwise (with PlainText always plain text); it clears the
// undo history and the modified state. Saving writes the file atomically.
// Assigning the lines of another rich edit copies the formatted text; other
// lists replace the text as plain text.
#include <string>

#include "platform/rtl/string_list.h"

class TCustomRichEdit;

class TRichEditStrings : public TStrings {
 public:
  explicit TRichEditStrings(TCustomRichEdit& richEdit) : richEdit_(richEdit) {}

  int Count() const override;
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  // Plain text: line ends make paragraphs, all in the default format.
  void SetText(const std::string& text) override;
  void Assign(const TStrings& source) override;

  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

 private:
  void CheckIndex(int index, bool insert) const;
  std::string Bytes() const;

  TCustomRichEdit& richEdit_;
};
