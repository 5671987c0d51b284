/*
 * Implements a list box whose items and selection live in the control, with a QListWidget as its
 * on-screen mirror when one exists. Changes made in code update the control's fields first and are
 * then pushed to the widget with its signals blocked. Changes made by the user travel the other
 * way, through UserSelectionChanged, which copies the widget's selection back and calls Click.
 * Both the widget's delegate and PaintWindow draw through PaintItem, so the two outputs share one
 * drawing path. The selection flags must stay as long as the item list, which the item callbacks
 * see to.
 */
#include "platform/controls/list_box.h"

#include <QAbstractItemDelegate>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

#include "platform/controls/control_drawing.h"
#include "platform/controls/qt_control_support.h"
#include "platform/controls/screen.h"
#include "platform/controls/window_functions.h"
#include "platform/graphics/qt_device.h"
#include "platform/rtl/exceptions.h"

using folian::controls::RunGuarded;
using folian::controls::ToQString;
using folian::controls::WidgetAs;

namespace {

TDeviceCaps WidgetCaps(const QWidget& widget) {
  TDeviceCaps caps;
  // Falls back to 96 pixels per inch when there is no Screen object yet.
  caps.logPixelsX = caps.logPixelsY = Screen != nullptr ? Screen->PixelsPerInch() : 96;
  caps.horzRes = widget.width();
  caps.vertRes = widget.height();
  return caps;
}

}  // namespace

// Draws the list's items through the control, so the window shows what
// PaintTo shows.
class TListBoxDelegate : public QAbstractItemDelegate {
 public:
  TListBoxDelegate(TCustomListBox& listBox, QObject* parent) : QAbstractItemDelegate(parent), listBox_(listBox) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    RunGuarded(&listBox_, [&] {
      const QRect r = option.rect;
      // The cast relies on the delegate's parent being the list widget, as CreateWidget passes it.
      QtDeviceContext dc(*painter, WidgetCaps(*static_cast<QWidget*>(parent())));
      const bool focused = (option.state & QStyle::State_HasFocus) != 0;
      // QRect's right and bottom are the last pixels inside, while TRect's are one past the end. A
      // row with left 0 and width 100 has right() 99, hence the + 1.
      listBox_.PaintItem(&dc, index.row(), TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                         listBox_.StateOf(index.row(), focused));
    });
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {option.rect.width(), listBox_.HeightOfItem(index.row())};
  }

 private:
  TCustomListBox& listBox_;
};

TCustomListBox::TCustomListBox(TComponent* owner)
    : TWinControl(owner),
      items_(std::make_unique<folian::controls::TListItems>(static_cast<folian::controls::TListItemsView&>(*this))),
      canvas_(std::make_unique<TControlCanvas>()) {
  canvas_->SetControl(this);
  // Replaces the whole style set, so flags set by the base class are dropped unless named here.
  SetControlStyle({csSetCaption, csDoubleClicks});
  SetBounds(0, 0, 121, 97);
  SetColor(clWindow);
  SetTabStop(true);
}

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::SetItems(TStrings* value) {
  if (value != nullptr) items_->Assign(*value);
}

