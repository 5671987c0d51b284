/*
 * Keeps a table from upper-case class name to layout rows and builds each panel from it as
 * construction ends. A class has to be registered before its first panel is created, because the
 * lookup happens once, in AfterConstruction, and a miss throws.
 */
#include "designer/base/fol_edit_panel.h"

#include <map>

#include "platform/classes/filer.h"
#include "platform/classes/reader.h"
#include "platform/rtl/string_utils.h"

namespace {

std::map<std::string, std::span<const TLayoutRow>>& PanelLayouts() {
  // Created on first use, so registrations made during static initialization find it ready.
  static std::map<std::string, std::span<const TLayoutRow>> layouts;
  return layouts;
}

void DropInteger(TReader& reader) { reader.ReadInteger(); }

}  // namespace

void RegisterEditPanelLayout(const std::string& className, std::span<const TLayoutRow> rows) {
  PanelLayouts()[UpperCase(className)] = rows;
}

void TFolEditPanel::AfterConstruction() {
  TPanel::AfterConstruction();
  const std::string resource = UpperCase(ClassName());
  auto layout = PanelLayouts().find(resource);
  if (layout == PanelLayouts().end()) throw EResNotFound("Resource " + resource + " not found");
  BuildLayout(*this, layout->second);
  // Set after BuildLayout so that these values win over the layout's.
  SetCaption("");
  SetBevelOuter(bvNone);
}

void TFolEditPanel::DefineProperties(TFiler& filer) {
  TPanel::DefineProperties(filer);
  filer.DefineProperty("PixelsPerInch", DropInteger, nullptr, false);
  filer.DefineProperty("TextHeight", DropInteger, nullptr, false);
}
