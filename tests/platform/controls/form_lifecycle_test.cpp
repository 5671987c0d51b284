// Forms: construction and destruction order, closing, modal loops.
#include <string>
#include <vector>

#include "platform/classes/component_lookup.h"
#include "platform/controls/message_queue.h"
#include "platform/controls/panels.h"
#include "platform/controls/user_input.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/controls/controls_fixture.h"

namespace folian::test {
namespace {

using Log = std::vector<std::string>;

// Logs its Loaded call after the inherited one. The log is held by reference, so it has to outlive
// the panel.
class TLoggingPanel : public TPanel {
 public:
  TLoggingPanel(TComponent* owner, Log& log) : TPanel(owner), log_(log) {}
  void Loaded() override {
    TPanel::Loaded();
    log_.push_back("panel Loaded");
  }

 private:
  Log& log_;
};

// A form written as forms of the program are: components built in
// InitComponents, a handler bound in the constructor, and steps of its own
// after the inherited construction and in its destructor.
class TOrderForm : public TForm {
 public:
  TOrderForm(TComponent* owner, Log& log) : TForm(owner), log_(log) {
    // Both handlers are bound while panel_ is still null. They look at it only when they run, so
    // the text tells whether the components existed by then.
    OnCreate = [this](TObject*) { log_.push_back(panel_ != nullptr ? "OnCreate with panel" : "OnCreate"); };
    OnDestroy = [this](TObject*) { log_.push_back("OnDestroy"); };
  }
  ~TOrderForm() override { log_.push_back(panel_ != nullptr ? "destructor with panel" : "destructor"); }
  void AfterConstruction() override {
    // The inherited call builds the components and runs OnCreate, so the line logged after it
    // comes last.
    TForm::AfterConstruction();
    log_.push_back("after inherited");
  }

 protected:
  void InitComponents() override {
    // The form is the owner and frees the panel; nothing here deletes it.
    panel_ = new TLoggingPanel(this, log_);
    panel_->SetParent(this);
    log_.push_back("components built");
  }

 private:
  Log& log_;
  TLoggingPanel* panel_ = nullptr;
};

TEST_F(ControlsTest, FormConstructionAndDestructionFollowTheLibraryOrder) {
  Log log;
  auto* form = Create<TOrderForm>(nullptr, log);
  // Loaded runs only after InitComponents has returned, and OnCreate after that, so a handler
  // finds its components built and loaded.
  EXPECT_EQ(log, (Log{"components built", "panel Loaded", "OnCreate with panel", "after inherited"}));
  log.clear();
  form->Free();
  // OnDestroy first; the derived destructor still has its children.
  EXPECT_EQ(log, (Log{"OnDestroy", "destructor with panel"}));
}

TEST_F(ControlsTest, AnExceptionInOnCreateIsShownAndConstructionGoesOn) {
  TObjectPtr<TForm> form;
  {
    // Built by hand instead of with Create, because AfterConstruction runs OnCreate and the
    // handler must be bound before that. The smart pointer takes over only once construction is
    // through.
    auto* raw = new TForm(nullptr);
    raw->OnCreate = [](TObject*) { throw EConvertError("bad value"); };
    raw->AfterConstruction();
    form.reset(raw);
  }
  ASSERT_EQ(boxes_.size(), 1u);
  // The box shows the exception's message with a full stop added.
  EXPECT_EQ(boxes_[0].text, "bad value.");
  EXPECT_EQ(boxes_[0].flags, MB_OK | MB_ICONSTOP);
}

TEST_F(ControlsTest, CaFreeFreesTheFormOnlyAfterItsHandlerReturned) {
  // Held by a plain pointer, since the form is to free itself and a smart pointer would free it a
  // second time.
  auto* form = Create<TForm>(Application);
  TFreeWatcher watcher(form);
  bool aliveInHandler = false;
  form->OnClose = [&](TObject*, TCloseAction& action) {
    action = caFree;
    aliveInHandler = !watcher.Freed();
  };
  form->Show();
  form->Close();
  EXPECT_TRUE(aliveInHandler);
  EXPECT_FALSE(watcher.Freed()) << "freed while the caller of Close still runs";
  // The free waits for the message loop, so the form goes only now.
  Pump();
  EXPECT_TRUE(watcher.Freed());
}

TEST_F(ControlsTest, OnCloseQueryCanRefuseTheClose) {
  auto form = CreateUnique<TForm>(nullptr);
  bool allow = false;
  int closeCalls = 0;
  // Reads allow at each call, so the same handler refuses the first Close and permits the second.
  // A refusal stops before OnClose, which is why closeCalls stays 0.
  form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = allow; };
  form->OnClose = [&](TObject*, TCloseAction&) { ++closeCalls; };
  form->Show();
  form->Close();
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(closeCalls, 0);
  allow = true;
  form->Close();
  EXPECT_FALSE(form->Visible()) << "the default action hides";
  EXPECT_EQ(closeCalls, 1);
}

// A message number of the test's own, in the range from WM_USER on.
constexpr Cardinal WM_ANSWER = WM_USER + 7;

// Answers WM_ANSWER with the modal result in wParam.
class TAnsweringForm : public TForm {
 public:
  using TForm::TForm;
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_ANSWER) {
      // Setting the modal result is what asks the loop to end. The message is used up here and not
      // passed on.
      SetModalResult(static_cast<TModalResult>(message.WParam));
      return;
    }
    TForm::WndProc(message);
  }
};

