#pragma once
// The clipboard's text. Text is stored as given: line ends (CR LF) are kept.
#include <string>

#include "platform/rtl/types.h"

constexpr Word CF_TEXT = 1;

class TClipboard {
 public:
  std::string AsText() const;
  void SetAsText(const std::string& text);
  // True for CF_TEXT when the clipboard holds text.
  bool HasFormat(Word format) const;
  void Clear();
};

// The program's clipboard.
TClipboard* Clipboard();
