#pragma once
// Shared by the printing tests: a widget application (the print dialog
// needs one), a PDF output folder of the test's own, and the poppler tools
// that read printed files back.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_environment.h"

namespace folian::test {

void EnsureWidgetApplication();

// Points FOLIAN_PDF_OUTPUT at a fresh folder for the object's life.
class PdfOutputFolder {
 public:
  PdfOutputFolder();
  ~PdfOutputFolder();
  const std::filesystem::path& path() const { return dir_.path(); }
  std::vector<std::filesystem::path> Files() const;

 private:
  TempDir dir_;
  std::string saved_;
  bool hadValue_;
};

struct PdfPageSize {
  double width = 0, height = 0;  // points
};

// pdftotext of one page (1-based).
std::string PdfPageText(const std::filesystem::path& pdf, int page);
// pdfinfo's size of every page.
std::vector<PdfPageSize> PdfPageSizes(const std::filesystem::path& pdf);
// Millimetres as PDF points.
double Points(double mm);

}  // namespace folian::test