TEST_F(ControlsTest, ShowModalReturnsTheResultAHandlerSets) {
  auto form = CreateUnique<TAnsweringForm>(nullptr);
  bool shownModal = false;
  form->OnShow = [&](TObject*) {
    shownModal = form->FormState().Contains(fsModal);
    // ShowModal does not return before there is a result, so the answer has to be on its way
    // beforehand. Posted from OnShow, it is handled by the modal loop itself.
    PostMessage(form.get(), WM_ANSWER, mrYes);
  };
  EXPECT_EQ(form->ShowModal(), mrYes);
  EXPECT_TRUE(shownModal);
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(form->FormState().Contains(fsModal));
  // A form that is already visible cannot be shown modally.
  EXPECT_THROW(
      {
        form->Show();
        form->ShowModal();
      },
      EInvalidOperation);
}

TEST_F(ControlsTest, ARefusedCloseKeepsTheModalLoopRunning) {
  auto form = CreateUnique<TAnsweringForm>(nullptr);
  int queries = 0;
  // The first query compares 1 > 1 and refuses, the second 2 > 1 and permits.
  form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++queries > 1; };
  form->OnShow = [&](TObject*) {
    // Both answers wait in the queue. The refused mrOk must not survive as the result: the loop
    // goes on, takes mrCancel and returns that.
    PostMessage(form.get(), WM_ANSWER, mrOk);
    PostMessage(form.get(), WM_ANSWER, mrCancel);
  };
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(queries, 2);
}

TEST_F(ControlsTest, ClickingAControlThatSetsModalResultEndsShowModal) {
  auto form = CreateUnique<TForm>(nullptr);
  auto* panel = Create<TPanel>(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(10, 10, 80, 30);
  panel->OnClick = [&](TObject*) { form->SetModalResult(mrOk); };
  // The click arrives through the widget system while ShowModal runs.
  form->OnActivate = [&](TObject*) {
    if (panel->HandleAllocated()) DeliverClick(*panel, {5, 5});
  };
  EXPECT_EQ(form->ShowModal(), mrOk);
}

TEST_F(ControlsTest, ClientSizeLeavesOutTheFrame) {
  auto form = CreateUnique<TForm>(nullptr);
  form->SetBorderStyle(bsDialog);
  // The client size is set without any outer size, so the form has to add the frame of its border
  // style by itself.
  form->SetClientWidth(147);
  form->SetClientHeight(84);
  EXPECT_EQ(form->ClientWidth(), 147);
  EXPECT_EQ(form->ClientHeight(), 84);
  EXPECT_GT(form->Width(), 147);
  EXPECT_GT(form->Height(), 84);
  EXPECT_EQ(form->ClientRect(), (TRect{0, 0, 147, 84}));
}

TEST_F(ControlsTest, ScreenCentredFormIsPlacedWhenShown) {
  auto form = CreateUnique<TForm>(nullptr);
  form->SetBounds(0, 0, 200, 100);
  form->SetPosition(poScreenCenter);
  form->Show();
  // With the screen fixed at 1024 by 768 by the fixture, this gives Left 412 and Top 334 on any
  // machine.
  EXPECT_EQ(form->Left(), (1024 - 200) / 2);
  EXPECT_EQ(form->Top(), (768 - 100) / 2);
}

TEST_F(ControlsTest, FormsAreFoundByTheGlobalLookupWhileTheyLive) {
  auto* form = Create<TForm>(Application);
  form->SetName("ReportWindow1");
  // The lookup ignores case.
  EXPECT_EQ(FindGlobalComponent("reportwindow1"), form);
  // Freeing the form must also take it out of the lookup, or the next search would return a dead
  // pointer.
  form->Free();
  EXPECT_EQ(FindGlobalComponent("ReportWindow1"), nullptr);
}

}  // namespace
}  // namespace folian::test
