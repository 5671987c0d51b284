#pragma once
// The string-table texts of a window's controls, one row per control, as
// the window's language component sets them: caption N, hint N, or both
// (caption N, hint N + 1).
#include <span>

class TControl;

enum class TTextPart { Caption, Hint, CaptionAndHint };

struct TTextRow {
  const char* control;  // a control of the window by name; "" is the window
  int id;
  TTextPart part;
};

// Raises EComponentError when a row names no control of the window.
void ApplyWindowTexts(TControl& window, std::span<const TTextRow> rows);
