// List boxes: owner-drawn items on the canvas (without a window and in
// it), item geometry, selection by code and by the user.
#include <QImage>
#include <QListWidget>

#include "platform/controls/list_box.h"
#include "platform/controls/panels.h"
#include "platform/controls/qt_user_input.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {

using namespace folian::controls;
namespace {

// Checks list boxes both as plain objects painted into a bitmap and as shown windows backed by a
// QListWidget. MakeOwnerDrawn supplies a list of three items whose handler notes each call in
// drawn_ and paints in two parts, so one paint yields both the arguments and the colours to
// compare. drawn_ grows with every paint within a test, so a test that expects an exact sequence
// has to paint once. The tests that grab or click the window pump events first.
struct Drawn {
  Integer index;
  TRect rect;
  bool selected;
  bool operator==(const Drawn&) const = default;
};

class ListBoxTest : public StdControlsTest {
 protected:
  // An owner-drawn list of items 20 high whose handler paints each item's
  // colour, and the canvas brush colour as the list prepared it on the
  // item's left ten pixels.
  TListBox* MakeOwnerDrawn(TWinControl& parent) {
    auto* list = Create<TListBox>(&parent);
    list->SetParent(&parent);
    // 84 is four items of 20 plus a border of two pixels above and below, so three items leave one
    // row empty.
    list->SetBounds(0, 0, 100, 84);
    list->SetStyle(lbOwnerDrawFixed);
    list->SetItemHeight(20);
    list->Items()->SetCommaText("red,green,blue");
    list->OnDrawItem = [this, list](TWinControl* control, Integer index, TRect rect, TOwnerDrawState state) {
      EXPECT_EQ(control, list);
      drawn_.push_back({index, rect, state.Contains(odSelected)});
      TCanvas& canvas = *list->Canvas();
      // Filled before the brush changes, so this strip keeps the colour the list chose for the
      // item's state.
      canvas.FillRect({rect.Left, rect.Top, rect.Left + 10, rect.Bottom});
      const TColor colors[] = {clRed, clLime, clBlue};
      canvas.Brush()->SetColor(colors[index]);
      canvas.FillRect({rect.Left + 10, rect.Top, rect.Right, rect.Bottom});
    };
    return list;
  }
  std::vector<Drawn> drawn_;
};

TEST_F(ListBoxTest, OwnerDrawnItemsArePaintedByOnDrawItemWithoutAWindow) {
  auto panel = CreateUnique<TPanel>(nullptr);
  panel->SetBounds(0, 0, 100, 84);
  TListBox* list = MakeOwnerDrawn(*panel);
  list->SetItemIndex(1);
  TBitmap shot;
  shot.SetSize(100, 84);
  list->PaintTo(shot.Canvas()->Handle(), 0, 0);
  // Rectangles are relative to the client area, so their right edge is 100 - 2 * 2 = 96.
  EXPECT_EQ(drawn_, (std::vector<Drawn>{{0, {0, 0, 96, 20}, false}, {1, {0, 20, 96, 40}, true}, {2, {0, 40, 96, 60}, false}}));
  // The client area starts inside the two-pixel border.
  EXPECT_EQ(shot.Canvas()->Pixel(50, 12), clRed);
  // Bitmap row 32 is client row 30, the middle of item 1, and column 50 lies right of the brush
  // strip.
  EXPECT_EQ(shot.Canvas()->Pixel(50, 32), clLime);
  EXPECT_EQ(shot.Canvas()->Pixel(5, 32), ColorToRGB(clHighlight)) << "a selected item's brush";
  EXPECT_EQ(shot.Canvas()->Pixel(5, 12), ColorToRGB(clWindow));
}

TEST_F(ListBoxTest, TheWindowDrawsTheItemsThroughTheSameHandler) {
  auto form = MakeForm(true);
  TListBox* list = MakeOwnerDrawn(*form);
  list->SetItemIndex(2);
  Pump();
  auto& widget = static_cast<QListWidget&>(WindowWidgetOf(*list));
  // The viewport leaves out the border, so image and item coordinates agree: row 50 is in item 2,
  // which spans 40 to 60.
  const QImage image = widget.viewport()->grab().toImage();
  EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::blue));
  // Searches for one call because a window may repaint more than once.
  EXPECT_NE(std::find(drawn_.begin(), drawn_.end(), Drawn{2, {0, 40, 96, 60}, true}), drawn_.end());
}

TEST_F(ListBoxTest, ItemAtPosTopIndexAndIntegralHeight) {
  auto panel = CreateUnique<TPanel>(nullptr);
  TListBox* list = MakeOwnerDrawn(*panel);
  EXPECT_EQ(list->ItemAtPos({5, 25}, true), 1);
  // Row 70 is below the last item, which ends at 60. An existing item is demanded here; the next
  // call accepts the count, 3, as the place after the end.
  EXPECT_EQ(list->ItemAtPos({5, 70}, true), -1);
  EXPECT_EQ(list->ItemAtPos({5, 70}, false), 3);
  EXPECT_EQ(list->ItemAtPos({5, -1}, false), -1);
  list->SetTopIndex(1);
  // Scrolled by one item, row 5 shows item 1, and item 0 starts at -20.
  EXPECT_EQ(list->ItemAtPos({5, 5}, true), 1);
  EXPECT_EQ(list->ItemRect(0).Top, -20);
  list->SetHeight(90);
  list->SetIntegralHeight(true);
  // 90 less the border of 4 leaves 86, room for four items: 4 * 20 + 4 = 84.
  EXPECT_EQ(list->Height(), 84) << "four whole items and the border";
  list->SetHeight(70);
  // Later heights are rounded down too: 66 inside holds three items, 3 * 20 + 4 = 64.
  EXPECT_EQ(list->Height(), 64);
}

TEST_F(ListBoxTest, MultiSelectKeepsSelectedItemsAcrossInserts) {
  auto form = MakeForm(true);
  auto* list = Create<TListBox>(form.get());
  list->SetParent(form.get());
  list->SetMultiSelect(true);
  list->Items()->SetCommaText("a,b,c,d");
  list->SetSelected(1, true);
  list->SetSelected(3, true);
  EXPECT_EQ(list->SelCount(), 2);
  // The selection goes with the items: 1 and 3 become 2 and 4.
  list->Items()->Insert(0, "first");
  EXPECT_TRUE(list->Selected(2));
  EXPECT_TRUE(list->Selected(4));
  EXPECT_FALSE(list->Selected(1));
  auto& widget = static_cast<QListWidget&>(WindowWidgetOf(*list));
  EXPECT_EQ(widget.selectedItems().size(), 2);
  // There are five items now, so 5 is one past the end.
  EXPECT_THROW(list->Selected(5), EListError);
}

TEST_F(ListBoxTest, AUserClickSelectsAndRunsOnClickButCodeDoesNot) {
  auto form = MakeForm(true);
  auto* list = Create<TListBox>(form.get());
  list->SetParent(form.get());
  list->Items()->SetCommaText("one,two,three");
  int clicks = 0;
  list->OnClick = [&](TObject*) { ++clicks; };
  // Were OnClick to run for this call as well, the count below would be 2.
  list->SetItemIndex(0);
  Pump();
  const TRect second = list->ItemRect(1);
  ClickWidget(*static_cast<QListWidget&>(WindowWidgetOf(*list)).viewport(), QPoint(second.Left + 5, second.Top + 2));
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);
  list->Items()->Delete(1);
  // Deleting the selected item leaves nothing selected; its neighbour does not take over.
  EXPECT_EQ(list->ItemIndex(), -1);
}

}  // namespace
}  // namespace folian::test
