// The document commands and the reopen menu: opening by kind, the close
// query, and a report taken round the whole road from the command line
// to the reopen menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "designer/base/design_form.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "designer/files/report_files.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/printables/label.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/menus.h"
#include "platform/controls/page_control.h"
#include "platform/controls/speed_button.h"
#include "platform/rtl/files.h"
#include "shell/question_window.h"
#include "shell/vcl_bar.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/support/free_watcher.h"

namespace folian::test {
namespace {

// Commands of the main window are run against files in the test folder, and the results are read
// from the open design windows, the reopen menu and the collected message boxes. WriteReport
// supplies a valid file and frees the window it used, so a test starts with that report closed.
// Closing is followed by Pump before a test looks at which windows or datamodules are gone.
// Dialogs that would wait for a user are answered by a hook.
class DocumentsTest : public MainWindowTest {
 protected:
  // A report with one detail band, written to `name` in the test folder.
  std::string WriteReport(const std::string& name) {
    TCustomFolDesignForm* window = NewReport();
    auto* band = Create<TQRBand>(window);
    band->SetName("Detail");
    band->SetParent(window->Report());
    const std::string path = (dir_ / name).string();
    window->SaveToFile(path);
    window->Free();
    return path;
  }
  std::vector<TCustomFolDesignForm*> Windows() { return Main().DesignForms(); }
  std::vector<std::string> ReopenCaptions() {
    std::vector<std::string> captions;
    TMenuItem* menu = Main().MenuItem("miReOpen");
    for (int i = 0; i < menu->Count(); ++i) captions.push_back(menu->Items(i)->Caption());
    return captions;
  }
};

TEST_F(DocumentsTest, TheReopenMenuLettersEveryClosedNameByKind) {
  // The newest name comes first within its kind, so adding r3, r2, r1 lists r1 at the top. The
  // first argument picks the kind: 0 fills the first group and 1 the last.
  for (const char* name : {"r3", "r2", "r1"}) Main().UpdateReopenList(0, false, name);
  Main().UpdateReopenList(1, false, "d1");
  EXPECT_EQ(ReopenCaptions(), (std::vector<std::string>{"&A r1", "&B r2", "&C r3", "-", "&D d1"}));
  // Adding to the list directly leaves the menu to the next UpdateReopenList call. That call
  // repeats r1, which gets no second entry. The letters run on across the groups, so p1 takes D
  // and d1 moves on to E.
  Main().ProjectFiles()->Add("p1");
  Main().UpdateReopenList(0, false, "r1");
  EXPECT_EQ(ReopenCaptions(), (std::vector<std::string>{"&A r1", "&B r2", "&C r3", "-", "&D p1", "-", "&E d1"}));
  EXPECT_EQ(Main().MenuItem("miReOpen")->Items(0)->Hint(), "r1");
  EXPECT_TRUE(Main().MenuItem("miReOpen")->Visible());
}

TEST_F(DocumentsTest, AnOpenReportLeavesTheMenuButStillEnablesTheReopenButton) {
  const std::string path = WriteReport("open.ftx");
  Main().FolOpenFile(path);
  Main().UpdateReopenList(0, false, path);
  // The name is in the list, but the menu leaves out a file that is open, and with no items left
  // it hides itself. The button goes by the list and stays enabled.
  EXPECT_TRUE(ReopenCaptions().empty());
  EXPECT_FALSE(Main().MenuItem("miReOpen")->Visible());
  EXPECT_TRUE(Main().SpeedButton("sbReopen")->Enabled());
}

TEST_F(DocumentsTest, AnOpenFileIsOnlyShownWhateverTheCaseOfItsName) {
  const std::string path = WriteReport("Shown.ftx");
  Main().FolOpenFile(path);
  // WriteReport has freed its own window, so this one comes from FolOpenFile.
  ASSERT_EQ(Windows().size(), 1u);
  Main().FolOpenFile((dir_ / "SHOWN.FTX").string());
  EXPECT_EQ(Windows().size(), 1u);
}

TEST_F(DocumentsTest, AMissingFileOrAnUnknownKindIsNamedInAMessage) {
  const std::string missing = (dir_ / "missing.ftx").string();
  Main().FolOpenFile(missing);
  const std::string other = (dir_ / "notes.txt").string();
  // The unnamed stream closes at the end of the statement, so the file is complete on disk before
  // it is opened.
  std::ofstream(other) << "text";
  Main().FolOpenFile(other);
  // Must stop the test on failure, because both messages are read by index below, in the order of
  // the two open calls.
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0], "Cannot open " + missing + ": the file does not exist.");
  EXPECT_NE(boxes_[1].find("Cannot open " + other + ": it is no report"), std::string::npos);
  EXPECT_TRUE(Windows().empty());
}

