// The application object: message boxes, exceptions, help, beeps, the
// clipboard, and streaming forms through their property tables.
#include <vector>

#include "platform/classes/class_registry.h"
#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "platform/controls/clipboard.h"
#include "platform/controls/label.h"
#include "platform/controls/panels.h"
#include "platform/controls/window_functions.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/stream.h"
#include "tests/platform/controls/controls_fixture.h"

namespace folian::test {
namespace {

// No real box opens: the fixture's hook stores each call in boxes_ and hands back answer_, so the
// test picks the user's reply before it asks.
TEST_F(ControlsTest, MessageBoxesGoThroughTheHookWithTheTitle) {
  Application->SetTitle("Folian");
  answer_ = IDNO;
  EXPECT_EQ(Application->MessageBox("Save changes?", "", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  ASSERT_EQ(boxes_.size(), 1u);
  // The caption that reaches the hook is the title set on the application above, while the flags
  // pass through unchanged.
  EXPECT_EQ(boxes_[0].caption, "Folian");
  EXPECT_EQ(boxes_[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
}

// Three exceptions go through the same call: an ordinary one is shown in a box, the one Abort
// raises is swallowed, and one raised while OnException is set goes to that handler instead. The
// box count therefore stays at 1 from the first throw to the end.
TEST_F(ControlsTest, HandleExceptionShowsTheMessageAndGoesOn) {
  try {
    throw EInOutError("File not found");
  } catch (...) {
    // The argument is the sender, not the exception. The call has to sit inside the catch block,
    // where the exception is still the one being handled.
    Application->HandleException(nullptr);
  }
  try {
    Abort();
  } catch (...) {
    Application->HandleException(nullptr);
  }
  ASSERT_EQ(boxes_.size(), 1u) << "EAbort is silent";
  // The shown text gains a full stop that the thrown message lacks.
  EXPECT_EQ(boxes_[0].text, "File not found.");
  std::string seen;
  Application->OnException = [&](TObject*, const Exception& e) { seen = e.Message(); };
  try {
    throw EConvertError("x");
  } catch (...) {
    Application->HandleException(nullptr);
  }
  // The lambda holds a reference to the local `seen`, and the application object outlives this
  // test, so the handler has to go before the test returns.
  Application->OnException.Clear();
  EXPECT_EQ(seen, "x");
  EXPECT_EQ(boxes_.size(), 1u);
}

TEST_F(ControlsTest, HelpRequestsAreRecorded) {
  // The application keeps its list of requests beyond a single test, so the check counts from the
  // length found here instead of from zero.
  const auto before = Application->HelpRequests().size();
  Application->SetHelpFile("Folian.hlp");
  EXPECT_TRUE(Application->HelpContext(1004));
  ASSERT_EQ(Application->HelpRequests().size(), before + 1);
  EXPECT_EQ(Application->HelpRequests().back().data, 1004);
  EXPECT_EQ(Application->HelpRequests().back().command, HELP_CONTEXT);
  EXPECT_EQ(Application->HelpRequests().back().helpFile, "Folian.hlp");
}

TEST_F(ControlsTest, BeepsGoThroughTheHook) {
  int beeps = 0;
  // The hook refers to the local counter. The previous hook is kept and put back before the test
  // ends, or later beeps would write to a dead variable.
  TMessageBeepHook previous = SetMessageBeepHook([&](Cardinal) { ++beeps; });
  MessageBeep(MB_OK);
  MessageBeep(0xFFFFFFFF);
  SetMessageBeepHook(previous);
  EXPECT_EQ(beeps, 2);
}

TEST_F(ControlsTest, ClipboardTextKeepsItsLineEnds) {
  Clipboard()->SetAsText("object QRLabel1: TQRLabel\r\n  Left = 4\r\nend\r\n");
  EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
  EXPECT_EQ(Clipboard()->AsText(), "object QRLabel1: TQRLabel\r\n  Left = 4\r\nend\r\n");
}

// Notes each activation message before the inherited handling sees it. The state is in the low
// word of WParam; the high word carries the minimized flag and is cut off.
class TActivationForm : public TForm {
 public:
  using TForm::TForm;
  std::vector<WPARAM> activations;
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_ACTIVATE) activations.push_back(LoWord(message.WParam));
    TForm::WndProc(message);
  }
};

TEST_F(ControlsTest, ShowingAFormActivatesItThroughWmActivate) {
  auto first = CreateUnique<TActivationForm>(nullptr);
  auto second = CreateUnique<TActivationForm>(nullptr);
  int onActivate = 0;
  second->OnActivate = [&](TObject*) { ++onActivate; };
  // The first form gets WA_ACTIVE from its own Show and WA_INACTIVE when the second one takes
  // over, which gives the two entries checked below in that order.
  first->Show();
  second->Show();
  Pump();
  EXPECT_TRUE(second->Active());
  EXPECT_FALSE(first->Active());
  EXPECT_EQ(Screen->ActiveForm(), second.get());
  EXPECT_EQ(Application->Active(), true);
  EXPECT_EQ(onActivate, 1);
  // An assertion, since the next lines index the first two entries and would read past the end of
  // a shorter vector.
  ASSERT_GE(first->activations.size(), 2u);
  EXPECT_EQ(first->activations[0], WA_ACTIVE);
  EXPECT_EQ(first->activations[1], WA_INACTIVE);
  EXPECT_EQ(second->activations.front(), WA_ACTIVE);
}

// A design window as the root of a component stream.
class TStreamForm : public TForm {
  FOLIAN_CLASS(TStreamForm, TForm)

 public:
  using TForm::TForm;
};

TEST_F(ControlsTest, FormsStreamUnderTheLibrarysPropertyNames) {
  // The class is registered for the length of this test and unregistered on its last line, so
  // other tests find the registry as it was.
  RegisterClass<TStreamForm>();
  auto form = CreateUnique<TStreamForm>(nullptr);
  form->SetName("frmDesign");
  form->SetCaption("Design");
  form->SetKeyPreview(true);
  form->SetClientWidth(500);
  auto* panel = Create<TPanel>(form.get());
  panel->SetName("Band1");
  panel->SetParent(form.get());
  panel->SetBounds(0, 0, 480, 60);
  panel->SetAlign(alTop);
  // Owner and parent differ here: the form owns the label, but the panel contains it. The stream
  // has to restore both, which is why the copy finds the label through the form and then checks
  // that its parent is the band.
  auto* label = Create<TLabel>(form.get());
  label->SetName("Label1");
  label->SetParent(panel);
  label->SetLeft(12);
  label->SetCaption("&Total");

  TMemoryStream binary;
  WriteComponentStream(binary, form.get());
  // Writing leaves the position at the end of the data, so the converter would find nothing to
  // read without this.
  binary.SetPosition(0);
  TMemoryStream text;
  ObjectBinaryToText(binary, text);
  // The stream's memory is a plain block of bytes with no closing zero, so the string is built
  // from pointer and size.
  std::string written(reinterpret_cast<const char*>(text.Memory()), static_cast<std::size_t>(text.Size()));
  for (const char* expected : {"object frmDesign: TStreamForm", "Caption = 'Design'", "KeyPreview = True",
                               "ClientWidth = 500", "object Band1: TPanel", "Align = alTop",
                               "object Label1: TLabel", "Caption = '&Total'"})
    EXPECT_NE(written.find(expected), std::string::npos) << expected << "\n" << written;

  // The conversion to text has consumed the stream; it is rewound once more to load the same bytes
  // into a second form.
  binary.SetPosition(0);
  auto copy = CreateUnique<TStreamForm>(nullptr);
  copy->SetName("frmCopy");
  ReadComponentStream(binary, copy.get());
  auto* band = dynamic_cast<TPanel*>(copy->FindComponent("Band1"));
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->Parent(), copy.get());
  // The band was given a width of 480 in a client area of 500. Equal widths show that alTop took
  // effect on the copy.
  EXPECT_EQ(band->Width(), copy->ClientWidth()) << "aligned after loading";
  auto* readLabel = dynamic_cast<TLabel*>(copy->FindComponent("Label1"));
  ASSERT_NE(readLabel, nullptr);
  EXPECT_EQ(readLabel->Parent(), band);
  EXPECT_EQ(readLabel->Caption(), "&Total");
  EXPECT_TRUE(copy->KeyPreview());
  UnRegisterClass(TStreamForm::StaticClass());
}

}  // namespace
}  // namespace folian::test