void TCustomListBox::CheckIndex(Integer index) const {
  if (index < 0 || index >= items_->Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

void TCustomListBox::SetItemIndex(Integer value) {
  // A bad index deselects instead of raising: with 3 items, 3 becomes -1. This happens before the
  // comparison, so a bad index on a list with no selection changes nothing.
  if (value < -1 || value >= items_->Count()) value = -1;
  if (value == itemIndex_) return;
  itemIndex_ = value;
  SyncWidgetSelection();
  Invalidate();
}

void TCustomListBox::SetMultiSelect(bool value) {
  if (value == multiSelect_) return;
  multiSelect_ = value;
  // Switching either way clears the flags but keeps itemIndex_. Turning MultiSelect on therefore
  // leaves a caret with nothing selected, and turning it off makes the caret item the selected
  // one. The options are synchronised first, so the widget is in the right selection mode when
  // items are marked.
  std::fill(selected_.begin(), selected_.end(), false);
  SyncWidgetOptions();
  SyncWidgetSelection();
}

void TCustomListBox::SetExtendedSelect(bool value) {
  if (value == extendedSelect_) return;
  extendedSelect_ = value;
  SyncWidgetOptions();
}

bool TCustomListBox::Selected(Integer index) const {
  CheckIndex(index);
  // In single-select mode selected_ is ignored and the answer comes from itemIndex_ alone.
  return multiSelect_ ? selected_[static_cast<std::size_t>(index)] : index == itemIndex_;
}

void TCustomListBox::SetSelected(Integer index, bool value) {
  CheckIndex(index);
  if (!multiSelect_) {
    if (value)
      SetItemIndex(index);
    else if (itemIndex_ == index)
      SetItemIndex(-1);
    return;
  }
  selected_[static_cast<std::size_t>(index)] = value;
  SyncWidgetSelection();
  Invalidate();
}

Integer TCustomListBox::SelCount() const {
  if (!multiSelect_) return -1;
  return static_cast<Integer>(std::count(selected_.begin(), selected_.end(), true));
}

bool TCustomListBox::Sorted() const { return items_->Sorted(); }
void TCustomListBox::SetSorted(bool value) { items_->SetSorted(value); }

void TCustomListBox::SetStyle(TListBoxStyle value) {
  if (value == style_) return;
  style_ = value;
  FitIntegralHeight();
  RebuildWidget();
  Invalidate();
}

Integer TCustomListBox::ItemHeight() const {
  // Owner-drawn lists use the stored height; a standard list derives it from its font, so a value
  // given to SetItemHeight shows only after the style changes. The minimum of 1 matters because
  // SetBounds takes a remainder by this height.
  if (style_ != lbStandard) return itemHeight_;
  canvas_->SetFont(Font());
  return std::max<Integer>(1, canvas_->TextHeight("Wg"));
}

void TCustomListBox::SetItemHeight(Integer value) {
  if (value <= 0 || value == itemHeight_) return;
  itemHeight_ = value;
  FitIntegralHeight();
  RebuildWidget();
  Invalidate();
}

void TCustomListBox::SetIntegralHeight(bool value) {
  if (value == integralHeight_) return;
  integralHeight_ = value;
  FitIntegralHeight();
}

void TCustomListBox::SetBorderStyle(TBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  SyncWidgetOptions();
  Invalidate();
}

TRect TCustomListBox::ClientRect() const {
  const Integer border = BorderWidth();
  return {0, 0, std::max<Integer>(0, Width() - 2 * border), std::max<Integer>(0, Height() - 2 * border)};
}

TPoint TCustomListBox::ClientOffset() const { return {BorderWidth(), BorderWidth()}; }

void TCustomListBox::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  if (integralHeight_ && style_ != lbOwnerDrawVariable) {
    const Integer item = ItemHeight();
    const Integer border = 2 * BorderWidth();
    // Rounds down to whole items but keeps at least one. For items of 16, a border of 4 in all and
    // a height of 97, the client is 93, 93 % 16 is 13, and the height becomes 80 + 4 = 84.
    // Variable-height lists have no common height to round to and are left alone.
    const Integer client = std::max<Integer>(item, height - border);
    height = client - client % item + border;
  }
  TWinControl::SetBounds(left, top, width, height);
}

void TCustomListBox::FitIntegralHeight() {
  // Passing the current bounds is enough, as SetBounds does the rounding. Heights already fitted
  // come out unchanged, so repeated calls do not shrink the list.
  if (integralHeight_) SetBounds(Left(), Top(), Width(), Height());
}

Integer TCustomListBox::TopIndex() const {
  // The user can scroll the widget without topIndex_ hearing of it, so the widget is asked when
  // there is one. An empty list gives row -1, reported as 0.
  if (auto* list = WidgetAs<QListWidget>(*this)) {
    const int row = list->indexAt(QPoint(0, 0)).row();
    return row < 0 ? 0 : row;
  }
  return topIndex_;
}

void TCustomListBox::SetTopIndex(Integer value) {
  // The inner max keeps the upper limit at 0 for an empty list; std::clamp needs a limit no lower
  // than its minimum.
  topIndex_ = std::clamp<Integer>(value, 0, std::max<Integer>(0, items_->Count() - 1));
  if (auto* list = WidgetAs<QListWidget>(*this); list != nullptr && list->item(topIndex_) != nullptr)
    list->scrollToItem(list->item(topIndex_), QAbstractItemView::PositionAtTop);
  Invalidate();
}

Integer TCustomListBox::HeightOfItem(Integer index) const {
  if (style_ != lbOwnerDrawVariable) return ItemHeight();
  // The handler receives the stored item height and may leave it unchanged. Results below 1 are
  // raised to 1.
  Integer height = itemHeight_;
  const_cast<TCustomListBox*>(this)->MeasureItem(index, height);
  return std::max<Integer>(1, height);
}

void TCustomListBox::MeasureItem(Integer index, Integer& height) {
  if (OnMeasureItem) OnMeasureItem(this, index, height);
}

TRect TCustomListBox::ItemRect(Integer index) const {
  const Integer top = TopIndex();
  Integer y = 0;
  // At most one of these loops runs. With TopIndex 2 and items 16 high, item 4 starts at 32 and
  // item 0 at -32. For variable heights each pass measures items again, so OnMeasureItem can run
  // many times for one item during a paint and should give the same answer each time.
  for (Integer i = top; i < index; ++i) y += HeightOfItem(i);
  for (Integer i = index; i < top; ++i) y -= HeightOfItem(i);
  return {0, y, ClientWidth(), y + HeightOfItem(index)};
}

Integer TCustomListBox::ItemAtPos(const TPoint& pos, bool existing) const {
  if (!PtInRect(ClientRect(), pos)) return -1;
  const Integer count = items_->Count();
  Integer y = 0;
  for (Integer i = TopIndex(); i < count && y <= pos.Y; ++i) {
    const Integer height = HeightOfItem(i);
    // The bottom edge belongs to the next item: with rows of 16, Y 15 hits the first visible item
    // and Y 16 the second.
    if (pos.Y < y + height) return i;
    y += height;
  }
  return existing ? -1 : count;
}

TOwnerDrawState TCustomListBox::StateOf(Integer index, bool focused) const {
  TOwnerDrawState state;
  // The range is tested before Selected is called, because Selected raises for a bad index.
  if (index >= 0 && index < items_->Count() && Selected(index)) state.Include(odSelected);
  if (focused && index == itemIndex_) state.Include(odFocused);
  if (!Enabled()) state.Include(odDisabled);
  return state;
}

void TCustomListBox::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) {
  if (style_ != lbStandard && OnDrawItem) {
    OnDrawItem(this, index, rect, state);
    return;
  }
  canvas_->FillRect(rect);
  if (index < items_->Count()) canvas_->TextOut(rect.Left + 2, rect.Top, items_->Get(index));
}

