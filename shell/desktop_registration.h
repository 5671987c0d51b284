#pragma once
// Registering document types with the desktop, the standard way, so that
// a file manager opens them with the program: for each type a MIME
// package ($XDG_DATA_HOME/mime/packages/folian-<ext>.xml) and its icon in
// the hicolor theme, then update-mime-database over $XDG_DATA_HOME/mime;
// the program's desktop file ($XDG_DATA_HOME/applications/folian.desktop)
// with its icon, listing these types and those it listed before; and the
// program as each type's default in $XDG_CONFIG_HOME/mimeapps.list, every
// other entry kept. Types not given are not touched, so registrations add
// up. Every file is written atomically.
//
// The helper runs from a fixed argument list. A folder or file that cannot
// be written, a missing helper or one that fails raises (EFCreateError,
// EWriteError, EOSError); what was written before stays.
#include <span>
#include <string>

struct TDesktopFileType {
  const char* mimeType;      // "application/x-folian-frp"
  const char* description;   // shown by the desktop
  const char* extension;     // ".FRP"; the glob matches any case
  const char* iconResource;  // the program's icon of the type
};

// Raises EConvertError for a program path that no desktop file can carry
// (control characters), before anything is written.
void RegisterDesktopFileTypes(const std::string& program, std::span<const TDesktopFileType> types);

// The name of the program's desktop file, which mimeapps.list names.
inline constexpr const char* kDesktopFileName = "folian.desktop";
