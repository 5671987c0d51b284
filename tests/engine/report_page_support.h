#pragma once
// Shared by the page-store and report-printer tests: recorded pages, the
// screen resolution pinned for a test, and the printed PDF files.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/classes/object.h"
#include "platform/rtl/types.h"
#include "tests/support/pdf_files.h"

class TMetafile;
class TCanvas;

namespace folian::test {

// "text" in 12-point Liberation Sans near the top left of `canvas`.
void WritePageText(TCanvas& canvas, const std::string& text);
// A recorded page of the given pixel size showing `text`.
TObjectPtr<TMetafile> MakePage(const std::string& text, Integer width = 794, Integer height = 1123);
std::vector<Byte> FileBytes(const std::filesystem::path& file);

// Pins ScreenPixelsPerInch for the object's life.
class ScreenResolution {
 public:
  explicit ScreenResolution(int pixelsPerInch);
  ~ScreenResolution();
};

}  // namespace folian::test
