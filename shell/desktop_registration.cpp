/*
 * Registers document types with the user's desktop by writing files into the data and
 * configuration folders. RegisterDesktopFileTypes works out the command line and both folders,
 * then writes the MIME packages with icons, the program's desktop file and the default
 * applications, in that order. Packages and icons are replaced outright, while the desktop file's
 * type list and mimeapps.list are read back and merged. A failure leaves as an exception and skips
 * the remaining steps.
 */
#include "shell/desktop_registration.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/graphics/icon.h"
#include "platform/graphics/png_encoding.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/regular_file.h"
#include "platform/rtl/run_program.h"
#include "platform/rtl/string_utils.h"
#include "platform/rtl/user_folders.h"
#include "shell/desktop_entry.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramIcon = "folian";
constexpr const char* kProgramIconResource = "MAINICON";
constexpr Int64 kLongestSettingsFile = 1024 * 1024;

fs::path Required(const std::optional<fs::path>& folder, const char* variable) {
  if (!folder) throw EOSError(std::string("No folder for the desktop files: neither ") + variable + " nor HOME is set");
  return *folder;
}

// A folder that already exists is no error to create_directories. The error_code overload lets a
// failure be raised as EFCreateError instead of a std::filesystem exception.
void WriteFile(const fs::path& file, const std::string& bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) throw EFCreateError("Cannot create the folder " + file.parent_path().string() + ": " + error.message());
  WriteFileAtomically(file.string(), bytes);
}

// The file's text, empty when there is none yet.
std::string ReadText(const fs::path& file) {
  if (!FileExists(file.string())) return "";
  TMemoryStream stream;
  LoadRegularFile(file.string(), kLongestSettingsFile, stream);
  return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

// A slash would split the icon's file name into a folder and a file, so "application/x-folian-frp"
// becomes "application-x-folian-frp". The PNG's name and the package's icon element both come from
// here and so agree.
std::string IconName(const std::string& mimeType) {
  std::string name = mimeType;
  std::replace(name.begin(), name.end(), '/', '-');
  return name;
}

void WriteIcon(const fs::path& dataHome, const char* context, const std::string& name, const char* resource) {
  TIcon icon;
  icon.LoadFromResourceName(resource);
  WriteFile(dataHome / "icons/hicolor/32x32" / context / (name + ".png"), EncodePng(icon.Image()));
}

// The strings go into the XML as they stand, so the caller's table has to hold text that is valid
// there.
std::string MimePackage(const TDesktopFileType& type) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
         "  <mime-type type=\"" +
         std::string(type.mimeType) + "\">\n    <comment>" + type.description + "</comment>\n    <icon name=\"" +
         IconName(type.mimeType) + "\"/>\n    <glob pattern=\"*" + LowerCase(type.extension) +
         "\"/>\n  </mime-type>\n</mime-info>\n";
}

void RegisterMimeTypes(const fs::path& dataHome, std::span<const TDesktopFileType> types) {
  for (const TDesktopFileType& type : types) {
    // Drops the leading dot: ".FRP" gives the stem "folian-frp". An empty extension makes substr
    // throw.
    const std::string stem = "folian-" + LowerCase(std::string(type.extension).substr(1));
    WriteFile(dataHome / "mime/packages" / (stem + ".xml"), MimePackage(type));
    WriteIcon(dataHome, "mimetypes", IconName(type.mimeType), type.iconResource);
  }
  const std::string helper = "update-mime-database";
  // Runs once, after the loop has written all the packages, on the folder above "packages". A
  // nonzero status raises before the desktop file and the defaults are touched.
  const int status = RunProgram(helper, {(dataHome / "mime").string()});
  if (status != 0) throw EOSError(helper + " failed with exit status " + std::to_string(status));
}

void WriteDesktopFile(const fs::path& dataHome, const std::string& execValue,
                      std::span<const TDesktopFileType> types) {
  const fs::path file = dataHome / "applications" / kDesktopFileName;
  // Only the MIME types of an existing desktop file are carried over; its other keys are replaced
  // below. Old types keep their place: A;B; with B and C given becomes A;B;C;.
  std::vector<std::string> mimeTypes = DesktopMimeTypes(ReadText(file));
  for (const TDesktopFileType& type : types)
    if (std::find(mimeTypes.begin(), mimeTypes.end(), type.mimeType) == mimeTypes.end())
      mimeTypes.push_back(type.mimeType);
  std::string mimeLine;
  for (const std::string& mimeType : mimeTypes) mimeLine += mimeType + ";";
  WriteIcon(dataHome, "apps", kProgramIcon, kProgramIconResource);
  WriteFile(file, "[Desktop Entry]\nType=Application\nName=Folian\nComment=Report designer\nExec=" + execValue +
                      "\nIcon=" + kProgramIcon + "\nTerminal=false\nCategories=Office;\nMimeType=" + mimeLine + "\n");
}

void SetDefaults(const fs::path& configHome, std::span<const TDesktopFileType> types) {
  std::vector<std::pair<std::string, std::string>> defaults;
  for (const TDesktopFileType& type : types) defaults.emplace_back(type.mimeType, kDesktopFileName);
  const fs::path file = configHome / "mimeapps.list";
  WriteFile(file, MergeDefaultApplications(ReadText(file), defaults));
}

}  // namespace

void RegisterDesktopFileTypes(const std::string& program, std::span<const TDesktopFileType> types) {
  if (types.empty()) return;
  // The command line and both folders are settled before the first write, so a failure here leaves
  // the disk as it was.
  const std::string execValue = DesktopExecValue(program);
  const fs::path dataHome = Required(UserDataHome(), "XDG_DATA_HOME");
  const fs::path configHome = Required(UserConfigHome(), "XDG_CONFIG_HOME");
  RegisterMimeTypes(dataHome, types);
  WriteDesktopFile(dataHome, execValue, types);
  SetDefaults(configHome, types);
}
