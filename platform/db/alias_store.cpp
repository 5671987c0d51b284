#include "platform/db/alias_store.h"

#include <algorithm>

#include "platform/db/demo_database.h"
#include "platform/db/sqlite_connection.h"
#include "platform/registry/reg_ini_file.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

namespace folian::db {
namespace {

// The alias "Sales" is kept in the section "Aliases\Sales".
std::string Section(const std::string& alias) { return std::string(kAliasesSection) + "\\" + alias; }

std::vector<std::string> StoredNames(TRegIniFile& ini) {
  TStringList names;
  names.SetCommaText(ini.ReadString(kAliasesSection, "Names", ""));
  std::vector<std::string> result;
  // Empty items are dropped, so a missing or blank "Names" value means no configured aliases.
  for (int i = 0; i < names.Count(); ++i)
    if (!names[i].empty()) result.push_back(names[i]);
  return result;
}

void StoreNames(TRegIniFile& ini, const std::vector<std::string>& names) {
  TStringList list;
  for (auto& name : names) list.Add(name);
  ini.WriteString(kAliasesSection, "Names", list.CommaText());
}

AliasDefinition DemoAlias() {
  AliasDefinition demo;
  demo.name = kDemoAlias;
  demo.driver = AliasDriver::Sqlite;
  return demo;  // the path is found when connecting: the file is built then
}

AliasDefinition ReadAlias(TRegIniFile& ini, const std::string& name) {
  const std::string section = Section(name);
  AliasDefinition alias;
  alias.name = name;
  const std::string driver = UpperCase(ini.ReadString(section, "Driver", "SQLITE"));
  alias.driver = driver == "POSTGRESQL" ? AliasDriver::PostgreSql : AliasDriver::Sqlite;
  alias.path = ini.ReadString(section, "Path", "");
  alias.server.host = ini.ReadString(section, "Host", "");
  alias.server.port = ini.ReadInteger(section, "Port", 0);
  alias.server.database = ini.ReadString(section, "Database", "");
  alias.server.user = ini.ReadString(section, "User", "");
  alias.trusted = ini.ReadBool(section, "Trusted", false);
  return alias;
}

}  // namespace

std::vector<AliasDefinition> AllAliases() {
  std::vector<AliasDefinition> aliases{DemoAlias()};
  TRegIniFile ini(kAliasesKey);
  // A stored entry with the demo name is skipped, so the built-in definition cannot be shadowed.
  for (auto& name : StoredNames(ini))
    if (!SameText(name, kDemoAlias)) aliases.push_back(ReadAlias(ini, name));
  return aliases;
}

std::optional<AliasDefinition> FindAlias(const std::string& name) {
  // Every lookup reads the whole store again, so changes made by SaveAlias are seen at once.
  for (auto& alias : AllAliases())
    if (SameText(alias.name, name)) return alias;
  return std::nullopt;
}

SqlDialect AliasDialect(const std::string& name) {
  const auto alias = FindAlias(name);
  return alias && alias->driver == AliasDriver::PostgreSql ? SqlDialect::PostgreSql : SqlDialect::Sqlite;
}

void SaveAlias(const AliasDefinition& alias) {
  if (alias.name.empty() || SameText(alias.name, kDemoAlias) || alias.name.find_first_of("\\,\"") != std::string::npos)
    throw EDatabaseError("Invalid alias name: " + alias.name);
  TRegIniFile ini(kAliasesKey);
  std::vector<std::string> names = StoredNames(ini);
  std::erase_if(names, [&](const std::string& n) { return SameText(n, alias.name); });
  names.push_back(alias.name);
  const std::string section = Section(alias.name);
  ini.EraseSection(section);
  if (alias.driver == AliasDriver::Sqlite) {
    ini.WriteString(section, "Driver", "SQLITE");
    ini.WriteString(section, "Path", alias.path);
  } else {
    ini.WriteString(section, "Driver", "POSTGRESQL");
    ini.WriteString(section, "Host", alias.server.host);
    ini.WriteInteger(section, "Port", alias.server.port);
    ini.WriteString(section, "Database", alias.server.database);
    ini.WriteString(section, "User", alias.server.user);
    ini.WriteBool(section, "Trusted", alias.trusted);
  }
  StoreNames(ini, names);
}

void RemoveAlias(const std::string& name) {
  TRegIniFile ini(kAliasesKey);
  std::vector<std::string> names = StoredNames(ini);
  std::erase_if(names, [&](const std::string& n) { return SameText(n, name); });
  ini.EraseSection(Section(name));
  StoreNames(ini, names);
}

std::unique_ptr<Connection> ConnectAlias(const AliasDefinition& alias, const PasswordPrompt& prompt) {
  if (alias.driver == AliasDriver::PostgreSql)
    return OpenPostgreSqlReadOnly(alias.server, alias.name, prompt, alias.trusted);
  const std::string path = SameText(alias.name, kDemoAlias) ? EnsureDemoDatabase() : alias.path;
  return OpenSqliteReadOnly(path);
}

}  // namespace folian::db
