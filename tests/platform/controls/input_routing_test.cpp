// Mouse and key messages: design-state routing, capture, widget input,
// key states and posted messages.
#include <vector>

#include "platform/controls/designer.h"
#include "platform/controls/input_state.h"
#include "platform/controls/label.h"
#include "platform/controls/message_queue.h"
#include "platform/controls/panels.h"
#include "platform/controls/user_input.h"
#include "tests/platform/controls/controls_fixture.h"

namespace folian::test {
namespace {

// One message offered to the designer. x and y are unpacked from LParam whatever the message is,
// so they mean a position only for mouse messages.
struct DesignMessage {
  TControl* sender;
  Cardinal msg;
  Integer x, y;
};

class TRecordingDesigner : public TDesigner {
 public:
  // The answer to each message: true keeps it from the control, false lets it through.
  bool take = true;
  std::vector<DesignMessage> messages;
  bool IsDesignMsg(TControl* sender, TMessage& message) override {
    messages.push_back({sender, message.Msg, MessageX(message.LParam), MessageY(message.LParam)});
    return take;
  }
  void Modified() override {}
  void Notification(TComponent*, TOperation) override {}
  void PaintGrid() override {}
  void ValidateRename(TComponent*, const std::string&, const std::string&) override {}
};

class DesignTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    form_ = CreateUnique<TForm>(nullptr);
    form_->SetBorderStyle(bsNone);
    form_->SetBounds(0, 0, 300, 200);
    // The designer is attached from the start, but the form is not yet in design state; each test
    // turns that on when it needs it.
    form_->SetDesigner(&designer_);
    panel_ = Create<TPanel>(form_.get());
    panel_->SetParent(form_.get());
    panel_->SetBounds(10, 10, 150, 100);
    label_ = Create<TLabel>(form_.get());
    // Without this the label could fit its size to its caption, and the tests rely on the exact
    // bounds below.
    label_->SetAutoSize(false);
    label_->SetParent(panel_);
    label_->SetBounds(20, 30, 40, 15);
    panel_->OnClick = [this](TObject*) { ++panelClicks_; };
    label_->OnClick = [this](TObject*) { ++labelClicks_; };
  }
  // Declared before form_ on purpose: members are destroyed in reverse order, so the form goes
  // while its designer still exists.
  TRecordingDesigner designer_;
  TObjectPtr<TForm> form_;
  TPanel* panel_ = nullptr;
  TLabel* label_ = nullptr;
  int panelClicks_ = 0;
  int labelClicks_ = 0;
};

TEST_F(DesignTest, ADesignStateClickGoesToTheDesignerNotToTheHandler) {
  form_->SetDesigning(true);
  // (100, 5) is on the panel but outside the label, which covers 20 to 60 across and 30 to 45
  // down.
  panel_->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(100, 5));
  panel_->Perform(WM_LBUTTONUP, 0, MakeLParam(100, 5));
  EXPECT_EQ(panelClicks_, 0);
  ASSERT_EQ(designer_.messages.size(), 2u);
  EXPECT_EQ(designer_.messages[0].sender, panel_);
  EXPECT_EQ(designer_.messages[0].msg, static_cast<Cardinal>(WM_LBUTTONDOWN));
  EXPECT_EQ(designer_.messages[0].x, 100);

  // Over the label, the label is the sender, in its own coordinates.
  designer_.messages.clear();
  // The position is given in the panel's coordinates. Less the label's corner at (20, 30), (25,
  // 35) becomes (5, 5).
  panel_->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(25, 35));
  ASSERT_EQ(designer_.messages.size(), 1u);
  EXPECT_EQ(designer_.messages[0].sender, label_);
  EXPECT_EQ(designer_.messages[0].x, 5);
  EXPECT_EQ(designer_.messages[0].y, 5);

  // Keys go there too; other messages do not.
  designer_.messages.clear();
  panel_->Perform(WM_KEYDOWN, VK_DELETE);
  // This message is not offered to the designer, so the list holds the key alone.
  panel_->Perform(CM_TEXTCHANGED);
  ASSERT_EQ(designer_.messages.size(), 1u);
  EXPECT_EQ(designer_.messages[0].msg, static_cast<Cardinal>(WM_KEYDOWN));
}

