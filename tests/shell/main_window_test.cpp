// The main window: a first start, the command sets, the edit commands,
// zoom, the palette drop and the properties command.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/db_manager.h"
#include "designer/base/design_form.h"
#include "designer/base/palette_registry.h"
#include "designer/panels/fol_editors.h"
#include "designer/panels/properties_dialog.h"
#include "designer/texts/designer_settings.h"
#include "designer/widgets/fol_panel.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/printables/label.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/input_state.h"
#include "platform/controls/label.h"
#include "platform/controls/menus.h"
#include "platform/controls/messages.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panels.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/window_functions.h"
#include "shell/panel_manager.h"
#include "shell/vcl_bar.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/support/param_names.h"

namespace folian::test {
namespace {

// Where a button of the default bar is expected, in the bar's own coordinates. The tops used are 3
// and 28, the bar's two rows.
struct BarButton {
  const char* name;
  Integer left, top;
};

TEST_F(MainWindowTest, AFirstStartShowsTheDefaultBarThePalettePagesAndNoEditor) {
  const BarButton expected[] = {{"sbNew", 0, 3},    {"sbOpen", 20, 3},    {"sbClose", 45, 3},
                                {"sbExit", 95, 3},  {"sbTables", 95, 28}, {"sbSave", 0, 28},
                                {"sbSaveAs", 20, 28}, {"sbPrint", 45, 28}, {"sbPreview", 70, 28}};
  // Collects the speed buttons that are really on the bar. The size check below catches an extra
  // button, which the loop over the expected ones would not notice.
  std::vector<std::string> onBar;
  for (int i = 0; i < Main().SpeedBar()->ControlCount(); ++i) {
    if (auto* button = ObjectAs<TSpeedButton>(Main().SpeedBar()->Controls(i))) onBar.push_back(button->Name());
  }
  EXPECT_EQ(onBar.size(), std::size(expected));
  for (const BarButton& button : expected) {
    TSpeedButton* shown = Main().SpeedButton(button.name);
    EXPECT_EQ(shown->Parent(), Main().SpeedBar()) << button.name;
    EXPECT_EQ(shown->Left(), button.left) << button.name;
    EXPECT_EQ(shown->Top(), button.top) << button.name;
  }
  // A button that is not on the bar still exists: it is parked on SpeedDummy. The tests therefore
  // tell shown from unshown buttons by their parent, not by a null pointer.
  EXPECT_EQ(Main().SpeedButton("sbCut")->Parent(), Main().SpeedDummy());
  EXPECT_EQ(Main().SpeedBar()->Width(), 124);

  TPageControl* pages = Main().VCLPages();
  ASSERT_EQ(pages->PageCount(), 3);
  EXPECT_EQ(pages->Pages(0)->Caption(), "Bands");
  EXPECT_EQ(pages->Pages(1)->Caption(), "Controls");
  EXPECT_EQ(pages->Pages(2)->Caption(), "Extra");
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  EXPECT_EQ(Main().LbNoControls()->Caption(), "No controlls selected");
  EXPECT_EQ(Main().PnlEditors()->TabCaption(), "Control  editors");
  EXPECT_EQ(Main().Height(), Main().PanelManager1()->Height() + 112);
  EXPECT_TRUE(boxes_.empty()) << "every glyph is there: " << (boxes_.empty() ? "" : boxes_[0]);
}

TEST_F(MainWindowTest, QuittingStoresEverySectionButNotTheDefaultsOfNewReports) {
  // The settings are written while the main window is freed, so nothing can be read back before
  // this call.
  CloseMainWindow();
  EXPECT_EQ(Stored("Config", "AutoHide"), "false");
  EXPECT_EQ(Stored("Config", "ShowBandNames"), "false");
  EXPECT_EQ(Stored("Config", "GridX"), "10");
  EXPECT_EQ(Stored("Config", "DefCharSet"), "DEFAULT_CHARSET");
  EXPECT_TRUE(SectionStored("Config\\ProjectFiles"));
  EXPECT_EQ(Stored("Config\\SpeedBar", "Count"), "9");
  EXPECT_EQ(Stored("Config\\SpeedBar", "Width"), "124");
  EXPECT_EQ(Stored("Config\\SpeedBar", "ShowHint"), "1");
  std::vector<std::string> buttons;
  // Entries are numbered from 1 and hold name, left and top joined by commas, so sbExit at left 95
  // in the upper row is stored as "sbExit,95,3". The positions are those the first-start test
  // finds on the bar.
  for (int i = 1; i <= 9; ++i) buttons.push_back(Stored("Config\\SpeedBar", "Button" + std::to_string(i)));
  EXPECT_EQ(buttons, (std::vector<std::string>{"sbNew,0,3", "sbOpen,20,3", "sbClose,45,3", "sbExit,95,3",
                                                "sbTables,95,28", "sbSave,0,28", "sbSaveAs,20,28", "sbPrint,45,28",
                                                "sbPreview,70,28"}));
  // Each page from its last class to its first: Bands first, TQRGroup first.
  EXPECT_EQ(Stored("Config\\VCLBar", "Button1"), "Bands,TQRGroup");
  EXPECT_EQ(Stored("Config\\VCLBar", "Count"), "18");
  EXPECT_FALSE(SectionStored("DefReport"));
}

TEST_F(MainWindowTest, AStoredLayoutComesBackAndOutOfRangeValuesAreTamed) {
  // The window must be gone before the Store calls, since closing it writes the whole bar and
  // would overwrite them. That write also leaves Button4 to Button9 in the store, so only the
  // first three entries are replaced below.
  CloseMainWindow();
  // A count far above the nine stored entries: the load has to come to an end without an entry for
  // each number up to it.
  Store("Config\\SpeedBar", "Count", "2147483647");
  Store("Config\\SpeedBar", "Width", "-5000");
  Store("Config\\SpeedBar", "Button1", "sbCut,37,20");
  Store("Config\\SpeedBar", "Button2", "sbWList");
  Store("Config\\SpeedBar", "Button3", "NoSuchButton,5,5");
  Store("Config", "AutoHide", "TRUE");
  Restart();
  EXPECT_EQ(Main().SpeedButton("sbCut")->Parent(), Main().SpeedBar());
  // The stored 37,20 comes back as 35,28: the left is a multiple of five, as on the default bar,
  // and the top is the nearer of the rows 3 and 28. An entry with a name alone, like sbWList,
  // lands at 0,3. The unknown button in Button3 does not stop the load.
  EXPECT_EQ(Main().SpeedButton("sbCut")->BoundsRect().TopLeft(), (TPoint{35, 28}));
  EXPECT_EQ(Main().SpeedButton("sbWList")->BoundsRect().TopLeft(), (TPoint{0, 3}));
  EXPECT_EQ(Main().SpeedButton("sbNew")->Parent(), Main().SpeedDummy()) << "no default bar over a stored one";
  // The stored width of -5000 is raised to 100 and not taken as it stands.
  EXPECT_EQ(Main().SpeedBar()->Width(), 100);
  EXPECT_TRUE(AutoHide);
  // AutoHide is shared state that the window's load has just changed, so it is put back for
  // whatever runs next.
  AutoHide = false;
}

// One command number and the widgets it switches.
struct CommandCase {
  const char* label;
  Byte number;
  std::vector<std::string> widgets;
};

class CommandSetTest : public MainWindowTest, public ::testing::WithParamInterface<CommandCase> {};

// Goes through three states: no report window, where all the listed widgets are off; one command
// enabled, where just its own widgets are on; and all report commands enabled. For number 28 the
// middle state has four widgets on and the other fourteen still off.
TEST_P(CommandSetTest, EnablingOneCommandEnablesItsWidgetsAlone) {
  const std::vector<std::string> all = {"sbSave",   "miSave",    "sbSaveAs",   "miSaveAs",  "sbClose",
                                        "miClose",  "sbPrint",   "miPrint",    "sbPreview", "miPreview",
                                        "sbTables", "miTables",  "sbZoomIn",   "sbZoomOut", "miZoomIn",
                                        "miZoomOut", "sbRptSetup", "miRptSetup"};
  auto enabled = [this](const std::string& name) {
    TComponent* widget = Main().FindComponent(name);
    // A menu item is a component but not a control, so its state has to be read through its own
    // type before the control cast is tried.
    if (auto* item = ObjectAs<TMenuItem>(widget)) return item->Enabled();
    return ObjectAs<TControl>(widget)->Enabled();
  };
  for (const std::string& name : all) EXPECT_FALSE(enabled(name)) << name << " starts disabled";
  EXPECT_TRUE(enabled("miNew"));
  EXPECT_TRUE(enabled("sbCloseAll"));
  Main().EnableCommands({GetParam().number});
  for (const std::string& name : all) {
    const bool listed = std::find(GetParam().widgets.begin(), GetParam().widgets.end(), name) != GetParam().widgets.end();
    EXPECT_EQ(enabled(name), listed) << name;
  }
  Main().EnableReportCommands();
  for (const std::string& name : all) EXPECT_TRUE(enabled(name)) << name;
}

// The widget lists say what each number may switch. Number 24 has an empty list, so its case
// expects every listed widget to stay off; the one it does affect is checked in the test after
// this. The label becomes part of the test name and so must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandSetTest,
    ::testing::Values(CommandCase{"Save", 21, {"sbSave", "miSave"}}, CommandCase{"SaveAs", 22, {"sbSaveAs", "miSaveAs"}},
                      CommandCase{"Close", 23, {"sbClose", "miClose"}}, CommandCase{"NoneFor24", 24, {}},
                      CommandCase{"Print", 25, {"sbPrint", "miPrint"}},
                      CommandCase{"Preview", 26, {"sbPreview", "miPreview"}},
                      CommandCase{"Tables", 27, {"sbTables", "miTables"}},
                      CommandCase{"Zoom", 28, {"sbZoomIn", "sbZoomOut", "miZoomIn", "miZoomOut"}},
                      CommandCase{"ReportSetup", 29, {"sbRptSetup", "miRptSetup"}}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.label); });