TEST_F(DocumentsTest, ADataModuleThatCannotBeReadLeavesNothingBehind) {
  const std::string path = (dir_ / "broken.fdm").string();
  std::ofstream(path) << "not a datamodule";
  EXPECT_ANY_THROW(Main().FolOpenFile(path));
  // Datamodules are owned by Application, so one left over from the failed load would be found
  // among its components.
  for (int i = 0; i < Application->ComponentCount(); ++i) {
    EXPECT_EQ(ObjectAs<TFolDataModule>(Application->Components(i)), nullptr);
  }
}

TEST_F(DocumentsTest, CancelOnTheSecondModifiedReportKeepsItAndEveryDataModule) {
  TCustomFolDesignForm* first = NewReport();
  TCustomFolDesignForm* second = NewReport();
  first->SetModified();
  second->SetModified();
  auto* dataModule = Create<TFolDataModule>(Application);
  dataModule->SetName("Sales");
  dataModule->FileName = (dir_ / "sales.fdm").string();
  int questions = 0;
  // Answers No to the first save question and Cancel to later ones. A dialog of another type is
  // cancelled without being counted, so the count stands for save questions alone.
  TDialogHookScope answer([&questions](TObject& dialog) {
    if (dynamic_cast<TfrmYNC*>(&dialog) == nullptr) return mrCancel;
    return ++questions == 1 ? mrNo : mrCancel;
  });
  // The watchers are set up before the close, while the three objects still exist. The second
  // report is asked about first and goes with No. Cancel on the first report then ends the command
  // before the datamodule's turn.
  TFreeWatcher secondWatch(second), firstWatch(first), moduleWatch(dataModule);
  Main().FolCloseAllClick();
  Pump();
  EXPECT_EQ(questions, 2);
  EXPECT_TRUE(secondWatch.Freed()) << "the last opened is asked first";
  EXPECT_FALSE(firstWatch.Freed());
  EXPECT_FALSE(moduleWatch.Freed());

  // Freed directly, because the hook is still in force and would answer another question about
  // this modified report with Cancel, which would keep the datamodule open again.
  first->Free();
  Main().FolCloseAllClick();
  Pump();
  EXPECT_TRUE(moduleWatch.Freed()) << "an unmodified datamodule goes without a question";
  EXPECT_EQ(Main().DataModuleFiles()->Strings(0), (dir_ / "sales.fdm").string());
}

TEST_F(DocumentsTest, NothingClosesWhileARunIsUnderWay) {
  TCustomFolDesignForm* window = NewReport();
  TFreeWatcher watch(window);
  Main().SetPrintBusy(true);
  // Starts true, so a false afterwards can come only from the close query.
  bool canClose = true;
  Main().FormCloseQuery(canClose);
  Main().FolCloseClick();
  Pump();
  // Cleared before the checks, since the main window refuses to close while it is set.
  Main().SetPrintBusy(false);
  EXPECT_FALSE(canClose);
  EXPECT_FALSE(watch.Freed());
}

TEST_F(DocumentsTest, EachCommandLineDocumentOpensUnderItsOwnGuard) {
  const std::string good = WriteReport("good.ftx");
  const std::string bad = (dir_ / "bad.fdm").string();
  std::ofstream(bad) << "not a datamodule";
  // The unreadable datamodule stands first, so the report opens only if the failure before it does
  // not end the loop over the parameters.
  const char* argv[] = {"folian", bad.c_str(), good.c_str()};
  InitParams(3, argv);
  Main().Show();
  Pump();
  // The parameters outlive this test, so they are cut back to the program name.
  InitParams(1, argv);
  ASSERT_EQ(Windows().size(), 1u) << "the good report opens after the bad datamodule";
  EXPECT_EQ(Windows()[0]->FileName(), good);
  EXPECT_FALSE(Main().FirstShow());
}

