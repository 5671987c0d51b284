/*
 * Supplies recorded pages, a pinned screen resolution and a folder for PDF output, and reads
 * finished PDF files back through the poppler command-line tools. The file helpers build a quoted
 * shell command and parse what it prints.
 */
#include "tests/engine/report_page_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/screen_metrics.h"

namespace folian::test {

namespace {

// Collects standard output until end of file. The exit status is dropped, so a failing command
// looks like one that printed nothing.
std::string Capture(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string out;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
  return out;
}

std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  // A single quote cannot be escaped inside single quotes, so the string is closed, an escaped
  // quote added and the string reopened: it's becomes 'it'\''s'.
  for (char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

void WritePageText(TCanvas& canvas, const std::string& text) {
  canvas.Font()->SetName("Liberation Sans");
  canvas.Font()->SetSize(12);
  canvas.TextOut(40, 40, text);
}

TObjectPtr<TMetafile> MakePage(const std::string& text, Integer width, Integer height) {
  auto page = CreateUnique<TMetafile>();
  page->SetWidth(width);
  page->SetHeight(height);
  {
    // The inner scope matters: a metafile canvas hands its drawing to the metafile when it is
    // destroyed, so it must end before the page is returned.
    auto canvas = CreateUnique<TMetafileCanvas>(page.get(), nullptr);
    WritePageText(*canvas, text);
  }
  return page;
}

std::vector<Byte> FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ScreenResolution::ScreenResolution(int pixelsPerInch) { SetScreenPixelsPerInch(pixelsPerInch); }
// Ends the pin instead of restoring an earlier value.
ScreenResolution::~ScreenResolution() { SetScreenPixelsPerInch(0); }

PdfFolder::PdfFolder() : dir_("folian-report-pdf") { setenv("FOLIAN_PDF_OUTPUT", dir_.path().c_str(), 1); }
PdfFolder::~PdfFolder() { unsetenv("FOLIAN_PDF_OUTPUT"); }

std::vector<std::filesystem::path> PdfFolder::Files() const {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) files.push_back(entry.path());
  // Directory order is unspecified; sorting makes it repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

int PdfPageCount(const std::filesystem::path& pdf) {
  const std::string info = Capture("pdfinfo " + Quoted(pdf) + " 2>/dev/null");
  const auto at = info.find("Pages:");
  // Also the result when pdfinfo fails.
  if (at == std::string::npos) return -1;
  return std::atoi(info.c_str() + at + 6);
}

std::string PdfPageText(const std::filesystem::path& pdf, int page) {
  const std::string n = std::to_string(page);
  return Capture("pdftotext -layout -f " + n + " -l " + n + " " + Quoted(pdf) + " - 2>/dev/null");
}

}  // namespace folian::test
