#pragma once
// The shop tables of dataset_fixture.h behind an alias on each kind of
// database: an SQLite file, and a PostgreSQL server that the tests start
// once per program, where the login role kShopReader reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/classes/component.h"
#include "tests/support/environment_variable.h"
#include "tests/support/pg_server.h"
#include "tests/support/test_environment.h"

namespace folian::test {

enum class ShopDriver { Sqlite, PostgreSql };
inline constexpr ShopDriver kShopDrivers[] = {ShopDriver::Sqlite, ShopDriver::PostgreSql};
std::string ShopDriverName(ShopDriver driver);
inline void PrintTo(ShopDriver driver, std::ostream* out) { *out << ShopDriverName(driver); }

inline constexpr const char* kShopReader = "reader";
inline constexpr const char* kShopReaderPassword = "reader-pw";

// The server holding the shop tables, started on first use and stopped
// when the program ends; null where the server binaries are missing.
PgServer* ShopServer();

// An alias `name` on the shop database of `driver`, removed when the
// object goes. The SQLite file is made in `folder`.
class ShopAlias {
 public:
  ShopAlias(ShopDriver driver, std::string name, const std::filesystem::path& folder);
  ~ShopAlias();
  ShopAlias(const ShopAlias&) = delete;
  ShopAlias& operator=(const ShopAlias&) = delete;

  static std::filesystem::path SqliteFile(const std::filesystem::path& folder) { return folder / "shop.db"; }
  // Why the database of `driver` cannot be had here; empty when it can.
  static std::string Missing(ShopDriver driver);

 private:
  std::string name_;
  std::optional<EnvironmentVariable> passwordFile_;
};

// A test over the shop database of the driver its row names (the row, or
// the first of its tuple); skipped where that database cannot be had.
template <typename Row = ShopDriver>
class ShopTest : public ::testing::TestWithParam<Row> {
 protected:
  static constexpr const char* kAlias = "Shop";

  void SetUp() override {
    const ShopDriver driver = DriverOf(this->GetParam());
    if (const std::string missing = ShopAlias::Missing(driver); !missing.empty()) GTEST_SKIP() << missing;
    alias_ = std::make_unique<ShopAlias>(driver, kAlias, dir_.path());
  }

  template <typename T>
  T* Make() {
    return Create<T>(owner_.get());
  }

  static ShopDriver DriverOf(ShopDriver driver) { return driver; }
  template <typename... Rest>
  static ShopDriver DriverOf(const std::tuple<ShopDriver, Rest...>& row) {
    return std::get<0>(row);
  }

  TempDir dir_;
  std::unique_ptr<ShopAlias> alias_;
  TObjectPtr<TComponent> owner_ = CreateUnique<TComponent>(nullptr);  // goes first, closing its sets
};

}  // namespace folian::test
