/*
 * Answers paper questions from the enum's ordinal, which is also the platform's paper number for
 * the named sizes.
 */
#include "engine/output/paper_size.h"

#include "platform/printing/paper.h"

namespace {

const TPaperEntry* Row(TQRPaperSize size) {
  // Default and Custom have no row, so both dimensions fall back to 0.
  return IsNamedPaper(size) ? FindPaper(static_cast<Word>(size)) : nullptr;
}

}  // namespace

bool IsNamedPaper(TQRPaperSize size) { return size >= kFirstNamedPaper && size <= kLastNamedPaper; }

Extended PaperWidthMM(TQRPaperSize size) {
  const TPaperEntry* row = Row(size);
  return row ? row->widthMM : 0;
}

Extended PaperLengthMM(TQRPaperSize size) {
  const TPaperEntry* row = Row(size);
  return row ? row->lengthMM : 0;
}

Word PaperNumber(TQRPaperSize size) {
  return size == TQRPaperSize::Custom ? DMPAPER_USER : static_cast<Word>(size);
}

std::optional<TQRPaperSize> PaperSizeOfNumber(Word number) {
  // Number 0 gives Default; 27, the ordinal of Custom, matches nothing because Custom answers 256.
  for (int i = 0; i < kPaperSizeCount; ++i) {
    const auto size = static_cast<TQRPaperSize>(i);
    if (PaperNumber(size) == number) return size;
  }
  return std::nullopt;
}
