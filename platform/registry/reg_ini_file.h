#pragma once
// A registry key used like an ini file: sections are subkeys of the key
// (a section with "\" is a deeper subkey), values are named values in them.
// The key lies under HKEY_CURRENT_USER. Integers and Booleans are stored as
// text ("0"/"1" for Booleans); reading a missing value gives the default.
#include <string>

#include "platform/registry/registry.h"

class TRegIniFile {
 public:
  // `fileName` is the key's path, such as "Software\Company\Program".
  explicit TRegIniFile(std::string fileName);

  const std::string& FileName() const { return fileName_; }

  // ERegistryException "Invalid data type for '<ident>'" for an integer
  // value written by other means.
  std::string ReadString(const std::string& section, const std::string& ident, const std::string& defaultValue);
  // A text value that is no integer (decimal, "$" or "0x" hexadecimal) gives
  // the default.
  Integer ReadInteger(const std::string& section, const std::string& ident, Integer defaultValue);
  // True for any non-zero integer.
  bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue);

  // Make the section when missing; ERegistryException when the store cannot
  // be saved.
  void WriteString(const std::string& section, const std::string& ident, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& ident, Integer value);
  void WriteBool(const std::string& section, const std::string& ident, bool value);

  // Removes the section's subkey with all its values and subkeys.
  void EraseSection(const std::string& section);

 private:
  // Opens the section's key; false when it is missing and not made.
  bool OpenSection(const std::string& section, bool canCreate);

  std::string fileName_;
  TRegistry registry_;
};
