/*
 * Joins a panel, an inner edit and a popup list into one control. The chosen index is itemIndex_,
 * and every change to it goes through SetItemIndex. Typing arrives by the edit's OnChange in
 * SetText, which looks for a matching item; arrow keys go through MoveChoice, and the popup's
 * handlers hand over the list's index. The edit passes its mouse and key events on to the
 * control's own handlers. Application owns the popup, so the control has to free it itself.
 */
#include "designer/widgets/drop_down.h"

#include <algorithm>

#include "platform/controls/application.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/list_box.h"
#include "platform/controls/screen.h"
#include "platform/controls/window_functions.h"
#include "platform/rtl/flag_scope.h"
#include "platform/rtl/string_utils.h"

namespace {

// Fixed, whatever the number of items.
constexpr Integer kPopupHeight = 100;
// Room beside the widest item in the popup list.
constexpr Integer kPopupMargin = 20;

}  // namespace

TDropDown::TDropDown(TComponent* owner) : TCustomPanel(owner), items_(std::make_unique<TStringList>()) {
  SetBevelOuter(bvNone);
  SetBorderStyle(bsNone);
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csReplicatable});
  SetBounds(Left(), Top(), 100, 17);
  edit_ = Create<TEdit>(this);
  edit_->SetParent(this);
  edit_->SetBorderStyle(bsNone);
  WireEdit();
  // The size was set before the edit existed, so the edit gets its place only here.
  LayoutEdit();
}

TDropDown::~TDropDown() { ReleaseParts(); }

void TDropDown::DefineClass(TPropertyBuilder<TDropDown>& p) {
  p.Property("BorderWidth", &TDropDown::BorderWidth, &TDropDown::SetBorderWidth).Default(2);
  p.Property("ButtonWidth", &TDropDown::ButtonWidth, &TDropDown::SetButtonWidth).Default(9);
  p.Property("Items", &TDropDown::Items);
  p.Property("OnChange", &TDropDown::OnChange);
}

void TDropDown::BeforeDestruction() {
  ReleaseParts();
  TCustomPanel::BeforeDestruction();
}

// Called from both BeforeDestruction and the destructor; the pointers are null after the first
// run, so the second does nothing.
void TDropDown::ReleaseParts() {
  if (popup_ != nullptr) FreeAndNil(popup_);
  if (edit_ != nullptr) FreeAndNil(edit_);
}

void TDropDown::WireEdit() {
  edit_->OnChange = [this](TObject*) {
    // Matches the text to an item first, so ItemIndex is up to date when the control's OnChange
    // fires.
    SetText(edit_->Text());
    if (OnChange) OnChange(this);
  };
  edit_->OnEnter = [this](TObject*) {
    edit_->SelectAll();
    Repaint();
  };
  edit_->OnExit = [this](TObject*) { Repaint(); };
  edit_->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState shift, Integer x, Integer y) {
    // x stays relative to the edit. At the default size it runs from 0 to 82, below the 89 at
    // which MouseDown takes the button to begin, so a click in the text does not open the list.
    MouseDown(button, shift, x, y);
  };
  edit_->OnMouseMove = [this](TObject*, TShiftState shift, Integer x, Integer y) { MouseMove(shift, x, y); };
  edit_->OnKeyDown = [this](TObject*, Word& key, TShiftState shift) { KeyDown(key, shift); };
}

void TDropDown::SetItems(TStrings* value) { items_->Assign(*value); }

void TDropDown::SetItemIndex(Integer value) {
  if (value == itemIndex_ || value >= items_->Count()) return;
  // Stored before the text is written: if the write comes back through SetText, an item with a
  // unique text is found already chosen and the call ends.
  itemIndex_ = value;
  if (value >= 0) {
    edit_->SetText(items_->Get(value));
    edit_->SelectAll();
  } else {
    edit_->SetText("");
  }
}

std::string TDropDown::GetText() const {
  // While the inherited Paint runs, the panel must not see the edit's text, or it would draw it as
  // its own caption.
  if (paintingPanel_ || edit_ == nullptr) return TCustomPanel::GetText();
  return edit_->Text();
}

void TDropDown::SetText(const std::string& value) {
  if (edit_ == nullptr) return;
  // The comparison keeps a call that comes from the edit's OnChange from writing the same text
  // back.
  if (edit_->Text() != value) edit_->SetText(value);
  for (int i = 0; i < items_->Count(); ++i)
    if (SameText(items_->Get(i), value)) {
      SetItemIndex(i);
      return;
    }
  SetItemIndex(-1);
}

