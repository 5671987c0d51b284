#pragma once
// TDropDown: a flat drop-down list box. An edit field with a small arrow
// button beside it; the button (or Alt+Down) opens the list in a borderless
// popup window below the control.
//
// ItemIndex and Text keep in step: choosing an item shows its text, and
// typing the text of an item (in any letter case) chooses that item.
#include <memory>
#include <string>

#include "platform/classes/event.h"
#include "platform/controls/panels.h"
#include "platform/rtl/string_list.h"

class TEdit;
class TForm;
class TListBox;

class TDropDown : public TCustomPanel {
  FOLIAN_CLASS(TDropDown, TCustomPanel)

 public:
  // 100 x 17, flat, with an empty list and the inner edit.
  explicit TDropDown(TComponent* owner);
  ~TDropDown() override;
  static void DefineClass(TPropertyBuilder<TDropDown>& p);
  // Frees an open popup (its handlers point at this control) and the edit.
  void BeforeDestruction() override;

  TStrings* Items() const { return items_.get(); }
  // Copies the list.
  void SetItems(TStrings* value);
  Integer ItemIndex() const { return itemIndex_; }
  // Ignored for the index already chosen and beyond the last item; a
  // negative index empties the edit field.
  void SetItemIndex(Integer value);
  // The edit field's text. Setting it chooses the first item equal to it
  // without regard to case, or none.
  std::string GetText() const override;
  void SetText(const std::string& value) override;
  // Margin around the edit field and the button; below 2 is refused.
  Byte BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(Byte value);
  Integer ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(Integer value);

  // The inner edit field (owned by the drop-down).
  TEdit* Edit() const { return edit_; }
  // The open list window, null while none is open.
  TForm* Popup() const { return popup_; }
  // Opens the list below the control.
  virtual void DropDown();

  void WndProc(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

  // After the edit field's text changed.
  TNotifyEvent OnChange;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void KeyDown(Word& key, TShiftState shift) override;

 private:
  void WireEdit();
  void LayoutEdit();
  // Moves the choice by `delta` items; beeps at either end.
  void MoveChoice(Integer delta);
  // The popup's list changed its choice: take it over.
  void TakeListChoice(TListBox& list);
  void ClosePopup();
  void ReleaseParts();
  void PaintFrame(TCanvas& canvas);

  std::unique_ptr<TStringList> items_;
  TEdit* edit_ = nullptr;
  TForm* popup_ = nullptr;
  Integer itemIndex_ = -1;
  Byte borderWidth_ = 2;
  Integer buttonWidth_ = 9;
  bool hot_ = false;
  // While the panel part paints: the panel has no caption of its own.
  bool paintingPanel_ = false;
};
