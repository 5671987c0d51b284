#pragma once
// The report's paper sizes, their device-mode paper numbers and their
// dimensions. The named sizes (Letter..ESheet) are the platform's paper
// table, so a page laid out on a size prints on exactly that paper.
#include <optional>

#include "platform/classes/properties.h"
#include "platform/rtl/types.h"

enum class TQRPaperSize : int {
  Default, Letter, LetterSmall, Tabloid, Ledger, Legal, Statement, Executive, A3, A4, A4Small, A5, B4, B5,
  Folio, Quarto, qr10X14, qr11X17, Note, Env9, Env10, Env11, Env12, Env14, CSheet, DSheet, ESheet, Custom
};
FOLIAN_ENUM_NAMES(TQRPaperSize, Default, Letter, LetterSmall, Tabloid, Ledger, Legal, Statement, Executive, A3,
                  A4, A4Small, A5, B4, B5, Folio, Quarto, qr10X14, qr11X17, Note, Env9, Env10, Env11, Env12, Env14,
                  CSheet, DSheet, ESheet, Custom);

constexpr TQRPaperSize kFirstNamedPaper = TQRPaperSize::Letter;
constexpr TQRPaperSize kLastNamedPaper = TQRPaperSize::ESheet;
constexpr int kPaperSizeCount = static_cast<int>(TQRPaperSize::Custom) + 1;

// Letter..ESheet: the sizes with a row in the paper table.
bool IsNamedPaper(TQRPaperSize size);
// Portrait width and length in millimetres; 0 for Default and Custom.
Extended PaperWidthMM(TQRPaperSize size);
Extended PaperLengthMM(TQRPaperSize size);

// The device-mode paper number: the ordinal, 256 (DMPAPER_USER) for Custom.
Word PaperNumber(TQRPaperSize size);
// The first size whose paper number is `number`; none for unknown numbers.
std::optional<TQRPaperSize> PaperSizeOfNumber(Word number);