void TDropDown::SetBorderWidth(Byte value) {
  if (value < 2 || value == borderWidth_) return;
  borderWidth_ = value;
  LayoutEdit();
}

void TDropDown::SetButtonWidth(Integer value) {
  if (value == buttonWidth_) return;
  buttonWidth_ = value;
  LayoutEdit();
}

// At 100 x 17 with border 2 and button 9 the edit lies at (4, 3) and is 83 wide and 11 high.
void TDropDown::LayoutEdit() {
  if (edit_ == nullptr) return;
  const Integer b = borderWidth_;
  edit_->SetBounds(b + 2, b + 1, Width() - 2 * b - buttonWidth_ - 4, Height() - 2 * b - 2);
  Repaint();
}

void TDropDown::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE:
      // The panel handles the new size first; the edit is then fitted to it.
      TCustomPanel::WndProc(message);
      LayoutEdit();
      return;
    case CM_MOUSEENTER:
      hot_ = true;
      Invalidate();
      break;
    case CM_MOUSELEAVE:
      hot_ = false;
      Repaint();
      break;
    default:
      break;
  }
  TCustomPanel::WndProc(message);
}

void TDropDown::Notification(TComponent* component, TOperation operation) {
  TCustomPanel::Notification(component, operation);
  if (operation != opRemove) return;
  // Covers a popup or edit freed by someone else, so that neither pointer is left dangling.
  if (component == popup_) popup_ = nullptr;
  if (component == edit_) edit_ = nullptr;
}

void TDropDown::Paint() {
  {
    // Limited to this block, so GetText returns the edit's text again once the panel is painted.
    TFlagScope panelPart(paintingPanel_);
    TCustomPanel::Paint();
  }

  TCanvas& canvas = *Canvas();
  const Integer b = borderWidth_, bw = buttonWidth_, w = Width(), h = Height();
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clBtnFace);
  canvas.FillRect(Rect(w - bw - b, b, w - b, h - b));

  // The arrow is centred on the button: at the default size its corners are (91, 6), (95, 6) and
  // (93, 9).
  const Integer y = h / 2 - 2, x = w - bw - b + bw / 2;
  canvas.Pen()->SetColor(clBtnText);
  canvas.Brush()->SetColor(clBtnText);
  canvas.Polygon({Point(x - 2, y), Point(x + 2, y), Point(x, y + 3)});

  if (edit_ != nullptr) {
    // A rim of one pixel in the edit's colour makes the text field look larger than the edit
    // itself.
    canvas.Brush()->SetColor(edit_->Color());
    TRect around = edit_->BoundsRect();
    canvas.FillRect(Rect(around.Left - 1, around.Top - 1, around.Right + 1, around.Bottom + 1));
  }
  PaintFrame(canvas);
}

void TDropDown::PaintFrame(TCanvas& canvas) {
  const Integer b = borderWidth_, bw = buttonWidth_, w = Width(), h = Height();
  TPen& pen = *canvas.Pen();
  // Under the mouse or with focus the control gets a sunken outer frame and a raised button;
  // otherwise only a flat outline around the button.
  if (hot_ || (edit_ != nullptr && edit_->Focused())) {
    pen.SetColor(clBtnShadow);
    canvas.MoveTo(0, h);
    canvas.LineTo(0, 0);
    canvas.LineTo(w - 1, 0);
    pen.SetColor(clBtnHighlight);
    canvas.LineTo(w - 1, h - 1);
    canvas.LineTo(0, h - 1);

    const Integer x0 = w - bw - b, hb = h - 2 * b - 1;
    pen.SetColor(clBtnHighlight);
    canvas.MoveTo(x0, hb + b - 1);
    canvas.LineTo(x0, b);
    canvas.LineTo(x0 + bw - 1, b);
    pen.SetColor(clBtnShadow);
    canvas.LineTo(x0 + bw - 1, hb + b);
    canvas.LineTo(x0, hb + b);
  } else {
    pen.SetColor(edit_ != nullptr ? edit_->Color() : Color());
    canvas.MoveTo(w - b - bw - 1, b);
    canvas.LineTo(w - b, b);
    canvas.LineTo(w - b, h - b - 1);
    canvas.LineTo(w - b - bw - 2, h - b - 1);
  }
}

