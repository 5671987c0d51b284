// In-process drag and drop between controls, also onto design-state ones.
#include <vector>

#include "platform/controls/designer.h"
#include "platform/controls/drag_drop.h"
#include "platform/controls/panels.h"
#include "platform/controls/user_input.h"
#include "tests/platform/controls/controls_fixture.h"

namespace folian::test {
namespace {

// Claims every message offered to it. A drop that had to pass through IsDesignMsg would therefore
// never reach its target.
class TTakeAllDesigner : public TDesigner {
 public:
  int messages = 0;
  bool IsDesignMsg(TControl*, TMessage&) override {
    ++messages;
    return true;
  }
  void Modified() override {}
  void Notification(TComponent*, TOperation) override {}
  void PaintGrid() override {}
  void ValidateRename(TComponent*, const std::string&, const std::string&) override {}
};

// One call of a drag handler, with the position in the target's own coordinates.
struct DragOverCall {
  TObject* source;
  Integer x, y;
  TDragState state;
};

class DragTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    form_ = CreateUnique<TForm>(nullptr);
    form_->SetBorderStyle(bsNone);
    form_->SetBounds(0, 0, 300, 200);
    source_ = Create<TPanel>(form_.get());
    source_->SetParent(form_.get());
    source_->SetBounds(10, 10, 50, 50);
    target_ = Create<TPanel>(form_.get());
    target_->SetParent(form_.get());
    target_->SetBounds(100, 10, 80, 80);
    // The target accepts only acceptable_, so a test chooses between an accepted and a refused
    // drag by setting that one pointer.
    target_->OnDragOver = [this](TObject*, TObject* source, Integer x, Integer y, TDragState state, bool& accept) {
      overs_.push_back({source, x, y, state});
      accept = source == acceptable_;
    };
    target_->OnDragDrop = [this](TObject* sender, TObject* source, Integer x, Integer y) {
      // OnDragDrop has no state; dsDragMove only fills the field.
      drops_.push_back({source, x, y, dsDragMove});
      EXPECT_EQ(sender, target_);
    };
    source_->OnEndDrag = [this](TObject*, TObject* target, Integer x, Integer y) {
      endTarget_ = target;
      endPos_ = {x, y};
      ++ends_;
    };
    acceptable_ = source_;
    form_->Show();
  }
  void TearDown() override {
    // The drag state is shared by the whole program. A test that stops at a failed assertion may
    // leave a drag running, so it is ended without a drop while the form and its panels still
    // exist.
    if (DragActive()) DragFinish(false);
    ControlsTest::TearDown();
  }

  TObjectPtr<TForm> form_;
  TPanel* source_ = nullptr;
  TPanel* target_ = nullptr;
  TObject* acceptable_ = nullptr;
  std::vector<DragOverCall> overs_, drops_;
  // Starts as a value that is neither null nor a control and is only compared. A null seen later
  // thus proves that OnEndDrag ran and reported no target.
  TObject* endTarget_ = reinterpret_cast<TObject*>(1);
  TPoint endPos_;
  int ends_ = 0;
};

