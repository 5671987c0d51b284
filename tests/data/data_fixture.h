#pragma once
// The fixture of the data manager's tests: the data manager started, a
// pinned screen, beeps counted, message boxes recorded, the demo database
// built in a temporary data folder, an owner for the test's components,
// and a PostgreSQL server holding the demo's customers, orders and items
// (started once for the program, when its binaries are there). Message
// dialogs are recorded with the boxes; no real dialog window opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/classes/component.h"
#include "platform/controls/application.h"
#include "tests/platform/db/db_test_support.h"

class TDataSet;
class TDataSource;
class TQuery;
class TTable;

namespace folian::test {

class PgServer;

// The database a test runs on.
enum class Database { Demo, PostgreSql };
std::string DatabaseName(Database database);

class DataManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Handles what is pending, including posted messages.
  static void Pump();
  // The alias of the database (PostgreSQL's server starts on first use).
  std::string AliasOf(Database database);

  TTable* NewTable(const std::string& name, const std::string& alias, const std::string& tableName);
  TQuery* NewQuery(const std::string& name, const std::string& alias, const std::string& sql);
  TDataSource* NewSource(const std::string& name, TDataSet* dataSet);

  int beeps_ = 0;
  std::vector<std::string> boxes_;
  TObjectPtr<TComponent> owner_ = CreateUnique<TComponent>(nullptr);

 private:
  static inline std::unique_ptr<DataFolder> dataFolder_;
  TMessageBoxHook previousBox_;
  std::function<TModalResult(TObject&)> previousDialog_;
  std::function<void(Cardinal)> previousBeep_;
};

// A database the tests run on, for parameterised tests.
class DataManagerDbTest : public DataManagerTest, public ::testing::WithParamInterface<Database> {
 protected:
  // Skips the PostgreSQL rows when the server's binaries are missing.
  void SetUp() override;
  std::string Alias() { return AliasOf(GetParam()); }
};

std::string DatabaseRowName(const ::testing::TestParamInfo<Database>& info);

}  // namespace folian::test
