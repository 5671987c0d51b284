// The configuration dialog: it opens with the designer settings, OK
// writes what the user set (grid sizes at least 1), Cancel keeps the
// settings but not a character set chosen meanwhile, and Help asks for
// its context.
#include "shell/config_window.h"

#include <gtest/gtest.h>

#include <string>

#include "designer/texts/designer_settings.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/spin_edit.h"
#include "platform/controls/user_input.h"
#include "tests/shell/small_dialogs_fixture.h"

namespace folian::test {
namespace {

// The tests change the dialog's controls while it is open and then check the global settings it
// reads and writes. A test first sets globals such as GridX and AutoHide, because the dialog takes
// its starting values from them. Configure then installs a dialog hook, runs the command, and
// hands the open window to the test's callback, which types, clicks and leaves a modal result.
// Once Configure has returned, the globals show what was stored.
class ConfigWindowTest : public SmallDialogsTest {
 protected:
  // Runs the Configuration command; `play` is the user in the dialog.
  static void Configure(const std::function<void(TfrmConfig&)>& play) {
    // The hook has to exist before ShowConfiguration runs, since it is what answers the dialog.
    // The cast to a reference throws std::bad_cast if some other dialog turns up, so a wrong
    // window cannot pass for this one.
    const TDialogHookScope hook([&](TObject& dialog) {
      auto& window = dynamic_cast<TfrmConfig&>(dialog);
      ShowForInput(window);
      play(window);
      // Read after play, so play must end by clicking a closing button or setting the result
      // itself.
      return window.ModalResult();
    });
    ShowConfiguration();
  }
  // Replaces the spin edit's text as the user types it.
  static void TypeInto(TSpinEdit& edit, const std::string& text) {
    edit.SetFocus();
    // Ctrl+A selects the old text, so the typed text replaces it: 4 typed over 10 gives 4 and not
    // a mixture of both.
    DeliverKey(edit, 'A', {ssCtrl});
    DeliverText(edit, text);
    Pump();
  }
};

TEST_F(ConfigWindowTest, OpensWithTheSettingsAndTheTextsOfTheStringTable) {
  // The two sizes differ, and AutoHide differs from KeepInParent as GridOn does from
  // ShowBandNames, so a control tied to its neighbour's setting would show.
  GridX = 7, GridY = 9, GridOn = true, ShowBandNames = false, AutoHide = true, KeepInParent = false;
  DefCharSet = "ANSI_CHARSET";
  Configure([](TfrmConfig& window) {
    EXPECT_EQ(window.Caption(), "Configuration");
    EXPECT_EQ(window.HelpContext(), 1029);
    EXPECT_TRUE(On<TCheckBox>(window, "cbAutoHide").Checked());
    EXPECT_FALSE(On<TCheckBox>(window, "cbKeepInParent").Checked());
    EXPECT_TRUE(On<TCheckBox>(window, "cbGridOn").Checked());
    EXPECT_FALSE(On<TCheckBox>(window, "cbShowNames").Checked());
    EXPECT_EQ(On<TSpinEdit>(window, "aGridX").Value(), 7);
    EXPECT_EQ(On<TSpinEdit>(window, "aGridY").Value(), 9);
    EXPECT_EQ(On<TSpinEdit>(window, "aGridX").Hint(), "Whats the gridsize on X axis");
    EXPECT_EQ(On<TCheckBox>(window, "cbKeepInParent").Caption(), "Keep controls in parent ");
    EXPECT_EQ(On<TControl>(window, "lbGridY").Caption(), "Girdsize Y");
    EXPECT_EQ(On<TControl>(window, "gbCharSet").Caption(), "Default Characterset to use for new reports");
    EXPECT_EQ(On<TControl>(window, "btnOk").Caption(), "&Ok");
    EXPECT_EQ(On<TControl>(window, "btnHelp").Hint(), "Help about this screen");
    const TComboBox& charSets = On<TComboBox>(window, "cbCharSet");
    // Must stop the test on failure, because an index of -1 would be used on the list in the next
    // check.
    ASSERT_GE(charSets.ItemIndex(), 0);
    EXPECT_EQ(charSets.Items()->Strings(charSets.ItemIndex()), "ANSI_CHARSET");
    EXPECT_GT(charSets.Items()->IndexOf("DEFAULT_CHARSET"), -1);
    EXPECT_LT(charSets.Items()->IndexOf("ANSI_CHARSET"), charSets.Items()->IndexOf("DEFAULT_CHARSET"))
        << "sorted";
    window.SetModalResult(mrCancel);
  });
}

TEST_F(ConfigWindowTest, OkWritesWhatTheUserSet) {
  // The four switches start false, so one click on each box must bring all of them to true.
  GridX = 10, GridY = 10, GridOn = false, ShowBandNames = false, AutoHide = false, KeepInParent = false;
  Configure([](TfrmConfig& window) {
    for (const char* box : {"cbAutoHide", "cbKeepInParent", "cbGridOn", "cbShowNames"})
      ClickBox(On<TCheckBox>(window, box));
    TypeInto(On<TSpinEdit>(window, "aGridX"), "4");
    TypeInto(On<TSpinEdit>(window, "aGridY"), "25");
    ClickOn(On<TControl>(window, "btnOk"));
  });
  EXPECT_TRUE(AutoHide);
  EXPECT_TRUE(KeepInParent);
  EXPECT_TRUE(GridOn);
  EXPECT_TRUE(ShowBandNames);
  EXPECT_EQ(GridX, 4);
  EXPECT_EQ(GridY, 25);
}

TEST_F(ConfigWindowTest, GridSizesBelowOneAreStoredAsOne) {
  struct Case {
    const char* x;
    const char* y;
    Integer gridX, gridY;
  };
  // The first two rows cover zero, a negative number and the limit 1 itself. In the last row the
  // smallest 32-bit integer becomes 1 while the valid 3 beside it is stored unchanged, so the two
  // sizes are limited separately.
  for (const Case c : {Case{"0", "-5", 1, 1}, Case{"1", "0", 1, 1}, Case{"-2147483648", "3", 1, 3}}) {
    Configure([&c](TfrmConfig& window) {
      TypeInto(On<TSpinEdit>(window, "aGridX"), c.x);
      TypeInto(On<TSpinEdit>(window, "aGridY"), c.y);
      ClickOn(On<TControl>(window, "btnOk"));
    });
    EXPECT_EQ(GridX, c.gridX) << c.x;
    EXPECT_EQ(GridY, c.gridY) << c.y;
  }
}

TEST_F(ConfigWindowTest, CancelKeepsTheSettingsButTheCharacterSetChosenAlready) {
  GridX = 10, GridOn = false;
  DefCharSet = "DEFAULT_CHARSET";
  Configure([](TfrmConfig& window) {
    ClickBox(On<TCheckBox>(window, "cbGridOn"));
    TypeInto(On<TSpinEdit>(window, "aGridX"), "3");
    TComboBox& charSets = On<TComboBox>(window, "cbCharSet");
    // The choice reaches DefCharSet at once, without OK, so the Cancel below leaves GREEK_CHARSET
    // in place while GridOn and GridX keep their old values.
    charSets.UserChose(charSets.Items()->IndexOf("GREEK_CHARSET"));
    ClickOn(On<TControl>(window, "btnCancel"));
  });
  EXPECT_EQ(DefCharSet, "GREEK_CHARSET");
  EXPECT_FALSE(GridOn);
  EXPECT_EQ(GridX, 10);
}

TEST_F(ConfigWindowTest, HelpAsksForTheDialogsContext) {
  // Requests add up in Application, so the test compares against the count taken before the click.
  const auto before = Application->HelpRequests().size();
  Configure([](TfrmConfig& window) {
    ClickOn(On<TControl>(window, "btnHelp"));
    EXPECT_EQ(window.ModalResult(), mrNone) << "help leaves the dialog open";
    window.SetModalResult(mrCancel);
  });
  ASSERT_EQ(Application->HelpRequests().size(), before + 1);
  EXPECT_EQ(Application->HelpRequests().back().data, 1029);
}

}  // namespace
}  // namespace folian::test
