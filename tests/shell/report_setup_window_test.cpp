// The report setup window: lengths follow a change of units through the
// engine's conversion, OK writes every setting in the new unit (the
// character set included, which Cancel leaves alone), zero where zero makes
// no sense is refused by name, and the defaults window reads "DefReport"
// for new reports and writes it back only after it was shown.
#include "shell/report_setup_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/texts/designer_settings.h"
#include "designer/texts/text_conversions.h"
#include "engine/model/display_names.h"
#include "engine/model/frame.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/message_dialogs.h"
#include "platform/controls/spin_edit.h"
#include "platform/controls/user_input.h"
#include "platform/registry/reg_ini_file.h"
#include "shell/dialog_buttons.h"
#include "tests/shell/small_dialogs_fixture.h"
#include "tests/support/environment_variable.h"

namespace folian::test {
namespace {

// Works the report setup window in both its roles: setting up one report, and editing the defaults
// for new ones. Setup loads a report into a fresh window, and Play shows a window under a dialog
// hook, lets the test's lambda act as the user in it and returns the modal result. The tests then
// compare the report, or the values stored under this key, with what was typed. Lengths are mostly
// checked as native values, which do not depend on the units the report is set to.
constexpr char kKey[] = "Software\\Veltrane\\Folian";

class ReportSetupTest : public SmallDialogsTest {
 protected:
  void SetUp() override {
    SmallDialogsTest::SetUp();
    // The base class goes first because the path is built from dir_. With the variable pointing
    // into the test's folder, the stored defaults of one test do not reach another.
    config_ = std::make_unique<EnvironmentVariable>("XDG_CONFIG_HOME", (dir_ / "config").string());
    // Pins the default, so the expected millimetres do not hang on what ran before.
    SetInchDefault(false);
  }
  void TearDown() override {
    // The reverse of SetUp: config_ is dropped last, so the base class still cleans up with the
    // test's own config folder in place.
    SmallDialogsTest::TearDown();
    config_.reset();
  }

  // A design window's report in MM on A4.
  TQRReport& NewReport() {
    TQRReport& report = *NewReportWindow("Setup")->Report();
    // Units and paper are pinned so that the numbers in the tests have one meaning, such as 25.4
    // for one inch. The report belongs to its design window, and callers only borrow it.
    report.SetUnits(TQRUnit::MM);
    report.Page()->SetPaperSize(TQRPaperSize::A4);
    return report;
  }

  // Shows `window` through the dialog hook; `play` is the user in it, and
  // the messages it gets are recorded.
  TModalResult Play(TfrmReportSetUp& window, const std::function<void(TfrmReportSetUp&)>& play) {
    // The hook gets every dialog, also those that open while `play` is still running. A click on
    // OK that brings up a message comes back into this lambda and is answered by type, and what is
    // neither a colour nor a message dialog is taken to be `window` itself.
    const TDialogHookScope hook([&](TObject& dialog) {
      if (auto* colors = dynamic_cast<TColorDialog*>(&dialog)) {
        colors->SetColor(clRed);
        return mrOk;
      }
      if (auto* message = dynamic_cast<TMessageDialog*>(&dialog)) {
        messages_.push_back(message->Message());
        return mrOk;
      }
      ShowForInput(window);
      play(window);
      // The result is whatever `play` left in the window, so `play` has to end with a button that
      // sets one; after a refused OK it is still mrNone.
      return window.ModalResult();
    });
    return RunDialog(window, [&window] { return window.ShowModal(); });
  }
  // The per-report window of the Report setup command, on `report`.
  TModalResult Setup(TQRReport& report, const std::function<void(TfrmReportSetUp&)>& play) {
    // The window is freed when this returns, so `play` must not keep references to its controls.
    TObjectPtr<TfrmReportSetUp> window(Create<TfrmReportSetUp>(Application));
    window->LoadFromReport(&report);
    return Play(*window, play);
  }

  static void Choose(TComboBox& box, const std::string& item) {
    // IndexOf gives -1 for an item that is not in the list. The assertion then leaves this helper
    // only; the calling test runs on and is marked as failed.
    ASSERT_GE(box.Items()->IndexOf(item), 0) << item;
    box.UserChose(box.Items()->IndexOf(item));
    Pump();
  }
  // Replaces the text as the user types it.
  static void TypeInto(TWinControl& edit, const std::string& text) {
    edit.SetFocus();
    // Ctrl+A selects the old text, so the first typed character replaces it. Going through key
    // input instead of setting the text lets the control's own key handling take part.
    DeliverKey(edit, 'A', {ssCtrl});
    DeliverText(edit, text);
    Pump();
  }
  static std::string TextOf(const TComponent& window, const std::string& name) {
    return On<TControl>(window, name).GetText();
  }