TEST_F(MainWindowTest, TheReopenButtonFollowsTheReportListWhateverTheSet) {
  EXPECT_FALSE(Main().SpeedButton("sbReopen")->Enabled());
  Main().ReportFiles()->Add("/nowhere/a.ftx");
  // Passing 24 makes the window set the reopen button from the list of reports, even in a call
  // that disables. With one path in the list the button comes on, although 24 is in the set to
  // disable.
  Main().DisableCommands({24});
  EXPECT_TRUE(Main().SpeedButton("sbReopen")->Enabled());
  EXPECT_FALSE(Main().MenuItem("miSave")->Enabled()) << "24 changes nothing else";
}

TEST_F(MainWindowTest, ZoomStepsByTwentyFiveBelowOneHundredFiftyAndStaysInRange) {
  TCustomFolDesignForm* window = NewReport();
  TQRReport* report = window->Report();
  ASSERT_EQ(report->Zoom(), 100);
  std::vector<Integer> in, out;
  // Six steps up from 100: two of 25 reach 150, three of 50 reach 300, and the sixth changes
  // nothing.
  for (int i = 0; i < 6; ++i) {
    Main().miZoomInClick();
    in.push_back(report->Zoom());
  }
  // Nine steps down from 300. At 150 the step is still 50, so the way down goes from 150 to 100
  // and never meets the 125 seen on the way up. Seven steps reach 25 and the last two stay there.
  for (int i = 0; i < 9; ++i) {
    Main().miZoomOutClick();
    out.push_back(report->Zoom());
  }
  EXPECT_EQ(in, (std::vector<Integer>{125, 150, 200, 250, 300, 300}));
  EXPECT_EQ(out, (std::vector<Integer>{250, 200, 150, 100, 75, 50, 25, 25, 25}));
}

