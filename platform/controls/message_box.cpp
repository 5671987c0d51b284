/*
 * Shows a message box described by MB_ flags and answers with an ID code. RunMessageBox gives the
 * call to the hook if one is set; otherwise the flags are translated to Qt buttons and an icon,
 * the box runs modally, and the pressed button is translated back. The hook is shared by the whole
 * process and gets the flags untranslated.
 */
#include "platform/controls/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/controls/application.h"
#include "platform/controls/qt_widget_host.h"

namespace {

TMessageBoxHook& Hook() {
  static TMessageBoxHook hook;
  return hook;
}

QMessageBox::StandardButtons ButtonsOf(Cardinal flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_ABORTRETRYIGNORE:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MB_YESNOCANCEL:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
      return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL:
      return QMessageBox::Retry | QMessageBox::Cancel;
    default:
      // A type without a case of its own gets a single OK button.
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon IconOf(Cardinal flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

Integer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Ok:
      return IDOK;
    case QMessageBox::Cancel:
      return IDCANCEL;
    case QMessageBox::Abort:
      return IDABORT;
    case QMessageBox::Retry:
      return IDRETRY;
    case QMessageBox::Ignore:
      return IDIGNORE;
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    default:
      // A value that is none of these buttons counts as cancel.
      return IDCANCEL;
  }
}

Integer ShowDialog(const std::string& text, const std::string& caption, Cardinal flags) {
  // Qt needs its application object before the first widget is made.
  folian::controls::EnsureWidgetApplication();
  QMessageBox box(IconOf(flags), QString::fromStdString(caption), QString::fromStdString(text), ButtonsOf(flags));
  const auto buttons = box.standardButtons();
  // The default button is the first, second or third of the set.
  int wanted = static_cast<int>((flags & MB_DEFMASK) >> 8), index = 0;
  // Each StandardButton is a single bit, and rising bit order matches the order of the MB_ sets.
  // MB_YESNOCANCEL with MB_DEFBUTTON2 makes wanted 1: Yes has index 0 and No has index 1, so No
  // becomes the default. If wanted is past the last button, no default is set here.
  for (int bit = 1; bit != 0; bit <<= 1) {
    if (!(buttons & bit)) continue;
    if (index++ == wanted) box.setDefaultButton(static_cast<QMessageBox::StandardButton>(bit));
  }
  if (Application != nullptr) Application->NormalizeTopMosts();
  int result = box.exec();
  if (Application != nullptr) Application->RestoreTopMosts();
  return AnswerOf(result);
}

}  // namespace

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook) {
  // The old hook is returned so that the caller can put it back. Setting an empty hook brings the
  // dialog back.
  TMessageBoxHook previous = Hook();
  Hook() = std::move(hook);
  return previous;
}

namespace folian::controls {

Integer RunMessageBox(const std::string& text, const std::string& caption, Cardinal flags) {
  if (Hook()) return Hook()(text, caption, flags);
  return ShowDialog(text, caption, flags);
}

}  // namespace folian::controls
