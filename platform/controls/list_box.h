#pragma once
// TCustomListBox and TListBox: a list of items (strings with objects) to
// pick one or, with MultiSelect, several from.
//
// Items, the selection and TopIndex are the control's own state. Every item
// is drawn through DrawItem on Canvas, in the window and in PaintTo alike:
// the canvas has the list's font and a brush of its colour, or clHighlight
// with clHighlightText for a selected item; OnDrawItem then draws the item
// (an owner-drawn list), else the text is written at (Left + 2, Top). A
// focused item gets a focus rectangle afterwards.
//
// OnClick fires when the user changes the selection (mouse or keys);
// setting ItemIndex or Selected in code fires nothing. Inserting or deleting
// items keeps the selected item selected.
#include <memory>
#include <vector>

#include "platform/controls/custom_control.h"
#include "platform/controls/list_items.h"

FOLIAN_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable);
FOLIAN_ENUM(TOwnerDrawStateFlag, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault);
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;
using TDrawItemEvent = TEvent<void(TWinControl* control, Integer index, TRect rect, TOwnerDrawState state)>;
using TMeasureItemEvent = TEvent<void(TWinControl* control, Integer index, Integer& height)>;

class TCustomListBox : public TWinControl, private folian::controls::TListItemsView {
  FOLIAN_CLASS(TCustomListBox, TWinControl)

 public:
  // 121 x 97, clWindow, a tab stop with a sunken border, item height 16.
  explicit TCustomListBox(TComponent* owner);
  ~TCustomListBox() override;

  TStrings* Items() const { return items_.get(); }
  void SetItems(TStrings* value);
  void Clear() { items_->Clear(); }

  // The selected item (with MultiSelect: the item with the caret); -1 for none.
  Integer ItemIndex() const { return itemIndex_; }
  void SetItemIndex(Integer value);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool value);
  // With MultiSelect: Shift and Ctrl extend the selection (else each click
  // toggles an item).
  bool ExtendedSelect() const { return extendedSelect_; }
  void SetExtendedSelect(bool value);
  // Raises EListError for a bad index.
  bool Selected(Integer index) const;
  void SetSelected(Integer index, bool value);
  Integer SelCount() const;

  bool Sorted() const;
  void SetSorted(bool value);
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle value);
  // The height of the items of a standard or fixed owner-drawn list.
  Integer ItemHeight() const;
  void SetItemHeight(Integer value);
  // The height is kept to whole items.
  bool IntegralHeight() const { return integralHeight_; }
  void SetIntegralHeight(bool value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);

  // The first item shown.
  Integer TopIndex() const;
  void SetTopIndex(Integer value);
  // The item at a client point: its index; below the last item Count, or
  // -1 when `existing`; -1 outside the client area.
  Integer ItemAtPos(const TPoint& pos, bool existing) const;
  // Where an item is drawn, in client coordinates (from TopIndex on).
  TRect ItemRect(Integer index) const;

  TCanvas* Canvas() const { return canvas_.get(); }

  TRect ClientRect() const override;
  TPoint ClientOffset() const override;
  void SetBounds(Integer left, Integer top, Integer width, Integer height) override;

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  template <typename T>
  static void PublishListBox(TPropertyBuilder<T>& p);
  virtual void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state);
  virtual void MeasureItem(Integer index, Integer& height);
  void PaintWindow(HDC dc) override;
  void PaintNonClient(HDC dc) override;
  void FontChanged() override;
  void ColorChanged() override;
  void EnabledChanged() override;
  QWidget* CreateWidget(QWidget* parentWidget, const TCreateParams& params) override;
  void CreateWnd() override;

 private:
  friend class TListBoxDelegate;
  // TListItemsView
  void ItemInserted(int index) override;
  void ItemDeleted(int index) override;
  void ItemChanged(int index) override;
  void ItemsReset(bool cleared) override;

  Integer HeightOfItem(Integer index) const;
  Integer BorderWidth() const { return borderStyle_ == bsSingle ? 2 : 0; }
  void FitIntegralHeight();
  // Draws an item with the prepared canvas (used by the widget and PaintTo).
  void PaintItem(HDC dc, Integer index, const TRect& rect, TOwnerDrawState state);
  TOwnerDrawState StateOf(Integer index, bool focused) const;
  void CheckIndex(Integer index) const;
  void RebuildWidget();
  void SyncWidgetSelection();
  void SyncWidgetOptions();
  // The user changed the selection in the widget.
  void UserSelectionChanged();

  std::unique_ptr<folian::controls::TListItems> items_;
  std::unique_ptr<TControlCanvas> canvas_;
  std::vector<bool> selected_;
  Integer itemIndex_ = -1;
  Integer topIndex_ = 0;
  Integer itemHeight_ = 16;
  bool multiSelect_ = false;
  bool extendedSelect_ = true;
  bool integralHeight_ = false;
  TListBoxStyle style_ = lbStandard;
  TBorderStyle borderStyle_ = bsSingle;
  int syncing_ = 0;
};

template <typename T>
void TCustomListBox::PublishListBox(TPropertyBuilder<T>& p) {
  p.Property("BorderStyle", &TCustomListBox::BorderStyle, &TCustomListBox::SetBorderStyle).Default(bsSingle);
  p.Property("ExtendedSelect", &TCustomListBox::ExtendedSelect, &TCustomListBox::SetExtendedSelect)
      .Default(true);
  p.Property("IntegralHeight", &TCustomListBox::IntegralHeight, &TCustomListBox::SetIntegralHeight)
      .Default(false);
  p.Property("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight).Default(16);
  p.Property("Items", &TCustomListBox::Items);
  p.Property("MultiSelect", &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect).Default(false);
  p.Property("Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted).Default(false);
  p.Property("Style", &TCustomListBox::Style, &TCustomListBox::SetStyle).Default(lbStandard);
  p.Property("OnDrawItem", &TCustomListBox::OnDrawItem);
  p.Property("OnMeasureItem", &TCustomListBox::OnMeasureItem);
}

class TListBox : public TCustomListBox {
  FOLIAN_CLASS(TListBox, TCustomListBox)

 public:
  explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
  static void DefineClass(TPropertyBuilder<TListBox>& p) { PublishListBox(p); }
};