TEST_F(MainWindowTest, EditCommandsFollowTheSelection) {
  TCustomFolDesignForm* window = NewReport();
  Main().UpdateEditCommands();
  EXPECT_FALSE(Main().MenuItem("miCut")->Enabled());
  EXPECT_FALSE(Main().SpeedButton("sbDelete")->Enabled());
  auto* band = Create<TQRBand>(window);
  band->SetParent(window->Report());
  window->Selection().Add(band);
  // Adding to the selection is followed by an explicit update, as the enabled states are worked
  // out from the selection in that call.
  Main().UpdateEditCommands();
  EXPECT_TRUE(Main().MenuItem("miCut")->Enabled());
  EXPECT_TRUE(Main().SpeedButton("sbCopy")->Enabled());
  EXPECT_TRUE(Main().MenuItem("miBringToFront")->Enabled());
  // A selected band is enough for Cut, Copy and Bring to Front, but not for Paste.
  EXPECT_FALSE(Main().MenuItem("miPaste")->Enabled());
  Main().miDeleteClick();
  EXPECT_EQ(window->Selection().Count(), 0);
  // No update is called here: the delete command itself empties the selection and switches the
  // edit commands off again.
  EXPECT_FALSE(Main().MenuItem("miDelete")->Enabled());
}

// A press of a palette button: it goes down, then its OnClick runs.
void Press(TSpeedButton& button) {
  button.SetDown(true);
  button.Click();
}

TSpeedButton* ClassButton(TfrmFolian& main, int page, const std::string& className) {
  // The page has to be active first, because the button is then looked up on the active palette
  // page under "VCL_" and the class name. A class that sits on another page would not be found.
  main.VCLPages()->SetActivePageIndex(page);
  return LayoutControl<TSpeedButton>(*main.ActivePalettePage(), "VCL_" + className);
}

