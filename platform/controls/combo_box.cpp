/*
 * Keeps a combo box's items, selected index and text in the control and mirrors them in a
 * QComboBox while one exists. Changes made in code update the control first and then the widget,
 * with Qt's signals blocked and syncing_ raised so that the write is not taken for user input. The
 * user's typing and choices come back through UserTyped and UserChose, which run the events.
 * Changes to the item list arrive through the Item callbacks, which move the index along with its
 * item before the widget is brought in step.
 */
#include "platform/controls/combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>

#include "platform/controls/qt_control_support.h"

using folian::controls::FromQString;
using folian::controls::RunGuarded;
using folian::controls::ToQString;
using folian::controls::WidgetAs;

namespace {

// Tells the control before the list opens, so OnDropDown may fill it.
class TComboWidget : public QComboBox {
 public:
  TComboWidget(TCustomComboBox& combo, QWidget* parent) : QComboBox(parent), combo_(combo) {}
  void showPopup() override {
    // The handler runs before Qt lays out the list, so items it adds are shown in this same
    // opening.
    RunGuarded(&combo_, [this] { combo_.DropDown(); });
    QComboBox::showPopup();
  }

 private:
  TCustomComboBox& combo_;
};

}  // namespace

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner), items_(std::make_unique<folian::controls::TListItems>(static_cast<folian::controls::TListItemsView&>(*this))) {
  SetControlStyle({csSetCaption, csDoubleClicks, csFixedHeight});
  SetBounds(0, 0, 145, 21);
  SetColor(clWindow);
  SetTabStop(true);
}

TCustomComboBox::~TCustomComboBox() = default;

void TCustomComboBox::SetItems(TStrings* value) {
  // Null leaves the items as they are; the list object itself is never replaced.
  if (value != nullptr) items_->Assign(*value);
}

void TCustomComboBox::Clear() { items_->Clear(); }

void TCustomComboBox::StoreText(const std::string& text) {
  // The base method is named outright: the override would look the text up again in a list-only
  // box. Callers set itemIndex_ first, as the sync below sends both index and text to the widget.
  TWinControl::SetText(text);
  SyncWidgetState();
}

void TCustomComboBox::SetText(const std::string& value) {
  if (!ListOnly()) {
    StoreText(value);
    return;
  }
  const Integer index = items_->IndexOf(value);
  itemIndex_ = index;
  // With items "red" and "green", "green" selects index 1, while "blue" gives index -1 and an
  // empty text. The item's own string is stored, not the value passed in.
  StoreText(index >= 0 ? items_->Get(index) : std::string());
}

void TCustomComboBox::SetItemIndex(Integer value) {
  // An index out of range means no selection: with three items, 3 and -5 both become -1.
  if (value < -1 || value >= items_->Count()) value = -1;
  if (value == itemIndex_) return;
  itemIndex_ = value;
  StoreText(value >= 0 ? items_->Get(value) : std::string());
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  if (value == style_) return;
  style_ = value;
  // Free text cannot survive a switch to a list-only style; the selected item's text replaces it,
  // or nothing when no item is selected.
  if (ListOnly()) StoreText(itemIndex_ >= 0 ? items_->Get(itemIndex_) : std::string());
  SyncWidgetOptions();
  SyncWidgetState();
}

bool TCustomComboBox::Sorted() const { return items_->Sorted(); }
void TCustomComboBox::SetSorted(bool value) { items_->SetSorted(value); }

void TCustomComboBox::SetDropDownCount(Integer value) {
  dropDownCount_ = std::max<Integer>(1, value);
  SyncWidgetOptions();
}

void TCustomComboBox::SetMaxLength(Integer value) {
  maxLength_ = std::max<Integer>(0, value);
  SyncWidgetOptions();
}

bool TCustomComboBox::DroppedDown() const {
  auto* combo = WidgetAs<QComboBox>(*this);
  return combo != nullptr && combo->view()->isVisible();
}

void TCustomComboBox::SetDroppedDown(bool value) {
  auto* combo = WidgetAs<QComboBox>(*this);
  if (combo == nullptr || value == DroppedDown()) return;
  if (value)
    combo->showPopup();
  else
    combo->hidePopup();
}

