// The registration that the expression builder reads: order, names,
// descriptions, category and argument letters, vendors.
#include "engine/expressions/function_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/expressions/builtin_functions.h"
#include "engine/expressions/folset.h"
#include "platform/rtl/exceptions.h"
#include "tests/engine/ev_test_support.h"

namespace folian::test {
namespace {

// One expected entry, compared field by field with a TQRLibraryEntry. In data the digit comes
// first and one letter per argument follows, so COPY with its three arguments has "7SNN" and TIME
// with none has just "1".
struct Registration {
  const char* name;
  const char* description;
  const char* data;
};

// The order is part of the expectation: entry i of the library is compared with row i here. TRUE
// is row 13 counting from zero, a number that the duplicate-name test repeats, so a row put in
// before it changes that test too.
const Registration kExpected[] = {
    {"IF", "IF(<Exp>, <X>, <Y>)|Returns <X> or <Y> depending on the boolean expression <Exp>", "5BVV"},
    {"STR", "STR(<X>)|Convert a numeric <X> to a string", "7N"},
    {"UPPER", "UPPER(<X>)|Converts a string to upper case letters", "7S"},
    {"LOWER", "LOWER(<X>)|Converts a string to lower case letters", "7S"},
    {"PRETTY", "PRETTY(<X>)|Makes the first character upper case and the rest lower case", "7S"},
    {"TIME", "TIME|Return current time as a string", "1"},
    {"DATE", "DATE|Return current date as a string", "1"},
    {"COPY", "COPY(<X>, <St>,<Len>)|Returns a substring of string X", "7SNN"},
    {"SUM", "SUM(<X>)|Sums the numeric <X>", "3N"},
    {"COUNT", "COUNT|Increments for each iteration", "3"},
    {"MAX", "MAX(<X>)|Returns the highest <X>", "3V"},
    {"MIN", "MIN(<X>)|Returns the lowest <X>", "3V"},
    {"AVERAGE", "AVERAGE(<X>)|Returns the average of numeric <X>", "3N"},
    {"TRUE", "TRUE|boolean value", "5"},
    {"FALSE", "FALSE|boolean value", "5"},
    {"INT", "INT(<X>)|Returns the integer part of <X>", "2N"},
    {"FRAC", "FRAC(<X>)|Returns the fractional part of <X>", "2N"},
    {"SQRT", "SQRT(<X>)|Returns square root of <X>", "2N"},
    {"DIV", "DIV(<X>, <Y> | ", "2NN"},
    {"TYPEOF", "TYPEOF(<Exp>)|Returns the data type of <Exp>", "6N"},
    {"FORMATNUMERIC", "FORMATNUMERIC(<F>,<N>|Formats numeric <N> using the mask in <F>", "7SN"},
};

// gtest builds a new fixture for each test, so a test may register further entries without
// changing the counts and positions that the next one expects.
class FunctionLibraryTest : public ::testing::Test {
 protected:
  FunctionLibraryScope library_{FunctionLibraryScope::Contents::BuiltIns};
};

TEST_F(FunctionLibraryTest, BuiltInsInTheirFixedOrder) {
  // An ASSERT, because the loop runs to the library's count and uses the same index in kExpected;
  // a longer library would read past the array.
  ASSERT_EQ(FunctionLibrary->Count(), static_cast<int>(std::size(kExpected)));
  for (int i = 0; i < FunctionLibrary->Count(); ++i) {
    const TQRLibraryEntry* entry = FunctionLibrary->GetEntry(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Name, kExpected[i].name);
    EXPECT_EQ(entry->Description, kExpected[i].description) << entry->Name;
    EXPECT_EQ(entry->Data, kExpected[i].data) << entry->Name;
    EXPECT_EQ(entry->Vendor, "Folian") << entry->Name;
    // Item is called on the next line to make an element, so an empty one has to stop the test
    // here.
    ASSERT_NE(entry->Item, nullptr);
    EXPECT_NE(dynamic_cast<TQREvElementFunction*>(entry->Item().get()), nullptr) << entry->Name;
  }
  EXPECT_EQ(ArgSeparator, ',');
}

TEST_F(FunctionLibraryTest, GetEntryOutsideTheListGivesNone) {
  EXPECT_EQ(FunctionLibrary->GetEntry(-1), nullptr);
  EXPECT_EQ(FunctionLibrary->GetEntry(FunctionLibrary->Count()), nullptr);
}

TEST_F(FunctionLibraryTest, GetFunctionMakesANewElementOrAnError) {
  // Both elements are held at the same time, so different addresses prove two objects and not one
  // address used twice.
  const auto first = FunctionLibrary->GetFunction("SUM");
  const auto second = FunctionLibrary->GetFunction("SUM");
  EXPECT_NE(first.get(), second.get());
  EXPECT_TRUE(first->IsAggreg);
  EXPECT_NE(dynamic_cast<TQREvSumFunction*>(first.get()), nullptr);
  // An unknown name gives an error element, neither null nor an exception.
  EXPECT_NE(dynamic_cast<TQREvElementError*>(FunctionLibrary->GetFunction("NOSUCH").get()), nullptr);
}

TEST_F(FunctionLibraryTest, ADuplicateNameKeepsTheFirstEntry) {
  // The second TRUE makes a TQREvFalse, so the evaluated result tells which entry was used. The
  // list does grow, from 21 to 22, but the lookup still stops at 13 and the expression gives True.
  RegisterQRFunction(NewElementOf<TQREvFalse>, "TRUE", "TRUE|again", "tests", "5");
  EXPECT_EQ(FunctionLibrary->Count(), static_cast<int>(std::size(kExpected)) + 1);
  EXPECT_EQ(FunctionLibrary->IndexOf("TRUE"), 13);
  TQREvaluator evaluator;
  EXPECT_EQ(Describe(evaluator.Calculate("TRUE")), "boolean True");
}

TEST_F(FunctionLibraryTest, FolSetIsRegisteredByItsOwnStep) {
  EXPECT_EQ(FunctionLibrary->IndexOf("FOLSET"), -1);
  RegisterFolSetFunction();
  const TQRLibraryEntry* entry = FunctionLibrary->GetEntry(FunctionLibrary->IndexOf("FOLSET"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Name, "FOLSET");
  EXPECT_EQ(entry->Data, "6NS");
  EXPECT_EQ(entry->Description, "FOLSET(<X>, <St>)|<St> values seperated by | example \"A|B|C\"");
  EXPECT_FALSE(entry->Vendor.empty());
  TQREvaluator evaluator;
  // Positions count from zero: 1 picks 'y' out of x, y, z. The name is found in lower case as
  // well.
  EXPECT_EQ(Describe(evaluator.Calculate("folset(1, 'x|y|z')")), "string 'y'");
}

TEST(FunctionLibraryStartUp, RegisteringWithoutALibraryRaises) {
  // A plain TEST, since the fixture would put the built-in library in place and the registration
  // would then succeed.
  FunctionLibraryScope none(FunctionLibraryScope::Contents::Nothing);
  EXPECT_THROW(RegisterFolSetFunction(), Exception);
}

}  // namespace
}  // namespace folian::test