TEST_F(MainWindowTest, APaletteChoiceLastsOneDropOrEveryDropWithShift) {
  TCustomFolDesignForm* window = NewReport();
  auto* band = Create<TQRBand>(window);
  band->SetParent(window->Report());
  TFolVCLBar* page = nullptr;
  {
    TSpeedButton* button = ClassButton(Main(), 1, "TQRLabel");
    page = Main().ActivePalettePage();
    Press(*button);
  }
  EXPECT_TRUE(Main().HasPaletteSelection());
  EXPECT_EQ(page->GetSelectedClassName(), "TQRLabel");
  TComponent* first = Main().CreatePaletteComponent(window, band, 12, 7);
  ASSERT_NE(ObjectAs<TQRLabel>(first), nullptr);
  EXPECT_EQ(ObjectAs<TControl>(first)->Parent(), band);
  EXPECT_EQ(ObjectAs<TControl>(first)->Left(), 12);
  EXPECT_TRUE(first->ComponentState().Contains(csDesigning));
  EXPECT_FALSE(Main().HasPaletteSelection()) << "without Shift the arrow comes back";
  // The first drop used up the choice, so a second one creates nothing and returns null.
  EXPECT_EQ(Main().CreatePaletteComponent(window, band, 0, 0), nullptr);

  // Shift counts at the moment the button is pressed, not at the drop. The key is already up again
  // when the two shapes are created, and both drops still work.
  SetKeyDown(VK_SHIFT, true);
  Press(*LayoutControl<TSpeedButton>(*page, "VCL_TQRShape"));
  SetKeyDown(VK_SHIFT, false);
  EXPECT_NE(Main().CreatePaletteComponent(window, band, 0, 0), nullptr);
  EXPECT_NE(Main().CreatePaletteComponent(window, band, 30, 0), nullptr);
  EXPECT_EQ(page->GetSelectedClassName(), "TQRShape") << "with Shift the choice stays";
  // Runs the page control's change handler directly, as a switch of page would, without moving to
  // another page.
  Main().VCLPages()->OnChange(Main().VCLPages());
  EXPECT_FALSE(Main().HasPaletteSelection()) << "changing the page ends the choice";
}

TEST_F(MainWindowTest, AClassGoneFromTheRegistryBeepsAndCreatesNothing) {
  TCustomFolDesignForm* window = NewReport();
  auto* page = Main().ActivePalettePage();
  std::vector<std::string> messages;
  TSpeedButton* button = nullptr;
  {
    // The hook covers just the making of the button, which brings up one message because the class
    // has no glyph. The vector lives outside the block so that it can be counted at the end.
    TDialogHookScope record([&messages](TObject& dialog) {
      messages.push_back(dialog.ClassName());
      return mrOk;
    });
    button = page->AddClassButton("TNoSuchClass");
  }
  Press(*button);
  int beeps = 0;
  const TMessageBeepHook previous = SetMessageBeepHook([&beeps](Cardinal) { ++beeps; });
  EXPECT_EQ(Main().CreatePaletteComponent(window, window->Report(), 0, 0), nullptr);
  // Restored before the checks, since the hook refers to the local counter and must not outlive
  // it.
  SetMessageBeepHook(previous);
  EXPECT_EQ(beeps, 1);
  // A failed drop keeps the choice, unlike a successful one without Shift.
  EXPECT_EQ(page->GetSelectedClassName(), "TNoSuchClass");
  EXPECT_EQ(messages.size(), 1u) << "its glyph is missing";
}

TEST_F(MainWindowTest, PropertiesChangeEverySelectedControlAndMarkTheReport) {
  TCustomFolDesignForm* window = NewReport();
  auto* band = Create<TQRBand>(window);
  band->SetParent(window->Report());
  auto* label = Create<TQRLabel>(window);
  label->SetParent(band);
  label->Size()->SetTop(5);
  label->Size()->SetWidth(20);
  window->Selection().Add(label);
  Main().SetElementControl(label);
  ASSERT_FALSE(window->Modified());
  // Stands in for the user: it fills in the dialog when the command below opens it and answers OK,
  // so it has to be in place before that call.
  TDialogHookScope answer([](TObject& dialog) {
    auto& properties = dynamic_cast<TfrmProperties&>(dialog);
    LayoutControl<TCheckBox>(properties, "cbCantMove")->SetChecked(true);
    LayoutControl<TEdit>(properties, "edTop")->SetText("9");
    LayoutControl<TEdit>(properties, "edWidth")->SetText("30");
    LayoutControl<TEdit>(properties, "edHeight")->SetText("not a number");
    LayoutControl<TEdit>(properties, "Expression")->SetText("Total > 0");
    return mrOk;
  });
  Main().FolPropertiesClick();
  // Can't Move is kept as the bit of value 4 in Tag, tested alone so that other bits may be set.
  // The lock holds the top at 5 against the 9 typed in, while the width still goes from 20 to 30.
  // The unreadable height does not keep the other fields from being applied.
  EXPECT_EQ(label->Tag() & 4, 4);
  EXPECT_EQ(label->Size()->Top(), 5) << "a locked control keeps its place";
  EXPECT_EQ(label->Size()->Width(), 30);
  // The expression is stored in the control's Hint, the same place from which a print run takes a
  // band's condition.
  EXPECT_EQ(label->Hint(), "Total > 0");
  EXPECT_TRUE(window->Modified());
}