  static std::string Stored(const std::string& ident) {
    // Opens the settings anew on each call, so it sees what is stored at that moment. The fallback
    // "missing" tells an entry that was never written from one that is empty.
    return TRegIniFile(kKey).ReadString("DefReport", ident, "missing");
  }

  std::vector<std::string> messages_;

 private:
  std::unique_ptr<EnvironmentVariable> config_;
};

TEST_F(ReportSetupTest, SwitchingUnitsConvertsTheLengthsBetweenEveryPair) {
  TQRReport& report = NewReport();
  report.Page()->SetTopMargin(25.4);
  report.Page()->SetLeftMargin(25.4);
  struct Step {
    const char* units;
    const char* top;
  };
  // Pixels at the pinned 96 pixels per inch; each step starts from the
  // text the step before left.
  const Step steps[] = {{"Inches", "1.00"}, {"MM", "25.40"},  {"Pixels", "96.00"},
                        {"Native", "254.00"}, {"Inches", "1.00"}, {"MM", "25.40"}};
  Setup(report, [&](TfrmReportSetUp& window) {
    // The loaded text has one decimal here; a conversion writes two.
    EXPECT_EQ(TextOf(window, "MTop"), "25.4");
    for (const Step& step : steps) {
      Choose(On<TComboBox>(window, "PUnits"), step.units);
      EXPECT_EQ(TextOf(window, "MTop"), step.top) << step.units;
      EXPECT_EQ(TextOf(window, "MLeft"), step.top) << step.units;
    }
    EXPECT_EQ(TextOf(window, "pWidth"), "0.00") << "an empty length counts as 0";
    ClickOn(On<TControl>(window, "btnCancel"));
  });
  EXPECT_EQ(report.Units(), TQRUnit::MM) << "Cancel keeps the report";
}

TEST_F(ReportSetupTest, CharactersComeBackToTheSameLength) {
  TQRReport& report = NewReport();
  report.Page()->SetTopMargin(25.4);
  Setup(report, [&](TfrmReportSetUp& window) {
    Choose(On<TComboBox>(window, "PUnits"), "Characters");
    // No exact number is expected in characters, only that the text changed. The way back to 25.40
    // is what counts.
    EXPECT_NE(TextOf(window, "MTop"), "25.40");
    Choose(On<TComboBox>(window, "PUnits"), "MM");
    EXPECT_EQ(TextOf(window, "MTop"), "25.40");
    ClickOn(On<TControl>(window, "btnCancel"));
  });
}

TEST_F(ReportSetupTest, OkWritesEverySettingAndTheLengthsInTheNewUnit) {
  TQRReport& report = NewReport();
  Setup(report, [&](TfrmReportSetUp& window) {
    // The units come first, because a switch converts the lengths already in the boxes. The 2 and
    // 0.5 typed afterwards are taken as inches.
    Choose(On<TComboBox>(window, "PUnits"), "Inches");
    TypeInto(On<TEdit>(window, "MTop"), "2");
    TypeInto(On<TEdit>(window, "CSpace"), "0.5");
    Choose(On<TComboBox>(window, "pPaperSize"), GetPaperSizeName(TQRPaperSize::A5));
    Choose(On<TComboBox>(window, "pOrientation"), "Landscape");
    TypeInto(On<TSpinEdit>(window, "CColumns"), "3");
    TypeInto(On<TComboBox>(window, "FontSize"), "12");
    ClickBox(On<TCheckBox>(window, "fTop"));
    TypeInto(On<TSpinEdit>(window, "fWidth"), "2");
    // A click turns the box round: FirstHeader starts checked, so its option is gone after OK,
    // while the untouched footer option stays.
    ClickBox(On<TCheckBox>(window, "FirstHeader"));
    ClickBox(On<TCheckBox>(window, "StartingEtiket"));
    ClickOn(On<TControl>(window, "btnOk"));
  });
  const TQRPage& page = *report.Page();
  EXPECT_EQ(report.Units(), TQRUnit::Inches);
  // An inch is 254 native units, so 2 inches give 508 and the column space of 0.5 gives 127.
  EXPECT_DOUBLE_EQ(static_cast<double>(page.NativeValue(TQRPage::kTopMargin)), 508);
  EXPECT_DOUBLE_EQ(static_cast<double>(page.NativeValue(TQRPage::kColumnSpace)), 127);
  EXPECT_EQ(page.PaperSize(), TQRPaperSize::A5);
  EXPECT_EQ(page.Orientation(), poLandscape);
  // A5 is 148 by 210 mm upright, so in landscape the width has to be the longer side.
  EXPECT_GT(page.NativeValue(TQRPage::kWidth), page.NativeValue(TQRPage::kLength)) << "A5 turned";
  EXPECT_EQ(page.Columns(), 3);
  EXPECT_EQ(report.Font()->Size(), 12);
  EXPECT_TRUE(report.Frame()->DrawTop());
  EXPECT_FALSE(report.Frame()->DrawBottom());
  EXPECT_EQ(report.Frame()->Width(), 2);
  EXPECT_FALSE(report.Options().Contains(TQRReportOption::FirstPageHeader));
  EXPECT_TRUE(report.Options().Contains(TQRReportOption::LastPageFooter));
  // Only this one bit is looked at; the rest of Tag may hold anything.
  EXPECT_EQ(report.Tag() & 256, 256);
}

TEST_F(ReportSetupTest, TheColourDialogSetsTheFrameColourAndOnlyPortraitSpelledSoIsPortrait) {
  TQRReport& report = NewReport();
  Setup(report, [&](TfrmReportSetUp& window) {
    // Opens the colour dialog, which the hook in Play answers with clRed.
    ClickOn(On<TControl>(window, "btnColor"));
    // Typed rather than chosen, so the text need not match an item of the list. Upper and lower
    // case count: "portrait" is not "Portrait", and the report ends up in landscape.
    TypeInto(On<TComboBox>(window, "pOrientation"), "portrait");
    ClickOn(On<TControl>(window, "btnOk"));
  });
  EXPECT_EQ(report.Frame()->Color(), clRed);
  EXPECT_EQ(report.Page()->Orientation(), poLandscape);
}

TEST_F(ReportSetupTest, CustomPaperTakesItsSizeAfterTheUnitsAndThePaper) {
  TQRReport& report = NewReport();
  Setup(report, [&](TfrmReportSetUp& window) {
    Choose(On<TComboBox>(window, "PUnits"), "Inches");
    Choose(On<TComboBox>(window, "pPaperSize"), GetPaperSizeName(TQRPaperSize::Custom));
    TypeInto(On<TEdit>(window, "pWidth"), "5");
    TypeInto(On<TEdit>(window, "pLength"), "8");
    ClickOn(On<TControl>(window, "btnOk"));
  });
  EXPECT_EQ(report.Page()->PaperSize(), TQRPaperSize::Custom);
  // 5 × 254 = 1270 and 8 × 254 = 2032. This holds only if the units are written before the size:
  // taken as millimetres, a width of 5 would be 50.
  EXPECT_DOUBLE_EQ(static_cast<double>(report.Page()->NativeValue(TQRPage::kWidth)), 1270);
  EXPECT_DOUBLE_EQ(static_cast<double>(report.Page()->NativeValue(TQRPage::kLength)), 2032);
}

TEST_F(ReportSetupTest, NumberEditsTakeOnlyDigitsAndReformatOnEnter) {
  TQRReport& report = NewReport();
  Setup(report, [&](TfrmReportSetUp& window) {
    auto& top = On<TEdit>(window, "MTop");
    TypeInto(top, "x5");
    // The x is dropped as it is typed and only the digit arrives.
    EXPECT_EQ(top.Text(), "5");
    DeliverKey(top, VK_RETURN, {}, "\r");
    Pump();
    EXPECT_EQ(top.Text(), "5.00");
    ClickOn(On<TControl>(window, "btnCancel"));
  });
}

TEST_F(ReportSetupTest, OkOnATextThatIsNoNumberShowsTheErrorAndStaysOpen) {
  TQRReport& report = NewReport();
  report.Page()->SetTopMargin(12);
  const TModalResult result = Setup(report, [&](TfrmReportSetUp& window) {
    // Digits and points may all be typed, so this text gets into the box and fails only when OK
    // converts it.
    TypeInto(On<TEdit>(window, "MTop"), "1.2.3");
    ClickOn(On<TControl>(window, "btnOk"));
    // mrNone means that the window has not been closed, so the user can correct the text.
    EXPECT_EQ(window.ModalResult(), mrNone);
    EXPECT_EQ(TextOf(window, "MTop"), "1.2.3") << "the text stays";
    ClickOn(On<TControl>(window, "btnCancel"));
  });
  EXPECT_EQ(result, mrCancel);
  // The error may be recorded as a box or as a message dialog, so the two are counted together and
  // must make exactly one.
  EXPECT_EQ(boxes_.size() + messages_.size(), 1U) << "the conversion error is shown";
  EXPECT_DOUBLE_EQ(static_cast<double>(report.Page()->TopMargin()), 12);
}

TEST_F(ReportSetupTest, TheCharacterSetChangesTheReportOnOkOnly) {
  struct Case {
    const char* button;
    bool changed;
  };
  for (const Case c : {Case{"btnCancel", false}, Case{"btnOk", true}}) {
    // Each round takes a new report that starts from ANSI, so the round with Cancel cannot colour
    // the one with OK.
    TQRReport& report = NewReport();
    report.Font()->SetCharset(CharsetFromName("ANSI_CHARSET"));
    Setup(report, [&](TfrmReportSetUp& window) {
      Choose(On<TComboBox>(window, "cbCharSet"), "GREEK_CHARSET");
      EXPECT_EQ(report.Font()->Charset(), CharsetFromName("ANSI_CHARSET")) << "not before OK";
      ClickOn(On<TControl>(window, c.button));
    });
    // One comparison covers both rounds: after Cancel the set must not be Greek, after OK it must
    // be.
    EXPECT_EQ(report.Font()->Charset() == CharsetFromName("GREEK_CHARSET"), c.changed) << c.button;
  }
}

struct ZeroCase {
  const char* name;
  const char* field;
  const char* text;
  bool customPaper;
  const char* message;
};

class ReportSetupZeroTest : public ReportSetupTest, public ::testing::WithParamInterface<ZeroCase> {};

TEST_P(ReportSetupZeroTest, OkRefusesZeroByTheFieldsName) {
  // Each case puts one bad value into an otherwise valid window, so the single message can only be
  // about that field.
  const ZeroCase& c = GetParam();
  TQRReport& report = NewReport();
  report.Page()->SetTopMargin(12);
  const TModalResult result = Setup(report, [&](TfrmReportSetUp& window) {
    // The width and length matter only for custom paper. Both get a valid 100 first, and then the
    // field under test is overwritten.
    if (c.customPaper) {
      Choose(On<TComboBox>(window, "pPaperSize"), GetPaperSizeName(TQRPaperSize::Custom));
      TypeInto(On<TEdit>(window, "pWidth"), "100");
      TypeInto(On<TEdit>(window, "pLength"), "100");
    }
    // A valid change made next to the bad one: if OK wrote the margins before it checked the other
    // fields, the report would end with 30 instead of 12.
    TypeInto(On<TWinControl>(window, "MTop"), "30");
    // The fields are a combo box, a spin edit and plain edits, so they are reached through their
    // common base class.
    TypeInto(On<TWinControl>(window, c.field), c.text);
    ClickOn(On<TControl>(window, "btnOk"));
    EXPECT_EQ(window.ModalResult(), mrNone) << "the window stays";
    ClickOn(On<TControl>(window, "btnCancel"));
  });
  EXPECT_EQ(result, mrCancel);
  ASSERT_EQ(messages_.size(), 1U);
  EXPECT_EQ(messages_[0], c.message);
  EXPECT_DOUBLE_EQ(static_cast<double>(report.Page()->TopMargin()), 12) << "nothing written";
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. "ab" and "00" get the same message as "0": a text that is no number counts as zero
// here.
INSTANTIATE_TEST_SUITE_P(
    Fields, ReportSetupZeroTest,
    ::testing::Values(ZeroCase{"FontSizeZero", "FontSize", "0", false, "The font size must be a number other than 0"},
                      ZeroCase{"FontSizeNoNumber", "FontSize", "ab", false,
                               "The font size must be a number other than 0"},
                      ZeroCase{"FrameWidthZero", "fWidth", "0", false, "The frame width must be a number other than 0"},
                      ZeroCase{"CustomWidthZero", "pWidth", "00", true, "The paper width must be a number other than 0"},
                      ZeroCase{"CustomLengthZero", "pLength", "0", true,
                               "The paper length must be a number other than 0"}),
    [](const ::testing::TestParamInfo<ZeroCase>& info) { return std::string(info.param.name); });

class DefaultsWindowTest : public ReportSetupTest {
 protected:
  void SetUp() override {
    ReportSetupTest::SetUp();
    // Comes after the base class has set the config folder, so this window works with the test's
    // own stored defaults. The form is kept in the global frmReportSetUp.
    Application->CreateForm(frmReportSetUp);
  }
  // The New report settings command.
  TModalResult ShowDefaults(const std::function<void(TfrmReportSetUp&)>& play) {
    return Play(*frmReportSetUp, play);
  }
  // Freeing the window is what writes the defaults, so tests look for new stored values only after
  // this call.
  static void Quit() { frmReportSetUp->Free(); }
};

TEST_F(DefaultsWindowTest, WithoutStoredDefaultsANewReportGetsTheEngineDefaultsOnA4) {
  // The character set of a new report comes from this global, so it is set before the defaults are
  // applied.
  DefCharSet = "GREEK_CHARSET";
  TQRReport& report = NewReport();
  // Letter, landscape and size 20 all differ from the expected defaults, so the checks below show
  // that they were really overwritten.
  report.Page()->SetPaperSize(TQRPaperSize::Letter);
  report.Page()->SetOrientation(poLandscape);
  report.Font()->SetSize(20);
  frmReportSetUp->ApplyToReport(&report);
  const TQRPage& page = *report.Page();
  EXPECT_EQ(page.PaperSize(), TQRPaperSize::A4);
  EXPECT_EQ(page.Orientation(), poPortrait);
  EXPECT_EQ(report.Units(), TQRUnit::MM);
  // 100 native units are 10 mm.
  for (int margin : {TQRPage::kTopMargin, TQRPage::kBottomMargin, TQRPage::kLeftMargin, TQRPage::kRightMargin})
    EXPECT_DOUBLE_EQ(static_cast<double>(page.NativeValue(margin)), 100) << margin;
  EXPECT_EQ(page.Columns(), 1);
  EXPECT_EQ(report.Font()->Name(), "Arial");
  EXPECT_EQ(report.Font()->Size(), 10);
  EXPECT_FALSE(report.Frame()->AnyFrame());
  EXPECT_TRUE(report.Options().Contains(TQRReportOption::FirstPageHeader));
  EXPECT_TRUE(report.Options().Contains(TQRReportOption::LastPageFooter));
  EXPECT_EQ(report.Font()->Charset(), CharsetFromName("GREEK_CHARSET"));
  Quit();
  EXPECT_EQ(Stored("PaperSize"), "missing") << "never shown, nothing written";
}

TEST_F(DefaultsWindowTest, ShownOnceTheDefaultsAreWrittenAtTheEndAndReadByTheNextRun) {
  const TModalResult result = ShowDefaults([](TfrmReportSetUp& window) {
    EXPECT_EQ(window.Caption(), "Default for new reports setup");
    EXPECT_FALSE(On<TControl>(window, "btnCancel").Visible());
    EXPECT_EQ(TextOf(window, "pPaperSize"), GetPaperSizeName(TQRPaperSize::A4));
    // The size boxes stay empty for a named paper such as A4.
    EXPECT_EQ(TextOf(window, "pWidth"), "");
    TypeInto(On<TEdit>(window, "MTop"), "15");
    Choose(On<TComboBox>(window, "pOrientation"), "Landscape");
    ClickBox(On<TCheckBox>(window, "LastFooter"));
    ClickOn(On<TControl>(window, "btnOk"));
  });
  EXPECT_EQ(result, mrOk);
  // A frame width of 0 would have been refused with a message on OK.
  EXPECT_TRUE(messages_.empty()) << "the frame width starts as a new frame's";
  EXPECT_EQ(Stored("Top"), "missing") << "written when the window goes";
  Quit();
  EXPECT_EQ(Stored("PaperSize"), GetPaperSizeName(TQRPaperSize::A4));
  // The 15 typed above is stored as text with two decimals.
  EXPECT_EQ(Stored("Top"), "15.00");
  EXPECT_EQ(Stored("Orientation"), "Landscape");
  // The click cleared this box, which is stored as "0"; the untouched header box is stored as "1".
  EXPECT_EQ(Stored("LastFooter"), "0");
  EXPECT_EQ(Stored("FirstHeader"), "1");
  EXPECT_EQ(Stored("Units"), "MM");
  EXPECT_EQ(Stored("FontName"), "Arial");

  // A second window takes the part of the next run: the first one is gone, so the values can reach
  // it only through the stored settings.
  Application->CreateForm(frmReportSetUp);
  TQRReport& report = NewReport();
  frmReportSetUp->ApplyToReport(&report);
  // The stored 15.00 is in millimetres, so it comes back as 150 native units.
  EXPECT_DOUBLE_EQ(static_cast<double>(report.Page()->NativeValue(TQRPage::kTopMargin)), 150);
  EXPECT_EQ(report.Page()->Orientation(), poLandscape);
  EXPECT_FALSE(report.Options().Contains(TQRReportOption::LastPageFooter));
  Quit();
}

}  // namespace
}  // namespace folian::test
