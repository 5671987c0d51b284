#pragma once
// A test database behind a configured alias, and an owner for the
// components the tests make.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/classes/component.h"
#include "tests/platform/db/shop_databases.h"
#include "tests/support/test_environment.h"

namespace folian::test {

// A small business in three tables: customers (cust), their orders (ord,
// indexed by customer) and a table of 2000 numbered rows (nums), an empty table
// and a table of one row.
inline const char* kShopScript = R"sql(
CREATE TABLE cust (id INTEGER PRIMARY KEY, name VARCHAR(20), city VARCHAR(20));
INSERT INTO cust VALUES (1, 'Ada', 'North'), (2, 'Bo', 'South'), (3, 'Cy', 'North'), (4, 'Di', NULL);
CREATE TABLE ord (no INTEGER PRIMARY KEY, custno INTEGER, amount MONEY, sold DATE);
CREATE INDEX ByCust ON ord (custno);
INSERT INTO ord VALUES (10, 1, 5.5, '2024-01-02'), (11, 2, 7, '2024-01-03'), (12, 1, 1.25, '2024-02-01'),
                       (13, 3, 9.75, '2024-03-04'), (14, 1, 2, '2024-03-05');
CREATE TABLE nums (n INTEGER PRIMARY KEY, label VARCHAR(12));
INSERT INTO nums WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 2000)
  SELECT i, 'row ' || i FROM r;
CREATE TABLE empty (id INTEGER PRIMARY KEY, v VARCHAR(5));
CREATE TABLE one (id INTEGER PRIMARY KEY, v VARCHAR(5));
INSERT INTO one VALUES (1, 'only');
)sql";

class DatasetTest : public ::testing::Test {
 protected:
  static constexpr const char* kAlias = "ShopTest";

  void SetUp() override { shop_.emplace(ShopDriver::Sqlite, kAlias, dir_.path()); }
  void TearDown() override { shop_.reset(); }

  template <typename T>
  T* Make(const std::string& name = "") {
    T* component = Create<T>(owner_.get());
    if (!name.empty()) component->SetName(name);
    return component;
  }

  TempDir dir_;
  std::string path_ = ShopAlias::SqliteFile(dir_.path()).string();
  std::optional<ShopAlias> shop_;
  TObjectPtr<TComponent> owner_ = CreateUnique<TComponent>(nullptr);
};

}  // namespace folian::test