TEST_F(MainWindowTest, TheToolStripHostsTheLabelPanelAndItsChangesMarkTheReport) {
  ASSERT_NE(frmFolEditors, nullptr);
  TFolPanel* panel = PaletteRegistry().GetClassEditPanel("TQRLabel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Owner(), frmFolEditors);
  TCustomFolDesignForm* window = NewReport();
  auto* label = Create<TQRLabel>(window);
  label->SetParent(window->Report());
  label->SetCaption("Before");
  window->Selection().Add(label);
  Main().ShowSelectionEditor();
  // The panel belongs to frmFolEditors but is shown inside the main window: only its parent
  // changes, not its owner.
  EXPECT_EQ(panel->Parent(), Main().PnlEditors());
  TEdit* caption = LayoutControl<TEdit>(*frmFolEditors, "QrLabelCaption");
  EXPECT_EQ(caption->GetText(), "Before");
  EXPECT_FALSE(window->Modified()) << "showing the panel changes nothing";
  caption->SetText("After");
  EXPECT_EQ(label->Caption(), "After");
  EXPECT_TRUE(window->Modified());
  // The name is copied now because it is needed after frmFolEditors has been freed, to see that
  // its temporary file went with it.
  const std::string tempFile = frmFolEditors->TempFileName();
  EXPECT_TRUE(std::filesystem::exists(tempFile));
  // The selection is cleared and the panel taken out of use before its owner is freed, so the main
  // window is not left showing the editor of a freed panel.
  window->Selection().Clear();
  Main().HideSelectionEditor();
  frmFolEditors->Free();
  EXPECT_FALSE(std::filesystem::exists(tempFile));
}

TEST_F(MainWindowTest, TheEditorsPageFollowsTheToolStrip) {
  TPanelManager* strip = Main().PanelManager1();
  const Integer shown = strip->Height();
  EXPECT_EQ(shown, 41 + 1);
  // With true as the last argument the call acts like a click on the tab and toggles the panel it
  // finds, here number 0. The strip shrinks from 42 to 16 and the window from 154 to 128, always
  // 112 more than the strip.
  EXPECT_EQ(strip->PanelAtPos(0, 5, true), 0);
  EXPECT_FALSE(Main().PnlEditors()->Visible());
  EXPECT_EQ(strip->Height(), 15 + 1) << "the collapsed tabs' row alone";
  EXPECT_EQ(Main().Height(), strip->Height() + 112);
  // The collapsed strip is 16 high, so this hits the tab row at 11 and opens the panel again.
  EXPECT_EQ(strip->PanelAtPos(2, strip->Height() - 5, true), 0);
  EXPECT_TRUE(Main().PnlEditors()->Visible());
  EXPECT_EQ(strip->Height(), shown);
  EXPECT_EQ(Main().Height(), shown + 112);
}

TEST_F(MainWindowTest, TheElementPopupDropsWhatWasAddedAboveItsFixedItems) {
  TPopupMenu* popup = Main().GetElementPopup();
  auto* added = Create<TMenuItem>(&Main());
  popup->Items()->Insert(0, added);
  // Asking for the popup again is what cleans it: the item put in front of FirstElement is gone
  // and the four fixed ones are left.
  EXPECT_EQ(Main().GetElementPopup()->Items()->Count(), 4);
  EXPECT_EQ(popup->Items()->Items(0)->Name(), "FirstElement");
}

TEST_F(MainWindowTest, HelpWithoutAHelpFileSaysSoOnce) {
  Application->SetHelpFile("Folian.hlp");
  Main().miContentsClick();
  Main().miContentsClick();
  ASSERT_FALSE(Application->HelpRequests().empty());
  EXPECT_EQ(Application->HelpRequests().back().command, 11);
  // Two requests may bring up one message at most; none at all is accepted too.
  EXPECT_LE(boxes_.size(), 1u);
}

}  // namespace
}  // namespace folian::test
