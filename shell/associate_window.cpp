/*
 * Lets the user pick document types and ties them to a program. OK passes the running program's
 * path to RegisterTickedTypes, which walks kTypes, writes the registry keys of each ticked type in
 * turn and then hands the whole selection to the desktop in one call. An exception in the registry
 * step therefore leaves the desktop step undone.
 */
#include "shell/associate_window.h"

#include <vector>

#include "designer/panels/window_texts.h"
#include "designer/texts/language.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/image.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/picture.h"
#include "platform/registry/registry.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "shell/desktop_registration.h"
#include "shell/dialog_buttons.h"

namespace {

// A document type: its box, its class key and the desktop's view of it.
struct DocumentType {
  // Name of the check box in kLayout; RegisterTickedTypes finds the box by it, so the two must
  // agree.
  const char* box;
  const char* typeName;
  // Written after the program's path in DefaultIcon; a negative number writes no such key.
  Integer iconIndex;
  TDesktopFileType desktop;
};

// In the order OK registers them.
constexpr DocumentType kTypes[] = {
    {"cbFDM", "FolianDMFile", 1, {"application/x-folian-fdm", "Folian DataModule", ".FDM", "MAINICONFDM"}},
    {"cbFTX", "FolianFTXFile", 3, {"application/x-folian-ftx", "Folian Report TXT", ".FTX", "MAINICONFTX"}},
    {"cbFRP", "FolianFRPFile", 2, {"application/x-folian-frp", "Folian Report BIN", ".FRP", "MAINICONFRP"}},
};

// A template argument cannot be a string literal, hence the named arrays below, which have static
// storage.
template <const char* Icon>
void TypeIcon(TImage& image) {
  image.Picture()->Icon()->LoadFromResourceName(Icon);
}

constexpr char kTextIcon[] = "MAINICONFTX";
constexpr char kBinaryIcon[] = "MAINICONFRP";
constexpr char kDataModuleIcon[] = "MAINICONFDM";

const TLayoutRow kLayout[] = {
    {LayoutClass<TLanguage>, "Language1", "", 0, 0, 0, 0, nullptr, nullptr},
    {LayoutClass<TImage, TypeIcon<kTextIcon>>, "imFTX", "", 12, 10, 32, 32, nullptr, ""},
    {LayoutClass<TCheckBox>, "cbFTX", "", 56, 18, 225, 17, "", ""},
    {LayoutClass<TImage, TypeIcon<kBinaryIcon>>, "imFRP", "", 12, 50, 32, 32, nullptr, ""},
    {LayoutClass<TCheckBox>, "cbFRP", "", 56, 58, 225, 17, "*.FRP  Folian Binaryformat", ""},
    {LayoutClass<TImage, TypeIcon<kDataModuleIcon>>, "imFDM", "", 12, 90, 32, 32, nullptr, ""},
    {LayoutClass<TCheckBox>, "cbFDM", "", 56, 98, 225, 17, "", ""},
    {LayoutOkButton, "btnOk", "", 52, 134, 75, 25, "", ""},
    {LayoutCancelButton, "btnCancel", "", 133, 134, 75, 25, "", ""},
    {LayoutClass<TButton>, "btnHelp", "", 214, 134, 75, 25, "", ""},
};

// cbFRP has no row because its caption is fixed in kLayout.
const TTextRow kTexts[] = {
    {"", 32126, TTextPart::Caption},
    {"cbFTX", 32040, TTextPart::Caption},
    {"cbFDM", 32039, TTextPart::Caption},
};

// Opens (creating) the key from the root and writes its default value.
void WriteDefaultValue(TRegistry& registry, const std::string& key, const std::string& value) {
  // The true argument asks for a missing key to be created, so a false result is a real failure.
  if (!registry.OpenKey("\\" + key, true)) throw ERegistryException("Failed to create key " + key);
  registry.WriteString("", value);
  // Closes the key before the next one is opened, as RegisterFileType uses one registry object for
  // all its writes.
  registry.CloseKey();
}

}  // namespace

void TfrmAssociate::InitComponents() {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetShowHint(true);
  SetClientWidth(297);
  SetClientHeight(167);
  BuildLayout(*this, kLayout);
  LayoutControl<TLanguage>(*this, "Language1")->OnInit = [this](TObject*) { Language1Init(); };
  LayoutControl<TButton>(*this, "btnOk")->OnClick = [this](TObject*) { RegisterTickedTypes(ParamStr(0)); };
}

void TfrmAssociate::Language1Init() {
  ApplyWindowTexts(*this, kTexts);
  SetDialogButtonTexts(*this);
}

void TfrmAssociate::RegisterTickedTypes(const std::string& exe) {
  std::vector<TDesktopFileType> ticked;
  for (const DocumentType& type : kTypes) {
    if (!LayoutControl<TCheckBox>(*this, type.box)->Checked()) continue;
    // For a ticked cbFDM this registers .FDM as FolianDMFile with icon 1.
    RegisterFileType(type.desktop.extension, exe, type.typeName, type.iconIndex, type.desktop.description);
    ticked.push_back(type.desktop);
  }
  // Comes after the loop, so the desktop step runs once for all ticked types; with none ticked the
  // list is empty.
  RegisterDesktopFileTypes(exe, ticked);
}

void TfrmAssociate::RegisterFileType(const std::string& ext, const std::string& exe, const std::string& typeName,
                                     Integer iconIndex, const std::string& description) {
  if (ext.empty() || exe.empty()) return;
  TRegistry registry;
  registry.SetRootKey(HKEY_CLASSES_ROOT);
  WriteDefaultValue(registry, typeName, description);
  // For /opt/folian and icon 1 the value is /opt/folian,1.
  if (iconIndex > -1) WriteDefaultValue(registry, typeName + "\\DefaultIcon", exe + "," + std::to_string(iconIndex));
  WriteDefaultValue(registry, typeName + "\\shell\\open", "");
  WriteDefaultValue(registry, typeName + "\\shell\\open\\command", "\"" + exe + "\" %1");
  // The extension is linked last, once the type it names is complete. If an earlier write fails,
  // the extension still points where it did before.
  WriteDefaultValue(registry, ext, typeName);
}

void ShowAssociateFiles() { ShowModalOnce<TfrmAssociate>(); }
