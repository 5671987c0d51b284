// The yes/no/cancel question: its layout and texts, its answers, freeing
// itself after the question, and the question before a datamodule closes.
#include "shell/question_window.h"

#include <filesystem>
#include <string>

#include "designer/base/design_form.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "platform/controls/buttons.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/db/table.h"
#include "tests/shell/shell_fixture.h"

namespace folian::test {
namespace {

// Plays the user at the yes/no/cancel question: a dialog hook answers by the dialog's type and
// records what was asked, and the tests compare the result that comes back. QueryClose makes a new
// window for each question, because a window frees itself once it was asked. A hook works as long
// as the scope object returned by Answer lives, so a test that changes its answers puts each one
// in a block of its own. questions_ and asked_ belong to the whole test: the count runs on from
// one block to the next.
class QuestionWindowTest : public ShellTest {
 protected:
  // Answers the question with `answer` and the save dialog with
  // `saveAnswer` (choosing `saveName`); counts the questions and keeps the
  // question's text.
  TDialogHookScope Answer(TModalResult answer, TModalResult saveAnswer = mrCancel, std::string saveName = "") {
    // The answers and the file name are copied into the lambda because it outlives this call. The
    // fixture is reached through its pointer, so the scope must end before the fixture does.
    return TDialogHookScope([=, this](TObject& dialog) -> TModalResult {
      if (auto* question = dynamic_cast<TfrmYNC*>(&dialog)) {
        ++questions_;
        asked_ = question->TextLabel()->Caption();
        return answer;
      }
      if (auto* save = dynamic_cast<TSaveDialog*>(&dialog)) {
        // The name is set before the answer goes back, so a caller that gets mrOk finds the chosen
        // path. With the default arguments the save dialog is cancelled.
        save->SetFileName(saveName);
        return saveAnswer;
      }
      // Any other dialog is cancelled and not counted, so questions_ counts TfrmYNC windows alone.
      return mrCancel;
    });
  }
  TFolDataModule* NewDataModule(const std::string& name, bool modified) {
    auto* module = Create<TFolDataModule>(Application);
    module->SetName(name);
    Create<TTable>(module)->SetName("Customers");
    // Set last, so the mark is what the caller asked for, whatever naming the module and adding
    // the table did to it.
    SetModifiedTag(module, modified);
    return module;
  }
  // Asks on a fresh window, as the callers do, and checks that it went.
  Integer QueryClose(TFolDataModule* module) {
    auto* question = Create<TfrmYNC>(Application);
    TFreeWatcher watcher(question);
    const Integer result = question->QueryCloseDataModule(module);
    // The result is already taken here, as the window must not be touched once the pump has let it
    // go.
    Pump();
    EXPECT_TRUE(watcher.Freed()) << "the question window frees itself";
    return result;
  }

