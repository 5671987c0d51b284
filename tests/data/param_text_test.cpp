// Typed text into query parameters: each data type's conversion, what is
// refused and leaves the parameter as it was, the beep and focus of a
// refused edit, and parameters bound on the demo database and on
// PostgreSQL selecting the same rows as the literal values.
#include "data/param_text.h"

#include <string>
#include <vector>

#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "tests/data/data_fixture.h"
#include "tests/support/param_names.h"

namespace folian::test {
namespace {

// Tests the way from typed text to a parameter's value at three levels. ParamTextProblem gives the
// reason a text does not convert, or an empty string, and changes nothing; StoreParamText stores
// the value or throws EConvertError; SetParamFromEdit does the same for an edit and answers with a
// bool, a beep and the focus. A table of cases covers the data types, and the last test compares
// queries with typed parameters to the same queries with literals.
struct TextCase {
  std::string name;
  TFieldType type;
  std::string text;
  std::string shown;    // AsString after the store; "null" for none
  std::string refusal;  // part of the error, "" when the text converts
};

std::vector<TextCase> TextCases() {
  const TDateTime day = EncodeDate(2024, 3, 4);
  // A TDateTime counts days, with the time as the fraction, so day + noon below is 4 March 2024,
  // 12:30.
  const TDateTime noon = EncodeTime(12, 30, 0, 0);
  // Numbers and dates are written with the library's own conversions, so the texts follow the
  // separators and formats in force. Currency and BCD keep four decimal places: 2.123456 is stored
  // as 2.1235. The range limits are tested at the edge, 65535 accepted and 65536 refused for a
  // word.
  return {
      {"String", ftString, "Leeds", "Leeds", ""},
      {"Integer", ftInteger, "-42", "-42", ""},
      {"IntegerNotANumber", ftInteger, "4x", "null", "'4x' is not a valid integer value"},
      {"SmallintLowest", ftSmallint, "-32768", "-32768", ""},
      {"SmallintTooBig", ftSmallint, "32768", "null", "between -32768 and 32767"},
      {"WordHighest", ftWord, "65535", "65535", ""},
      {"WordNegative", ftWord, "-1", "null", "between 0 and 65535"},
      {"WordTooBig", ftWord, "65536", "null", "between 0 and 65535"},
      {"Float", ftFloat, FloatToStr(1.5), FloatToStr(1.5), ""},
      {"FloatNotANumber", ftFloat, "one", "null", "not a valid floating point value"},
      {"CurrencyFourPlaces", ftCurrency, FloatToStr(2.123456), FloatToStr(2.1235), ""},
      {"BcdFourPlaces", ftBCD, FloatToStr(-7.00005), FloatToStr(-7.0), ""},
      {"Date", ftDate, DateToStr(day), DateToStr(day), ""},
      {"DateNotADate", ftDate, "soon", "null", "not a valid date"},
      {"Time", ftTime, TimeToStr(noon), TimeToStr(noon), ""},
      {"DateTime", ftDateTime, DateTimeToStr(day + noon), DateTimeToStr(day + noon), ""},
      {"BooleanTrueWord", ftBoolean, "tRUE", "True", ""},
      {"BooleanYes", ftBoolean, "yes", "True", ""},
      {"BooleanOne", ftBoolean, "1", "True", ""},
      {"BooleanFalseWord", ftBoolean, "FALSE", "False", ""},
      {"BooleanNo", ftBoolean, "No", "False", ""},
      {"BooleanZero", ftBoolean, "0", "False", ""},
      {"BooleanOtherWord", ftBoolean, "maybe", "null", "not a valid boolean value"},
      {"UnknownTypeStoresNothing", ftUnknown, "5", "null", ""},
      {"EmptyTextStoresNothing", ftInteger, "", "null", ""},
  };
}

class ParamTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ParamTextTest, StoresOrRefusesByTheDataType) {
  const TextCase& c = GetParam();
  TParams params(nullptr);
  TParam* param = params.CreateParam(c.type, "p");
  // An empty refusal is found in any string, so this check bites for the refused cases; the next
  // one requires an empty answer for the texts that convert.
  EXPECT_EQ(ParamTextProblem(*param, c.text).find(c.refusal) != std::string::npos, true)
      << ParamTextProblem(*param, c.text);
  EXPECT_EQ(ParamTextProblem(*param, c.text).empty(), c.refusal.empty());
  EXPECT_TRUE(param->IsNull()) << "checking touches nothing";
  if (c.refusal.empty()) {
    StoreParamText(*param, c.text);
  } else {
    try {
      StoreParamText(*param, c.text);
      // Reached when nothing was thrown, which is a failure for a text that should be refused.
      ADD_FAILURE() << "stored a text that does not convert";
    } catch (const EConvertError& e) {
      EXPECT_NE(e.Message().find(c.refusal), std::string::npos) << e.Message();
    }
  }
  // A text can be accepted and still store nothing: an empty text and an unknown data type both
  // leave the parameter null without an error.
  EXPECT_EQ(param->IsNull() ? "null" : param->AsString(), c.shown);
  EXPECT_EQ(param->DataType(), c.type);
}

// The name field becomes part of the test's name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Types, ParamTextTest, ::testing::ValuesIn(TextCases()), RowNamedBy<&TextCase::name>());

TEST(ParamTextValueTest, ARefusedOrEmptyTextKeepsTheValueThereWas) {
  TParams params(nullptr);
  TParam* param = params.CreateParam(ftWord, "p");
  StoreParamText(*param, "7");
  // 70000 is above a word's 65535, so it throws and the 7 must survive.
  EXPECT_THROW(StoreParamText(*param, "70000"), EConvertError);
  StoreParamText(*param, "");
  EXPECT_EQ(param->AsString(), "7");
  EXPECT_TRUE(param->Bound());
}

class SetParamFromEditTest : public DataManagerTest {};

TEST_F(SetParamFromEditTest, ARefusedTextBeepsAndTakesTheFocusBack) {
  TObjectPtr<TForm> form = CreateUnique<TForm>(nullptr);
  auto* edit = Create<TEdit>(form.get());
  edit->SetParent(form.get());
  auto* other = Create<TEdit>(form.get());
  other->SetParent(form.get());
  other->SetTop(40);
  form->Show();
  TParams params(nullptr);
  TParam* param = params.CreateParam(ftInteger, "p");
  StoreParamText(*param, "3");

  // The focus starts on the other edit, so finding it on the refused one afterwards proves that
  // the call moved it.
  other->SetFocus();
  edit->SetText("three");
  EXPECT_FALSE(SetParamFromEdit(*edit, *param));
  EXPECT_EQ(beeps_, 1);
  EXPECT_EQ(form->ActiveControl(), edit);
  EXPECT_EQ(param->AsString(), "3");

  edit->SetText("4");
  EXPECT_TRUE(SetParamFromEdit(*edit, *param));
  EXPECT_EQ(param->AsString(), "4");
  // Still the one beep of the refusal: an accepted text is silent.
  EXPECT_EQ(beeps_, 1);
}

// A parameter stored from typed text selects the rows its literal selects.
struct BindCase {
  std::string name;
  TFieldType type;
  std::string condition;  // with :v
  std::string text;
  std::string literal;
};

class TypedParamsOnDatabaseTest : public DataManagerDbTest {
 protected:
  // Reads the first column of every row and closes the query again. The lists can be compared by
  // position because both queries sort by OrderNo.
  std::vector<Integer> OrderNumbers(TQuery& query) {
    std::vector<Integer> numbers;
    query.Open();
    for (; !query.Eof(); query.Next()) numbers.push_back(query.Fields()[0]->AsInteger());
    query.Close();
    return numbers;
  }
};

TEST_P(TypedParamsOnDatabaseTest, EachTypeBindsLikeItsLiteral) {
  const TDateTime june = EncodeDate(2023, 6, 1);
  // Each text has a literal that must select the same rows. For currency 12.49996 rounds to 12.5
  // at four places, so it is compared with the literal 12.5.
  const BindCase cases[] = {
      {"Integer", ftInteger, "\"CustNo\" >= :v", "1300", "1300"},
      {"Smallint", ftSmallint, "\"EmpNo\" < :v", "40", "40"},
      {"Word", ftWord, "\"EmpNo\" > :v", "20", "20"},
      {"Float", ftFloat, "\"Freight\" > :v", FloatToStr(20.5), "20.5"},
      {"Currency", ftCurrency, "\"Freight\" > :v", FloatToStr(12.49996), "12.5"},
      {"Bcd", ftBCD, "\"Freight\" <= :v", FloatToStr(30.25), "30.25"},
      {"Date", ftDate, "\"SaleDate\" >= :v", DateToStr(june), "'2023-06-01'"},
      {"DateTime", ftDateTime, "\"SaleDate\" >= :v", DateTimeToStr(june + EncodeTime(12, 30, 0, 0)),
       "'2023-06-01 12:30:00'"},
      {"String", ftString, "\"ShipVia\" = :v", "Van", "'Van'"},
  };
  const std::string select = "SELECT \"OrderNo\" FROM \"ORDERS\" WHERE ";
  for (const BindCase& c : cases) {
    TQuery* bound = NewQuery("Bound" + c.name, Alias(), select + c.condition + " ORDER BY \"OrderNo\"");
    TParam* param = bound->ParamByName("v");
    // The type must be set before the text is stored, since it decides the conversion and an
    // unknown type stores nothing.
    param->SetDataType(c.type);
    StoreParamText(*param, c.text);
    std::string literalCondition = c.condition;
    // Replaces the two characters of the marker: a condition ending in "< :v" with the literal 40
    // ends in "< 40".
    literalCondition.replace(literalCondition.find(":v"), 2, c.literal);
    TQuery* literal = NewQuery("Literal" + c.name, Alias(), select + literalCondition + " ORDER BY \"OrderNo\"");
    const std::vector<Integer> expected = OrderNumbers(*literal);
    // Two empty results would be equal without proving anything, so the literal has to select some
    // rows.
    EXPECT_FALSE(expected.empty()) << c.name;
    EXPECT_EQ(OrderNumbers(*bound), expected) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Databases, TypedParamsOnDatabaseTest, ::testing::Values(Database::Demo, Database::PostgreSql),
                         DatabaseRowName);

}  // namespace
}  // namespace folian::test
