// The main-window base: its construction and destruction order, the
// reopen lists, the caption, the list of design windows and the active
// windows, finding documents by file name, and the selection's edit panel.
#include "designer/base/main_form_base.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "designer/base/fol_designer.h"
#include "designer/base/palette_registry.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/fol_panel.h"
#include "engine/model/report.h"
#include "engine/printables/label.h"
#include "platform/controls/application.h"
#include "platform/controls/edits.h"
#include "tests/designer/designer_base_fixture.h"

namespace folian::test {
namespace {

class MainFormBaseTest : public DesignerBaseTest {
 protected:
  // Copies the names out, so a result can be kept and compared after the list has changed.
  std::vector<std::string> Reports() {
    std::vector<std::string> names;
    for (int i = 0; i < MainForm().ReportFiles()->Count(); ++i) names.push_back(MainForm().ReportFiles()->Strings(i));
    return names;
  }
  // A file of that name in the test's folder, so that names compare as files.
  std::string File(const std::string& name) {
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before its path is handed back.
    std::ofstream(PathOf(name)) << "x";
    return PathOf(name);
  }
};

TEST_F(MainFormBaseTest, OnCreateRunsBeforeTheBaseMakesItsPartsAndTheSettingsAreSavedFirstOnDestruction) {
  {
    TRecordingMainForm& main = MainForm();
    EXPECT_EQ(FolMainForm, &main);
    EXPECT_NE(main.FolDesigner(), nullptr);
    ASSERT_NE(main.ClipMemo(), nullptr);
    EXPECT_EQ(main.ClipMemo()->Owner(), &main);
    // The memo has an owner but no parent: it lives as long as the main window and is not placed
    // on it.
    EXPECT_EQ(main.ClipMemo()->Parent(), nullptr);
    EXPECT_EQ(main.ReportFiles()->Count(), 0);
  }
  // The zeros in the first entry say that at OnCreate the global FolMainForm was not yet set and
  // the reopen lists did not exist. An OnCreate handler must not use either of them.
  EXPECT_EQ(log_, (std::vector<std::string>{"OnCreate main form set: 0, lists: 0", "LoadSettings", "RebuildPalette",
                                            "UpdateReopenList"}));
}

TEST_F(MainFormBaseTest, DestructionSavesTheSettingsAndForgetsTheMainWindow) {
  // The window gets a log of its own because the test destroys it itself.
  std::vector<std::string> log;
  auto* main = Create<TRecordingMainForm>(nullptr, log);
  // Drops the entries of the construction, so what follows comes from the destruction alone.
  log.clear();
  main->Free();
  EXPECT_EQ(log, (std::vector<std::string>{"SaveSettings"}));
  // The global is reset along with the window, so later code sees null and not a dangling pointer.
  EXPECT_EQ(FolMainForm, nullptr);
}

TEST_F(MainFormBaseTest, TheReopenListKeepsFiveNamesNewestFirstAndListedNamesInPlace) {
  TRecordingMainForm& main = MainForm();
  // The first argument picks the list, 0 being the reports, and the second is true to take a name
  // out. Added names go to the front, so adding a to e reads back as e, d, c, b, a.
  for (const char* name : {"a.ftx", "b.ftx", "c.ftx", "d.ftx", "e.ftx"}) main.UpdateReopenList(0, false, File(name));
  EXPECT_EQ(Reports(), (std::vector<std::string>{PathOf("e.ftx"), PathOf("d.ftx"), PathOf("c.ftx"), PathOf("b.ftx"),
                                                 PathOf("a.ftx")}));

  main.UpdateReopenList(0, false, File("f.ftx"));  // the oldest goes
  // A sixth name pushes out the last: the list is now f, e, d, c, b.
  EXPECT_EQ(Reports().front(), PathOf("f.ftx"));
  EXPECT_EQ(Reports().back(), PathOf("b.ftx"));

  // The same file by another spelling keeps its place.
  main.UpdateReopenList(0, false, (dir_ / "sub" / ".." / "c.ftx").string());
  // In f, e, d, c, b the name c has index 3 and stays there. A listed name is not moved to the
  // front, and the stored spelling is kept.
  EXPECT_EQ(Reports()[3], PathOf("c.ftx"));
  EXPECT_EQ(Reports().size(), 5u);
  // Case counts on this file system: another name is another file.
  main.UpdateReopenList(0, false, PathOf("C.ftx"));
  // C.ftx counts as new, so it goes to the front and b drops out: C, f, e, d, c.
  EXPECT_EQ(Reports().front(), PathOf("C.ftx"));

  main.UpdateReopenList(0, true, PathOf("d.ftx"));
  EXPECT_EQ(Reports().size(), 4u);
  // Three calls that must leave the list alone are checked against this copy: an empty name, a
  // list number outside 0 to 2, and the removal of a name that is not listed.
  const std::vector<std::string> before = Reports();
  main.UpdateReopenList(0, false, "");
  main.UpdateReopenList(3, false, PathOf("x.ftx"));
  main.UpdateReopenList(0, true, PathOf("never.ftx"));
  EXPECT_EQ(Reports(), before);

  // Kinds 1 and 2 are the datamodule and project lists.
  main.UpdateReopenList(1, false, PathOf("sales.fdm"));
  main.UpdateReopenList(2, false, PathOf("all.prj"));
  EXPECT_EQ(main.DataModuleFiles()->Count(), 1);
  EXPECT_EQ(main.ProjectFiles()->Strings(0), PathOf("all.prj"));
}

TEST_F(MainFormBaseTest, TheCaptionNamesTheActiveReport) {
  TRecordingMainForm& main = MainForm();
  main.UpdateCaption();
  // Without a design window the caption is the bare program title, with no empty brackets.
  EXPECT_EQ(main.Caption(), ProgramTitle);
  TTestDesignForm* form = NewDesignForm("Untitled1");
  main.UpdateCaption();
  // A report without a title is shown by the name of its window. Once a title is set it takes the
  // place of that name.
  EXPECT_EQ(main.Caption(), ProgramTitle + " [Untitled1]");
  form->Report()->SetReportTitle("Sales by month");
  main.UpdateCaption();
  EXPECT_EQ(main.Caption(), ProgramTitle + " [Sales by month]");
  form->Free();
  // No UpdateCaption call comes before this check: destroying the window has to refresh the
  // caption by itself.
  EXPECT_EQ(main.Caption(), ProgramTitle);
}

TEST_F(MainFormBaseTest, DesignWindowsJoinOnceAndTheLastOpenedComesForwardWhenTheActiveOneCloses) {
  TRecordingMainForm& main = MainForm();
  TTestDesignForm* first = NewDesignForm("First");
  TTestDesignForm* second = NewDesignForm("Second");
  TTestDesignForm* third = NewDesignForm("Third");
  main.AddDesignForm(second);  // already listed: made active only
  // Making a window active does not reorder the list, which keeps the order of opening. The active
  // window is held separately.
  EXPECT_EQ(main.DesignForms(), (std::vector<TCustomFolDesignForm*>{first, second, third}));
  EXPECT_EQ(main.ActiveForm(), second);
  EXPECT_EQ(main.ActiveWindow(), second);

  // Clears the entries of the setup, so the log checked below holds just what closing the window
  // caused.
  log_.clear();
  second->Free();
  EXPECT_EQ(main.DesignForms(), (std::vector<TCustomFolDesignForm*>{first, third}));
  // The window brought forward is activated, and so becomes the active one.
  EXPECT_EQ(main.ActiveForm(), third);
  // Of the remaining first and third, the one at the end of the list is brought forward.
  EXPECT_EQ(main.ActiveWindow(), third);
  EXPECT_TRUE(third->Visible());
  EXPECT_FALSE(first->Visible());
  EXPECT_EQ(log_, (std::vector<std::string>{"UpdateEditCommands", "UpdateReopenList"}));

  // A window taken out twice: the second time it is not listed, and the
  // commands are updated all the same.
  TTestDesignForm* stray = NewDesignForm("Stray");
  main.RemoveDesignForm(stray);
  log_.clear();
  main.RemoveDesignForm(stray);
  EXPECT_EQ(main.DesignForms(), (std::vector<TCustomFolDesignForm*>{first, third}));
  // Taking a window out does not bring another forward here: no design window is active although
  // two are still listed.
  EXPECT_EQ(main.ActiveForm(), nullptr);
  EXPECT_EQ(log_, (std::vector<std::string>{"UpdateEditCommands"}));
}

TEST_F(MainFormBaseTest, TheActiveWindowIsForgottenWhenItGoes) {
  TRecordingMainForm& main = MainForm();
  TTestDesignForm* form = NewDesignForm("Report1");
  TObjectPtr<TForm> manager = CreateUnique<TForm>(nullptr);
  // A window that is no design window can be the active window, while ActiveForm goes on naming
  // the report behind it.
  main.SetActiveWindow(manager.get());
  EXPECT_EQ(main.ActiveWindow(), manager.get());
  EXPECT_EQ(main.ActiveForm(), form);
  // The main form has to notice the destruction and drop its pointer, or ActiveWindow would return
  // a freed form.
  manager.reset();
  EXPECT_EQ(main.ActiveWindow(), nullptr);
  main.SetActiveWindow(nullptr);
  // Setting null does not leave the main form without an active window while a report is open: the
  // active design window takes its place.
  EXPECT_EQ(main.ActiveWindow(), form);

  auto* label = Create<TQRLabel>(form);
  main.SetElementControl(label);
  // The control being edited is held by the same rule: once it is freed, the pointer reads null.
  label->Free();
  EXPECT_EQ(main.ElementControl(), nullptr);
}

TEST_F(MainFormBaseTest, DocumentsAreFoundByFileNameUnlessTheirWindowIsGoing) {
  TRecordingMainForm& main = MainForm();
  const std::string report = File("sales.ftx");
  TTestDesignForm* form = NewDesignForm("Sales", report);
  TFolDataModule* module = NewDataModule("Stock");
  module->FileName = File("stock.fdm");

  // The path goes through "." and still matches, so names are compared as files and not as plain
  // text.
  EXPECT_EQ(main.FindDocument((dir_ / "." / "sales.ftx").string()), form);
  EXPECT_EQ(main.FindDocument(PathOf("stock.fdm")), module);
  EXPECT_EQ(main.FindDocument(PathOf("STOCK.fdm")), nullptr);
  EXPECT_EQ(main.FindDocument(""), nullptr);  // untitled windows name no file

  // While the window is being destroyed its name finds nothing, not even a
  // datamodule of the same file further on.
  module->FileName = report;
  // Starts as the form, so the null expected later proves that the handler ran and that the lookup
  // inside it found nothing.
  TComponent* found = form;
  // The handler captures locals by reference, so the form must be freed before the test returns,
  // as the next line does.
  form->OnDestroy = [&](TObject*) { found = main.FindDocument(report); };
  form->Free();
  EXPECT_EQ(found, nullptr);
  // With the window gone the search reaches the datamodule, which was given the same file name
  // above.
  EXPECT_EQ(main.FindDocument(report), module);
}

TEST_F(MainFormBaseTest, ChangingADataModuleMarksTheReportsThatLinkIt) {
  TRecordingMainForm& main = MainForm();
  TFolDataModule* sales = NewDataModule("Sales");
  TFolDataModule* stock = NewDataModule("Stock");
  TTestDesignForm* linked = NewDesignForm("Linked");
  TTestDesignForm* other = NewDesignForm("Other");
  // The link is created with the design window as its owner, and that is what ties the report to
  // its datamodule here.
  Create<TFolDataModuleLink>(linked)->SetDataModule(sales);
  Create<TFolDataModuleLink>(other)->SetDataModule(stock);

  main.DataModuleChanged(sales);
  EXPECT_EQ(linked->setModifiedCalls, 1);
  // The linked report is marked modified and its data sets no longer count as valid, while the
  // report linked to the other datamodule keeps its count of 0.
  EXPECT_FALSE(linked->DataSetsValid());
  EXPECT_EQ(other->setModifiedCalls, 0);

  main.MarkActiveFormModified();  // the window opened last is active
  EXPECT_EQ(other->setModifiedCalls, 1);
}

TEST_F(MainFormBaseTest, TheSelectionEditorIsThePanelOfTheFirstSelectedClass) {
  TRecordingMainForm& main = MainForm();
  TObjectPtr<TForm> editors = CreateUnique<TForm>(nullptr);
  auto* panel = Create<TFolPanel>(editors.get());
  // The panel is tied to TQRLabel through this name, so it must be set before
  // AssignClassEditPanels goes through the form.
  panel->SetName("edQRLabel");
  panel->SetParent(editors.get());
  PaletteRegistry().AssignClassEditPanels(*editors);

  main.ShowSelectionEditor();  // no active window
  EXPECT_EQ(main.SelectionEditPanel(), nullptr);
  TTestDesignForm* form = NewDesignForm("Report1");
  main.ShowSelectionEditor();  // nothing selected
  EXPECT_EQ(main.SelectionEditPanel(), nullptr);

  auto* label = Create<TQRLabel>(form);
  label->SetParent(form->Report());
  form->Selection().Add(label);
  main.ShowSelectionEditor();
  EXPECT_EQ(main.SelectionEditPanel(), panel);
  // SelectionFirst starts the walk over again and SelectionNext returns the controls in turn, with
  // null marking the end. With one label selected, the second call already gives null.
  main.SelectionFirst();
  EXPECT_EQ(main.SelectionNext(), label);
  EXPECT_EQ(main.SelectionNext(), nullptr);

  main.HideSelectionEditor();
  EXPECT_EQ(main.SelectionEditPanel(), nullptr);
  main.ShowSelectionEditor();
  // The panel is on show when its window is destroyed; the main form must let go of it, or
  // SelectionEditPanel would point to freed memory.
  editors.reset();
  EXPECT_EQ(main.SelectionEditPanel(), nullptr);
  form->Selection().Clear();
}

}  // namespace
}  // namespace folian::test
