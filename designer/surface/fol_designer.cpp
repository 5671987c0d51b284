// The designer hook's message handling: select, drop, drag, delete and the
// element menu on the design surface.
#include "designer/base/design_form.h"
#include "designer/base/fol_designer.h"
#include "designer/base/main_form_base.h"
#include "designer/base/qr_name.h"
#include "designer/surface/deferred_delete.h"
#include "designer/texts/designer_settings.h"
#include "engine/model/band.h"
#include "engine/model/component_names.h"
#include "engine/model/printable.h"
#include "engine/model/report.h"
#include "platform/controls/input_state.h"
#include "platform/controls/menus.h"
#include "platform/controls/window_functions.h"

namespace {

// The Windows ranges from WM_MOUSEMOVE to WM_MOUSEWHEEL and, below, from WM_KEYDOWN to the last
// key message.
constexpr Cardinal kFirstMouseMessage = 0x200, kLastMouseMessage = 0x20A;
constexpr Cardinal kFirstKeyMessage = 0x100, kLastKeyMessage = 0x108;
constexpr Integer kDragThreshold = 2;
constexpr Integer kMainBarZone = 10;

TCustomFolDesignForm* DesignFormOf(const TControl* control) {
  return ObjectAs<TCustomFolDesignForm>(GetParentForm(control));
}

// The outermost control in the owner chain below the design window: a
// band-name tag stands for its band.
TControl* OutermostSender(TControl* control, TPoint& offset) {
  // A name tag at 4, 2 in its band yields the band and an offset of -4, -2. A control owned
  // directly by the form comes back unchanged.
  while (auto* owner = ObjectAs<TControl>(control->Owner())) {
    if (ObjectAs<TForm>(owner) != nullptr) break;
    offset.X -= control->Left();
    offset.Y -= control->Top();
    control = owner;
  }
  return control;
}

// The parent a dropped component goes into and the drop point in it.
TWinControl* DropParent(TControl* sender, TPoint& point) {
  // A panel takes the component itself, with the point as given. An element cannot, so its parent
  // does, and the point moves into the parent's coordinates: 5, 3 on an element at 30, 10 becomes
  // 35, 13.
  if (auto* panel = ObjectAs<TQRBasePanel>(sender)) return panel;
  if (ObjectAs<TQRPrintable>(sender) != nullptr) {
    point.X += sender->Left();
    point.Y += sender->Top();
  }
  return sender->Parent();
}

}  // namespace

void TFolDesigner::Modified() { NotifyModified(); }

void TFolDesigner::NotifyModified() {
  if (FolMainForm != nullptr) FolMainForm->MarkActiveFormModified();
}

// Returns true for every mouse and key message with a receiver, including those nothing here acts
// on, such as key-up or the wheel, so a control in design state does not react to them itself.
bool TFolDesigner::IsDesignMsg(TControl* received, TMessage& message) {
  const bool mouse = message.Msg >= kFirstMouseMessage && message.Msg <= kLastMouseMessage;
  const bool key = message.Msg >= kFirstKeyMessage && message.Msg <= kLastKeyMessage;
  if ((!mouse && !key) || received == nullptr) return false;
  senderOffset_ = {0, 0};
  TControl* sender = OutermostSender(received, senderOffset_);
  if (mouse) {
    // The message's coordinates belong to the control that received it, not to the outer sender,
    // so they are converted before the sender takes over. Drag distances then stay right whichever
    // control the pointer is over.
    const TPoint screen = received->ClientToScreen({MessageX(message.LParam), MessageY(message.LParam)});
    if (FolMainForm != nullptr && FolMainForm->ActiveForm() != nullptr)
      FolMainForm->ActiveForm()->ShowControlStatus(sender);
    if (AutoHide) {
      const Integer y = MessageY(message.LParam);
      // Outside a drag, the top ten pixels of the report bring the main bar out; a drag or a lower
      // position hides it. Near the top of another control the bar stays as it is.
      if (!dragging_ && y < kMainBarZone && ObjectAs<TQRReport>(sender) != nullptr)
        ShowMainBar();
      else if (dragging_ || y >= kMainBarZone)
        HideMainBar();
    }
    HandleMouse(sender, message.Msg, screen);
  } else if (message.Msg == WM_KEYDOWN) {
    HandleKeyDown(static_cast<Word>(message.WParam));
  }
  return true;
}

void TFolDesigner::HandleMouse(TControl* sender, Cardinal msg, TPoint screen) {
  switch (msg) {
    case WM_LBUTTONDOWN:
      LeftButtonDown(sender, screen);
      return;
    case WM_MOUSEMOVE:
      MouseMoved(sender, screen);
      return;
    case WM_LBUTTONUP:
      LeftButtonUp(sender, screen);
      return;
    case WM_RBUTTONDOWN:
      RightButtonDown(sender, screen);
      return;
    default:
      return;
  }
}