TEST_F(DocumentsTest, AReportGoesFromTheCommandLineThroughADropAndASaveToTheReopenMenu) {
  const std::string path = WriteReport("road.ftx");
  Main().FolOpenFile(path);
  TCustomFolDesignForm* window = Main().ActiveForm();
  ASSERT_NE(window, nullptr);
  auto* band = ObjectAs<TQRBand>(window->FindComponent("Detail"));
  ASSERT_NE(band, nullptr);

  Main().VCLPages()->SetActivePageIndex(1);
  auto* labelButton = LayoutControl<TSpeedButton>(*Main().ActivePalettePage(), "VCL_TQRLabel");
  // CreatePaletteComponent gets no class, so the pressed palette button has to be set beforehand;
  // it decides that a label is made.
  labelButton->SetDown(true);
  labelButton->Click();
  TComponent* label = Main().CreatePaletteComponent(window, band, 20, 4);
  ASSERT_NE(label, nullptr);
  // The name is how the label is found again after the file is reloaded.
  label->SetName("QRLabel1");
  window->SetModified();

  Main().FolSaveClick();
  EXPECT_FALSE(window->Modified());
  Main().FolCloseClick();
  Pump();
  EXPECT_TRUE(Windows().empty());
  // The separator after the reports stays even with no other group below it. The check must stop
  // the test on failure, as the first item is clicked next.
  ASSERT_EQ(ReopenCaptions(), (std::vector<std::string>{"&A " + path, "-"}));

  Main().MenuItem("miReOpen")->Items(0)->Click();
  ASSERT_EQ(Windows().size(), 1u);
  auto* reopened = ObjectAs<TQRLabel>(Windows()[0]->FindComponent("QRLabel1"));
  ASSERT_NE(reopened, nullptr);
  // Parent and position show that the label was saved inside its band at the place of the drop, 20
  // from the left.
  EXPECT_EQ(reopened->Parent()->Name(), "Detail");
  EXPECT_EQ(reopened->Left(), 20);
  EXPECT_TRUE(ReopenCaptions().empty());
}

TEST_F(DocumentsTest, TheDemoReportOpensOnTheDemoDatabase) {
  const char* source = std::getenv("FOLIAN_SOURCE_DIR");
  // A null pointer must not reach the std::string built in the next statement.
  ASSERT_NE(source, nullptr) << "the tests run with FOLIAN_SOURCE_DIR set";
  Main().FolOpenFile(std::string(source) + "/examples/customers.ftx");
  ASSERT_EQ(Windows().size(), 1u);
  TCustomFolDesignForm* window = Windows()[0];
  EXPECT_TRUE(boxes_.empty()) << (boxes_.empty() ? "" : boxes_[0]);
  EXPECT_EQ(window->Report()->ReportTitle(), "Customers of the demo database");
  for (const char* name : {"Title", "Detail", "Footer", "CompanyText", "Customers"}) {
    EXPECT_NE(window->FindComponent(name), nullptr) << name;
  }
  // Loading sets many properties, and none of that may count as a change by the user.
  EXPECT_FALSE(window->Modified());
}

TEST_F(DocumentsTest, TheOpenFilterListsSixKindsWithTheFormFilesLast) {
  // Descriptions and patterns alternate between the bars. The first entry combines the report,
  // datamodule and preview patterns, while *.DFM appears in its own entry alone.
  EXPECT_EQ(TfrmFolian::OpenFilter(),
            "Report / Folian datamodule / Folian Preview / QR Editor Report|*.FTX;*.FRP;*.FDM;*.QRP;*.QR|"
            "Report|*.FTX;*.FRP|Folian datamodule|*.FDM|Folian Preview|*.QRP|QR Editor Report|*.QR|"
            "Binary form file|*.DFM");
}

}  // namespace
}  // namespace folian::test
