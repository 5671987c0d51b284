// The design window's documents: new, open, save, save as and close of
// text and binary report files, the caption with its modified mark, the
// close question, a save that fails, and the status-bar texts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "designer/texts/program_texts.h"
#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/printables/label.h"
#include "platform/controls/application.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/scrolling_control.h"
#include "platform/controls/status_bar.h"
#include "platform/rtl/exceptions.h"
#include "shell/question_window.h"
#include "tests/designer/design_window_fixture.h"

namespace folian::test {
namespace {

class DesignWindowFilesTest : public DesignWindowTest {
 protected:
  // The window stays hidden, and its label sits at 8, 4 in a band of the default height 60; the
  // status-bar test relies on these numbers.
  TfrmFolDesign* ReportWithLabel() {
    TfrmFolDesign* window = NewWindow(false);
    TQRBand* band = AddBand(*window);
    AddLabel(*window, *band, 8, 4, "QRLabel1")->SetCaption("Hello");
    return window;
  }
  // Answers the close question with `answer` and a save dialog with
  // `saveName` (an empty name cancels it).
  TDialogHookScope Answer(TModalResult answer, std::string saveName = "") {
    // The answer and the name are captured by copy because the hook runs after this function has
    // returned. A dialog that is neither the close question nor a save dialog is cancelled.
    return TDialogHookScope([=](TObject& dialog) -> TModalResult {
      if (dynamic_cast<TfrmYNC*>(&dialog) != nullptr) return answer;
      auto* save = dynamic_cast<TSaveDialog*>(&dialog);
      if (save == nullptr || saveName.empty()) return mrCancel;
      save->SetFileName(saveName);
      save->SetFilterIndex(1);  // the text filter, whatever the name says
      return mrOk;
    });
  }
  // Compares addresses without touching the window, so it may be called with a pointer to a window
  // that has already been freed.
  static bool IsOpen(const TComponent* window) {
    for (int i = 0; i < Application->ComponentCount(); ++i)
      if (Application->Components(i) == window) return true;
    return false;
  }
};

// The caption is the title, a space and then the mark, so an unmodified window's caption ends in a
// space.
TEST_F(DesignWindowFilesTest, ANewWindowIsUntitledAndAChangeAddsTheMark) {
  TfrmFolDesign* window = NewWindow();  // shown: its activation sets the caption
  EXPECT_EQ(window->Caption(), UntitledText + " ");
  EXPECT_EQ(window->Report()->Parent(), window->ReportOwner());
  window->SetModified();
  EXPECT_EQ(window->Caption(), UntitledText + " *");
}

struct FormatCase {
  std::string name;
  std::string fileName;
  bool text;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class DesignWindowFormatTest : public DesignWindowFilesTest, public ::testing::WithParamInterface<FormatCase> {};

// Saves through the dialog, checks the window and the bytes, then reads the file into a second
// window while the first is still open.
TEST_P(DesignWindowFormatTest, SaveAsWritesByTheNameAndTheFileOpensAgain) {
  const std::string path = PathOf(GetParam().fileName);
  TfrmFolDesign* window = ReportWithLabel();
  window->SetModified();
  {
    auto answer = Answer(mrYes, path);
    ASSERT_TRUE(window->Save());  // a new report asks for its name
  }
  EXPECT_EQ(window->FileName(), path);
  EXPECT_FALSE(window->Modified());
  EXPECT_EQ(window->Caption(), path + " ");
  // Saving must leave the window usable: status bar, report inside its owner control and close
  // handler are all still there. The file, in contrast, must not mention ReportOwner.
  EXPECT_NE(window->Status(), nullptr);
  EXPECT_EQ(window->Report()->Parent(), window->ReportOwner());
  EXPECT_TRUE(static_cast<bool>(window->OnCloseQuery));
  const std::string bytes = ReadBytes(path);
  // The readable object header has to be present in the text format and absent from the binary
  // one.
  EXPECT_EQ(bytes.find("object QRLabel1: TQRLabel") != std::string::npos, GetParam().text);
  EXPECT_EQ(bytes.find("ReportOwner"), std::string::npos);

  TfrmFolDesign* opened = NewWindow(false);
  ASSERT_TRUE(opened->LoadFromFile(path));
  auto* label = ObjectAs<TQRLabel>(opened->FindComponent("QRLabel1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Caption(), "Hello");
  // AddLabel set the design state by hand on the first label; on this one, loading has to do it.
  EXPECT_TRUE(label->ComponentState().Contains(csDesigning));
  EXPECT_EQ(opened->Report()->Parent(), opened->ReportOwner());
  EXPECT_EQ(opened->Caption(), path + " ");
  // The window was made hidden, so being visible shows that loading a file also shows the window.
  EXPECT_TRUE(opened->Visible());
}

// Both cases answer the dialog with filter index 1, so the second one proves that the file name's
// extension outranks the chosen filter.
INSTANTIATE_TEST_SUITE_P(Formats, DesignWindowFormatTest,
                         ::testing::Values(FormatCase{"Text", "sales.ftx", true},
                                           FormatCase{"BinaryThoughTheTextFilterWasChosen", "sales.frp", false}),
                         [](const auto& info) { return info.param.name; });

// The target folder does not exist, so the save throws. The window must come out as it went in:
// old file name, modified mark, caption, controls and handlers, with the report still inside its
// owner control. A later save then still goes to old.ftx.
TEST_F(DesignWindowFilesTest, AFailedSaveKeepsTheWindowWorkingAndModified) {
  TfrmFolDesign* window = ReportWithLabel();
  window->SetFileName(PathOf("old.ftx"));
  window->SetModified();
  const std::string caption = window->Caption();
  EXPECT_THROW(window->SaveToFile(PathOf("missing/folder/new.ftx")), Exception);
  EXPECT_EQ(window->FileName(), PathOf("old.ftx"));
  EXPECT_TRUE(window->Modified());
  EXPECT_EQ(window->Caption(), caption);
  EXPECT_NE(window->Status(), nullptr);
  ASSERT_NE(window->ReportOwner(), nullptr);
  EXPECT_EQ(window->Report()->Parent(), window->ReportOwner());
  EXPECT_TRUE(static_cast<bool>(window->OnCloseQuery));
  EXPECT_TRUE(static_cast<bool>(window->OnKeyDown));
  EXPECT_EQ(window->Tag() & 16, 16);
}

// One modified window goes through four closing attempts in turn. The first three must leave it
// open and still modified, or the next attempt would have no question to answer; the last one
// closes it.
TEST_F(DesignWindowFilesTest, CloseAsksOnlyForAModifiedWindowAndKeepsItWhenNothingWasSaved) {
  TfrmFolDesign* window = ReportWithLabel();
  window->Show();
  window->SetModified();
  {
    auto answer = Answer(mrCancel);
    window->CloseDocument();
    // A closed window is deleted through a posted message. Without pumping, it would still be
    // listed and the check would pass even if the close had gone through.
    Pump();
    EXPECT_TRUE(IsOpen(window));
  }
  {
    auto answer = Answer(mrYes);  // Save As cancelled
    window->CloseDocument();
    Pump();
    EXPECT_TRUE(IsOpen(window));
  }
  {
    // With a file name set, the save goes to that path without a dialog, and its failure has to
    // reach the user as a message box.
    window->SetFileName(PathOf("missing/folder/report.ftx"));
    auto answer = Answer(mrYes);  // the save fails
    window->CloseDocument();
    Pump();
    EXPECT_TRUE(IsOpen(window));
    EXPECT_FALSE(boxes_.empty());
  }
  {
    auto answer = Answer(mrNo);
    window->CloseDocument();
    Pump();
    // The window is gone from here on, so the pointer is good for comparing and nothing else.
    EXPECT_FALSE(IsOpen(window));
  }
}

// A failed load reports the error in a single box and leaves the window hidden and without a file
// name. An empty name is refused too.
TEST_F(DesignWindowFilesTest, AFileThatCannotBeReadIsShownOnceAndOpensNothing) {
  WriteBytes(PathOf("broken.ftx"), "not a report at all");
  TfrmFolDesign* window = NewWindow(false);
  EXPECT_FALSE(window->LoadFromFile(PathOf("broken.ftx")));
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(window->FileName().empty());
  EXPECT_FALSE(window->Visible());
  EXPECT_FALSE(window->LoadFromFile(""));
}

TEST_F(DesignWindowFilesTest, TheStatusBarNamesAPrintableABandAndTheReport) {
  TfrmFolDesign* window = ReportWithLabel();
  window->Report()->SetUnits(TQRUnit::Pixels);
  auto* label = ObjectAs<TQRLabel>(window->FindComponent("QRLabel1"));
  label->SetHint("tip");
  window->ShowControlStatus(label);
  // With pixel units the label's left 8 and top 4 appear unchanged, followed by the kind, the name
  // and the hint.
  EXPECT_EQ(window->Status()->SimpleText(), "8.0000 / 4.0000 Pixels  Text label   QRLabel1  tip  ");
  auto* band = ObjectAs<TQRBand>(label->Parent());
  window->ShowControlStatus(band);
  EXPECT_EQ(window->Status()->SimpleText().substr(0, 6), "Band  ");
  // For a band the second number is its height, 60 by default in AddBand, and not its top. The
  // number before the slash is left unchecked.
  EXPECT_NE(window->Status()->SimpleText().find(" / 60.0000 Pixels  QRBand1   "), std::string::npos)
      << window->Status()->SimpleText();
  window->ShowControlStatus(window->Report());
  // The report is on no palette page: its hint is its class name.
  EXPECT_EQ(window->Status()->SimpleText(), "TQRReport  QRReport   ");
  EXPECT_EQ(window->LastStatusControl(), window->Report());
}

// The report, band and label go; the two components left are the status bar and the control that
// holds the report.
TEST_F(DesignWindowFilesTest, ClearComponentsKeepsTheStatusBarAndTheScrollBox) {
  TfrmFolDesign* window = ReportWithLabel();
  window->ClearComponents();
  EXPECT_EQ(window->Report(), nullptr);
  EXPECT_EQ(window->ComponentCount(), 2);
  EXPECT_NE(window->Status(), nullptr);
  EXPECT_NE(window->ReportOwner(), nullptr);
}

}  // namespace
}  // namespace folian::test