TEST_F(DesignTest, AMessageTheDesignerLetsThroughReachesTheControl) {
  form_->SetDesigning(true);
  // The designer is still asked first, but its false sends the press and the release on to the
  // panel, where they make a click.
  designer_.take = false;
  panel_->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(100, 5));
  panel_->Perform(WM_LBUTTONUP, 0, MakeLParam(100, 5));
  EXPECT_EQ(panelClicks_, 1);
}

TEST_F(DesignTest, WidgetClicksFollowTheSameRoutes) {
  form_->Show();
  DeliverClick(*panel_, {25, 35});
  EXPECT_EQ(labelClicks_, 1) << "the graphic child under the mouse takes the click";
  DeliverClick(*panel_, {100, 5});
  EXPECT_EQ(panelClicks_, 1);
  // Outside design state an attached designer is not asked at all.
  EXPECT_TRUE(designer_.messages.empty());

  form_->SetDesigning(true);
  DeliverClick(*panel_, {100, 5});
  // Still the one click from before design state was turned on.
  EXPECT_EQ(panelClicks_, 1);
  // A lower bound, as the widget route may bring more than press and release; what counts is that
  // the press comes first.
  ASSERT_GE(designer_.messages.size(), 2u);
  EXPECT_EQ(designer_.messages.front().msg, static_cast<Cardinal>(WM_LBUTTONDOWN));
  EXPECT_EQ(designer_.messages.front().sender, panel_);
}

TEST_F(DesignTest, TheDesignerIsDetachedWhenItGoes) {
  {
    TRecordingDesigner temporary;
    // Both directions are set: the form knows its designer and the designer its form. When the
    // inner block ends, the designer has to clear the form's pointer, which would otherwise
    // dangle.
    form_->SetDesigner(&temporary);
    temporary.SetForm(form_.get());
  }
  EXPECT_EQ(form_->Designer(), nullptr);
}

class CaptureTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    form_ = CreateUnique<TForm>(nullptr);
    form_->SetBorderStyle(bsNone);
    form_->SetBounds(0, 0, 300, 200);
    // A reference to the pointer, so that the loop fills the array itself.
    for (TPanel*& panel : panels_) {
      panel = Create<TPanel>(form_.get());
      panel->SetParent(form_.get());
    }
    // Both panels have the same top and lie 140 apart, which is the shift the expected positions
    // below contain.
    panels_[0]->SetBounds(10, 10, 100, 50);
    panels_[1]->SetBounds(150, 10, 100, 50);
    for (int i = 0; i < 2; ++i)
      panels_[i]->OnMouseMove = [this, i](TObject*, TShiftState, Integer x, Integer y) {
        moves_.push_back({i, x, y});
      };
    form_->Show();
  }
  void TearDown() override {
    // The capture is shared by the whole program, so it is given up before the panel that may hold
    // it is destroyed.
    ReleaseCapture();
    ControlsTest::TearDown();
  }
  struct Move {
    int panel;
    Integer x, y;
    // Lets the tests compare whole lists of moves at once.
    friend bool operator==(const Move&, const Move&) = default;
  };
  TObjectPtr<TForm> form_;
  TPanel* panels_[2] = {};
  std::vector<Move> moves_;
};

TEST_F(CaptureTest, CaptureRedirectsMovesInTheCapturingControlsCoordinates) {
  DeliverMouse(*panels_[1], TMouseAction::Move, {5, 6}, mbLeft);
  SetCaptureControl(panels_[0]);
  DeliverMouse(*panels_[1], TMouseAction::Move, {5, 6}, mbLeft);
  EXPECT_EQ(GetCapture(), panels_[0]);
  ReleaseCapture();
  DeliverMouse(*panels_[1], TMouseAction::Move, {7, 8}, mbLeft);
  // The same move is reported three ways: to panel 1 without capture, then to panel 0 as x = 5 +
  // 150 - 10 = 145 with y unchanged, and to panel 1 again after the release.
  EXPECT_EQ(moves_, (std::vector<Move>{{1, 5, 6}, {0, 145, 6}, {1, 7, 8}}));
}

