#pragma once
// TFolDesigner: the designer hook that every design window shares, made by
// the main window. It takes every mouse and key message of the report's
// controls in design state: a click selects (or drops the palette's chosen
// class), a drag past 2 pixels moves the selection, Delete deletes it, a
// right click opens the main window's element menu. A band-name tag counts
// as its band. Its message handling is defined with the design surface.
#include "designer/base/fol_designer_base.h"
#include "platform/graphics/geometry.h"

class TFolDesigner : public TCustomFolDesigner {
 public:
  TFolDesigner() = default;

  // Consumes the mouse messages 0x200 to 0x20A and the key messages 0x100
  // to 0x108; lets every other message through.
  bool IsDesignMsg(TControl* sender, TMessage& message) override;
  // NotifyModified.
  void Modified() override;
  void Notification(TComponent* component, TOperation operation) override {}
  void PaintGrid() override {}
  void ValidateRename(TComponent* component, const std::string& currentName, const std::string& newName) override {}

  // Marks the main window's active design window modified.
  virtual void NotifyModified();

  bool MouseDown() const { return mouseDown_; }
  bool Dragging() const { return dragging_; }

 private:
  bool mouseDown_ = false;
  TPoint downPos_;
  bool dragging_ = false;
  TPoint anchor_;
  TPoint senderOffset_;
};
