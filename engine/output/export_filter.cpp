/*
 * Supplies the base filter's texts from the string table and leaves its page and text operations
 * empty, so a concrete filter overrides just the steps its format needs.
 */
#include "engine/output/export_filter.h"

#include "platform/rtl/string_table.h"

namespace {

constexpr int kDescriptionText = 36208;
constexpr int kNameText = 36209;
constexpr int kVendorText = 36207;

}  // namespace

std::string TQRExportFilter::Description() const { return LoadStr(kDescriptionText); }
// A filter that keeps this empty extension is listed by SaveDialogFilter with the pattern "*.".
std::string TQRExportFilter::FileExtension() const { return {}; }
std::string TQRExportFilter::Name() const { return LoadStr(kNameText); }
std::string TQRExportFilter::Vendor() const { return LoadStr(kVendorText); }
void TQRExportFilter::Start(Integer, Integer, TFont*) {}
void TQRExportFilter::EndPage() {}
void TQRExportFilter::Finish() {}
void TQRExportFilter::NewPage() {}
void TQRExportFilter::TextOut(Extended, Extended, TFont*, TColor, TAlignment, const std::string&) {}
