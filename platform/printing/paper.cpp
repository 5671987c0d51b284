/*
 * Finds paper sizes by number in a table built on first use, and converts millimetres to whole
 * tenths.
 */
#include "platform/printing/paper.h"

#include <cmath>

const std::vector<TPaperEntry>& PaperTable() {
  // Row order matters: FindPaper indexes by position and doesn't check the row's own number, so a
  // row missing or out of place would return another paper's size.
  static const std::vector<TPaperEntry> table = {
      {DMPAPER_LETTER, "Letter", 215.9L, 279.4L},
      {DMPAPER_LETTERSMALL, "Letter Small", 215.9L, 279.4L},
      {DMPAPER_TABLOID, "Tabloid", 279.4L, 431.8L},
      {DMPAPER_LEDGER, "Ledger", 431.8L, 279.4L},
      {DMPAPER_LEGAL, "Legal", 215.9L, 355.6L},
      {DMPAPER_STATEMENT, "Statement", 139.7L, 215.9L},
      {DMPAPER_EXECUTIVE, "Executive", 190.5L, 254.0L},
      {DMPAPER_A3, "A3", 297.0L, 420.0L},
      {DMPAPER_A4, "A4", 210.0L, 297.0L},
      {DMPAPER_A4SMALL, "A4 Small", 210.0L, 297.0L},
      {DMPAPER_A5, "A5", 148.0L, 210.0L},
      {DMPAPER_B4, "B4", 250.0L, 354.0L},
      {DMPAPER_B5, "B5", 182.0L, 257.0L},
      {DMPAPER_FOLIO, "Folio", 215.9L, 330.2L},
      {DMPAPER_QUARTO, "Quarto", 215.0L, 275.0L},
      {DMPAPER_10X14, "10x14", 254.0L, 355.6L},
      {DMPAPER_11X17, "11x17", 279.4L, 431.8L},
      {DMPAPER_NOTE, "Note", 215.9L, 279.0L},
      {DMPAPER_ENV_9, "Envelope #9", 98.43L, 225.4L},
      {DMPAPER_ENV_10, "Envelope #10", 104.8L, 241.3L},
      {DMPAPER_ENV_11, "Envelope #11", 114.3L, 263.5L},
      {DMPAPER_ENV_12, "Envelope #12", 101.6L, 279.4L},
      {DMPAPER_ENV_14, "Envelope #14", 127.0L, 292.1L},
      {DMPAPER_CSHEET, "C Sheet", 100.0L, 100.0L},
      {DMPAPER_DSHEET, "D Sheet", 100.0L, 100.0L},
      {DMPAPER_ESHEET, "E Sheet", 100.0L, 100.0L},
  };
  return table;
}

const TPaperEntry* FindPaper(Word number) {
  // This range check is all that keeps 0 and DMPAPER_USER from indexing outside the table.
  if (number < DMPAPER_FIRST || number > DMPAPER_LAST) return nullptr;
  // A4 is number 9, so row 8. The pointer stays valid because the table is static and constant.
  return &PaperTable()[number - DMPAPER_FIRST];
}

// Under the default rounding mode, 98.43 mm is 984.3 tenths, so 984.
Integer TenthMM(Extended mm) { return static_cast<Integer>(std::nearbyintl(mm * 10)); }
