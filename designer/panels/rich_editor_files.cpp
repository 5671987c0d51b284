// The file commands of the rich-text editor: open, save and save as, with
// the question about unsaved changes before a file is opened.
#include "designer/panels/rich_editor.h"
#include "platform/controls/application.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/message_dialogs.h"
#include "platform/richtext/rich_edit.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/format.h"

namespace {

constexpr const char* kUntitled = "Untitled";

// Yes, No or Cancel to a question.
TModalResult Ask(const std::string& question) { return MessageDlg(question, mtConfirmation, mbYesNoCancel, 0); }

}  // namespace

void TfrmRTFEdit::ConfirmSaveChanges() {
  if (!editor_->Modified()) return;
  switch (Ask(Format("Save changes to %s?", {documentName_}))) {
    case mrYes:
      if (!FileSave()) Abort();  // the text is still unsaved: the command that asked must not go on
      break;
    case mrNo: break;
    default: Abort();
  }
}

void TfrmRTFEdit::ClearModified() {
  editor_->SetModified(false);
  ShowModified(false);
}

void TfrmRTFEdit::OpenDocument(const std::string& name) {
  editor_->Lines()->LoadFromFile(name);
  SetDocumentName(name);
  FocusEditor();
  ClearModified();
}

void TfrmRTFEdit::FileOpen() {
  ConfirmSaveChanges();
  const TObjectPtr<TOpenDialog> dialog(Create<TOpenDialog>(Application));
  dialog->SetInitialDir(startFolder_);
  if (!dialog->Execute()) return;
  OpenDocument(dialog->FileName());
  editor_->SetReadOnly(dialog->Options().Contains(ofReadOnly));
}

bool TfrmRTFEdit::FileSave() {
  if (documentName_ == kUntitled) return FileSaveAs();
  editor_->Lines()->SaveToFile(documentName_);
  ClearModified();
  return true;
}

bool TfrmRTFEdit::FileSaveAs() {
  const TObjectPtr<TSaveDialog> dialog(Create<TSaveDialog>(Application));
  if (!dialog->Execute()) return false;
  const std::string name = dialog->FileName();
  if (FileExists(name) && Ask(Format("OK to overwrite %s", {name})) != mrYes) return false;
  editor_->Lines()->SaveToFile(name);
  SetDocumentName(name);
  ClearModified();
  return true;
}