void TCustomListBox::PaintItem(HDC dc, Integer index, const TRect& rect, TOwnerDrawState state) {
  TControlCanvas::PaintScope scope(*canvas_, dc);
  // Font and brush colour are set again for each item, since the highlight colours used for a
  // selected item would otherwise carry over to the next.
  canvas_->SetFont(Font());
  canvas_->Brush()->SetColor(Color());
  if (state.Contains(odSelected)) {
    canvas_->Brush()->SetColor(clHighlight);
    canvas_->Font()->SetColor(clHighlightText);
  }
  DrawItem(index, rect, state);
  // Comes after DrawItem, so the item's background fill cannot cover it.
  if (state.Contains(odFocused)) DrawFocusRect(dc, rect);
}

void TCustomListBox::PaintWindow(HDC dc) {
  TWinControl::PaintWindow(dc);
  const Integer height = ClientHeight();
  const bool focused = Focused();
  for (Integer i = TopIndex(); i < items_->Count(); ++i) {
    const TRect rect = ItemRect(i);
    // Items are laid out downwards, so the first one that starts below the client area ends the
    // loop. An item that is partly visible is still painted.
    if (rect.Top >= height) break;
    PaintItem(dc, i, rect, StateOf(i, focused));
  }
}

void TCustomListBox::PaintNonClient(HDC dc) {
  if (borderStyle_ != bsSingle) return;
  TCanvas canvas;
  canvas.SetHandle(dc);
  TRect r{0, 0, Width(), Height()};
  // Two frames, each one pixel wide, fill the 2 pixels that BorderWidth reserves; the second is
  // drawn inside the first. A change to one needs a change to the other.
  Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
  Frame3D(canvas, r, cl3DDkShadow, cl3DLight, 1);
  canvas.SetHandle(nullptr);
}

