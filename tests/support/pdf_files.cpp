/*
 * Redirects printed PDFs into a temporary folder through FOLIAN_PDF_OUTPUT and reads PDFs back by
 * parsing what the poppler command-line tools print. The readers build a shell command around a
 * Quoted path, run it through Capture and pick their values out of the text. Capture does not look
 * at the exit status and the commands discard stderr, so a tool's failure shows only as output
 * that lacks the expected text.
 */
#include "tests/support/pdf_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace folian::test {

namespace {

std::string Capture(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string out;
  // Filled and appended by length, not as a C string, since the pixels RenderPdfPage reads may
  // hold zero bytes.
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
  return out;
}

std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  // Closes the quotes, adds an escaped quote and reopens them: a'b becomes 'a'\''b'.
  for (char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

PdfOutputFolder::PdfOutputFolder() : dir_("folian-pdf") {
  const char* old = std::getenv("FOLIAN_PDF_OUTPUT");
  // Tells a variable set to an empty string from one not set at all, so the destructor can restore
  // either state.
  hadValue_ = old != nullptr;
  if (old) saved_ = old;
  setenv("FOLIAN_PDF_OUTPUT", dir_.path().c_str(), 1);
}

PdfOutputFolder::~PdfOutputFolder() {
  if (hadValue_)
    setenv("FOLIAN_PDF_OUTPUT", saved_.c_str(), 1);
  else
    unsetenv("FOLIAN_PDF_OUTPUT");
}

std::vector<std::filesystem::path> PdfOutputFolder::Files() const {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

int PdfPageCount(const std::filesystem::path& pdf) {
  const std::string info = Capture("pdfinfo " + Quoted(pdf) + " 2>/dev/null");
  const auto at = info.find("Pages:");
  if (at == std::string::npos) return -1;
  // Skips the six characters of "Pages:"; atoi passes over the blanks after it.
  return std::atoi(info.c_str() + at + 6);
}

std::string PdfTitle(const std::filesystem::path& pdf) {
  std::istringstream info(Capture("pdfinfo " + Quoted(pdf) + " 2>/dev/null"));
  for (std::string line; std::getline(info, line);) {
    if (line.rfind("Title:", 0) != 0) continue;
    const auto start = line.find_first_not_of(' ', 6);
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return {};
}

std::string PdfPageText(const std::filesystem::path& pdf, int page) {
  const std::string n = std::to_string(page);
  return Capture("pdftotext -layout -f " + n + " -l " + n + " " + Quoted(pdf) + " - 2>/dev/null");
}

std::vector<PdfPageSize> PdfPageSizes(const std::filesystem::path& pdf) {
  std::istringstream info(Capture("pdfinfo -f 1 -l 9999 " + Quoted(pdf) + " 2>/dev/null"));
  std::vector<PdfPageSize> sizes;
  for (std::string line; std::getline(info, line);) {
    // "Page    1 size: 595.276 x 841.89 pts (A4)"
    if (line.rfind("Page ", 0) != 0) continue;
    // Rules out other lines that begin with "Page ", such as a page's rotation.
    const auto at = line.find(" size: ");
    if (at == std::string::npos) continue;
    PdfPageSize size;
    if (std::sscanf(line.c_str() + at + 7, "%lf x %lf", &size.width, &size.height) == 2) sizes.push_back(size);
  }
  return sizes;
}

PdfPageImage RenderPdfPage(const std::filesystem::path& pdf, int page, int dpi) {
  const std::string n = std::to_string(page);
  const std::string pgm =
      Capture("pdftoppm -gray -r " + std::to_string(dpi) + " -f " + n + " -l " + n + " " + Quoted(pdf) +
              " 2>/dev/null");
  // "P5\n<width> <height>\n255\n" and the pixels.
  PdfPageImage image;
  int maxValue = 0, header = 0;
  if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &image.width, &image.height, &maxValue, &header) != 3 ||
      maxValue != 255)
    return {};
  // %n counts up to the end of the maximum value, so one more byte, the newline, is skipped:
  // "P5\n2 3\n255\n" gives header 10 and pixels from offset 11.
  image.pixels = pgm.substr(static_cast<std::size_t>(header) + 1);
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) return {};
  return image;
}

}  // namespace folian::test
