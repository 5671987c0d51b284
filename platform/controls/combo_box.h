#pragma once
// TCustomComboBox and TComboBox: an edit line with a drop-down list of
// items (strings with objects).
//
// The edit text (Text) and the selected item (ItemIndex) are separate
// state: setting ItemIndex shows the item's text; setting Text leaves
// ItemIndex as it is; the user's typing selects no item. In the list-only
// style (csDropDownList) the text is always the selected item's and setting
// Text selects the item of that text (none when there is no such item).
//
// Events as in the class library: OnChange fires for every change the user
// makes to the text, by typing (each keystroke) or by choosing an item, and
// OnClick when the user chooses an item (before OnChange); OnDropDown just
// before the list opens. Setting Text or ItemIndex in code fires nothing.
#include <memory>

#include "platform/controls/list_items.h"
#include "platform/controls/win_control.h"

FOLIAN_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable);

class TCustomComboBox : public TWinControl, private folian::controls::TListItemsView {
  FOLIAN_CLASS(TCustomComboBox, TWinControl)

 public:
  // 145 x 21, clWindow, a tab stop, csDropDown, eight items shown.
  explicit TCustomComboBox(TComponent* owner);
  ~TCustomComboBox() override;

  TStrings* Items() const { return items_.get(); }
  void SetItems(TStrings* value);
  void Clear();

  Integer ItemIndex() const { return itemIndex_; }
  void SetItemIndex(Integer value);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle value);
  bool Sorted() const;
  void SetSorted(bool value);
  Integer DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(Integer value);
  // The longest text the user may type; 0 for no limit.
  Integer MaxLength() const { return maxLength_; }
  void SetMaxLength(Integer value);
  bool DroppedDown() const;
  void SetDroppedDown(bool value);
  void SelectAll();

  void SetText(const std::string& value) override;

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;

  // What the widget reports; public for the widget's sake.
  void UserTyped(const std::string& text);
  void UserChose(Integer index);
  void DropDown();

 protected:
  template <typename T>
  static void PublishComboBox(TPropertyBuilder<T>& p);
  virtual void Change();
  void TextChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  QWidget* CreateWidget(QWidget* parentWidget, const TCreateParams& params) override;
  void CreateWnd() override;

 private:
  // TListItemsView
  void ItemInserted(int index) override;
  void ItemDeleted(int index) override;
  void ItemChanged(int index) override;
  void ItemsReset(bool cleared) override;

  bool ListOnly() const {
    return style_ == csDropDownList || style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable;
  }
  // Sets the text without the list-only rule.
  void StoreText(const std::string& text);
  void RebuildWidget();
  void SyncWidgetOptions();
  void SyncWidgetState();

  std::unique_ptr<folian::controls::TListItems> items_;
  Integer itemIndex_ = -1;
  TComboBoxStyle style_ = csDropDown;
  Integer dropDownCount_ = 8;
  Integer maxLength_ = 0;
  int syncing_ = 0;
};

template <typename T>
void TCustomComboBox::PublishComboBox(TPropertyBuilder<T>& p) {
  p.Property("DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount).Default(8);
  p.Property("Items", &TCustomComboBox::Items);
  p.Property("MaxLength", &TCustomComboBox::MaxLength, &TCustomComboBox::SetMaxLength).Default(0);
  p.Property("Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted).Default(false);
  p.Property("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle).Default(csDropDown);
  p.Property("Text", &TControl::GetText, &TControl::SetText);
  p.Property("OnChange", &TCustomComboBox::OnChange);
  p.Property("OnDropDown", &TCustomComboBox::OnDropDown);
}

class TComboBox : public TCustomComboBox {
  FOLIAN_CLASS(TComboBox, TCustomComboBox)

 public:
  explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
  static void DefineClass(TPropertyBuilder<TComboBox>& p) { PublishComboBox(p); }
};