void TFolDesigner::LeftButtonDown(TControl* sender, TPoint screen) {
  downPos_ = screen;
  mouseDown_ = true;
  TCustomFolDesignForm* window = DesignFormOf(sender);
  // With the capture on the report, moves and the button release still arrive when the pointer
  // leaves the control. LeftButtonUp releases it.
  if (window != nullptr && window->Report() != nullptr) SetCapture(window->Report());
  if (FolMainForm != nullptr && FolMainForm->HasPaletteSelection()) {
    DropPaletteComponent(sender, screen);
    return;
  }
  if (window != nullptr) window->SelectControl(sender);
}

// Needs a main window with a palette selection, which LeftButtonDown has checked. The new
// component gets the sender's owner, so its name is made unique among that owner's components.
void TFolDesigner::DropPaletteComponent(TControl* sender, TPoint screen) {
  TPoint point = sender->ScreenToClient(screen);
  TWinControl* parent = DropParent(sender, point);
  TComponent* owner = sender->Owner();
  TComponent* made = FolMainForm->CreatePaletteComponent(owner, parent, point.X, point.Y);
  if (made == nullptr) return;
  // The tag is owned by the band, which is what makes OutermostSender turn a click on the tag into
  // one on the band. It must exist before SetControlDesigning walks the band's children.
  if (auto* band = ObjectAs<TQRCustomBand>(made)) Create<TQRName>(band)->SetParent(band);
  NotifyModified();
  // Drops the leading letter of the class name: TQRLabel gives QRLabel as the base of the name.
  made->SetName(UniqueComponentName(owner, made->ClassName().substr(1)));
  auto* control = ObjectAs<TControl>(made);
  if (control != nullptr && control->ControlStyle().Contains(csSetCaption)) control->SetCaption(made->Name());
  auto* windowed = ObjectAs<TWinControl>(made);
  TCustomFolDesignForm* window = DesignFormOf(sender);
  if (windowed == nullptr || window == nullptr) return;
  SetControlDesigning(windowed);
  window->BeginUpdate();
  // Emptied first so that a held Shift key does not add the new control to the old selection. The
  // surrounding update pair keeps the report locked through both steps.
  window->Selection().Clear();
  window->SelectControl(windowed);
  window->EndUpdate();
}

// A drag starts once the pointer is more than two pixels from the press point on either axis:
// pressed at 100, 100, a move to 102, 102 does nothing and 103, 100 begins with 3, 0. Later
// distances are totals from that same anchor, not steps since the last move.
void TFolDesigner::MouseMoved(TControl* sender, TPoint screen) {
  TCustomFolDesignForm* window = DesignFormOf(sender);
  if (!mouseDown_ || window == nullptr) return;
  Integer dx = screen.X - anchor_.X;
  Integer dy = screen.Y - anchor_.Y;
  if (dragging_) {
    window->DragTo(dx, dy);
    return;
  }
  anchor_ = downPos_;
  dx = screen.X - anchor_.X;
  dy = screen.Y - anchor_.Y;
  if (std::abs(dx) <= kDragThreshold && std::abs(dy) <= kDragThreshold) return;
  window->BeginDrag(dx, dy);
  dragging_ = true;
}

// Ends the press in every case, drag or not, so the capture and both flags do not outlive the
// button. The document is marked modified only after a drag with a distance other than zero.
void TFolDesigner::LeftButtonUp(TControl* sender, TPoint screen) {
  TCustomFolDesignForm* window = DesignFormOf(sender);
  if (dragging_ && window != nullptr) {
    Integer dx = screen.X - anchor_.X;
    Integer dy = screen.Y - anchor_.Y;
    window->DropSelection(dx, dy);
    if (dx != 0 || dy != 0) NotifyModified();
  }
  dragging_ = false;
  if (window != nullptr && FolMainForm != nullptr) FolMainForm->ShowSelectionEditor();
  ReleaseCapture();
  mouseDown_ = false;
}

void TFolDesigner::RightButtonDown(TControl* sender, TPoint screen) {
  if (FolMainForm == nullptr) return;
  TPopupMenu* menu = FolMainForm->GetElementPopup();
  if (menu == nullptr) return;
  if (TCustomFolDesignForm* window = DesignFormOf(sender)) window->SelectControl(sender);
  // Set before the menu opens, so that its commands find the control that was clicked.
  FolMainForm->SetElementControl(sender);
  menu->Popup(screen.X, screen.Y);
}

// Tab only beeps, so the focus does not wander between controls on the surface. Delete is posted,
// because the control receiving this message may itself be in the selection; the remaining keys
// move the focus to the main window.
void TFolDesigner::HandleKeyDown(Word key) {
  if (key == VK_TAB) {
    MessageBeep(0);
    return;
  }
  if (FolMainForm == nullptr) return;
  if (key == VK_DELETE) {
    if (FolMainForm->ActiveForm() != nullptr) PostDeleteSelection(*FolMainForm->ActiveForm());
    return;
  }
  FolMainForm->ShowSelectionEditor();
  FolMainForm->SetFocus();
}
