#pragma once
// A small shop database for the designer tests that need real datasets: a
// SQLite file with the tables cust (id, name) and ord (no, amount), reached
// through an alias.
#include <string>

#include "platform/db/alias_store.h"
#include "platform/db/table.h"
#include "tests/platform/db/db_test_support.h"

namespace folian::test {

// Writes the file and stores the alias for it; the caller removes the alias.
inline void MakeShopAlias(const std::string& alias, const std::string& fileName) {
  MakeSqliteAlias(alias, fileName,
                  "CREATE TABLE cust (id INTEGER PRIMARY KEY, name VARCHAR(20));"
                  "CREATE TABLE ord (no INTEGER PRIMARY KEY, amount INTEGER);");
}

// A table of `owner` named `name` over `table` through the alias.
inline TTable* NewShopTable(TComponent* owner, const std::string& alias, const std::string& name,
                            const std::string& table) {
  auto* dataSet = Create<TTable>(owner);
  dataSet->SetName(name);
  dataSet->SetDatabaseName(alias);
  dataSet->SetTableName(table);
  return dataSet;
}

}  // namespace folian::test