void TCustomListBox::FontChanged() {
  TWinControl::FontChanged();
  // A standard list takes its item height from the font, so both the fitted height and the
  // widget's row sizes have to be worked out again.
  FitIntegralHeight();
  RebuildWidget();
}

void TCustomListBox::ColorChanged() {
  TWinControl::ColorChanged();
  if (auto* list = WidgetAs<QListWidget>(*this)) {
    folian::controls::ApplyBaseColor(*this, *list);
    list->viewport()->update();
  }
}

void TCustomListBox::EnabledChanged() {
  TWinControl::EnabledChanged();
  if (auto* list = WidgetAs<QListWidget>(*this)) list->viewport()->update();
}

// ---------------------------------------------------------------------------
// Items and selection

void TCustomListBox::ItemInserted(int index) {
  // The flags are extended before the widget is touched, because SyncWidgetSelection reads a flag
  // for each item. An insertion at or before the current item moves it down one: index 3 becomes 4
  // after an insertion at 3. A value of -1 stays, as index is not negative.
  selected_.insert(selected_.begin() + index, false);
  if (itemIndex_ >= index) ++itemIndex_;
  if (auto* list = WidgetAs<QListWidget>(*this)) {
    QSignalBlocker block(list);
    list->insertItem(index, ToQString(items_->Get(index)));
    SyncWidgetSelection();
  }
  Invalidate();
}

void TCustomListBox::ItemDeleted(int index) {
  selected_.erase(selected_.begin() + index);
  if (itemIndex_ == index)
    itemIndex_ = -1;
  else if (itemIndex_ > index)
    --itemIndex_;
  if (auto* list = WidgetAs<QListWidget>(*this)) {
    QSignalBlocker block(list);
    // takeItem hands ownership of the item to the caller, so it has to be deleted here.
    delete list->takeItem(index);
    SyncWidgetSelection();
  }
  Invalidate();
}

void TCustomListBox::ItemChanged(int index) {
  if (auto* list = WidgetAs<QListWidget>(*this); list != nullptr && list->item(index) != nullptr)
    list->item(index)->setText(ToQString(items_->Get(index)));
  Invalidate();
}

void TCustomListBox::ItemsReset(bool) {
  // The flags are resized before RebuildWidget, which ends by reading one for each item.
  selected_.assign(static_cast<std::size_t>(items_->Count()), false);
  itemIndex_ = -1;
  topIndex_ = 0;
  RebuildWidget();
  Invalidate();
}

