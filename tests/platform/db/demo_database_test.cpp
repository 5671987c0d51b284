/*
 * Checks that EnsureDemoDatabase builds the demo file once, keeps it afterwards and builds it
 * again after it was removed, and that the file can be opened through its alias. Both tests create
 * a DataFolder first, so the file goes to a temporary folder and not to the user's own data.
 */
#include "platform/db/demo_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/classes/component.h"
#include "platform/db/db_startup.h"
#include "platform/db/fields_blob.h"
#include "platform/db/table.h"
#include "platform/graphics/picture.h"
#include "tests/platform/db/db_test_support.h"
#include "tests/support/test_environment.h"

namespace folian::db {
namespace {

using test::DataFolder;

TEST(DemoDatabase, IsBuiltOnFirstUseAndRebuiltWhenMissing) {
  DataFolder data;
  const std::string path = EnsureDemoDatabase();
  EXPECT_EQ(std::filesystem::path(path), data.path() / "folian" / "demo.db");
  for (const char* table : {"CUSTOMER", "ORDERS", "ITEMS", "PARTS", "VENDORS", "EMPLOYEE", "COUNTRY"})
    EXPECT_GT(test::CountRows(path, table), 0) << table;
  EXPECT_GE(test::CountRows(path, "ITEMS"), 1000);
  // An unchanged write time is the proof that the second call left the file alone.
  const auto written = std::filesystem::last_write_time(path);
  EXPECT_EQ(EnsureDemoDatabase(), path);
  EXPECT_EQ(std::filesystem::last_write_time(path), written);  // kept, not rebuilt
  std::filesystem::remove(path);
  EnsureDemoDatabase();
  EXPECT_EQ(test::CountRows(path, "COUNTRY"), 12);
}

TEST(DemoDatabase, OpensThroughItsAlias) {
  DataFolder data;
  StartDatabase();
  // Declared after data, so the owner and its table are destroyed before the temporary folder.
  auto owner = CreateUnique<TComponent>(nullptr);
  auto* employees = Create<TTable>(owner.get());
  employees->SetDatabaseName(kDemoAlias);
  employees->SetTableName("employee");
  employees->SetIndexName("ByName");
  employees->Open();
  EXPECT_EQ(employees->RecordCount(), 42);
  auto* photo = dynamic_cast<TGraphicField*>(employees->FieldByName("Photo"));
  ASSERT_NE(photo, nullptr);
  int pictures = 0;
  std::string previous;
  for (; !employees->Eof(); employees->Next()) {
    const std::string name = employees->FieldByName("LastName")->AsString();
    // Equal last names are allowed, and the empty starting value is not greater than any name.
    EXPECT_LE(previous, name);  // in the order of the index
    previous = name;
    // A new picture for each record, so an image from the record before cannot hide a failed or
    // empty Assign.
    TPicture picture;
    // Assign also runs for a null photo, which has to leave the picture without a graphic.
    picture.Assign(photo);
    if (!photo->IsNull()) {
      ++pictures;
      EXPECT_EQ(picture.Width(), 16);
      EXPECT_EQ(picture.Height(), 16);
    } else {
      EXPECT_EQ(picture.Graphic(), nullptr);
    }
  }
  // Without this the test would pass even if every photo were null.
  EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace folian::db
