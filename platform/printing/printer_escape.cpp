/*
 * Answers questions about a printer's sheet, printing offset and papers. The escapes read the
 * capabilities stored in the context, while the paper query finds the printer by name in a freshly
 * built device list and needs no context.
 */
#include "platform/printing/printer_escape.h"

#include "platform/graphics/gdi_constants.h"
#include "platform/printing/printer_device.h"

namespace {

bool IsPrinter(HDC dc) { return dc && dc->Caps().technology == DT_RASPRINTER; }

}  // namespace

Integer Escape(HDC dc, Integer escape, const Integer* query, TPoint* result) {
  switch (escape) {
    case QUERYESCSUPPORT:
      if (!query) return SP_ERROR;
      // The query itself counts as supported on any context, even a null one; the two page escapes
      // count only on a printer.
      return (*query == QUERYESCSUPPORT || ((*query == GETPHYSPAGESIZE || *query == GETPRINTINGOFFSET) && IsPrinter(dc)))
                 ? 1
                 : 0;
    case GETPHYSPAGESIZE:
      if (!result) return SP_ERROR;
      if (!IsPrinter(dc)) return 0;
      *result = {dc->Caps().physicalWidth, dc->Caps().physicalHeight};
      return 1;
    case GETPRINTINGOFFSET:
      if (!result) return SP_ERROR;
      if (!IsPrinter(dc)) return 0;
      *result = {dc->Caps().physicalOffsetX, dc->Caps().physicalOffsetY};
      return 1;
    default:
      return 0;
  }
}

Integer DeviceCapabilities(const std::string& device, const std::string& port, Word capability,
                           std::vector<Word>* output) {
  if (capability != DC_PAPERS) return -1;
  for (const auto& printer : ListPrinterDevices()) {
    if (printer->Name() != device) continue;
    std::vector<Word> papers = printer->Papers();
    // The count is taken before the move below empties the list.
    const auto count = static_cast<Integer>(papers.size());
    if (output) *output = std::move(papers);
    return count;
  }
  return -1;
}
