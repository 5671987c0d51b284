/*
 * Runs the life of a top-level window: construction, showing, activation, modal loops, closing and
 * destruction. State changes mostly travel as messages through WndProc, which hands them to
 * methods that fire the matching events. The fsCreating flag holds back visibility handling until
 * AfterConstruction, and fsModal changes what closing means. The control's own fields are the
 * truth, and the Qt window, if allocated, is adjusted to them. Screen, Application and the
 * designer hold pointers to the form, which BeforeDestruction clears.
 */
#include "platform/controls/form.h"

#include <QWidget>

#include "platform/classes/component_lookup.h"
#include "platform/controls/application.h"
#include "platform/controls/designer.h"
#include "platform/controls/form_activation.h"
#include "platform/controls/input_state.h"
#include "platform/controls/live_controls.h"
#include "platform/controls/message_queue.h"
#include "platform/controls/qt_form_menu_bar.h"
#include "platform/controls/qt_widget_host.h"
#include "platform/controls/screen.h"
#include "platform/rtl/exceptions.h"

namespace {

// Walks the parent classes by name, so a class can be tested here without its header.
bool ClassIsOrInherits(TClass cls, std::string_view name) {
  for (; cls != nullptr; cls = cls->Parent())
    if (cls->Name() == name) return true;
  return false;
}

// Runs a form event; an exception goes to the application's handler, as the
// class library does for the creation and destruction events.
template <typename F>
void Guarded(TObject* sender, F&& f) {
  try {
    f();
  } catch (...) {
    // With no application there is nobody to report to, so the exception goes on to the caller.
    if (Application == nullptr) throw;
    Application->HandleException(sender);
  }
}

constexpr const char* kCannotFocus = "Cannot focus a disabled or invisible window";

}  // namespace

// Climbs to the topmost control, so a form without a parent yields itself. The result is null when
// the topmost control is not a form.
TForm* GetParentForm(const TControl* control) {
  if (control == nullptr) return nullptr;
  while (control->Parent() != nullptr) control = control->Parent();
  return dynamic_cast<TForm*>(const_cast<TControl*>(control));
}

TForm::TForm(TComponent* owner) : TScrollingWinControl(owner), canvas_(std::make_unique<TControlCanvas>()) {
  // Set before anything else, since the calls below already touch visibility and bounds.
  formState_.Include(fsCreating);
  canvas_->SetControl(this);
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks});
  SetParentFont(false);
  SetColor(clBtnFace);
  SetVisible(false);
  SetBounds(0, 0, 320, 240);
  AddGlobalRoot(this);
  if (Screen != nullptr) Screen->AddForm(this);
}

TForm::~TForm() {
  // Repeats the removal done in BeforeDestruction, which covers a form destroyed without that
  // call.
  if (Screen != nullptr) Screen->RemoveForm(this);
}

