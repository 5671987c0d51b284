// The text panels as the main window finds them: registered for their
// classes with their hints and focus, their controls in order with their
// hints, the alignment choices and switches in their button groups.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "designer/base/palette_registry.h"
#include "designer/panels/text_panel_rows.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/fol_panel.h"
#include "engine/printables/label.h"
#include "platform/controls/edits.h"
#include "platform/controls/user_input.h"
#include "tests/designer/text_panels_fixture.h"

namespace folian::test {
namespace {

// The panel registered for a class must be the very object on the editor window, hence the
// comparison by pointer. Both database text classes lead to one panel.
TEST_F(TextPanelsTest, EachPanelServesItsClassesWithItsHintAndFocus) {
  struct Registration {
    const char* className;
    const char* panel;
    const char* hint;
    const char* focus;
  };
  const Registration registrations[] = {
      {"TQRLabel", "edQrLabel", "Textlabel", "QrLabelCaption"},
      {"TQRDBText", "edQrDbText", "Databasefield", "QrDbTextField"},
      {"TFolQrDbText", "edQrDbText", "Databasefield", "QrDbTextField"},
      {"TQRSysData", "edQrSysData", "System variables", "QrSysDataText"},
      {"TQRExpr", "edQrExpr", "Expression", "QrExprExpression"},
  };
  for (const Registration& r : registrations) {
    TFolPanel* panel = PaletteRegistry().GetClassEditPanel(r.className);
    // Stops the test on a mismatch, because the next lines would read through a null panel.
    ASSERT_EQ(panel, &Panel(r.panel)) << r.className;
    EXPECT_EQ(panel->Hint(), r.hint) << r.panel;
    ASSERT_NE(panel->ActiveControl(), nullptr) << r.panel;
    EXPECT_EQ(panel->ActiveControl()->Name(), r.focus);
  }
}

// Each panel's controls are joined into one string in index order, so a control that is missing,
// extra or out of place fails the comparison. The system-data list differs in having no
// AutoStretch button.
TEST_F(TextPanelsTest, EachPanelHasItsControlsInOrder) {
  const std::pair<const char*, const char*> panels[] = {
      {"edQrLabel",
       "QrLabelCaption QrLabelParentFont QrLabelFontName QrLabelFontSize QrLabelTxtColor QrLabelBckColor "
       "QrLabelFontBold QrLabelFontItalic QrLabelFontUnderLine QrLabelAlignToBand QrLabelAlignmentL "
       "QrLabelAlignmentC QrLabelAlignmentR QrLabelTransparent QrLabelAutoSize QrLabelAutoStretch QrLabelFrame"},
      {"edQrDbText",
       "QrDbTextField QrDbTextMask QrDbTextParentFont QrDbTextFontName QrDbTextFontSize QrDbTextTxtColor "
       "QrDbTextBckColor QrDbTextFontBold QrDbTextFontItalic QrDbTextFontUnderLine QrDbTextAlign2Band "
       "QrDbTextAlignmentL QrDbTextAlignmentC QrDbTextAlignmentR QrDbTextTransparent QrDbTextAutoSize "
       "QrDbTextAutoStretch QrDbTextFrame"},
      {"edQrSysData",
       "QrSysDataText QrSysDataData QrSysDataParentFont QrSysDataFontName QrSysDataFontSize QrSysDataTxtColor "
       "QrSysDataBckColor QrSysDataFontBold QrSysDataFontItalic QrSysDataFontUnderLine QrSysDataAlignToBand "
       "QrSysDataAlignmentL QrSysDataAlignmentC QrSysDataAlignmentR QrSysDataTransparent QrSysDataAutoSize "
       "QrSysDataFrame"},
      {"edQrExpr",
       "QrExprExpression QrExprBuilder QrExprMask QrExprMaster QrExprWordWrap QrExprResetAfterPrint "
       "QrExprParentFont QrExprFontName QrExprFontSize QrExprTxtColor QrExprBckColor QrExprFontBold "
       "QrExprFontItalic QrExprFontUnderLine QrExprAlign2Band QrExprAlignmentL QrExprAlignmentC "
       "QrExprAlignmentR QrExprTransparent QrExprAutoSize QrExprAutoStretch QrExprFrame"},
  };
  for (const auto& [name, controls] : panels) {
    const TFolPanel& panel = Panel(name);
    std::string shown;
    // The blank goes before every name but the first, to match the lists above without trimming.
    for (int i = 0; i < panel.ControlCount(); ++i) shown += (i > 0 ? " " : "") + panel.Controls(i)->Name();
    EXPECT_EQ(shown, controls) << name;
  }
  // Fetched as TControl and then cast, so a wrong class fails the check. The expression's mask has
  // to be a TMaskEdit, the database text's a TEdit.
  EXPECT_NE(ObjectAs<TMaskEdit>(&On<TControl>("QrExprMask")), nullptr);
  EXPECT_NE(ObjectAs<TEdit>(&On<TControl>("QrDbTextMask")), nullptr);
}

TEST_F(TextPanelsTest, EveryControlHasItsHintAndTheSwitchesAGroupOfTheirOwn) {
  const std::pair<const char*, const char*> hints[] = {
      {"QrLabelCaption", "Caption"},
      {"QrDbTextAlign2Band", "Align this control on his parent band"},
      {"QrSysDataData", "What kind of system data to print"},
      {"QrSysDataTransparent", "Traparent printing"},
      {"QrExprAlignmentR", "Aling right"},
      {"QrExprBuilder", "Call the expression builder"},
      {"QrExprResetAfterPrint", "Reset this expression after print"},
  };
  for (const auto& [control, hint] : hints) EXPECT_EQ(On<TControl>(control).Hint(), hint);
  // Walks the panels' own table, so a row added there is checked too: its control needs a hint and
  // must sit on the panel the row names.
  for (const TEditorControlRow& row : TextPanelRows()) {
    auto& control = On<TControl>(row.control);
    EXPECT_FALSE(control.Hint().empty()) << row.control;
    EXPECT_EQ(control.Parent(), &Panel(row.panel)) << row.control;
    auto* button = ObjectAs<TFolButton>(&control);
    // Edits and lists are no buttons, and buttons that open a dialog are neither choice nor
    // switch, so the group rules below do not apply to them.
    if (button == nullptr || row.kind == TEditorControlKind::Dialog || OpensDialog(row.kind)) continue;
    const bool choice = row.kind == TEditorControlKind::Choice;
    // Checked both ways: a choice must be in kAlignmentGroup, and a switch must be outside it, or
    // pressing it would raise an alignment button. Only a switch may leave its whole group up.
    EXPECT_EQ(button->GroupIndex() == kAlignmentGroup, choice) << row.control;
    EXPECT_EQ(button->AllowAllUp(), !choice) << row.control;
  }
}

TEST_F(TextPanelsTest, AlignToBandMovesTheControlToItsBandAtOnce) {
  auto* label = Add<TQRLabel>();
  // Fixed at a width of 50 and starting from Left 10, so the move shows: with right alignment and
  // a band 500 wide, Left would become 450.
  label->SetAutoSize(false);
  label->SetBounds(10, 0, 50, 17);
  label->SetAlignment(taRightJustify);
  Panel("edQrLabel").Init();
  auto& alignToBand = On<TFolButton>("QrLabelAlignToBand");
  alignToBand.SetDown(true);  // the user's click puts it down first
  alignToBand.Click();
  EXPECT_TRUE(label->AlignToBand());
  EXPECT_EQ(label->Left(), band_->ClientWidth() - label->Width());
}

TEST_F(TextPanelsTest, ACaptionTypedKeyByKeyKeepsEveryKey) {
  auto* label = Add<TQRLabel>();
  label->SetCaption("Old");
  editors_->Show();
  Panel("edQrLabel").Init();  // selects the whole caption, as a new selection does
  auto& caption = On<TEdit>("QrLabelCaption");
  // N replaces the selected Old, and e and w are then added to it. Were the caption selected again
  // after each apply, every key would replace the one before and only w would be left.
  for (const char* key : {"N", "e", "w"}) DeliverText(caption, key);
  EXPECT_EQ(label->Caption(), "New") << "each key's apply leaves the caret where it was";
  EXPECT_EQ(caption.GetText(), "New");
}

TEST_F(TextPanelsTest, TheAlignmentChoicesKeepExactlyOneDown) {
  // Starts with the centre button down, so pressing the right one has a button to raise.
  Add<TQRLabel>()->SetAlignment(taCenter);
  Panel("edQrLabel").Init();
  auto& left = On<TFolButton>("QrLabelAlignmentL");
  auto& right = On<TFolButton>("QrLabelAlignmentR");
  right.SetDown(true);
  right.Click();
  EXPECT_TRUE(right.Down());
  EXPECT_FALSE(left.Down());
  EXPECT_FALSE(On<TFolButton>("QrLabelAlignmentC").Down());
  // AllowAllUp is off for a choice, so raising the only button that is down has no effect.
  right.SetDown(false);
  EXPECT_TRUE(right.Down()) << "a choice cannot be raised";
}

}  // namespace
}  // namespace folian::test