void TDropDown::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TCustomPanel::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  if (edit_ != nullptr && !edit_->Focused() && edit_->CanFocus()) edit_->SetFocus();
  // The right border counts as part of the button.
  if (x >= Width() - buttonWidth_ - borderWidth_) DropDown();
}

void TDropDown::KeyDown(Word& key, TShiftState shift) {
  if (key == VK_UP) {
    MoveChoice(-1);
    key = 0;
  } else if (key == VK_DOWN && shift.Contains(ssAlt)) {
    DropDown();
    key = 0;
  } else if (key == VK_DOWN) {
    MoveChoice(1);
    key = 0;
  }
  // A handled key arrives here as 0, and as it is a reference, the edit's caller sees the 0 too.
  TCustomPanel::KeyDown(key, shift);
}

void TDropDown::MoveChoice(Integer delta) {
  const Integer next = itemIndex_ + delta;
  // With nothing chosen (-1), Down gives 0 and takes the first item, while Up gives -2 and beeps.
  // Up on the first item beeps too instead of clearing the choice.
  if (next < 0 || next >= items_->Count()) {
    MessageBeep(0);
    return;
  }
  SetItemIndex(next);
}

void TDropDown::TakeListChoice(TListBox& list) {
  if (list.ItemIndex() != itemIndex_) SetItemIndex(list.ItemIndex());
}

void TDropDown::ClosePopup() {
  if (popup_ != nullptr) popup_->Close();
}

void TDropDown::DropDown() {
  // A list that is still open is dropped and a new one built from the current items.
  if (popup_ != nullptr) FreeAndNil(popup_);
  TForm* popup = Create<TForm>(Application);
  popup_ = popup;
  popup->FreeNotification(this);
  popup->SetBorderStyle(bsNone);
  popup->SetFormStyle(fsStayOnTop);
  // A click elsewhere closes the list. ClosePopup does nothing once OnClose has cleared popup_.
  popup->OnDeactivate = [this](TObject*) { ClosePopup(); };
  popup->OnClose = [this](TObject*, TCloseAction& action) {
    // The window frees itself after closing, so popup_ is cleared now; otherwise the next DropDown
    // would free it again.
    action = caFree;
    popup_ = nullptr;
  };

  Integer widest = 0;
  // The widths must be measured in the font the list will use.
  Canvas()->SetFont(Font());
  for (int i = 0; i < items_->Count(); ++i) widest = std::max(widest, Canvas()->TextWidth(items_->Get(i) + "X"));
  const Integer popupWidth = std::max(Width(), widest + kPopupMargin);
  const TPoint below = ClientToScreen(Point(0, Height() + 2));
  Integer left = below.X;
  // Moves the list left to end at the screen's edge: 200 wide at 1800 on a 1920 screen, it starts
  // at 1720.
  if (left + popupWidth > Screen->Width()) left = Screen->Width() - popupWidth;
  popup->SetBounds(left, below.Y, popupWidth, kPopupHeight);

  TListBox* list = Create<TListBox>(popup);
  list->SetParent(popup);
  list->SetAlign(alClient);
  list->SetItems(items_.get());
  list->SetItemIndex(itemIndex_);
  list->SetFont(Font());
  list->OnMouseDown = [this, list](TObject*, TMouseButton, TShiftState, Integer, Integer) {
    // A click on the item already chosen leaves the list open; a double click closes it.
    if (list->ItemIndex() == itemIndex_) return;
    SetItemIndex(list->ItemIndex());
    ClosePopup();
  };
  auto keyHandler = [this, list](TObject*, Word& key, TShiftState shift) {
    // Serves key down and key up alike: a choice the list has not yet moved on key down is taken
    // over on key up.
    TakeListChoice(*list);
    if (key == VK_TAB || key == VK_RETURN || key == VK_SPACE || (key == VK_UP && shift.Contains(ssAlt))) ClosePopup();
  };
  list->OnKeyDown = keyHandler;
  list->OnKeyUp = keyHandler;
  list->OnKeyPress = [this, list](TObject*, char&) { TakeListChoice(*list); };
  list->OnDblClick = [this, list](TObject*) {
    TakeListChoice(*list);
    ClosePopup();
  };
  popup->Show();
}
