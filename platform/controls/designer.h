#pragma once
// TDesigner: the hook a designer attaches to forms in design state. Every
// mouse and key message of a control in design state goes to the designer
// of the control's form first (IsDesignMsg); a message it takes (true) goes
// no further.
//
// A form only points at its designer (SetDesigner); the designer object
// belongs to whoever made it and may serve several forms. It is detached from
// every form when it goes.
#include <string>

#include "platform/classes/component.h"
#include "platform/controls/messages.h"

class TControl;
class TForm;

class TDesigner {
 public:
  TDesigner() = default;
  virtual ~TDesigner();
  TDesigner(const TDesigner&) = delete;
  TDesigner& operator=(const TDesigner&) = delete;

  // The form the designer works on now (its own notion; cleared when that
  // form goes).
  TForm* Form() const { return form_; }
  void SetForm(TForm* form) { form_ = form; }
  // Whether the designed root is a control rather than a form.
  bool IsControl() const { return isControl_; }
  void SetIsControl(bool value) { isControl_ = value; }

  virtual bool IsDesignMsg(TControl* sender, TMessage& message) = 0;
  // Something on the designed form changed.
  virtual void Modified() = 0;
  // A component joined or left the designed form.
  virtual void Notification(TComponent* component, TOperation operation) = 0;
  // Paints the design grid on the form's canvas.
  virtual void PaintGrid() = 0;
  // May raise to refuse a new name.
  virtual void ValidateRename(TComponent* component, const std::string& currentName, const std::string& newName) = 0;

 private:
  friend class TForm;
  TForm* form_ = nullptr;
  bool isControl_ = false;
};