TEST_F(CaptureTest, AButtonPressCapturesUntilRelease) {
  // The press alone sets the capture; the test never asks for it.
  DeliverMouse(*panels_[0], TMouseAction::Press, {5, 5}, mbLeft, {ssLeft});
  EXPECT_EQ(GetCaptureControl(), panels_[0]);
  DeliverMouse(*panels_[1], TMouseAction::Move, {1, 1}, mbLeft, {ssLeft});
  // The release arrives at the other panel's widget and still ends the capture. The move before it
  // reached panel 0 as 1 + 140 = 141.
  DeliverMouse(*panels_[1], TMouseAction::Release, {1, 1}, mbLeft);
  EXPECT_EQ(GetCaptureControl(), nullptr);
  EXPECT_EQ(moves_, (std::vector<Move>{{0, 141, 1}}));
}

TEST_F(CaptureTest, MouseEnterAndLeaveFollowTheMouse) {
  struct TEnterPanel : TPanel {
    using TPanel::TPanel;
    std::vector<Cardinal>* log = nullptr;
    void WndProc(TMessage& m) override {
      if (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE) log->push_back(m.Msg);
      TPanel::WndProc(m);
    }
  };
  std::vector<Cardinal> log;
  auto* panel = Create<TEnterPanel>(form_.get());
  // WndProc writes through this pointer, so it is set before the panel can receive any mouse
  // message.
  panel->log = &log;
  panel->SetParent(form_.get());
  panel->SetBounds(10, 100, 50, 50);
  // Puts the mouse outside the panel first, so that entering and leaving each happen exactly once
  // below.
  DeliverMouse(*form_, TMouseAction::Move, {200, 150}, mbLeft);
  DeliverMouse(*panel, TMouseAction::Move, {3, 3}, mbLeft);
  DeliverMouse(*form_, TMouseAction::Move, {200, 150}, mbLeft);
  EXPECT_EQ(log, (std::vector<Cardinal>{CM_MOUSEENTER, CM_MOUSELEAVE}));
}

// Logs only messages from WM_USER up to 99 above it, which keeps the library's other traffic out
// of the lists. The log must outlive the panel.
class TRecordingPanel : public TPanel {
 public:
  TRecordingPanel(TComponent* owner, std::vector<Cardinal>& log) : TPanel(owner), log_(log) {}
  void WndProc(TMessage& message) override {
    if (message.Msg >= WM_USER && message.Msg < WM_USER + 100) log_.push_back(message.Msg);
    TPanel::WndProc(message);
  }

 private:
  std::vector<Cardinal>& log_;
};

TEST_F(ControlsTest, PostedMessagesArriveInOrderAndNotAfterTheirTargetWent) {
  std::vector<Cardinal> kept, dropped;
  // Neither panel has an owner or a parent, so posted messages need no window to arrive, and the
  // test frees both itself.
  auto* alive = Create<TRecordingPanel>(nullptr, kept);
  auto* gone = Create<TRecordingPanel>(nullptr, dropped);
  PostMessage(alive, WM_USER + 1);
  PostMessage(gone, WM_USER + 1);
  PostMessage(alive, WM_USER + 2);
  EXPECT_TRUE(kept.empty()) << "delivered only by the event loop";
  // One message is still waiting for this panel. It has to leave the queue with its target instead
  // of being delivered to freed memory.
  gone->Free();
  Pump();
  EXPECT_EQ(kept, (std::vector<Cardinal>{WM_USER + 1, WM_USER + 2}));
  EXPECT_TRUE(dropped.empty());
  EXPECT_EQ(PendingMessageCount(), 0);
  // A post without a target is refused and queues nothing.
  EXPECT_FALSE(PostMessage(nullptr, WM_USER));
  alive->Free();
}

// A run asks once per record; the window system waits between its passes,
// the program's own messages never do.
TEST_F(ControlsTest, ABusyRunHandlesPostedMessagesAtOnce) {
  std::vector<Cardinal> kept, dropped;
  auto* panel = Create<TRecordingPanel>(nullptr, kept);
  auto* gone = Create<TRecordingPanel>(nullptr, dropped);
  // Makes the first pass before anything is posted, so the next call follows closely upon it and
  // must handle the program's messages all the same.
  Application->ProcessMessagesWhileBusy();
  PostMessage(panel, WM_USER + 1);
  PostMessage(gone, WM_USER + 2);
  PostMessage(panel, WM_USER + 3);
  gone->Free();
  Application->ProcessMessagesWhileBusy();
  // The message to the freed panel drops out of the middle, and the others keep their order.
  EXPECT_EQ(kept, (std::vector<Cardinal>{WM_USER + 1, WM_USER + 3}));
  EXPECT_TRUE(dropped.empty());
  EXPECT_EQ(PendingMessageCount(), 0);
  // Handed over outside the event loop: the loop's own delivery still works.
  PostMessage(panel, WM_USER + 4);
  Pump();
  EXPECT_EQ(kept, (std::vector<Cardinal>{WM_USER + 1, WM_USER + 3, WM_USER + 4}));
  panel->Free();
}

