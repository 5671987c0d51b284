#pragma once
// TfrmRTFEdit: the modal window in which the rich-text panel edits a rich
// text: a rich edit (Editor) under a tool strip with the character and
// paragraph format and a ruler with draggable indent markers, a status line
// with the caret position and the modified state, a menu for files and the
// clipboard, and OK and Cancel. The window also opens and saves rich-text
// files of the user's choice.
#include <string>

#include "platform/controls/form.h"
#include "platform/graphics/font.h"

class TControl;
class TFolButton;
class TLabel;
class TPanel;
class TRichEdit;
class TTextAttributes;

class TfrmRTFEdit : public TForm {
  FOLIAN_CLASS(TfrmRTFEdit, TForm)

 public:
  explicit TfrmRTFEdit(TComponent* owner) : TForm(owner) {}

  TRichEdit* Editor() const { return editor_; }
  // Shows the window modally through the dialog hook (dialog_hook.h), so
  // tests answer it as the user would; the button pressed.
  TModalResult Execute();

  const std::string& DocumentName() const { return documentName_; }
  // The caption becomes "<file name> - <application title>".
  void SetDocumentName(const std::string& name);
  // The selection's attributes when text is selected, else the editor's
  // default attributes: what every format command changes.
  TTextAttributes& CurrentTextAttributes() const;

  // The toolbar, ruler and status line follow the caret's paragraph and
  // the selection's format.
  void SelectionChange();
  void UpdateCursorPos();
  void ShowModified(bool value);

  // Files. When the text is modified, asks whether to save it first; Cancel
  // there, or a save that did not happen, abandons the command silently
  // (EAbort).
  void ConfirmSaveChanges();
  void OpenDocument(const std::string& name);
  void FileOpen();
  // False when nothing was saved (a cancelled dialog, a refused overwrite).
  bool FileSave();
  bool FileSaveAs();

  // The markers of the ruler: pressed, moved and released at `x` in the
  // marker's coordinates.
  void RulerItemMouseDown(TControl& marker, Integer x);
  void RulerItemMouseMove(TControl& marker, Integer x);
  void FirstIndMouseUp();
  void LeftIndMouseUp();
  void RightIndMouseUp();

 protected:
  void InitComponents() override;
  void DoShow() override;
  void Resize() override;
  void Paint() override;

 private:
  friend struct TRichEditorBinding;

  void FillFontNames();
  void SetupRuler();
  void RulerResize();
  // The three markers at the indents of the caret's paragraph.
  void PlaceMarkers();
  // The formatting rectangle: 6 pixels in from the left and right.
  void SetEditRect();
  void RichEditChange();
  // The text is as saved: the modified state cleared and shown.
  void ClearModified();

  // The style switch `button` gives or takes `style`.
  void StyleButtonClick(const TFolButton& button, TFontStyle style);
  void AlignButtonClick(const TFolButton& button);
  void BulletsButtonClick();
  void FontSizeChange();
  void FontNameChange();
  void SelectFont();
  void EditUndo();
  void EditCut();
  void EditCopy();
  void EditPaste();

  // The marker at its new place while dragged.
  void DragMarker(TControl& marker, Integer x);
  TLabel& Marker(const char* name) const;
  TPanel& Ruler() const;
  TFolButton& Button(const char* name) const;
  // The editor gets the focus while the window shows.
  void FocusEditor();
  void EnableCommand(const char* button, const char* item, bool enabled);

  TRichEdit* editor_ = nullptr;
  std::string documentName_;
  bool updating_ = false;
  Integer dragOffset_ = 0;
  bool dragging_ = false;
  std::string startFolder_;
};
