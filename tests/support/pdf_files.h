#pragma once
// Printed PDF files: a folder of the test's own for the PDF printer, and the
// poppler tools that read the files back.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_environment.h"

namespace folian::test {

// Points FOLIAN_PDF_OUTPUT at a fresh folder for the object's life.
class PdfOutputFolder {
 public:
  PdfOutputFolder();
  ~PdfOutputFolder();
  PdfOutputFolder(const PdfOutputFolder&) = delete;
  PdfOutputFolder& operator=(const PdfOutputFolder&) = delete;
  const std::filesystem::path& path() const { return dir_.path(); }
  // The files printed so far, sorted by name.
  std::vector<std::filesystem::path> Files() const;

 private:
  TempDir dir_;
  std::string saved_;
  bool hadValue_;
};

struct PdfPageSize {
  double width = 0, height = 0;  // points
};

// pdfinfo's page count; -1 when it cannot read the file.
int PdfPageCount(const std::filesystem::path& pdf);
// pdfinfo's document title; empty when there is none.
std::string PdfTitle(const std::filesystem::path& pdf);
// pdftotext of one page (1-based).
std::string PdfPageText(const std::filesystem::path& pdf, int page);
// pdfinfo's size of every page.
std::vector<PdfPageSize> PdfPageSizes(const std::filesystem::path& pdf);

// One page drawn in grey by pdftoppm: a byte a pixel, row by row, 255 white.
struct PdfPageImage {
  int width = 0, height = 0;
  std::string pixels;
  bool operator==(const PdfPageImage&) const = default;
};
// Empty when pdftoppm cannot draw the page.
PdfPageImage RenderPdfPage(const std::filesystem::path& pdf, int page, int dpi);

}  // namespace folian::test
