// The window list: design windows in their order with the active one
// chosen, then the application's datamodules from the last to the first;
// what OK and a double click do with the chosen document.
#include "shell/window_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/files/fol_data_module.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/list_box.h"
#include "platform/controls/user_input.h"
#include "tests/shell/small_dialogs_fixture.h"

namespace folian::test {
namespace {

// Replaces ShowDataModuleHook for the length of a test, so a chosen datamodule lands in shown_ and
// can be compared by address.
class WindowListTest : public SmallDialogsTest {
 protected:
  void SetUp() override {
    SmallDialogsTest::SetUp();
    previousHook_ = ShowDataModuleHook;
    ShowDataModuleHook = [this](TFolDataModule& dataModule) { shown_.push_back(&dataModule); };
  }
  void TearDown() override {
    // The installed hook captures this fixture, so it has to be taken out before the fixture goes;
    // a later call would reach a destroyed object.
    ShowDataModuleHook = previousHook_;
    SmallDialogsTest::TearDown();
  }
  static TFolDataModule* NewDataModule(const std::string& name, const std::string& fileName) {
    auto* dataModule = Create<TFolDataModule>(Application);
    dataModule->SetName(name);
    dataModule->FileName = fileName;
    return dataModule;
  }
  // Runs the Window list command; `play` is the user in the list.
  static TModalResult ShowList(const std::function<void(TfrmSelectWindow&, TListBox&)>& play) {
    TModalResult result = mrNone;
    // The hook stands in for the user while ShowWindowList runs, and its return value is the
    // dialog's result. It lasts as long as this scope, so a later dialog is not affected.
    const TDialogHookScope hook([&](TObject& dialog) {
      // The cast to a reference throws if some other dialog opens, so the test cannot go on with
      // the wrong window.
      auto& window = dynamic_cast<TfrmSelectWindow&>(dialog);
      ShowForInput(window);
      play(window, On<TListBox>(window, "FormsAndModules"));
      // Read after play has run, so play decides how the dialog ends, either by a click or by
      // setting the modal result itself.
      result = window.ModalResult();
      return result;
    });
    ShowWindowList();
    return result;
  }
  static TPoint MiddleOf(const TListBox& list, Integer index) {
    // In an unscrolled list with 20 pixel items, item 1 spans 20 to 40 and its middle is at y 30.
    const TRect item = list.ItemRect(index);
    return {(item.Left + item.Right) / 2, (item.Top + item.Bottom) / 2};
  }
  static void ChooseItem(TListBox& list, Integer index) {
    // A delivered click chooses the item as a user would, through the list's own mouse handling
    // and not by setting ItemIndex.
    DeliverClick(list, MiddleOf(list, index));
    Pump();
  }

  std::vector<TFolDataModule*> shown_;

 private:
  TShowDataModuleHook previousHook_;
};

TEST_F(WindowListTest, ListsDesignWindowsThenDataModulesFromTheLastToTheFirst) {
  TReportWindow* titled = NewReportWindow("Customer list", "/reports/customers.ftx");
  TReportWindow* unnamed = NewReportWindow("", "/reports/orders.frp");
  TReportWindow* blank = NewReportWindow("");
  TFolDataModule* first = NewDataModule("Sales", "/data/sales.fdm");
  TFolDataModule* fresh = NewDataModule("DataModule1", "");
  // The active window is neither the first nor the last one made, so index 1 below can come only
  // from the active form.
  MainForm().SetActiveForm(unnamed);
  ShowList([&](TfrmSelectWindow& window, TListBox& list) {
    EXPECT_EQ(window.Caption(), "Windowlist");
    EXPECT_EQ(window.HelpContext(), 1027);
    EXPECT_EQ(list.Hint(), "Select an open window to activate");
    EXPECT_EQ(list.Style(), lbOwnerDrawFixed);
    EXPECT_EQ(list.ItemHeight(), 20);
    // A window without a title is listed by its file, and one without either gets an empty line.
    // Datamodules show the file name without its folder, and the one made last comes first.
    const std::vector<std::string> texts = {"Customer list", "/reports/orders.frp", "", "[ ???? ]  :  DataModule1",
                                            "sales.fdm  :  Sales"};
    const std::vector<TObject*> objects = {titled, unnamed, blank, fresh, first};
    ASSERT_EQ(list.Items()->Count(), 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(list.Items()->Strings(i), texts[i]) << i;
      EXPECT_EQ(list.Items()->Objects(i), objects[i]) << i;
    }
    EXPECT_EQ(list.ItemIndex(), 1) << "the active window is chosen";
    window.SetModalResult(mrCancel);
  });
}

TEST_F(WindowListTest, WithoutAnActiveWindowNothingIsChosenAndOkDoesNothing) {
  NewDataModule("Sales", "");
  MainForm();
  EXPECT_EQ(ShowList([&](TfrmSelectWindow& window, TListBox& list) {
              // With no active window the index stays -1. OK still closes the list with mrOk, but
              // no datamodule is shown.
              EXPECT_EQ(list.ItemIndex(), -1);
              ClickOn(On<TControl>(window, "btnOk"));
            }),
            mrOk);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(WindowListTest, OkBringsTheChosenWindowForwardOrShowsTheChosenDataModule) {
  TReportWindow* hidden = NewReportWindow("Hidden");
  TReportWindow* active = NewReportWindow("Active");
  TFolDataModule* dataModule = NewDataModule("Sales", "");
  hidden->Hide();
  // The other window must be active beforehand, otherwise the check after the dialog would prove
  // nothing.
  ASSERT_EQ(MainForm().ActiveForm(), active);
  ShowList([&](TfrmSelectWindow& window, TListBox& list) {
    ChooseItem(list, 0);
    ClickOn(On<TControl>(window, "btnOk"));
  });
  EXPECT_TRUE(hidden->Visible());
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(MainForm().ActiveForm(), hidden) << "the chosen window comes forward active";

  ShowList([&](TfrmSelectWindow& window, TListBox& list) {
    // The two windows take places 0 and 1, so the datamodule is item 2.
    ChooseItem(list, 2);
    ClickOn(On<TControl>(window, "btnOk"));
  });
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0], dataModule);
}

TEST_F(WindowListTest, ADoubleClickOpensTheItemAndClosesTheList) {
  TReportWindow* window = NewReportWindow("Report");
  TFolDataModule* dataModule = NewDataModule("Sales", "");
  // The window is hidden so that the last check can tell that opening item 1 did not bring item 0
  // forward as well.
  window->Hide();
  EXPECT_EQ(ShowList([&](TfrmSelectWindow&, TListBox& list) {
              // As the window system sends it: a click, then the second press as a double click.
              DeliverClick(list, MiddleOf(list, 1));
              DeliverMouse(list, TMouseAction::DoubleClick, MiddleOf(list, 1), mbLeft, {ssLeft});
              DeliverMouse(list, TMouseAction::Release, MiddleOf(list, 1), mbLeft);
              Pump();
            }),
            mrOk);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0], dataModule);
  EXPECT_FALSE(window->Visible());
}

}  // namespace
}  // namespace folian::test
