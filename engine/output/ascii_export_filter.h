#pragma once
// TQRAsciiExportFilter: the text export. Each page's texts are laid out on
// a character grid whose rows are the report font's height and whose cells
// are 1/1.7 of it wide; at the page end the rows that hold anything are
// written as lines (CR LF), without the blank rows between them, and pages
// follow one another without a separator.
//
// The file is written to a temporary file beside the target and put in
// place by Finish; an export that stops before Finish leaves the previous
// file as it was.
#include <array>
#include <memory>
#include <string>

#include "engine/output/export_filter.h"

class TAtomicFileStream;

FOLIAN_EXCEPTION(EQRExportError, Exception);

class TQRAsciiExportFilter : public TQRExportFilter {
 public:
  static constexpr Integer kGridRows = 201;
  // Columns beyond this are refused: no paper is that wide, and a damaged
  // position must not make a line of any length.
  static constexpr Integer kMaxColumn = 65535;

  explicit TQRAsciiExportFilter(std::string fileName);
  ~TQRAsciiExportFilter() override;

  // "Text export (ASCII) filter", "TXT", "Text file".
  std::string Description() const override;
  std::string FileExtension() const override;
  std::string Name() const override;
  // Creates the file; raises EQRExportError for a font size below 1 and
  // the file layer's error for a file that cannot be created.
  void Start(Integer paperWidth, Integer paperHeight, TFont* font) override;
  // Writes the rows 0 .. LineCount - 1 that are not empty.
  void EndPage() override;
  // Puts the file in place.
  void Finish() override;
  // Empties every row.
  void NewPage() override;
  // Overwrites the grid from the text's cell on; a text whose row is
  // outside the grid, or whose position is not a number, is dropped.
  void TextOut(Extended x, Extended y, TFont* font, TColor bgColor, TAlignment alignment,
               const std::string& text) override;

  Integer LineCount() const { return lineCount_; }
  Extended CharWidth() const { return charWidth_; }
  Extended CharHeight() const { return charHeight_; }
  // Row `row` of the current page, UTF-8; empty outside the grid.
  std::string Line(Integer row) const;

 private:
  std::unique_ptr<TAtomicFileStream> file_;
  std::array<std::u32string, kGridRows> lines_;
  Integer lineCount_ = 0;
  Extended charWidth_ = 0;
  Extended charHeight_ = 0;
};
