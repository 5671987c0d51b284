// The designer settings and the one-line helpers: key state, Boolean text,
// character-set names, default component names, databases by name.
#include <string>

#include "designer/files/component_naming.h"
#include "designer/files/open_database.h"
#include "designer/texts/designer_settings.h"
#include "designer/texts/key_state.h"
#include "designer/texts/text_conversions.h"
#include "platform/controls/input_state.h"
#include "platform/db/demo_database.h"
#include "platform/db/query.h"
#include "platform/db/session.h"
#include "platform/db/table.h"
#include "tests/designer/designer_fixture.h"

namespace folian::test {
namespace {

class DesignerHelpersTest : public DesignerTest {};

TEST_F(DesignerHelpersTest, SettingsHoldTheirDefaultsUntilLoaded) {
  // These settings are shared by the tests in the process, so the expectations hold only while no
  // earlier test has changed them.
  EXPECT_EQ(GridX, 10);
  EXPECT_EQ(GridY, 10);
  EXPECT_FALSE(GridOn);
  EXPECT_FALSE(ShowBandNames);
  EXPECT_FALSE(AutoHide);
  EXPECT_FALSE(KeepInParent);
  EXPECT_EQ(DefCharSet, "DEFAULT_CHARSET");
}

TEST_F(DesignerHelpersTest, ShiftAndCtrlFollowTheKeyState) {
  EXPECT_FALSE(IsShiftDown());
  EXPECT_FALSE(IsCtrlDown());
  SetKeyDown(VK_SHIFT, true);
  EXPECT_TRUE(IsShiftDown());
  EXPECT_FALSE(IsCtrlDown());
  SetKeyDown(VK_CONTROL, true);
  EXPECT_TRUE(IsCtrlDown());
  SetKeyDown(VK_SHIFT, false);
  EXPECT_FALSE(IsShiftDown());
  EXPECT_TRUE(IsCtrlDown());
  // A toggled key that is not held does not count: only the held bits do.
  ResetKeyStates();
  SetKeyToggled(VK_SHIFT, true);
  EXPECT_FALSE(IsShiftDown());
}

TEST_F(DesignerHelpersTest, BooleanTexts) {
  struct Case {
    const char* text;
    bool expected;
  } cases[] = {{"true", true}, {"TRUE", true},   {"True", true}, {"yes", false},
               {"", false},    {"true ", false}, {"1", false}};
  // Case is ignored but blanks are not trimmed: "true " gives false. The quotes in the failure
  // message make such a trailing blank visible.
  for (const Case& c : cases) EXPECT_EQ(StrToBoolText(c.text), c.expected) << '"' << c.text << '"';
  EXPECT_EQ(BoolToStrText(true), "true");
  EXPECT_EQ(BoolToStrText(false), "false");
}

TEST_F(DesignerHelpersTest, CharsetFromName) {
  struct Case {
    const char* name;
    int expected;
  } cases[] = {{"ANSI_CHARSET", 0},
               {"DEFAULT_CHARSET", 1},
               {"SYMBOL_CHARSET", 2},
               {"SHIFTJIS_CHARSET", 128},
               {"GREEK_CHARSET", 161},
               {"RUSSIAN_CHARSET", 204},
               {"EASTEUROPE_CHARSET", 238},
               {"OEM_CHARSET", 255},
               {"", 1},
               {"NO_SUCH_CHARSET", 1},
               {"2", 1}};
  // A name that is not recognised falls back to 1, the value of DEFAULT_CHARSET. Digits are not
  // parsed either: "2" gives 1, not 2.
  for (const Case& c : cases) EXPECT_EQ(CharsetFromName(c.name), c.expected) << c.name;
}

TEST_F(DesignerHelpersTest, DefaultComponentNameTakesTheFirstFreeNumber) {
  TObjectPtr<TComponent> owner = CreateUnique<TComponent>(nullptr);
  TQuery* first = Create<TQuery>(owner.get());
  first->SetName("Query1");
  TQuery* second = Create<TQuery>(owner.get());
  // The component is still unnamed here. The base is the class name without its T, and Query1 is
  // taken by its sibling, so number 2 is the first free one.
  SetDefaultComponentName(second);
  EXPECT_EQ(second->Name(), "Query2");

  // A gap is filled first, and names are compared without regard to case.
  TTable* table = Create<TTable>(owner.get());
  table->SetName("TABLE2");
  TTable* another = Create<TTable>(owner.get());
  // Only TABLE2 exists, so number 1 is still free. The next call finds 1 taken and 2 taken by
  // TABLE2 in spite of its case, and settles on Table3.
  SetDefaultComponentName(another);
  EXPECT_EQ(another->Name(), "Table1");
  TTable* third = Create<TTable>(owner.get());
  SetDefaultComponentName(third);
  EXPECT_EQ(third->Name(), "Table3");

  // Without an owner there are no siblings whose names could collide, so the search ends at number
  // 1.
  TObjectPtr<TQuery> alone = CreateUnique<TQuery>(nullptr);
  SetDefaultComponentName(alone.get());
  EXPECT_EQ(alone->Name(), "Query1");
}

TEST_F(DesignerHelpersTest, OpenDatabaseByNameGoesThroughTheSession) {
  TDatabase* database = OpenDatabaseByName(folian::db::kDemoAlias);
  ASSERT_NE(database, nullptr);
  EXPECT_TRUE(database->Connected());
  // Temporary tells that the session made this database for the alias itself. Finding the same
  // pointer by name shows that the session keeps hold of it.
  EXPECT_TRUE(database->Temporary());
  EXPECT_EQ(Session()->FindDatabase(folian::db::kDemoAlias), database);
  // Balances the opening above, so that the connection does not stay with the session for later
  // tests.
  Session()->CloseDatabase(database);

  // An unknown alias raises an exception; callers do not get a null pointer to test for.
  EXPECT_THROW(OpenDatabaseByName("NoSuchAlias"), EDatabaseError);
}

}  // namespace
}  // namespace folian::test
