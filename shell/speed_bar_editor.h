#pragma once
// TfrmSpeedBarEditor: shows the main window's speed buttons by category.
// Dragging a command from the list onto the speed bar puts its button
// there (snapped by AddSpeedButton); a double click takes it back into the
// pool. A small picture of the button follows the mouse during the drag.
#include <string>

#include "platform/controls/form.h"
#include "platform/graphics/geometry.h"

class TFolButton;
class TListBox;

class TfrmSpeedBarEditor : public TForm {
  FOLIAN_CLASS(TfrmSpeedBarEditor, TForm)

 public:
  explicit TfrmSpeedBarEditor(TComponent* owner) : TForm(owner) {}
  ~TfrmSpeedBarEditor() override;

  TListBox* Categories() const;
  TListBox* Commands() const;
  // The button of the chosen command, or null.
  TFolButton* ChosenButton() const;

  void FormShow();
  void ShowCategory();
  // The drag picture appears 12 pixels left of and above the mouse.
  void BeginCommandDrag(TPoint screenPoint);
  void MoveCommandDrag(TPoint screenPoint);
  // Puts the chosen command's button where the picture stands, when that
  // is on the speed bar; the picture goes in every case.
  void DropCommand(TPoint screenPoint);
  void RemoveChosenCommand();
  TForm* DragPicture() const { return dragPicture_; }

  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  void DrawCommand(Integer index, const TRect& rect);

  Integer lastCategory_ = -1;
  TForm* dragPicture_ = nullptr;
};

extern TfrmSpeedBarEditor* frmSpeedBarEditor;