void TCustomComboBox::SelectAll() {
  // Qt has a line edit only while the combo is editable, so a list-only box has nothing to select.
  if (auto* combo = WidgetAs<QComboBox>(*this); combo != nullptr && combo->lineEdit() != nullptr)
    combo->lineEdit()->selectAll();
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TCustomComboBox::DropDown() {
  if (OnDropDown) OnDropDown(this);
}

void TCustomComboBox::UserTyped(const std::string& text) {
  // Text the control already has is no change and runs no event.
  if (text == Text()) return;
  itemIndex_ = -1;
  TWinControl::SetText(text);
  Change();
}

void TCustomComboBox::UserChose(Integer index) {
  if (index < 0 || index >= items_->Count()) return;
  // Index and text are both in place before the handlers run. Choosing the current item again
  // still runs both events.
  itemIndex_ = index;
  StoreText(items_->Get(index));
  Click();
  Change();
}

void TCustomComboBox::TextChanged() {
  TWinControl::TextChanged();
  SyncWidgetState();
}

void TCustomComboBox::FontChanged() {
  TWinControl::FontChanged();
  if (auto* combo = WidgetAs<QComboBox>(*this)) folian::controls::ApplyFont(*this, *combo);
}

void TCustomComboBox::ColorChanged() {
  TWinControl::ColorChanged();
  if (auto* combo = WidgetAs<QComboBox>(*this)) folian::controls::ApplyBaseColor(*this, *combo);
}

// ---------------------------------------------------------------------------
// Items

void TCustomComboBox::ItemInserted(int index) {
  // The selection follows its item: with index 2 selected, an insertion at 1 or 2 moves it to 3
  // and one at 3 leaves it. No selection (-1) stays so.
  if (itemIndex_ >= index) ++itemIndex_;
  if (auto* combo = WidgetAs<QComboBox>(*this)) {
    ++syncing_;
    {
      QSignalBlocker block(combo);
      combo->insertItem(index, ToQString(items_->Get(index)));
    }
    --syncing_;
    // Qt selects the first item by itself when it enters an empty combo; this puts the control's
    // index back.
    SyncWidgetState();
  }
}

void TCustomComboBox::ItemDeleted(int index) {
  // Deleting the selected item drops the selection, but an editable box keeps its text. With index
  // 3 selected, deleting item 1 makes it 2.
  if (itemIndex_ == index) {
    itemIndex_ = -1;
    if (ListOnly()) TWinControl::SetText("");
  } else if (itemIndex_ > index) {
    --itemIndex_;
  }
  if (auto* combo = WidgetAs<QComboBox>(*this)) {
    ++syncing_;
    {
      QSignalBlocker block(combo);
      combo->removeItem(index);
    }
    --syncing_;
    SyncWidgetState();
  }
}

void TCustomComboBox::ItemChanged(int index) {
  if (auto* combo = WidgetAs<QComboBox>(*this)) {
    QSignalBlocker block(combo);
    combo->setItemText(index, ToQString(items_->Get(index)));
  }
  if (index == itemIndex_ && ListOnly()) StoreText(items_->Get(index));
}

void TCustomComboBox::ItemsReset(bool cleared) {
  // Clearing the list clears the edit text too.
  itemIndex_ = -1;
  if (cleared || ListOnly()) TWinControl::SetText("");
  RebuildWidget();
}

// ---------------------------------------------------------------------------
// The widget

QWidget* TCustomComboBox::CreateWidget(QWidget* parentWidget, const TCreateParams&) {
  auto* combo = new TComboWidget(*this, parentWidget);
  // Otherwise Qt would add typed text to its list on Enter, and the widget's rows would no longer
  // match items_.
  combo->setInsertPolicy(QComboBox::NoInsert);
  QObject::connect(combo, &QComboBox::activated, combo, [this](int index) {
    if (syncing_ > 0) return;
    RunGuarded(this, [&] { UserChose(index); });
  });
  return combo;
}

void TCustomComboBox::CreateWnd() {
  TWinControl::CreateWnd();
  auto* combo = WidgetAs<QComboBox>(*this);
  folian::controls::ApplyFont(*this, *combo);
  folian::controls::ApplyBaseColor(*this, *combo);
  // Options go first: they create the line edit that RebuildWidget's final sync fills with the
  // text.
  SyncWidgetOptions();
  RebuildWidget();
}

void TCustomComboBox::SyncWidgetOptions() {
  auto* combo = WidgetAs<QComboBox>(*this);
  if (combo == nullptr) return;
  ++syncing_;
  {
    QSignalBlocker block(combo);
    combo->setMaxVisibleItems(dropDownCount_);
    const bool editable = !ListOnly();
    // Connecting only when the mode changes gives each new line edit one connection; repeated
    // calls would otherwise add more to the same edit.
    if (combo->isEditable() != editable) {
      combo->setEditable(editable);
      if (QLineEdit* edit = combo->lineEdit()) {
        // What the user types is the text; nothing completes it.
        combo->setCompleter(nullptr);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& text) {
          if (syncing_ > 0) return;
          RunGuarded(this, [&] { UserTyped(FromQString(text)); });
        });
      }
    }
    // Zero means no limit here, but to Qt it would mean no text at all, so the largest int stands
    // in for it.
    if (QLineEdit* edit = combo->lineEdit())
      edit->setMaxLength(maxLength_ > 0 ? maxLength_ : std::numeric_limits<int>::max());
  }
  --syncing_;
}

void TCustomComboBox::RebuildWidget() {
  auto* combo = WidgetAs<QComboBox>(*this);
  if (combo == nullptr) return;
  ++syncing_;
  {
    QSignalBlocker block(combo);
    combo->clear();
    for (Integer i = 0; i < items_->Count(); ++i) combo->addItem(ToQString(items_->Get(i)));
  }
  --syncing_;
  SyncWidgetState();
}

void TCustomComboBox::SyncWidgetState() {
  auto* combo = WidgetAs<QComboBox>(*this);
  if (combo == nullptr) return;
  ++syncing_;
  {
    QSignalBlocker block(combo);
    // The index must go before the text: changing it makes an editable combo show that item's
    // text, which the next step replaces with the control's own. The text is written only when it
    // differs, because setText moves the cursor to the end and drops the selection.
    if (combo->currentIndex() != itemIndex_) combo->setCurrentIndex(itemIndex_);
    if (QLineEdit* edit = combo->lineEdit(); edit != nullptr && edit->text() != ToQString(Text()))
      edit->setText(ToQString(Text()));
  }
  --syncing_;
}