void TForm::DefineClass(TPropertyBuilder<TForm>& p) {
  p.Property("ActiveControl", &TForm::ActiveControl, &TForm::SetActiveControl);
  p.Property("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons)
      .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
  p.Property("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle).Default(bsSizeable);
  p.Property("Caption", &TControl::GetText, &TControl::SetText);
  p.Property("ClientHeight", &TControl::ClientHeight, &TControl::SetClientHeight);
  p.Property("ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth);
  p.Property("FormStyle", &TForm::FormStyle, &TForm::SetFormStyle).Default(fsNormal);
  p.Property("HelpContext", &TForm::HelpContext, &TForm::SetHelpContext).Default(0);
  p.Property("KeyPreview", &TForm::KeyPreview, &TForm::SetKeyPreview).Default(false);
  p.Property("Menu", &TForm::MenuComponent, &TForm::SetMenuComponent);
  p.Property("OldCreateOrder", &TForm::OldCreateOrder, &TForm::SetOldCreateOrder).Default(false);
  p.Property("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch);
  p.Property("Position", &TForm::Position, &TForm::SetPosition).Default(poDesigned);
  p.Property("Scaled", &TForm::Scaled, &TForm::SetScaled).Default(true);
  p.Property("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight);
  p.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(false);
  p.Property("WindowState", &TForm::WindowState, &TForm::SetWindowState).Default(wsNormal);
  p.Property("OnActivate", &TForm::OnActivate);
  p.Property("OnClose", &TForm::OnClose);
  p.Property("OnCloseQuery", &TForm::OnCloseQuery);
  p.Property("OnCreate", &TForm::OnCreate);
  p.Property("OnDeactivate", &TForm::OnDeactivate);
  p.Property("OnDestroy", &TForm::OnDestroy);
  p.Property("OnHide", &TForm::OnHide);
  p.Property("OnPaint", &TForm::OnPaint);
  p.Property("OnShow", &TForm::OnShow);
}

// ---------------------------------------------------------------------------
// Construction and destruction

void TForm::AfterConstruction() {
  TScrollingWinControl::AfterConstruction();
  InitComponents();
  // A form read from a stream had its Loaded calls from the reader.
  if (!loadedOnce_) {
    // A form built in code has no reader to do this, so it sends Loaded to itself and to each
    // component it owns.
    Loaded();
    for (Integer i = 0; i < ComponentCount(); ++i) Components(i)->Loaded();
  }
  // Cleared before OnCreate runs, because VisibleChanged and CM_VISIBLECHANGED are ignored while
  // the flag is set.
  formState_.Exclude(fsCreating);
  DoCreate();
  if (Visible()) Perform(CM_VISIBLECHANGED, 1);
}

void TForm::Loaded() {
  loadedOnce_ = true;
  TScrollingWinControl::Loaded();
}

void TForm::BeforeDestruction() {
  // OnDestroy goes first, while the form is still registered and its components still exist. The
  // pointers that others hold to it are dropped after that.
  DoDestroy();
  if (designer_ != nullptr && designer_->form_ == this) designer_->form_ = nullptr;
  if (Screen != nullptr) Screen->RemoveForm(this);
  if (Application != nullptr && Application->mainForm_ == this) Application->mainForm_ = nullptr;
  TScrollingWinControl::BeforeDestruction();
}

void TForm::DoCreate() {
  Guarded(this, [&] {
    if (OnCreate) OnCreate(this);
  });
}

void TForm::DoDestroy() {
  Guarded(this, [&] {
    if (OnDestroy) OnDestroy(this);
  });
}

// ---------------------------------------------------------------------------
// Showing and closing

void TForm::Show() {
  SetVisible(true);
  if (HandleAllocated()) WidgetHost()->Widget()->activateWindow();
  folian::controls::ExpectActivation(this);
  // Activation is performed at once and does not wait for the window system to report it, so
  // OnActivate has run when Show returns.
  if (!active_) Perform(WM_ACTIVATE, WA_ACTIVE);
}

void TForm::VisibleChanged() {
  if (!formState_.Contains(fsCreating)) {
    if (Visible()) {
      // The position is settled before OnShow, so the handler sees the final bounds and can still
      // change them. The base handles the change only after the event.
      PlaceOnShow();
      DoShow();
    } else {
      if (active_) Perform(WM_ACTIVATE, WA_INACTIVE);
      DoHide();
    }
  }
  TScrollingWinControl::VisibleChanged();
}

void TForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TForm::DoHide() {
  if (OnHide) OnHide(this);
}

void TForm::PlaceOnShow() {
  // Maximized wins over centring. A 320 x 240 form centred on a 1920 x 1080 screen goes to (800,
  // 420).
  if (windowState_ == wsMaximized && Screen != nullptr) {
    SetBounds(0, 0, Screen->Width(), Screen->Height());
  } else if (position_ == poScreenCenter && Screen != nullptr) {
    SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
  }
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TForm::Close() {
  if (formState_.Contains(fsModal)) {
    // A modal form only records the result here; the loop in ShowModal then asks CloseQuery and
    // OnClose through CloseModal.
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  // For the main form, every action other than caNone ends the application, so this test comes
  // before those that look at the action.
  if (Application != nullptr && Application->MainForm() == this)
    Application->Terminate();
  else if (action == caHide)
    Hide();
  else if (action == caMinimize)
    SetWindowState(wsMinimized);
  else
    Release();
}

// The form is freed when the posted message is handled, which lets one of its own event handlers
// call this without losing the object it runs in.
void TForm::Release() { PostMessage(this, CM_RELEASE); }

void TForm::SetModalResult(TModalResult value) {
  modalResult_ = value;
  // ShowModal's loop may be waiting inside HandleMessage and would not notice the new result
  // without being woken.
  if (value != mrNone && formState_.Contains(fsModal) && Application != nullptr) Application->WakeUp();
}

void TForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone)
    modalResult_ = mrNone;
  else if (action == caFree)
    Release();
}

TModalResult TForm::ShowModal() {
  if (Visible() || !Enabled() || formState_.Contains(fsModal))
    throw EInvalidOperation("Cannot make a visible window modal");
  TApplication* application = InitializeApplication();
  // A control that still held the mouse would keep receiving its messages while the modal form is
  // up.
  SetCaptureControl(nullptr);
  // Handlers run by HandleMessage may delete the form, and this reference is how the loop finds
  // out.
  folian::controls::TControlRef self(this);
  formState_.Include(fsModal);
  modalResult_ = mrNone;
  auto leave = [&] {
    // The flag goes first, because ApplyWindowFlags reads it to decide the window's modality.
    formState_.Exclude(fsModal);
    Hide();
    ApplyWindowFlags();
  };
  try {
    Show();
    for (;;) {
      if (application->Terminated()) modalResult_ = mrCancel;
      if (modalResult_ != mrNone) {
        CloseModal();
        // Tested again because CloseModal may have turned the result back to mrNone.
        if (modalResult_ != mrNone) break;
      }
      application->HandleMessage();
      // The form no longer exists here, so no member may be touched, and leave must not run.
      if (self.Get() == nullptr) return mrCancel;
    }
  } catch (...) {
    if (self.Get() != nullptr) leave();
    throw;
  }
  // Copied before leave, since hiding the form fires OnHide and a handler there could change the
  // field.
  TModalResult result = modalResult_;
  leave();
  return result;
}

// ---------------------------------------------------------------------------
// Window kind and frame

void TForm::SetBorderStyle(TFormBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  ApplyWindowFlags();
  // The border style decides the frame and caption sizes, and so the client area in which the
  // children are aligned.
  Realign();
}

void TForm::SetFormStyle(TFormStyle value) {
  if (value == formStyle_) return;
  formStyle_ = value;
  ApplyWindowFlags();
}

void TForm::SetWindowState(TWindowState value) {
  if (value == windowState_) return;
  windowState_ = value;
  // Without a showing window the state is only stored; PlaceOnShow and later calls read it from
  // there.
  if (!HandleAllocated() || !Showing()) return;
  QWidget* widget = WidgetHost()->Widget();
  if (value == wsMaximized)
    widget->showMaximized();
  else if (value == wsMinimized)
    widget->showMinimized();
  else
    widget->showNormal();
}

void TForm::CreateWnd() {
  TScrollingWinControl::CreateWnd();
  ApplyWindowFlags();
  folian::controls::RebuildMenuBar(*this);
}

void TForm::ApplyWindowFlags() {
  if (!HandleAllocated()) return;
  QWidget* widget = WidgetHost()->Widget();
  Qt::WindowFlags flags = Qt::Window;
  switch (borderStyle_) {
    case bsNone:
      flags |= Qt::FramelessWindowHint;
      break;
    case bsDialog:
      // Assigned and not or-ed: Qt::Dialog and Qt::Tool are window types that already contain the
      // Qt::Window bit.
      flags = Qt::Dialog;
      break;
    case bsToolWindow:
    case bsSizeToolWin:
      flags = Qt::Tool;
      break;
    default:
      break;
  }
  if (formStyle_ == fsStayOnTop && (Application == nullptr || !Application->TopMostsNormalized()))
    flags |= Qt::WindowStaysOnTopHint;
  // Read before the flags change, because setWindowFlags hides a visible widget and the last line
  // has to know whether to show it again.
  bool wasVisible = widget->isVisible();
  if (widget->windowFlags() != flags) widget->setWindowFlags(flags);
  Qt::WindowModality modality = formState_.Contains(fsModal) ? Qt::ApplicationModal : Qt::NonModal;
  if (widget->windowModality() != modality) {
    // Qt ignores a change of modality on a visible window, so it is hidden for the change.
    if (widget->isVisible()) widget->hide();
    widget->setWindowModality(modality);
  }
  if (wasVisible && !widget->isVisible()) WidgetHost()->SyncVisible();
}

Integer TForm::FrameWidth() const {
  switch (borderStyle_) {
    case bsNone:
      return 0;
    case bsSizeable:
    case bsSizeToolWin:
      return 4;
    default:
      return 3;
  }
}

Integer TForm::CaptionHeight() const {
  switch (borderStyle_) {
    case bsNone:
      return 0;
    case bsToolWindow:
    case bsSizeToolWin:
      return 15;
    default:
      return 19;
  }
}

Integer TForm::MenuHeight() const { return menu_ != nullptr ? 19 : 0; }

// A 320 x 240 form with bsSizeable and no menu has a client area of 312 x 213: 4 on each side, and
// 19 for the caption. A menu takes another 19, and a form too small for its frame gets 0 instead
// of a negative size.
TRect TForm::ClientRect() const {
  const Integer frame = FrameWidth();
  return {0, 0, std::max<Integer>(0, Width() - 2 * frame),
          std::max<Integer>(0, Height() - 2 * frame - CaptionHeight() - MenuHeight())};
}

TPoint TForm::ClientOffset() const {
  const Integer frame = FrameWidth();
  // Has to use the same parts as ClientRect. With bsSizeable and no menu the client area starts at
  // (4, 23).
  return {frame, frame + CaptionHeight() + MenuHeight()};
}

// ---------------------------------------------------------------------------
// Activation and focus

void TForm::ActivateMessage(bool active) {
  if (active == active_) return;
  if (active) {
    if (Screen != nullptr) {
      TForm* previous = Screen->ActiveForm();
      // The previous form is deactivated before this one takes its place, so its OnDeactivate
      // comes before this form's OnActivate.
      if (previous != nullptr && previous != this && previous->Active()) previous->Perform(WM_ACTIVATE, WA_INACTIVE);
      Screen->SetActiveForm(this);
    }
    // Set before CM_ACTIVATE, so that a handler sees the form as active and a nested WM_ACTIVATE
    // returns at the top.
    active_ = true;
    if (Application != nullptr) Application->SetActive(true);
    Perform(CM_ACTIVATE);
    // The keyboard focus is given after OnActivate, so a control chosen in that handler is the one
    // that gets it.
    if (activeControl_ != nullptr && activeControl_->HandleAllocated())
      activeControl_->WidgetHost()->Widget()->setFocus(Qt::ActiveWindowFocusReason);
  } else {
    // The active control is kept, which lets the next activation give the focus back to it.
    active_ = false;
    Perform(CM_DEACTIVATE);
  }
}

void TForm::Activate() {
  if (OnActivate) OnActivate(this);
}

void TForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

void TForm::SetFocus() {
  if (active_) return;
  if (!Visible() || !Enabled()) throw EInvalidOperation(kCannotFocus);
  if (HandleAllocated()) WidgetHost()->Widget()->activateWindow();
  folian::controls::ExpectActivation(this);
  Perform(WM_ACTIVATE, WA_ACTIVE);
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control == activeControl_) return;
  // Refuses the form itself, a control of another form and one that cannot take the focus. The
  // last test is waived during loading, when the controls may not be ready for it.
  if (control != nullptr &&
      (control == this || GetParentForm(control) != this ||
       (!ComponentState().Contains(csLoading) && !control->CanFocus())))
    throw EInvalidOperation(kCannotFocus);
  SetFocusedControl(control);
  if (control != nullptr && active_ && control->HandleAllocated())
    control->WidgetHost()->Widget()->setFocus(Qt::OtherFocusReason);
}

void TForm::SetFocusedControl(TWinControl* control) {
  if (control == activeControl_) return;
  TWinControl* previous = activeControl_;
  // Switched before CM_EXIT, so a handler already sees the new control. If it moves the focus
  // elsewhere, the test below keeps CM_ENTER from reaching a control that is no longer active.
  activeControl_ = control;
  if (previous != nullptr) previous->Perform(CM_EXIT);
  if (control != nullptr && activeControl_ == control) control->Perform(CM_ENTER);
}

void TForm::ControlRemoved(TControl* control) {
  if (activeControl_ == nullptr) return;
  auto* windowed = dynamic_cast<TWinControl*>(control);
  // Removing a container also takes away an active control inside it. The pointer is simply
  // dropped, with no CM_EXIT.
  if (control == activeControl_ || (windowed != nullptr && windowed->ContainsControl(activeControl_)))
    activeControl_ = nullptr;
}

// ---------------------------------------------------------------------------
// Menus, designer, shortcuts

void TForm::SetMenuComponent(TComponent* menu) {
  if (menu == menu_) return;
  if (menu != nullptr && !ClassIsOrInherits(menu->ClassType(), "TMainMenu"))
    throw EInvalidOperation(menu->Name() + " is not a main menu");
  menu_ = menu;
  // Asks to be told when the menu is freed, so that Notification can clear the pointer.
  if (menu != nullptr) menu->FreeNotification(this);
  MenuBarChanged();
  Realign();
}

void TForm::MenuBarChanged() {
  if (!HandleAllocated() || ComponentState().Contains(csDestroying)) return;
  // The menu changes the height around the client area, so the geometry is brought in step as well
  // as the bar.
  WidgetHost()->SyncGeometry();
  folian::controls::RebuildMenuBar(*this);
}

void TForm::SetDesigner(TDesigner* designer) { designer_ = designer; }

bool TForm::IsShortCut(Word key, TShiftState shift) {
  if (Application == nullptr) return false;
  if (menu_ != nullptr && Application->RunShortCutHandler(menu_, key, shift)) return true;
  // The form's own menu has the first try; a form other than the main one then passes the key on
  // to the application.
  return Application->MainForm() != this && Application->IsShortCut(key, shift);
}

void TForm::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (Integer i = 0; i < ComponentCount(); ++i) {
    TComponent* component = Components(i);
    // Components without a parent, such as menus, are not among the child controls and would
    // otherwise be missed. They are reported before the controls.
    if (!component->HasParent()) proc(component);
  }
  TScrollingWinControl::GetChildren(proc, root);
}

void TForm::Notification(TComponent* component, TOperation operation) {
  TScrollingWinControl::Notification(component, operation);
  if (operation == opRemove) {
    if (component == menu_) {
      // Cleared before the bar is rebuilt and the controls realigned, so that neither works with
      // the menu being removed.
      menu_ = nullptr;
      MenuBarChanged();
      Realign();
    }
    if (component == activeControl_) activeControl_ = nullptr;
  }
  if (designer_ != nullptr) designer_->Notification(component, operation);
}

void TForm::ValidateRename(TComponent* component, const std::string& currentName, const std::string& newName) {
  TScrollingWinControl::ValidateRename(component, currentName, newName);
  if (designer_ != nullptr) designer_->ValidateRename(component, currentName, newName);
}

// ---------------------------------------------------------------------------
// Messages and painting

void TForm::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CM_VISIBLECHANGED:
      // Shown once construction has finished.
      if (formState_.Contains(fsCreating)) return;
      break;
    case WM_ACTIVATE:
      // The activation state is in the low word of WParam; every value other than WA_INACTIVE
      // activates.
      ActivateMessage(LoWord(message.WParam) != WA_INACTIVE);
      return;
    case CM_ACTIVATE:
      Activate();
      return;
    case CM_DEACTIVATE:
      Deactivate();
      return;
    case CM_RELEASE:
      // The form is gone after this call, so the case returns without touching it or the base.
      Free();
      return;
    case WM_CLOSE:
      Close();
      return;
    default:
      break;
  }
  TScrollingWinControl::WndProc(message);
}

void TForm::PaintWindow(HDC dc) {
  TScrollingWinControl::PaintWindow(dc);
  // Ties the form's canvas to this device context for the length of the scope, so it has to exist
  // before Paint draws.
  TControlCanvas::PaintScope scope(*canvas_, dc);
  Paint();
}

void TForm::Paint() {
  // The design grid is drawn first, so that the output of OnPaint lies over it.
  if (ComponentState().Contains(csDesigning) && designer_ != nullptr) designer_->PaintGrid();
  if (OnPaint) OnPaint(this);
}

