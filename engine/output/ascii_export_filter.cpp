#include "engine/output/ascii_export_filter.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/font.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/float_math.h"
#include "platform/rtl/string_table.h"
#include "platform/rtl/utf8.h"

namespace {

constexpr int kDescriptionText = 36210;
constexpr int kNameText = 36211;
constexpr int kExtensionText = 36212;

// Points to 0.1 mm.
constexpr Extended kTenthMMPerPoint = 254.0L / 72.0L;
// A character cell is 1/1.7 of the row height wide.
constexpr Extended kCellsPerRowHeight = 1.7L;

std::u32string Decode(const std::string& text) {
  std::u32string result;
  std::size_t pos = 0;
  bool valid = true;
  while (pos < text.size()) result.push_back(rtl_detail::DecodeUtf8(text, pos, valid));
  return result;
}

std::string Encode(const std::u32string& text) {
  std::string result;
  for (char32_t c : text) rtl_detail::AppendUtf8(result, c);
  return result;
}

}  // namespace

TQRAsciiExportFilter::TQRAsciiExportFilter(std::string fileName) : TQRExportFilter(std::move(fileName)) {}

TQRAsciiExportFilter::~TQRAsciiExportFilter() = default;

std::string TQRAsciiExportFilter::Description() const { return LoadStr(kDescriptionText); }
std::string TQRAsciiExportFilter::FileExtension() const { return LoadStr(kExtensionText); }
std::string TQRAsciiExportFilter::Name() const { return LoadStr(kNameText); }

std::string TQRAsciiExportFilter::Line(Integer row) const {
  if (row < 0 || row >= kGridRows) return {};
  return Encode(lines_[static_cast<std::size_t>(row)]);
}

void TQRAsciiExportFilter::Start(Integer, Integer paperHeight, TFont* font) {
  const Integer size = font != nullptr ? font->Size() : 0;
  if (size < 1) throw EQRExportError("The text export needs a font size of at least 1 point");
  charHeight_ = size * kTenthMMPerPoint;
  charWidth_ = charHeight_;
  lineCount_ = static_cast<Integer>(Round(paperHeight / charHeight_));
  file_ = std::make_unique<TAtomicFileStream>(FileName());
}

void TQRAsciiExportFilter::NewPage() {
  for (std::u32string& line : lines_) line.clear();
}

void TQRAsciiExportFilter::TextOut(Extended x, Extended y, TFont*, TColor, TAlignment alignment,
                                   const std::string& text) {
  if (charHeight_ <= 0 || !std::isfinite(x) || !std::isfinite(y)) return;
  // Bounds are checked on the unrounded values, so no rounding overflows.
  const Extended rowValue = y / charHeight_;
  if (rowValue < -0.5L || rowValue > kGridRows) return;
  const Int64 row = Round(rowValue);
  if (row < 0 || row >= kGridRows) return;
  const std::u32string chars = Decode(text);
  Extended col = x / charWidth_ * kCellsPerRowHeight;
  if (alignment == taRightJustify) col -= static_cast<Extended>(chars.size());
  if (col > kMaxColumn) return;
  const Int64 position = col < 0 ? 0 : Round(col);

  std::u32string& line = lines_[static_cast<std::size_t>(row)];
  if (col > static_cast<Extended>(line.size())) line.resize(static_cast<std::size_t>(position), U' ');
  // 1-based position; below 1 the text goes in at the start.
  const std::size_t start = position < 1 ? 0 : static_cast<std::size_t>(position - 1);
  if (position >= 1 && start < line.size()) line.erase(start, chars.size());
  line.insert(std::min(start, line.size()), chars);
}

void TQRAsciiExportFilter::EndPage() {
  const Integer rows = std::min(lineCount_, kGridRows);
  std::string page;
  for (Integer row = 0; row < rows; ++row) {
    const std::u32string& line = lines_[static_cast<std::size_t>(row)];
    if (!line.empty()) page += Encode(line) + "\r\n";
  }
  if (page.empty()) return;
  if (file_ == nullptr) throw EQRExportError("The text export has no open file");
  file_->WriteBuffer(page.data(), static_cast<Int64>(page.size()));
}

void TQRAsciiExportFilter::Finish() {
  if (file_ == nullptr) return;
  file_->Commit();
  file_.reset();
}
