#pragma once
// TForm: a top-level window.
//
// Construction follows the class library's order, in two phases (see
// platform/classes/object.h): the C++ constructors run; then
// TForm::AfterConstruction runs InitComponents (a derived form builds its
// child controls there, or in its constructor), then Loaded of the form and
// of every component it owns, then OnCreate. A derived form that has steps
// of its own after the inherited construction overrides AfterConstruction
// and does them after calling TForm::AfterConstruction.
//
// Destruction: Free() runs BeforeDestruction, where OnDestroy fires, before
// any destructor; the child controls and owned components go after the
// derived destructors.
//
// Close asks OnCloseQuery, then OnClose decides: caHide hides, caFree frees
// the form later (Release: a posted message, so the handler that closed it
// returns first), caNone keeps it. Closing the application's main form ends
// the application. ShowModal runs the event loop until ModalResult is set.
#include <string>

#include "platform/controls/custom_control.h"
#include "platform/controls/scrolling_control.h"

class TMainMenu;  // platform/controls menus
class TDesigner;

FOLIAN_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop);
FOLIAN_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter);
FOLIAN_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized);
FOLIAN_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize);
FOLIAN_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp);
using TBorderIcons = TSet<TBorderIcon>;
enum TFormStateFlag { fsCreating, fsVisible, fsShowing, fsModal, fsActivated };
using TFormState = TSet<TFormStateFlag>;

using TCloseEvent = TEvent<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = TEvent<void(TObject* sender, bool& canClose)>;

class TForm : public TScrollingWinControl {
  FOLIAN_CLASS(TForm, TScrollingWinControl)

 public:
  // Hidden, 320 x 240 (outer size), clBtnFace, sizeable; joins the
  // application's roots (the global component lookup) and Screen->Forms.
  explicit TForm(TComponent* owner);
  ~TForm() override;
  static void DefineClass(TPropertyBuilder<TForm>& p);
  void AfterConstruction() override;
  void BeforeDestruction() override;

  void Show();
  void Hide() { SetVisible(false); }
  void Close();
  // Frees the form once the messages now pending are handled.
  void Release();
  // Raises EInvalidOperation "Cannot make a visible window modal" for a
  // visible or disabled form.
  TModalResult ShowModal();
  virtual bool CloseQuery();
  TModalResult ModalResult() const { return modalResult_; }
  // Non-zero closes a modal form.
  void SetModalResult(TModalResult value);
  TFormState FormState() const { return formState_; }
  bool Active() const { return active_; }

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons value) { borderIcons_ = value; }
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle value);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value) { position_ = value; }
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState value);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool value) { keyPreview_ = value; }
  // The focused control of the form (cleared when it goes).
  TWinControl* ActiveControl() const { return activeControl_; }
  // Raises EInvalidOperation "Cannot focus a disabled or invisible window"
  // for a shown form when the control cannot take the focus.
  void SetActiveControl(TWinControl* control);
  // Moves the focus inside the form: OnExit of the old control, OnEnter of
  // the new one.
  void SetFocusedControl(TWinControl* control);

  // The form's main menu (TMainMenu of the menu unit), or null.
  template <typename M = TMainMenu>
  M* Menu() const {
    return static_cast<M*>(menu_);
  }
  template <typename M = TMainMenu>
  void SetMenu(M* menu) {
    SetMenuComponent(menu);
  }
  TComponent* MenuComponent() const { return menu_; }
  // Raises EInvalidOperation for a component that is not a TMainMenu.
  void SetMenuComponent(TComponent* menu);
  // The height of the main menu bar above the client area; 0 without a menu.
  Integer MenuHeight() const;

  THelpContext HelpContext() const { return helpContext_; }
  void SetHelpContext(THelpContext value) { helpContext_ = value; }
  // The design-time hook (not owned); see designer.h.
  TDesigner* Designer() const { return designer_; }
  void SetDesigner(TDesigner* designer);
  bool Scaled() const { return scaled_; }
  void SetScaled(bool value) { scaled_ = value; }
  Integer PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(Integer value) { pixelsPerInch_ = value; }
  Integer TextHeight() const { return textHeight_; }
  void SetTextHeight(Integer value) { textHeight_ = value; }
  bool OldCreateOrder() const { return oldCreateOrder_; }
  void SetOldCreateOrder(bool value) { oldCreateOrder_ = value; }
  TCanvas* Canvas() const { return canvas_.get(); }

  // The frame: the client area leaves out the border, the caption and a
  // main menu bar.
  TRect ClientRect() const override;
  TPoint ClientOffset() const override;
  bool IsTopLevel() const override { return true; }
  // The key as a shortcut of this form and then of the application.
  virtual bool IsShortCut(Word key, TShiftState shift);

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void WndProc(TMessage& message) override;
  void SetFocus() override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

 protected:
  // Builds the form's components (the form's resource). The base does nothing.
  virtual void InitComponents() {}
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& action);
  virtual void Activate();
  virtual void Deactivate();
  // OnPaint; in design state the designer's grid first.
  virtual void Paint();
  void PaintWindow(HDC dc) override;
  void VisibleChanged() override;
  void ValidateRename(TComponent* component, const std::string& currentName, const std::string& newName) override;
  void CreateWnd() override;

 private:
  friend class TApplication;
  friend class TWinControl;
  friend class TMainMenu;
  // The menu or its top items changed: the window's bar and geometry follow.
  void MenuBarChanged();
  // A control left the form's tree: it can no longer be the active control.
  void ControlRemoved(TControl* control);
  void CloseModal();
  void PlaceOnShow();
  void ApplyWindowFlags();
  Integer FrameWidth() const;
  Integer CaptionHeight() const;
  void ActivateMessage(bool active);

  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  TFormState formState_;
  TModalResult modalResult_ = mrNone;
  bool keyPreview_ = false;
  bool loadedOnce_ = false;
  bool active_ = false;
  bool scaled_ = true;
  bool oldCreateOrder_ = false;
  Integer pixelsPerInch_ = 96;
  Integer textHeight_ = 13;
  THelpContext helpContext_ = 0;
  TWinControl* activeControl_ = nullptr;
  TComponent* menu_ = nullptr;
  TDesigner* designer_ = nullptr;
  std::unique_ptr<TControlCanvas> canvas_;
};