TEST_F(DragTest, DragOverAndDropReachTheTargetWithTheSource) {
  source_->BeginDrag(true);
  EXPECT_TRUE(source_->Dragging());
  DragMoveTo(target_->ClientToScreen({5, 6}));
  DragMoveTo(target_->ClientToScreen({7, 8}));
  // Two moves give three calls: reaching the target reports dsDragEnter and then dsDragMove, and
  // the second move adds one more.
  ASSERT_EQ(overs_.size(), 3u);
  EXPECT_EQ(overs_[0].state, dsDragEnter);
  EXPECT_EQ(overs_[1].state, dsDragMove);
  EXPECT_EQ(overs_[2].x, 7);
  EXPECT_EQ(overs_[2].y, 8);
  EXPECT_EQ(overs_[0].source, source_);
  EXPECT_EQ(Screen->Cursor(), crDrag);
  // DragFinish takes no position, so the drop happens where the last DragMoveTo left off, at (7,
  // 8).
  DragFinish(true);
  ASSERT_EQ(drops_.size(), 1u);
  EXPECT_EQ(drops_[0].source, source_);
  EXPECT_EQ(drops_[0].x, 7);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(endTarget_, target_);
  // The end position is in the target's coordinates, like that of the drop.
  EXPECT_EQ(endPos_, (TPoint{7, 8}));
  EXPECT_FALSE(DragActive());
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(DragTest, ARefusedDropEndsWithoutTarget) {
  // No source equals null, so the target refuses every drag.
  acceptable_ = nullptr;
  source_->BeginDrag(true);
  DragMoveTo(target_->ClientToScreen({5, 6}));
  EXPECT_EQ(Screen->Cursor(), crNoDrop);
  // The target covers 100 to 180 across and 10 to 90 down in the form, so this point lies outside
  // it and the target gets dsDragLeave.
  DragMoveTo(form_->ClientToScreen({250, 150}));
  EXPECT_EQ(overs_.back().state, dsDragLeave);
  DragFinish(true);
  EXPECT_TRUE(drops_.empty());
  EXPECT_EQ(endTarget_, nullptr);
}

// Adds nothing to the base; the test only needs an object whose address it can recognize.
class TFieldDragObject : public TDragObject {};

TEST_F(DragTest, ADragObjectOfTheSourceIsWhatTargetsSee) {
  TFieldDragObject field;
  // The object is passed by reference, and what the handler puts there replaces the panel as the
  // source that targets see. field is a local, so the drag has to end within this test.
  source_->OnStartDrag = [&](TObject*, TDragObject*& object) { object = &field; };
  acceptable_ = &field;
  source_->BeginDrag(true);
  DragMoveTo(target_->ClientToScreen({1, 1}));
  DragFinish(true);
  ASSERT_EQ(drops_.size(), 1u);
  EXPECT_EQ(drops_[0].source, &field);
}

TEST_F(DragTest, DesignStateTargetsStillTakeDrops) {
  TTakeAllDesigner designer;
  form_->SetDesigner(&designer);
  // Source and form stay in their normal state; only the target is a design-state control, and it
  // must still receive the drop.
  target_->SetDesigning(true);
  source_->BeginDrag(true);
  DragMoveTo(target_->ClientToScreen({3, 4}));
  DragFinish(true);
  EXPECT_EQ(drops_.size(), 1u);
  // The designer is a local and goes before form_ does, so the form must let go of it here.
  form_->SetDesigner(nullptr);
}

TEST_F(DragTest, AutomaticDragFollowsTheMouseThroughTheWidgets) {
  source_->SetDragMode(dmAutomatic);
  // In automatic mode the press itself starts the drag, with no call of BeginDrag. The move and
  // the release that follow arrive at the target's widget.
  DeliverMouse(*source_, TMouseAction::Press, {5, 5}, mbLeft, {ssLeft});
  EXPECT_TRUE(DragActive());
  DeliverMouse(*target_, TMouseAction::Move, {10, 12}, mbLeft, {ssLeft});
  DeliverMouse(*target_, TMouseAction::Release, {10, 12}, mbLeft);
  ASSERT_EQ(drops_.size(), 1u);
  EXPECT_EQ(drops_[0].x, 10);
  EXPECT_EQ(drops_[0].y, 12);
}

TEST_F(DragTest, EscapeCancels) {
  source_->BeginDrag(true);
  DragMoveTo(target_->ClientToScreen({3, 4}));
  // The key goes to the target rather than to the source and still cancels. Cancelling runs
  // OnEndDrag once, but never OnDragDrop.
  target_->Perform(WM_KEYDOWN, VK_ESCAPE);
  EXPECT_FALSE(DragActive());
  EXPECT_TRUE(drops_.empty());
  EXPECT_EQ(ends_, 1);
}

}  // namespace
}  // namespace folian::test