TEST_F(ControlsTest, KeyStatesHaveTheHighByteSetWhileHeld) {
  // Key states are shared by the whole program, so they are cleared before the test and again at
  // its end.
  ResetKeyStates();
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  SetKeyDown(VK_SHIFT, true);
  // A held key has bit 7 set, extended through the high byte; that is what makes both the 0x0800
  // test and the sign test below work.
  EXPECT_EQ(static_cast<std::uint16_t>(GetKeyState(VK_SHIFT)), 0xFF80);
  EXPECT_NE(GetKeyState(VK_SHIFT) & 0x0800, 0);
  EXPECT_LT(GetKeyState(VK_SHIFT), 0) << "negative as a 16-bit value";
  // Holding Shift without naming a side also shows as the left Shift key.
  EXPECT_NE(GetKeyState(VK_LSHIFT), 0);
  SetKeyToggled(VK_CAPITAL, true);
  SetKeyDown(VK_CAPITAL, true);
  // Held and toggled together: 0xFF80 plus bit 0 for the toggle. Letting the key go leaves only
  // the 1.
  EXPECT_EQ(static_cast<std::uint16_t>(GetKeyState(VK_CAPITAL)), 0xFF81);
  SetKeyDown(VK_CAPITAL, false);
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
  // Shift is still held at this point. The toggled Caps Lock adds nothing to the set.
  EXPECT_EQ(KeyDataToShiftState(0), TShiftState{ssShift});
  ResetKeyStates();
}

TEST_F(ControlsTest, KeyPreviewLetsTheFormTakeKeysFirst) {
  auto form = CreateUnique<TForm>(nullptr);
  auto* panel = Create<TPanel>(form.get());
  panel->SetParent(form.get());
  std::vector<Word> formKeys, panelKeys;
  std::vector<char> typed;
  form->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
    formKeys.push_back(key);
    // Clearing the key in the form's handler keeps it from the panel.
    if (key == VK_NEXT) key = 0;
  };
  panel->OnKeyDown = [&](TObject*, Word& key, TShiftState) { panelKeys.push_back(key); };
  panel->OnKeyPress = [&](TObject*, char& key) { typed.push_back(key); };
  panel->Perform(WM_KEYDOWN, VK_NEXT);
  EXPECT_TRUE(formKeys.empty()) << "no preview without KeyPreview";
  form->SetKeyPreview(true);
  panel->Perform(WM_KEYDOWN, VK_NEXT);
  panel->Perform(WM_KEYDOWN, VK_HOME);
  EXPECT_EQ(formKeys, (std::vector<Word>{VK_NEXT, VK_HOME}));
  // The form takes the second VK_NEXT; the one listed here is from before preview was on.
  EXPECT_EQ(panelKeys, (std::vector<Word>{VK_NEXT, VK_HOME})) << "the first without preview, then only Home";

  // Through the widget system: the numeric pad has its own codes.
  form->Show();
  panelKeys.clear();
  formKeys.clear();
  // Both keys type the character 5 and differ only in their key code. Preview is still on, but the
  // form clears nothing except VK_NEXT, so both reach the panel.
  DeliverKey(*panel, VK_NUMPAD5, {}, "5");
  DeliverKey(*panel, '5', {}, "5");
  EXPECT_EQ(panelKeys, (std::vector<Word>{VK_NUMPAD5, '5'}));
  // typed was never cleared, so it also shows that the WM_KEYDOWN messages sent directly above ran
  // no OnKeyPress.
  EXPECT_EQ(typed, (std::vector<char>{'5', '5'}));
}

}  // namespace
}  // namespace folian::test
