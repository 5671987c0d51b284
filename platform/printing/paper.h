#pragma once
// Paper sizes by their device-mode paper numbers. The numbered table is the
// one the report engine lays pages out with, so a page printed on any paper
// of it has exactly the size the report was designed for.
#include <vector>

#include "platform/rtl/types.h"

constexpr Word DMPAPER_LETTER = 1;
constexpr Word DMPAPER_LETTERSMALL = 2;
constexpr Word DMPAPER_TABLOID = 3;
constexpr Word DMPAPER_LEDGER = 4;
constexpr Word DMPAPER_LEGAL = 5;
constexpr Word DMPAPER_STATEMENT = 6;
constexpr Word DMPAPER_EXECUTIVE = 7;
constexpr Word DMPAPER_A3 = 8;
constexpr Word DMPAPER_A4 = 9;
constexpr Word DMPAPER_A4SMALL = 10;
constexpr Word DMPAPER_A5 = 11;
constexpr Word DMPAPER_B4 = 12;
constexpr Word DMPAPER_B5 = 13;
constexpr Word DMPAPER_FOLIO = 14;
constexpr Word DMPAPER_QUARTO = 15;
constexpr Word DMPAPER_10X14 = 16;
constexpr Word DMPAPER_11X17 = 17;
constexpr Word DMPAPER_NOTE = 18;
constexpr Word DMPAPER_ENV_9 = 19;
constexpr Word DMPAPER_ENV_10 = 20;
constexpr Word DMPAPER_ENV_11 = 21;
constexpr Word DMPAPER_ENV_12 = 22;
constexpr Word DMPAPER_ENV_14 = 23;
constexpr Word DMPAPER_CSHEET = 24;
constexpr Word DMPAPER_DSHEET = 25;
constexpr Word DMPAPER_ESHEET = 26;
constexpr Word DMPAPER_FIRST = DMPAPER_LETTER;
constexpr Word DMPAPER_LAST = DMPAPER_ESHEET;
// A size given in dmPaperWidth and dmPaperLength.
constexpr Word DMPAPER_USER = 256;

struct TPaperEntry {
  Word number;
  const char* name;
  Extended widthMM;   // portrait
  Extended lengthMM;  // portrait
};

// The named papers, in paper-number order (DMPAPER_FIRST..DMPAPER_LAST).
const std::vector<TPaperEntry>& PaperTable();
// The entry of a named paper number, none for 0, DMPAPER_USER or unknown numbers.
const TPaperEntry* FindPaper(Word number);
// Round(mm × 10), halves to even.
Integer TenthMM(Extended mm);
