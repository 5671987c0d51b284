/*
 * Reads and writes the system clipboard as text through Qt, converting between UTF-8 strings and
 * QString; no copy is kept here.
 */
#include "platform/controls/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/graphics/qt_application.h"

namespace {
QClipboard* SystemClipboard() {
  // Qt's clipboard needs the application object first.
  folian::platform::EnsureGuiApplication();
  return QGuiApplication::clipboard();
}
}  // namespace

std::string TClipboard::AsText() const { return SystemClipboard()->text().toStdString(); }

void TClipboard::SetAsText(const std::string& text) { SystemClipboard()->setText(QString::fromStdString(text)); }

bool TClipboard::HasFormat(Word format) const {
  // Other formats are refused without asking the clipboard.
  if (format != CF_TEXT) return false;
  const QMimeData* data = SystemClipboard()->mimeData();
  return data != nullptr && data->hasText();
}

void TClipboard::Clear() { SystemClipboard()->clear(); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
