#pragma once
// TCustomGroupBox and TGroupBox: an etched frame with a caption at its top
// left that holds other controls; TCustomRadioGroup and TRadioGroup: a group
// box of radio buttons made from Items.
//
// Setting ItemIndex checks that item's button, which runs the group's
// OnClick as in the class library (the user's click does the same); setting
// the index it already has runs nothing.
#include <memory>
#include <vector>

#include "platform/controls/check_boxes.h"
#include "platform/controls/custom_control.h"
#include "platform/rtl/string_list.h"

class TCustomGroupBox : public TCustomControl {
  FOLIAN_CLASS(TCustomGroupBox, TCustomControl)

 public:
  // 185 x 105, the parent's colour.
  explicit TCustomGroupBox(TComponent* owner);

  // Aligned children stay inside the frame, below the caption.
  void AdjustClientRect(TRect& rect) const override;

 protected:
  template <typename T>
  static void PublishGroupBox(TPropertyBuilder<T>& p);
  void Paint() override;
  void TextChanged() override;
  void FontChanged() override;
  // The height of a line of the font (the caption's).
  Integer CaptionHeight() const;
};

template <typename T>
void TCustomGroupBox::PublishGroupBox(TPropertyBuilder<T>& p) {
  p.Property("Caption", &TControl::GetText, &TControl::SetText);
}

class TGroupBox : public TCustomGroupBox {
  FOLIAN_CLASS(TGroupBox, TCustomGroupBox)

 public:
  explicit TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
  static void DefineClass(TPropertyBuilder<TGroupBox>& p) { PublishGroupBox(p); }
};

class TCustomRadioGroup : public TCustomGroupBox {
  FOLIAN_CLASS(TCustomRadioGroup, TCustomGroupBox)

 public:
  explicit TCustomRadioGroup(TComponent* owner);
  ~TCustomRadioGroup() override;

  // One radio button per item, in columns.
  TStrings* Items() const { return items_.get(); }
  void SetItems(TStrings* value);
  // The checked item; -1 for none. Out-of-range values are clamped.
  Integer ItemIndex() const { return itemIndex_; }
  void SetItemIndex(Integer value);
  // 1 .. 16.
  Integer Columns() const { return columns_; }
  void SetColumns(Integer value);
  // The radio button of an item (tests and the designer look at them).
  TRadioButton* Buttons(Integer index) const;
  Integer ButtonCount() const { return static_cast<Integer>(buttons_.size()); }

  void Loaded() override;
  // The buttons are the group's own, not part of the stream.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

 protected:
  template <typename T>
  static void PublishRadioGroup(TPropertyBuilder<T>& p);
  void Resize() override;
  void FontChanged() override;

 private:
  void ItemsChanged();
  void UpdateButtons();
  void ArrangeButtons();
  void ButtonClick(TObject* sender);

  std::unique_ptr<TStringList> items_;
  std::vector<TRadioButton*> buttons_;
  Integer itemIndex_ = -1;
  Integer columns_ = 1;
  bool updating_ = false;
};

template <typename T>
void TCustomRadioGroup::PublishRadioGroup(TPropertyBuilder<T>& p) {
  PublishGroupBox(p);
  p.Property("Columns", &TCustomRadioGroup::Columns, &TCustomRadioGroup::SetColumns).Default(1);
  p.Property("ItemIndex", &TCustomRadioGroup::ItemIndex, &TCustomRadioGroup::SetItemIndex).Default(-1);
  p.Property("Items", &TCustomRadioGroup::Items);
}

class TRadioGroup : public TCustomRadioGroup {
  FOLIAN_CLASS(TRadioGroup, TCustomRadioGroup)

 public:
  explicit TRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) {}
  static void DefineClass(TPropertyBuilder<TRadioGroup>& p) { PublishRadioGroup(p); }
};
