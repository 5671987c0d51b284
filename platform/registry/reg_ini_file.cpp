/*
 * Offers ini-style access to one registry key through a single TRegistry, which is pointed at the
 * wanted section before each read or write. Reads never create a section, writes do. Integers and
 * Booleans pass through WriteString when stored, and ReadBool relies on ReadInteger.
 */
#include "platform/registry/reg_ini_file.h"

#include "platform/rtl/convert.h"

TRegIniFile::TRegIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

bool TRegIniFile::OpenSection(const std::string& section, bool canCreate) {
  return registry_.OpenKey("\\" + fileName_ + "\\" + section, canCreate);
}

std::string TRegIniFile::ReadString(const std::string& section, const std::string& ident,
                                    const std::string& defaultValue) {
  // The section must be opened first, as the later calls take only the value's name.
  if (!OpenSection(section, false) || !registry_.ValueExists(ident)) return defaultValue;
  return registry_.ReadString(ident);
}

Integer TRegIniFile::ReadInteger(const std::string& section, const std::string& ident, Integer defaultValue) {
  if (!OpenSection(section, false)) return defaultValue;
  switch (registry_.GetDataType(ident)) {
    // Covers what WriteInteger stores: "12" gives 12, while "abc" gives the default.
    case rdString: return StrToIntDef(registry_.ReadString(ident), defaultValue);
    case rdInteger: return registry_.ReadInteger(ident);
    case rdUnknown: break;
  }
  return defaultValue;
}

bool TRegIniFile::ReadBool(const std::string& section, const std::string& ident, bool defaultValue) {
  // The default travels as 1 or 0, so a missing or non-numeric value returns it unchanged.
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TRegIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
  OpenSection(section, true);
  registry_.WriteString(ident, value);
}

void TRegIniFile::WriteInteger(const std::string& section, const std::string& ident, Integer value) {
  WriteString(section, ident, IntToStr(value));
}

void TRegIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

void TRegIniFile::EraseSection(const std::string& section) {
  // An empty section would name the whole key.
  if (SplitKeyPath(section).empty()) return;
  registry_.DeleteKey("\\" + fileName_ + "\\" + section);
}
