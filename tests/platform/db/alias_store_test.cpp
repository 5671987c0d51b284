/*
 * Saves two aliases, finds them again by name, tries two names that must be refused, and removes
 * what it saved. SettingsText reads the raw files below XDG_CONFIG_HOME, so that variable must be
 * set and its folder must exist.
 */
#include "platform/db/alias_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/db/demo_database.h"
#include "platform/rtl/exceptions.h"

namespace folian::db {
namespace {

// Everything the settings store holds, as text.
std::string SettingsText() {
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::getenv("XDG_CONFIG_HOME"))) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    all += text.str();
  }
  return all;
}

TEST(AliasStore, KeepsConfiguredAliasesAfterTheDemoAlias) {
  AliasDefinition sales;
  sales.name = "Sales";
  sales.driver = AliasDriver::PostgreSql;
  sales.server = {"db.example", 5433, "sales", "reporter"};
  SaveAlias(sales);
  SaveAlias({"Archive", AliasDriver::Sqlite, "/data/archive.db", {}});

  const auto aliases = AllAliases();
  // The demo alias and the two saved here make three; others may be configured as well.
  ASSERT_GE(aliases.size(), 3u);
  EXPECT_EQ(aliases[0].name, kDemoAlias);
  // Lookup ignores case: "Sales" is found as "SALES", and "Archive" as "archive".
  auto found = FindAlias("SALES");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->driver, AliasDriver::PostgreSql);
  EXPECT_EQ(found->server.host, "db.example");
  EXPECT_EQ(found->server.port, 5433);
  EXPECT_EQ(found->server.database, "sales");
  EXPECT_EQ(found->server.user, "reporter");
  EXPECT_EQ(FindAlias("archive")->path, "/data/archive.db");
  // Leaving out the first letter matches both "Password" and "password".
  EXPECT_EQ(SettingsText().find("assword"), std::string::npos);  // no password is ever stored

  // The demo alias cannot be redefined, and a backslash is not accepted in a name.
  EXPECT_THROW(SaveAlias({kDemoAlias, AliasDriver::Sqlite, "/elsewhere.db", {}}), EDatabaseError);
  EXPECT_THROW(SaveAlias({"Bad\\Name", AliasDriver::Sqlite, "/x.db", {}}), EDatabaseError);
  RemoveAlias("Sales");
  RemoveAlias("Archive");
  EXPECT_FALSE(FindAlias("Sales"));
  EXPECT_FALSE(FindAlias("Archive"));
  EXPECT_TRUE(FindAlias(kDemoAlias));
}

}  // namespace
}  // namespace folian::db
