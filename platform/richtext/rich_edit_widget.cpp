/*
 * Connects a Qt editor to the rich-edit control that owns the document being edited. Caret and
 * selection changes flow out to the control, while copied and pasted content is routed through the
 * control's own clipboard form.
 */
#include "platform/richtext/rich_edit_widget.h"

#include "platform/controls/qt_control_support.h"
#include "platform/richtext/rich_edit.h"
#include "platform/richtext/rich_edit_clipboard.h"
#include "platform/richtext/rich_text_qt_format.h"

namespace folian::richtext {

TRichEditWidget::TRichEditWidget(TCustomRichEdit& richEdit, QWidget* parent)
    : QTextEdit(parent), richEdit_(richEdit) {
  // Attached before the signals are connected, so attaching the document does not notify the
  // control.
  setDocument(&TRichTextDocumentAccess::Document(richEdit.Document()));
  auto selectionChanged = [this] {
    folian::controls::RunGuarded(&richEdit_, [this] { richEdit_.WidgetSelectionChanged(); });
  };
  connect(this, &QTextEdit::cursorPositionChanged, this, selectionChanged);
  connect(this, &QTextEdit::selectionChanged, this, selectionChanged);
}

TRichEditWidget::~TRichEditWidget() {
  // Nothing reaches the control while the editor is being taken apart.
  disconnect(this, nullptr, this, nullptr);
}

// release hands the data over to the caller, as Qt expects from this method.
QMimeData* TRichEditWidget::createMimeDataFromSelection() const {
  return RichTextMimeData(richEdit_.Document(), textCursor()).release();
}

bool TRichEditWidget::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && HasRichTextOrText(*source);
}

void TRichEditWidget::insertFromMimeData(const QMimeData* source) {
  // Read-only is checked here because this override replaces QTextEdit's own insertion.
  if (source == nullptr || isReadOnly()) return;
  folian::controls::RunGuarded(&richEdit_, [&] { richEdit_.InsertMimeData(*source); });
}

}  // namespace folian::richtext