QWidget* TCustomListBox::CreateWidget(QWidget* parentWidget, const TCreateParams&) {
  auto* list = new QListWidget(parentWidget);
  list->setItemDelegate(new TListBoxDelegate(*this, list));
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] {
    RunGuarded(this, [this] { UserSelectionChanged(); });
  });
  // The current row can move without the selection changing, as when the caret moves in a
  // multi-select list, so both signals are needed. A signal that brings no difference from the
  // stored state causes no Click.
  QObject::connect(list, &QListWidget::currentRowChanged, list, [this] {
    RunGuarded(this, [this] { UserSelectionChanged(); });
  });
  return list;
}

void TCustomListBox::CreateWnd() {
  // The base call comes first because the steps after it need the widget. Items are then filled in
  // before SetTopIndex, which can scroll only to an item that exists.
  TWinControl::CreateWnd();
  if (auto* list = WidgetAs<QListWidget>(*this)) folian::controls::ApplyBaseColor(*this, *list);
  SyncWidgetOptions();
  RebuildWidget();
  SetTopIndex(topIndex_);
}

void TCustomListBox::SyncWidgetOptions() {
  auto* list = WidgetAs<QListWidget>(*this);
  if (list == nullptr) return;
  QSignalBlocker block(list);
  list->setSelectionMode(!multiSelect_    ? QAbstractItemView::SingleSelection
                         : extendedSelect_ ? QAbstractItemView::ExtendedSelection
                                           : QAbstractItemView::MultiSelection);
  list->setFrameStyle(borderStyle_ == bsSingle ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
  // With uniform sizes Qt applies one item's height to all rows, which would be wrong for a
  // variable-height list.
  list->setUniformItemSizes(style_ != lbOwnerDrawVariable);
  // Items are as wide as the list, as in the class library.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TCustomListBox::RebuildWidget() {
  auto* list = WidgetAs<QListWidget>(*this);
  if (list == nullptr) return;
  {
    // Without the blocker, clearing the widget would report a lost current row, and
    // UserSelectionChanged would take it for the user's action and overwrite itemIndex_.
    QSignalBlocker block(list);
    list->clear();
    for (Integer i = 0; i < items_->Count(); ++i) list->addItem(ToQString(items_->Get(i)));
    list->setUniformItemSizes(style_ != lbOwnerDrawVariable);
  }
  SyncWidgetSelection();
}

void TCustomListBox::SyncWidgetSelection() {
  auto* list = WidgetAs<QListWidget>(*this);
  if (list == nullptr) return;
  // The counter makes UserSelectionChanged ignore anything that arrives while the widget is being
  // updated, and allows nested calls.
  ++syncing_;
  QSignalBlocker block(list);
  QSignalBlocker blockModel(list->selectionModel());
  list->clearSelection();
  // NoUpdate moves the current row without selecting it, so a multi-select list can have its caret
  // on an unselected item.
  list->setCurrentRow(itemIndex_, QItemSelectionModel::NoUpdate);
  for (Integer i = 0; i < items_->Count(); ++i)
    if (Selected(i)) list->item(i)->setSelected(true);
  // With the selection model's signals blocked the view does not learn what changed, so the
  // repaint is requested by hand.
  list->viewport()->update();
  --syncing_;
}

void TCustomListBox::UserSelectionChanged() {
  auto* list = WidgetAs<QListWidget>(*this);
  if (list == nullptr || syncing_ > 0) return;
  const Integer oldIndex = itemIndex_;
  const std::vector<bool> oldSelected = selected_;
  if (multiSelect_) {
    for (Integer i = 0; i < items_->Count(); ++i)
      selected_[static_cast<std::size_t>(i)] = list->item(i)->isSelected();
    itemIndex_ = list->currentRow();
  } else {
    // The selected rows are read here, not the current row, since Qt can leave a row current after
    // it has been deselected; that case must give -1.
    const auto rows = list->selectionModel()->selectedRows();
    itemIndex_ = rows.isEmpty() ? -1 : rows.front().row();
  }
  list->viewport()->update();
  // The fields already hold the new selection at this point, so a handler run by Click reads the
  // new values.
  if (itemIndex_ != oldIndex || selected_ != oldSelected) Click();
}
