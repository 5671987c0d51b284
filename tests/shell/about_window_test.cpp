// The about box: its texts, and its shape as the About command shows it.
#include "shell/about_window.h"

#include <gtest/gtest.h>

#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "tests/shell/small_dialogs_fixture.h"

namespace folian::test {
namespace {

using AboutWindowTest = SmallDialogsTest;

TEST_F(AboutWindowTest, ShowsTheProgramAndEngineVersionsAsADialogWithTheMemoCentred) {
  // Set inside the hook, where all the checks on the box are made. Without it the test would pass
  // unnoticed if ShowAbout never reached the hook.
  bool asked = false;
  const TDialogHookScope hook([&](TObject& dialog) {
    // A cast to a reference throws for a dialog of another class, so the wrong window cannot slip
    // through.
    auto& box = dynamic_cast<TfrmSplash&>(dialog);
    asked = true;
    EXPECT_EQ(box.Caption(), "About this program");
    EXPECT_EQ(box.BorderStyle(), bsDialog);
    EXPECT_EQ(box.Height(), 249 + 25) << "25 pixels taller than the form";
    EXPECT_EQ(On<TLabel>(box, "lbName").Caption(), "Folian");
    EXPECT_TRUE(On<TLabel>(box, "lbName").Font()->Style().Contains(fsBold));
    EXPECT_EQ(On<TLabel>(box, "lbName").Font()->Height(), -21);
    EXPECT_EQ(On<TLabel>(box, "lbVersion").Caption(), "2.0.2 English");
    EXPECT_EQ(On<TLabel>(box, "lbQrVersion").Caption(), "Report engine 2.0");
    EXPECT_FALSE(On<TImage>(box, "Image1").Picture()->Graphic() == nullptr);
    TMemo& memo = On<TMemo>(box, "Memo1");
    EXPECT_EQ(memo.Text(), "");
    EXPECT_TRUE(memo.ReadOnly());
    EXPECT_EQ(memo.ScrollBars(), ssBoth);
    // Pushes the memo out of place first, so the position found below can only come from showing
    // the box.
    memo.SetLeft(0);
    ShowForInput(box);
    // The division drops a remainder: an odd difference puts the memo at the lower whole pixel.
    EXPECT_EQ(memo.Left(), (box.ClientWidth() - 313) / 2);
    return mrCancel;
  });
  ShowAbout();
  EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace folian::test
