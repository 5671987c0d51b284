#pragma once
// Where the "PDF file" printer puts its documents: a folder (a setting the
// application keeps; FOLIAN_PDF_OUTPUT in the environment wins over it), and
// in it a file named after the document's title.
#include <string>

#include "platform/rtl/types.h"

void SetPdfOutputFolder(const std::string& folder);
// The folder in force: FOLIAN_PDF_OUTPUT, else the setting, else the user's
// documents folder.
std::string PdfOutputFolder();
// The file for the title's `attempt`th try: "<title>.pdf", then
// "<title> (2).pdf" and so on. The title cannot reach outside the folder:
// separators and control characters become "_", and leading dots go.
std::string PdfOutputPath(const std::string& folder, const std::string& title, Integer attempt);
