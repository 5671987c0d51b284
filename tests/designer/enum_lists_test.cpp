// The editor panels' lists of enumerated values: identifiers in order with
// the current one chosen, texts that name nothing leaving the value, and
// the band-type descriptions found whatever their blanks and case.
#include "designer/panels/enum_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/printables/sys_data.h"
#include "platform/graphics/pen_brush.h"
#include "tests/designer/file_layer_fixture.h"

namespace folian::test {
namespace {

// The list has neither owner nor parent, so the fixture frees it itself, before the base fixture
// is taken down.
class EnumListsTest : public FileLayerTest {
 protected:
  void SetUp() override {
    FileLayerTest::SetUp();
    list_ = CreateUnique<TDropDown>(nullptr);
  }
  void TearDown() override {
    list_.reset();
    FileLayerTest::TearDown();
  }
  TObjectPtr<TDropDown> list_;
};

TEST_F(EnumListsTest, IdentifiersComeInOrderWithTheCurrentOneChosen) {
  InitEnumValues(pmXor, *list_);
  ASSERT_EQ(list_->Items()->Count(), 16);
  EXPECT_EQ(list_->Items()->Strings(0), "pmBlack");
  EXPECT_EQ(list_->Items()->Strings(15), "pmNotXor");
  // The index equals the value's ordinal: pmXor is 14 in a list that runs from 0 to 15.
  EXPECT_EQ(list_->ItemIndex(), 14);
  EXPECT_EQ(list_->GetText(), "pmXor");

  InitEnumValues(qrsDetailNo, *list_);
  EXPECT_EQ(list_->Items()->Count(), 7) << "a second fill replaces the first";
  EXPECT_EQ(list_->GetText(), "qrsDetailNo");
}

struct TextCase {
  const char* name;
  const char* text;
  TPenStyle expected;
};

// Combines the list fixture with a parameter, so each text runs as a test of its own with a fresh
// list.
class EnumValueTest : public EnumListsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(EnumValueTest, TheTextNamesTheValueOrLeavesIt) {
  InitEnumValues(psSolid, *list_);
  // The fill has chosen psSolid. While an item is chosen, an unmatched text such as "dotted" would
  // be cleared; with no choice it stays in the field and reaches SetEnumValue().
  list_->SetItemIndex(-1);
  list_->SetText(GetParam().text);
  // psDot is not what the two matching texts name, so a value left alone can be told from one that
  // was set.
  TPenStyle value = psDot;
  SetEnumValue(value, *list_);
  EXPECT_EQ(value, GetParam().expected);
}

// The last argument turns each case's name into part of the test name, so the names must be unique
// and free of blanks.
INSTANTIATE_TEST_SUITE_P(Texts, EnumValueTest,
                         ::testing::Values(TextCase{"Identifier", "psDashDot", psDashDot},
                                           TextCase{"AnyCase", "PSCLEAR", psClear}, TextCase{"Empty", "", psDot},
                                           TextCase{"NoIdentifier", "dotted", psDot}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnumListsTest, TheBandListShowsDescriptionsAndFindsThemWithoutTheirBlanks) {
  InitBandValues(rbGroupHeader, *list_);
  ASSERT_EQ(list_->Items()->Count(), 11);
  EXPECT_EQ(list_->Items()->Strings(0), "Title band");
  EXPECT_EQ(list_->ItemIndex(), 5);
  // The description keeps its trailing blank in the list, which is why the lookup has to ignore
  // outer blanks.
  EXPECT_EQ(list_->GetText(), "Group header ");

  const std::pair<const char*, TQRBandType> texts[] = {
      {"Group header", rbGroupHeader}, {"  detail BAND ", rbDetail}, {"Child for other band", rbChild}};
  for (const auto& [text, expected] : texts) {
    // rbTitle is none of the expected results, so a lookup that finds nothing shows up as a
    // failure.
    TQRBandType value = rbTitle;
    list_->SetItemIndex(-1);  // leaving a chosen item empties the field
    list_->SetText(text);
    SetBandValue(value, *list_);
    EXPECT_EQ(value, expected) << text;
  }
  TQRBandType value = rbSummary;
  list_->SetItemIndex(-1);
  list_->SetText("rbDetail");  // an identifier is no description
  SetBandValue(value, *list_);
  EXPECT_EQ(value, rbSummary);
}

TEST_F(EnumListsTest, AStringWithoutABarIsBothNameAndText) {
  std::string text, name, whole;
  // The string is split at the bar: the name comes before it and the text after it, while whole
  // keeps both. Note that text precedes name in the arguments.
  SplitNameAndText(31003, text, name, whole);
  EXPECT_EQ(name, "rbDetail");
  EXPECT_EQ(text, "Detail band");
  EXPECT_EQ(whole, "rbDetail|Detail band");
  SplitNameAndText(32031, text, name, whole);
  EXPECT_EQ(name, "None");
  EXPECT_EQ(text, "None");
}

TEST_F(EnumListsTest, OnlySpacesAreTrimmed) {
  EXPECT_EQ(TrimSpaces("  Group header "), "Group header");
  // Only the outer spaces go. The tabs stay, and they also shield what lies between them.
  EXPECT_EQ(TrimSpaces(" \tx\t "), "\tx\t");
  EXPECT_EQ(TrimSpaces("   "), "");
}

}  // namespace
}  // namespace folian::test
