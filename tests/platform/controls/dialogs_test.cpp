// The common and message dialogs answered through the dialog hook: filter
// strings, default extensions, what each dialog shows and takes back.
#include <vector>

#include "platform/controls/common_dialogs.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/file_filter.h"
#include "platform/controls/message_dialogs.h"
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {
namespace {

// Checks the filter-string helpers directly, then runs dialogs with a hook standing in for the
// user. A test sets a dialog's properties, opens a TDialogHookScope and calls Execute or
// MessageDlg; the hook receives the dialog as a TObject, casts it to the expected class, edits it
// as a user would and returns a modal result. With mrOk the edits stay, with mrCancel the earlier
// values come back. The scope has to be alive during the call, and the expectations after it look
// at what the dialog took back.
class DialogsTest : public StdControlsTest {};

TEST(FileFilterTest, FilterStringsSplitIntoDescriptionsAndPatterns) {
  EXPECT_EQ(ParseFileFilter("Prepared report file(*.QRP)|*.QRP|Text file (*.TXT)|*.TXT"),
            (std::vector<TFileFilter>{{"Prepared report file(*.QRP)", {"*.QRP"}}, {"Text file (*.TXT)", {"*.TXT"}}}));
  EXPECT_EQ(ParseFileFilter("All (*.bmp;*.ico)|*.bmp;*.ico|Folian DataModule|*.FDM"),
            (std::vector<TFileFilter>{{"All (*.bmp;*.ico)", {"*.bmp", "*.ico"}}, {"Folian DataModule", {"*.FDM"}}}));
  // A description with no pattern after it still gives an entry, with an empty pattern list, while
  // an empty string gives no entry at all.
  EXPECT_EQ(ParseFileFilter("Dangling"), (std::vector<TFileFilter>{{"Dangling", {}}}));
  EXPECT_TRUE(ParseFileFilter("").empty());
}

TEST(FileFilterTest, TheDefaultExtensionFollowsTheChosenFilter) {
  const auto filters = ParseFileFilter("Report|*.QRP|Text|*.TXT|Any|*.*|Some|a*.d?t");
  struct Case {
    Integer index;
    const char* defaultExt;
    const char* expected;
  };
  // The index counts from 1, so Case{2} picks Text and gives TXT. The default stays for *.* (3),
  // for an extension with a wildcard such as d?t (4) and for an index past the four filters (9).
  // An empty default stays empty even when filter 2 could supply TXT.
  for (Case c : {Case{1, "QRP", "QRP"}, Case{2, "QRP", "TXT"}, Case{3, "QRP", "QRP"}, Case{4, "QRP", "QRP"},
                 Case{9, "QRP", "QRP"}, Case{2, "", ""}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(DefaultExtensionFor(filters, c.index, c.defaultExt), c.expected);
  }
  EXPECT_EQ(AddDefaultExtension("/tmp/out", "TXT"), "/tmp/out.TXT");
  EXPECT_EQ(AddDefaultExtension("/tmp/out.qrp", "TXT"), "/tmp/out.qrp");
  // The dot in dir.d belongs to the directory, so the file name still counts as having no
  // extension.
  EXPECT_EQ(AddDefaultExtension("/tmp/dir.d/out", "TXT"), "/tmp/dir.d/out.TXT");
  EXPECT_EQ(AddDefaultExtension("/tmp/out", ""), "/tmp/out");
}

TEST_F(DialogsTest, ASaveDialogAnsweredByTheHookCompletesTheName) {
  auto form = MakeForm(false);
  auto* dialog = Create<TSaveDialog>(form.get());
  dialog->SetFilter("Prepared report file(*.QRP)|*.QRP|Text file (*.TXT)|*.TXT");
  dialog->SetDefaultExt("QRP");
  dialog->SetFileName("start");
  std::vector<std::string> events;
  dialog->OnShow = [&](TObject*) { events.push_back("show"); };
  dialog->OnClose = [&](TObject*) { events.push_back("close"); };
  // The hook runs between OnShow and OnClose and sees the name set before Execute. Choosing filter
  // 2 replaces the default QRP by TXT, so /tmp/export comes back as /tmp/export.TXT, in FileName
  // and in Files alike.
  TDialogHookScope hook([&](TObject& shown) {
    auto& save = dynamic_cast<TSaveDialog&>(shown);
    events.push_back("hook " + save.FileName());
    save.SetFileName("/tmp/export");
    save.SetFilterIndex(2);
    return mrOk;
  });
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(events, (std::vector<std::string>{"show", "hook start", "close"}));
  EXPECT_EQ(dialog->FileName(), "/tmp/export.TXT");
  EXPECT_EQ(dialog->FilterIndex(), 2);
  ASSERT_EQ(dialog->Files()->Count(), 1);
  EXPECT_EQ(dialog->Files()->Get(0), "/tmp/export.TXT");
}

TEST_F(DialogsTest, ACancelledOpenDialogKeepsItsValues) {
  auto form = MakeForm(false);
  auto* dialog = Create<TOpenDialog>(form.get());
  dialog->SetOptions(dialog->Options() + TOpenOptions{ofFileMustExist});
  // This option was not added above, so it has to be among those a new dialog starts with.
  EXPECT_TRUE(dialog->Options().Contains(ofHideReadOnly));
  dialog->SetFileName("kept");
  TDialogHookScope hook([](TObject& shown) {
    dynamic_cast<TOpenDialog&>(shown).SetFileName("typed then cancelled");
    return mrCancel;
  });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), "kept");
  EXPECT_EQ(dialog->Files()->Count(), 0);
}

TEST_F(DialogsTest, ColourAndFontDialogsTakeTheAnswer) {
  auto form = MakeForm(false);
  auto* colors = Create<TColorDialog>(form.get());
  colors->SetColor(clBlue);
  TColor seen = clNone;
  {
    // The inner block ends this hook before the font dialog below installs its own.
    TDialogHookScope hook([&](TObject& shown) {
      auto& dialog = dynamic_cast<TColorDialog&>(shown);
      seen = dialog.Color();
      dialog.SetColor(clRed);
      return mrOk;
    });
    EXPECT_TRUE(colors->Execute());
  }
  EXPECT_EQ(seen, clBlue);
  EXPECT_EQ(colors->Color(), clRed);

  auto* fonts = Create<TFontDialog>(form.get());
  fonts->Font()->SetName("Arial");
  TModalResult answer = mrOk;
  // The hook reads answer by reference, so it serves both runs: mrOk sets size 14, and after the
  // switch to mrCancel it sets 30, which must not come back.
  TDialogHookScope hook([&](TObject& shown) {
    auto& dialog = dynamic_cast<TFontDialog&>(shown);
    EXPECT_EQ(dialog.Font()->Name(), "Arial");
    dialog.Font()->SetSize(answer == mrOk ? 14 : 30);
    return answer;
  });
  EXPECT_TRUE(fonts->Execute());
  EXPECT_EQ(fonts->Font()->Size(), 14);
  answer = mrCancel;
  EXPECT_FALSE(fonts->Execute());
  EXPECT_EQ(fonts->Font()->Size(), 14);
}

TEST_F(DialogsTest, MessageDialogsShowTheirTypeAndButtonsAndReturnTheAnswer) {
  std::vector<std::string> captions;
  TDialogHookScope hook([&](TObject& dialog) -> TModalResult {
    auto& message = dynamic_cast<TMessageDialog&>(dialog);
    captions.push_back(message.Caption());
    // The No button tells the confirmation from the other two messages, for which OK is the cancel
    // button too.
    if (message.Buttons().Contains(mbNo)) {
      EXPECT_EQ(message.DefaultButton(), mbYes);
      EXPECT_EQ(message.CancelButton(), mbCancel);
      return mrNo;
    }
    EXPECT_EQ(message.CancelButton(), mbOK);
    return mrOk;
  });
  EXPECT_EQ(MessageDlg("Save changes?", mtConfirmation, mbYesNoCancel, 0), mrNo);
  // ShowMessage takes the application title as its caption, so the title is set first; MessageDlg
  // derives its caption from the message type.
  Application->SetTitle("Folian");
  ShowMessage("Done");
  EXPECT_EQ(MessageDlg("Careful", mtWarning, {mbOK}, 0), mrOk);
  EXPECT_EQ(captions, (std::vector<std::string>{"Confirm", "Folian", "Warning"}));
  EXPECT_EQ(ModalResultOf(mbYesToAll), 10);
  EXPECT_EQ(ButtonCaption(mbNoToAll), "N&o to All");
}

}  // namespace
}  // namespace folian::test
