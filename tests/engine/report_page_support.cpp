/*
 * Draws fixed-font text, records it as metafile pages, reads files whole and pins the screen
 * resolution for the report tests.
 */
#include "tests/engine/report_page_support.h"

#include <fstream>
#include <iterator>

#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/screen_metrics.h"

namespace folian::test {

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
    // The block destroys the canvas before the caller gets the page it points to.
    auto canvas = CreateUnique<TMetafileCanvas>(page.get(), nullptr);
    WritePageText(*canvas, text);
  }
  return page;
}

std::vector<Byte> FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives an empty vector, not an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ScreenResolution::ScreenResolution(int pixelsPerInch) { SetScreenPixelsPerInch(pixelsPerInch); }
// Sets 0 instead of an earlier value, so nested objects do not restore the outer resolution.
ScreenResolution::~ScreenResolution() { SetScreenPixelsPerInch(0); }

}  // namespace folian::test