  int questions_ = 0;
  std::string asked_;
};

TEST_F(QuestionWindowTest, TheWindowIsLaidOutWithItsTextsFromTheStringTable) {
  auto* question = Create<TfrmYNC>(Application);
  EXPECT_EQ(question->BorderStyle(), bsDialog);
  EXPECT_EQ(question->Position(), poScreenCenter);
  EXPECT_EQ(question->ClientWidth(), 247);
  EXPECT_EQ(question->ClientHeight(), 99);
  EXPECT_EQ(question->Caption(), "Question");
  EXPECT_EQ(question->TextLabel()->Caption(), "Report has changed ! \n\rSave report now ?");
  EXPECT_EQ(question->TextLabel()->BoundsRect(), Bounds(56, 16, 175, 49));
  EXPECT_TRUE(question->TextLabel()->WordWrap());
  EXPECT_EQ(question->QuestionImage()->BoundsRect(), Bounds(8, 16, 37, 37));
  EXPECT_EQ(question->QuestionImage()->Picture()->Width(), 32);

  struct Row {
    TButton* button;
    const char* caption;
    const char* hint;
    TModalResult result;
    Integer left;
  };
  const Row rows[] = {{question->YesButton(), "&Yes", "Save repor", mrYes, 8},
                      {question->NoButton(), "&No", "Don't save report", mrNo, 86},
                      {question->CancelButton(), "&Cancel", "Cancel the settings", mrCancel, 164}};
  // The index is also the expected tab order, so the rows must stay in the order Yes, No, Cancel.
  // The buttons stand 78 apart: 8 + 75 = 83 leaves a gap of 3 before 86, and 164 + 75 = 239 leaves
  // 8 of the width of 247.
  for (Integer i = 0; i < 3; ++i) {
    const Row& row = rows[i];
    EXPECT_EQ(row.button->Caption(), row.caption);
    EXPECT_EQ(row.button->Hint(), row.hint);
    EXPECT_EQ(row.button->ModalResult(), row.result);
    EXPECT_EQ(row.button->BoundsRect(), Bounds(row.left, 72, 75, 25)) << row.caption;
    EXPECT_EQ(row.button->TabOrder(), i) << row.caption;
  }
  EXPECT_TRUE(question->CancelButton()->Cancel());
  // This window was never asked, so nothing else releases it.
  question->Release();
}

TEST_F(QuestionWindowTest, EachAnswerIsReturnedAndTheWindowFreesItself) {
  struct Case {
    TModalResult answer, result;
  };
  // mrOk belongs to none of the three buttons and has to come back as mrCancel, so an unexpected
  // answer neither saves nor discards.
  for (const Case c : {Case{mrYes, mrYes}, Case{mrNo, mrNo}, Case{mrCancel, mrCancel}, Case{mrOk, mrCancel}}) {
    auto* question = Create<TfrmYNC>(Application);
    TFreeWatcher watcher(question);
    const auto hook = Answer(c.answer);
    EXPECT_EQ(question->Execute(), c.result) << c.answer;
    Pump();
    EXPECT_TRUE(watcher.Freed()) << c.answer;
  }
  // Closed as a window, it frees itself too.
  auto* question = Create<TfrmYNC>(Application);
  TFreeWatcher watcher(question);
  question->Close();
  Pump();
  EXPECT_TRUE(watcher.Freed());
}

TEST_F(QuestionWindowTest, AnUnmodifiedDataModuleClosesWithoutAQuestion) {
  const auto hook = Answer(mrCancel);
  TFolDataModule* module = NewDataModule("Sales", false);
  EXPECT_EQ(QueryClose(module), mrYes);
  EXPECT_EQ(questions_, 0);

  // A report that still links it keeps it open.
  auto* report = Create<TCustomFolDesignForm>(Application);
  Create<TFolDataModuleLink>(report)->SetDataModule(module);
  EXPECT_EQ(QueryClose(module), mrCancel);
  // Still no question, so the mrCancel came from the link and not from the hook, which would have
  // given the same answer.
  EXPECT_EQ(questions_, 0);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(QuestionWindowTest, AModifiedDataModuleIsNamedInTheQuestion) {
  TFolDataModule* module = NewDataModule("Sales", true);
  {
    const auto hook = Answer(mrCancel);
    EXPECT_EQ(QueryClose(module), mrCancel);
    EXPECT_EQ(asked_, "Datamodule Sales has changed.\n\rSave ?");
  }
  {
    const auto hook = Answer(mrNo);
    // mrYes here means that the module may close, not that the user said Yes. Nothing was saved,
    // so the modified mark stays.
    EXPECT_EQ(QueryClose(module), mrYes);
    EXPECT_TRUE(IsModifiedTag(module));
  }
  auto* report = Create<TCustomFolDesignForm>(Application);
  Create<TFolDataModuleLink>(report)->SetDataModule(module);
  {
    const auto hook = Answer(mrNo);
    // No skips the save but not the check for links, so a linked module stays open.
    EXPECT_EQ(QueryClose(module), mrCancel);
  }
  EXPECT_EQ(questions_, 3);
}

TEST_F(QuestionWindowTest, YesSavesAndOnlyASavedDataModuleCloses) {
  TFolDataModule* module = NewDataModule("Sales", true);
  const std::string chosen = (dir_ / "sales.fdm").string();
  {
    const auto hook = Answer(mrYes, mrCancel);  // the file dialog is cancelled
    EXPECT_EQ(QueryClose(module), mrCancel);
    EXPECT_FALSE(std::filesystem::exists(chosen));
  }
  {
    const auto hook = Answer(mrYes, mrOk, chosen);
    EXPECT_EQ(QueryClose(module), mrYes);
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_FALSE(IsModifiedTag(module));
  }
  // A save that fails shows why and keeps the datamodule open.
  SetModifiedTag(module, true);
  // The folder "missing" does not exist, so the file cannot be written.
  module->FileName = (dir_ / "missing" / "sales.fdm").string();
  {
    const auto hook = Answer(mrYes);
    EXPECT_EQ(QueryClose(module), mrCancel);
  }
  // The hook would cancel a save dialog too, with the same mrCancel. The one recorded box shows
  // that the save was tried and failed, and that the two earlier rounds showed none.
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(IsModifiedTag(module));
}

}  // namespace
}  // namespace folian::test
