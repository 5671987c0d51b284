/*
 * Checks dataset fields from declared column type to value, display text, persistence and lookup.
 * Most tests use FieldTest, which adds a database with one column per field type to the shop
 * database of DatasetTest; the lookup test needs just the shop tables. Fields come in two kinds:
 * default fields, which the dataset makes on Open, and persistent ones, created beforehand from
 * FieldDefs or by type. FormatSettings is global and shapes the text of values, so tests that
 * compare such text set the parts they need first.
 */
#include <gtest/gtest.h>

#include "platform/classes/component_streams.h"
#include "platform/classes/data_module.h"
#include "platform/db/alias_store.h"
#include "platform/db/fields_blob.h"
#include "platform/db/fields_datetime.h"
#include "platform/db/fields_numeric.h"
#include "platform/db/fields_text.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/stream.h"
#include "tests/platform/db/dataset_fixture.h"
#include "tests/platform/db/db_test_support.h"

namespace folian::test {
namespace {

// The first row has a value in every column. The second sets only the key, so its other columns
// are null, and its key 9999 sorts after 1234. The blob starts with a zero byte, to show that
// values are not cut there.
const char* kTypesScript = R"sql(
CREATE TABLE typed (
  i INTEGER PRIMARY KEY, s SMALLINT, w WORD, b BOOLEAN, f FLOAT, m MONEY, n NUMERIC(10,2),
  d DATE, t TIME, dt DATETIME, c VARCHAR(8), x MEMO, y BLOB, g GRAPHIC, a AUTOINC);
INSERT INTO typed VALUES (1234, -5, 65535, 1, 1234.5, 19.99, 12.25, '2024-02-29', '13:45:30',
  '2023-12-31 23:59:58', 'Text', 'line 1' || char(13, 10) || 'line 2', X'00FF10', X'424D', 7);
INSERT INTO typed (i) VALUES (9999);
)sql";

// Adds the alias TypesTest, with its own file, and a closed table on it. The tests open the table
// themselves, since several need to work on it before that.
class FieldTest : public DatasetTest {
 protected:
  void SetUp() override {
    DatasetTest::SetUp();
    MakeSqliteFile(typesPath_, kTypesScript);
    folian::db::AliasDefinition alias;
    alias.name = "TypesTest";
    alias.path = typesPath_;
    folian::db::SaveAlias(alias);
    table_ = Make<TTable>("Typed");
    table_->SetDatabaseName("TypesTest");
    table_->SetTableName("typed");
  }
  void TearDown() override {
    // The alias is removed while the temporary folder with its file still exists.
    folian::db::RemoveAlias("TypesTest");
    DatasetTest::TearDown();
  }

