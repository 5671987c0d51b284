#pragma once
// Platform-internal: the window of a rich-edit control, an editor on the
// control's own document. What the user copies, pastes or drags goes through
// the same rich-text clipboard form as the control's clipboard operations.
#include <QMargins>
#include <QTextEdit>

class TCustomRichEdit;

namespace folian::richtext {

class TRichEditWidget : public QTextEdit {
 public:
  TRichEditWidget(TCustomRichEdit& richEdit, QWidget* parent);
  ~TRichEditWidget() override;

  // The formatting rectangle as margins of the client area.
  void SetEditMargins(const QMargins& margins) { setViewportMargins(margins); }
  QMargins EditMargins() const { return viewportMargins(); }

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  TCustomRichEdit& richEdit_;
};

}  // namespace folian::richtext
