#pragma once
// TQRExportFilter: the target of an export run. While the band engine lays
// out the pages, it tells the filter where each page starts and ends and
// every text printable hands it each line it prints, with its position in
// 0.1 mm from the paper's top left corner; the filter builds a file of its
// own format. The base does nothing: each operation is a virtual slot that
// a concrete filter fills.
//
// Calling order of a run: Start once; EndPage (before the first page, when
// nothing has been output yet); per page NewPage, TextOut for each line,
// EndPage; Finish once. The creator frees the filter.
#include <memory>
#include <string>

#include "platform/classes/object.h"
#include "platform/controls/control_types.h"
#include "platform/graphics/color.h"

class TFont;

class TQRExportFilter : public TObject {
 public:
  explicit TQRExportFilter(std::string fileName) : fileName_(std::move(fileName)) {}

  const std::string& FileName() const { return fileName_; }

  // "Abstract non-working export filter".
  virtual std::string Description() const;
  // Empty.
  virtual std::string FileExtension() const;
  // "Abstract filter".
  virtual std::string Name() const;
  // The vendor text of the built-in functions.
  virtual std::string Vendor() const;
  // The paper in 0.1 mm (rounded); the report's font.
  virtual void Start(Integer paperWidth, Integer paperHeight, TFont* font);
  virtual void EndPage();
  virtual void Finish();
  virtual void NewPage();
  // X is the left edge, right edge or centre of the text as `alignment`
  // says; `font` is the printable's.
  virtual void TextOut(Extended x, Extended y, TFont* font, TColor bgColor, TAlignment alignment,
                       const std::string& text);

 private:
  std::string fileName_;
};

// A filter class: makes a filter of that class for the file.
using TQRExportFilterClass = std::unique_ptr<TQRExportFilter> (*)(const std::string& fileName);

template <typename T>
std::unique_ptr<TQRExportFilter> NewFilterOf(const std::string& fileName) {
  return std::make_unique<T>(fileName);
}
