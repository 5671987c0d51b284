// Program texts: string-table texts by number, the texts loaded at start-up,
// and putting texts on controls.
#include "designer/texts/program_texts.h"

#include <string>

#include "designer/designer_startup.h"
#include "designer/texts/control_texts.h"
#include "platform/controls/label.h"
#include "platform/controls/menus.h"
#include "tests/designer/designer_fixture.h"

namespace folian::test {
namespace {

// A number the string table has no text for.
constexpr int kNoText = 36998;

class ProgramTextsTest : public DesignerTest {};

// GetResMessage turns the table's "<>" into 0A 0D, line feed first, and removes "&". In the
// expected literal the escape \x0D ends only because "S" is no hex digit; a text going on with A
// to F or a digit there would be swallowed by it.
TEST_F(ProgramTextsTest, GetResMessageBreaksLinesAndDropsAmpersands) {
  struct Case {
    int id;
    std::string expected;
  } cases[] = {
      {32027, "Report has changed ! \x0A\x0DSave report now ?"},
      {32042, "File"},
      {32094, "View"},
      {kNoText, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetResMessage(c.id), c.expected) << c.id;
  // GetResText leaves both markers alone.
  EXPECT_EQ(GetResText(32027), "Report has changed ! <>Save report now ?");
  EXPECT_EQ(GetResText(32042), "&File");
  EXPECT_EQ(GetResText(kNoText), "");
}

TEST_F(ProgramTextsTest, StartUpLoadsTheSharedTextsOnce) {
  // The reference ties each row to the program-wide variable itself, not to a copy of its text.
  struct Case {
    const std::string& variable;
    std::string expected;
  } cases[] = {
      {ProgramTitle, "Folian  2.0.2 English"},
      {PrimaryText, "Primary"},
      {NoneText, "None"},
      {ModifiedText, "Modified"},
      {ReportFileTypeText, "Report"},
      {DataModuleFileTypeText, "Folian datamodule"},
      {FileMenuText, "File"},
      {EditMenuText, "Edit"},
      {ViewMenuText, "View"},
      {ToolsMenuText, "Tools"},
      {UntitledText, "Untitled"},
      {BandsPageText, "Bands"},
      {MainPageText, "Controls"},
      {ExtraPageText, "Extra"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.variable, c.expected);

  // The start-up runs once: a text changed afterwards is not reloaded.
  const std::string saved = NoneText;
  // NoneText is shared by the whole process, so the old text is put back below; otherwise later
  // tests would see "changed".
  NoneText = "changed";
  StartDesigner();
  EXPECT_EQ(NoneText, "changed");
  NoneText = saved;
}

TEST_F(ProgramTextsTest, FixedTextsAndMarks) {
  EXPECT_EQ(PreviewFileTypeText, "Folian Preview");
  EXPECT_EQ(QrFileTypeText, "QR Editor Report");
  // The mark is indexed by a bool: false picks element 0, true element 1.
  EXPECT_EQ(ModifiedMark[false], "");
  EXPECT_EQ(ModifiedMark[true], "*");
}

TEST_F(ProgramTextsTest, ControlTextsTakeCaptionNAndHintNPlusOne) {
  TObjectPtr<TLabel> label = CreateUnique<TLabel>(nullptr);
  // The caption comes from 32000 and the hint from 32001.
  SetControlCaptionHint(label.get(), 32000);
  EXPECT_EQ(label->Caption(), "Folian");
  EXPECT_EQ(label->Hint(), "2.0.2 English");

  // Only the caption changes here; the hint is still the one from 32001. SetControlHint below
  // takes exactly the number it is given, without adding one.
  SetControlCaption(label.get(), 32031);
  EXPECT_EQ(label->Caption(), "None");
  EXPECT_EQ(label->Hint(), "2.0.2 English");
  SetControlHint(label.get(), 32032);
  EXPECT_EQ(label->Hint(), "Untitled");

  // A number without text blanks both.
  SetControlCaptionHint(label.get(), kNoText);
  // Both blanks need 36999 to have no text either, because the hint is looked up one number after
  // the caption.
  EXPECT_EQ(label->Caption(), "");
  EXPECT_EQ(label->Hint(), "");
}

TEST_F(ProgramTextsTest, MenuItemsTakeCaptionNAndHintNPlusOne) {
  TObjectPtr<TMenuItem> item = CreateUnique<TMenuItem>(nullptr);
  SetMenuCaptionHint(item.get(), 32042);
  // Unlike GetResMessage, the menu caption keeps its "&", which marks the access key. The hint is
  // text 32043.
  EXPECT_EQ(item->Caption(), "&File");
  EXPECT_EQ(item->Hint(), "File menu");
  SetMenuCaptionHint(item.get(), kNoText);
  EXPECT_EQ(item->Caption(), "");
  EXPECT_EQ(item->Hint(), "");
}

}  // namespace
}  // namespace folian::test
