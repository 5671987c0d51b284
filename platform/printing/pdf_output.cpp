/*
 * Builds a PDF's path from a folder, a title and an attempt number, and chooses the default
 * folder: the environment variable first, then the folder set here, then the user's documents or
 * home directory.
 */
#include "platform/printing/pdf_output.h"

#include <cstdlib>
#include <filesystem>

#include <QDir>
#include <QStandardPaths>

namespace {

std::string& FolderSetting() {
  static std::string folder;
  return folder;
}

constexpr std::size_t kMaxNameBytes = 200;

std::string SafeFileStem(const std::string& title) {
  std::string stem;
  for (unsigned char c : title) stem += (c < 0x20 || c == 0x7f || c == '/' || c == '\\') ? '_' : static_cast<char>(c);
  // Without leading dots the name can't be hidden or "..". A title of only dots and spaces finds
  // npos, which erases everything and leads to "Document".
  stem.erase(0, stem.find_first_not_of(". "));
  stem.erase(stem.find_last_not_of(' ') + 1);
  if (stem.size() > kMaxNameBytes) {
    // Cut before the sequence the limit falls into, never inside it.
    std::size_t cut = kMaxNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
    stem.resize(cut);
  }
  // PdfOutputPath adds the extension itself, so "Report.PDF" must become "Report" here.
  if (stem.size() >= 4 && QString::fromStdString(stem.substr(stem.size() - 4)).compare(".pdf", Qt::CaseInsensitive) == 0)
    stem.resize(stem.size() - 4);
  return stem.empty() ? "Document" : stem;
}

}  // namespace

void SetPdfOutputFolder(const std::string& folder) { FolderSetting() = folder; }

std::string PdfOutputFolder() {
  if (const char* env = std::getenv("FOLIAN_PDF_OUTPUT"); env && *env) return env;
  if (!FolderSetting().empty()) return FolderSetting();
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return (documents.isEmpty() ? QDir::homePath() : documents).toStdString();
}

std::string PdfOutputPath(const std::string& folder, const std::string& title, Integer attempt) {
  std::string name = SafeFileStem(title);
  // Added after the length cut, so long titles keep their number: attempt 2 gives "Report
  // (2).pdf".
  if (attempt > 1) name += " (" + std::to_string(attempt) + ")";
  return (std::filesystem::path(folder) / (name + ".pdf")).string();
}