  // dir_ belongs to the base class and is therefore constructed before this initializer uses it.
  std::string typesPath_ = (dir_ / "types.db").string();
  TTable* table_ = nullptr;
  // Lives as long as the fixture, around the tests' changes to the global FormatSettings.
  TFormatSettingsScope settings_;
};

TEST_F(FieldTest, DeclaredTypesGiveTheFieldClasses) {
  table_->Open();
  // The pairs are in the order of the columns in kTypesScript, because the loop matches them by
  // index.
  const std::vector<std::pair<const char*, TFieldType>> expected = {
      {"TIntegerField", ftInteger}, {"TSmallintField", ftSmallint}, {"TWordField", ftWord},
      {"TBooleanField", ftBoolean}, {"TFloatField", ftFloat},       {"TCurrencyField", ftCurrency},
      {"TBCDField", ftBCD},         {"TDateField", ftDate},         {"TTimeField", ftTime},
      {"TDateTimeField", ftDateTime}, {"TStringField", ftString},   {"TMemoField", ftMemo},
      {"TBlobField", ftBlob},       {"TGraphicField", ftGraphic},   {"TAutoIncField", ftAutoInc}};
  // A fatal check, so that the loop cannot index past the end of expected.
  ASSERT_EQ(table_->FieldCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < table_->FieldCount(); ++i) {
    TField* field = table_->Fields()[i];
    EXPECT_EQ(field->ClassName(), expected[i].first) << field->FieldName();
    EXPECT_EQ(field->DataType(), expected[i].second) << field->FieldName();
    EXPECT_EQ(field->Owner(), table_);  // default fields belong to the dataset
  }
  EXPECT_TRUE(table_->DefaultFields());
  // Field names are found without regard to case: the column is declared as c.
  EXPECT_EQ(table_->FieldByName("C")->Size(), 8);
  // FindField reports an unknown name with null, FieldByName with an exception.
  EXPECT_EQ(table_->FindField("nope"), nullptr);
  EXPECT_THROW(table_->FieldByName("nope"), EDatabaseError);
}

TEST_F(FieldTest, ValuesReadInEveryForm) {
  FormatSettings.ShortDateFormat = "dd/mm/yyyy";
  FormatSettings.DateSeparator = '/';
  FormatSettings.LongTimeFormat = "hh:nn:ss";
  table_->Open();
  auto f = [&](const char* name) { return table_->FieldByName(name); };
  EXPECT_EQ(f("i")->AsInteger(), 1234);
  EXPECT_EQ(f("i")->AsString(), "1234");
  EXPECT_DOUBLE_EQ(static_cast<double>(f("i")->AsFloat()), 1234.0);
  EXPECT_EQ(f("s")->AsInteger(), -5);
  EXPECT_EQ(f("w")->AsInteger(), 65535);
  EXPECT_TRUE(f("b")->AsBoolean());
  EXPECT_EQ(f("b")->AsString(), "True");
  EXPECT_EQ(f("f")->AsString(), "1234.5");
  EXPECT_EQ(f("f")->AsInteger(), 1234);  // halves to even
  EXPECT_EQ(f("n")->AsString(), "12.25");
  EXPECT_EQ(f("d")->AsString(), "29/02/2024");
  EXPECT_DOUBLE_EQ(f("d")->AsDateTime(), EncodeDate(2024, 2, 29));
  EXPECT_EQ(f("t")->AsString(), "13:45:30");
  // A date-time is the day number plus the time as a fraction of a day, so the two encoded parts
  // simply add up.
  EXPECT_DOUBLE_EQ(f("dt")->AsDateTime(), EncodeDate(2023, 12, 31) + EncodeTime(23, 59, 58, 0));
  EXPECT_EQ(f("x")->AsString(), "line 1\r\nline 2");
  EXPECT_EQ(f("x")->DisplayText(), "(MEMO)");
  // The length is given because the literal starts with a zero byte; without it the expected
  // string would be empty.
  EXPECT_EQ(f("y")->AsString(), std::string("\x00\xFF\x10", 3));
  // The two failures differ: a string field tries to convert "Text" and fails, while a blob field
  // has no integer form at all.
  EXPECT_THROW(f("c")->AsInteger(), EConvertError);
  EXPECT_THROW(f("y")->AsInteger(), EDatabaseError);

  TMemoryStream bytes;
  static_cast<TBlobField*>(f("g"))->SaveToStream(bytes);
  EXPECT_EQ(bytes.ToString(), "BM");

  table_->Next();
  // Starts at 1 because column 0 is the key, the one value the second row has.
  for (int i = 1; i < table_->FieldCount(); ++i) EXPECT_TRUE(table_->Fields()[i]->IsNull());
  EXPECT_EQ(f("f")->DisplayText(), "");
  // The case of the letters tells a null memo, "(Memo)", from one with content, "(MEMO)".
  EXPECT_EQ(f("x")->DisplayText(), "(Memo)");
  EXPECT_EQ(f("f")->AsFloat(), 0);
}

TEST_F(FieldTest, DisplayTextFollowsDisplayFormat) {
  FormatSettings.ThousandSeparator = ',';
  FormatSettings.DecimalSeparator = '.';
  FormatSettings.CurrencyString = "$";
  // Format 0 puts the currency symbol directly before the number, giving $19.99.
  FormatSettings.CurrencyFormat = 0;
  FormatSettings.CurrencyDecimals = 2;
  table_->Open();
  auto* i = static_cast<TIntegerField*>(table_->FieldByName("i"));
  auto* fl = static_cast<TFloatField*>(table_->FieldByName("f"));
  auto* money = static_cast<TCurrencyField*>(table_->FieldByName("m"));
  auto* dt = static_cast<TDateTimeField*>(table_->FieldByName("d"));
  EXPECT_EQ(i->DisplayText(), "1234");
  i->SetDisplayFormat("#,##0.00");
  // The format adds the separator and two decimals even to an integer.
  EXPECT_EQ(i->DisplayText(), "1,234.00");
  EXPECT_EQ(i->AsString(), "1234");  // the format is for showing only
  EXPECT_EQ(fl->DisplayText(), "1234.5");
  fl->SetDisplayFormat("0.000");
  EXPECT_EQ(fl->DisplayText(), "1234.500");
  EXPECT_EQ(money->DisplayText(), "$19.99");
  dt->SetDisplayFormat("dd-mm-yyyy");
  EXPECT_EQ(dt->DisplayText(), "29-02-2024");
  EXPECT_EQ(table_->FieldByName("b")->DisplayText(), "True");
}

TEST_F(FieldTest, FieldDefsUpdateOnAClosedSetAndStay) {
  // Update reads the columns without opening the table for the caller.
  table_->FieldDefs().Update();
  EXPECT_FALSE(table_->Active());
  ASSERT_EQ(table_->FieldDefs().Count(), 15);
  EXPECT_EQ(table_->FieldDefs()[10].Name(), "c");
  EXPECT_EQ(table_->FieldDefs()[10].DataType(), ftString);
  EXPECT_EQ(table_->FieldDefs()[10].Size(), 8);
  // Precision 10 comes from NUMERIC(10,2); Find ignores case too.
  EXPECT_EQ(table_->FieldDefs().Find("N").Precision(), 10);
  table_->Open();
  table_->Close();
  // Unlike default fields, the definitions outlive Close.
  EXPECT_EQ(table_->FieldDefs().Count(), 15);
}

TEST_F(FieldTest, PersistentFieldsBelongToTheOwnerAndStream) {
  auto module = CreateUnique<TDataModule>(nullptr);
  module->SetName("ShopData");
  TTable* table = Create<TTable>(module.get());
  table->SetName("Typed");
  table->SetDatabaseName("TypesTest");
  table->SetTableName("typed");
  table->FieldDefs().Update();
  // The owner passed here is the module and not the table, so the field is streamed with the
  // module and stays when the table closes.
  auto* price = static_cast<TFloatField*>(table->FieldDefs().Find("f").CreateField(module.get()));
  price->SetName("TypedF");
  price->SetDisplayLabel("Price");
  price->SetDisplayFormat("0.0");
  TField* text = table->FieldDefs().Find("c").CreateField(module.get());
  text->SetName("TypedC");
  table->Open();
  // A single persistent field is enough to stop default fields, so the other 13 of the 15 columns
  // get none.
  EXPECT_FALSE(table->DefaultFields());
  ASSERT_EQ(table->FieldCount(), 2);  // only the persistent ones
  EXPECT_EQ(price->DisplayText(), "1234.5");
  table->Close();
  EXPECT_EQ(table->FieldCount(), 2);  // they stay when the set closes

  TMemoryStream stream;
  WriteComponentStream(stream, module.get());
  // The original goes before the copy is read, so the copy cannot lean on it. table, price and
  // text dangle from here on.
  module.reset();
  // Writing left the position at the end; reading has to start at the beginning.
  stream.SetPosition(0);
  auto copy = CreateUnique<TDataModule>(nullptr);
  ReadComponentStream(stream, copy.get());
  auto* table2 = dynamic_cast<TTable*>(copy->FindComponent("Typed"));
  ASSERT_NE(table2, nullptr);
  ASSERT_EQ(table2->FieldCount(), 2);
  auto* price2 = dynamic_cast<TFloatField*>(table2->Fields()[0]);
  ASSERT_NE(price2, nullptr);
  EXPECT_EQ(price2->Owner(), copy.get());
  EXPECT_EQ(price2->FieldName(), "f");
  EXPECT_EQ(price2->DisplayLabel(), "Price");
  EXPECT_EQ(price2->DisplayFormat(), "0.0");
  // Opening works because the alias and table name were streamed as well, and the field finds its
  // column again by its name.
  table2->Open();
  EXPECT_EQ(price2->DisplayText(), "1234.5");
  EXPECT_EQ(table2->Fields()[1]->AsString(), "Text");
}

TEST_F(FieldTest, PersistentFieldWithoutAColumnIsRefused) {
  // No column is called ghost, so Open throws and has to leave the table closed.
  TField* ghost = CreateFieldOfType(ftString, owner_.get());
  ghost->SetFieldName("ghost");
  ghost->SetDataSet(table_);
  EXPECT_THROW(table_->Open(), EDatabaseError);
  EXPECT_FALSE(table_->Active());
}

TEST_F(DatasetTest, LookupFieldsGiveTheLookedUpValue) {
  auto* customers = Make<TTable>("Customers");
  customers->SetDatabaseName(kAlias);
  customers->SetTableName("cust");
  auto* orders = Make<TTable>("Orders");
  orders->SetDatabaseName(kAlias);
  orders->SetTableName("ord");
  orders->FieldDefs().Update();
  // Every real column needs its own field here: once the lookup field is attached, the table makes
  // no default fields, and custno would be missing as the key.
  for (int i = 0; i < orders->FieldDefs().Count(); ++i) orders->FieldDefs()[i].CreateField(owner_.get());
  TField* name = CreateFieldOfType(ftString, owner_.get());
  name->SetFieldName("CustName");
  name->SetFieldKind(fkLookup);
  name->SetKeyFields("custno");
  name->SetLookupDataSet(customers);
  name->SetLookupKeyFields("id");
  name->SetLookupResultField("name");
  // Attached last, when its kind and lookup settings are complete.
  name->SetDataSet(orders);
  // The lookup set is opened first, so its rows are there when the orders are read.
  customers->Open();
  orders->Open();
  std::vector<std::string> names;
  for (; !orders->Eof(); orders->Next()) names.push_back(name->AsString());
  // The orders 10 to 14 have custno 1, 2, 1, 3, 1, which gives these names through cust.id.
  EXPECT_EQ(names, (std::vector<std::string>{"Ada", "Bo", "Ada", "Cy", "Ada"}));
  EXPECT_EQ(customers->RecNo(), 1);  // looking up does not move the lookup set
}

}  // namespace
}  // namespace folian::test
