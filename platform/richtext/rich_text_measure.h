#pragma once
// Inside platform only: font metrics of rich text at a target resolution,
// GDI-style: a font of FontHeight pixels of character height, integer
// ascent and descent, and one integer advance per character without
// kerning, so a run's width is the sum of its characters' advances.
#include <QFont>
#include <QFontMetricsF>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/richtext/rich_text_format.h"

struct TRichTextFontMetrics {
  int FontHeight = 0;  // character height, target pixels
  int Ascent = 0;
  int Descent = 0;
};

class TRichTextMeasurer {
 public:
  TRichTextMeasurer(int dpiX, int dpiY);
  ~TRichTextMeasurer();
  TRichTextMeasurer(const TRichTextMeasurer&) = delete;
  TRichTextMeasurer& operator=(const TRichTextMeasurer&) = delete;

  const TRichTextFontMetrics& Metrics(const TRichTextCharFormat& format);
  // Target pixels; horizontal pixels when the two resolutions differ.
  int Advance(const TRichTextCharFormat& format, char32_t character);

 private:
  struct TFont;
  TFont& FontFor(const TRichTextCharFormat& format);

  int dpiX_, dpiY_;
  std::map<std::tuple<std::string, double, bool, bool>, std::unique_ptr<TFont>> fonts_;
};
