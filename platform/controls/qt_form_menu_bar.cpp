#include "platform/controls/qt_form_menu_bar.h"

#include <QMenuBar>

#include "platform/controls/form.h"
#include "platform/controls/menus.h"
#include "platform/controls/qt_menus.h"
#include "platform/controls/qt_widget_host.h"

namespace folian::controls {
namespace {

const char* const kMenuBarName = "folian-main-menu-bar";

QWidget* WindowOf(const TForm& form) {
  TWidgetHost* host = form.WidgetHost();
  return host != nullptr ? host->Widget() : nullptr;
}

}  // namespace

QMenuBar* MenuBarOf(const TForm& form) {
  QWidget* window = WindowOf(form);
  return window != nullptr ? window->findChild<QMenuBar*>(kMenuBarName, Qt::FindDirectChildrenOnly) : nullptr;
}

void RebuildMenuBar(TForm& form) {
  QWidget* window = WindowOf(form);
  if (window == nullptr) return;
  // A fresh bar each time: the old one may be the sender of the click that
  // changed the menu, so it goes later.
  if (QMenuBar* old = MenuBarOf(form)) {
    old->setObjectName(QString());
    old->hide();
    old->deleteLater();
  }
  auto* menu = form.Menu();
  if (menu == nullptr) return;
  auto* bar = new QMenuBar(window);
  bar->setObjectName(kMenuBarName);
  bar->setNativeMenuBar(false);
  MarkPassThrough(bar);
  FillMenuBar(*menu, *bar);
  PlaceMenuBar(form);
  bar->show();
  bar->raise();
}

void PlaceMenuBar(TForm& form) {
  if (QMenuBar* bar = MenuBarOf(form)) bar->setGeometry(0, 0, form.ClientWidth(), form.MenuHeight());
}

}  // namespace folian::controls
