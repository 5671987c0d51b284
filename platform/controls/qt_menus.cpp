/*
 * Builds Qt menus from a tree of menu items and turns the user's choice back into a Click on the
 * item. Qt entries hold no item pointers: they carry a path of indexes, which is resolved against
 * the live tree when needed. A TMenuWatch, shared by the signal handlers, tells them whether the
 * menu still exists. The top level is filled at once, and a submenu is filled again each time it
 * is about to show.
 */
#include "platform/controls/qt_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

#include <memory>
#include <vector>

#include "platform/controls/menus.h"
#include "platform/controls/qt_control_support.h"

namespace folian::controls {
namespace {

// Knows when a menu is freed, so a Qt menu that outlives it does nothing.
class TMenuWatch : public TComponent {
 public:
  // The watch and the menu can go in either order, so the watch asks to be told of the menu's end
  // and withdraws that request if it goes first.
  explicit TMenuWatch(TMenu& menu) : TComponent(nullptr), menu_(&menu) { menu.FreeNotification(this); }
  ~TMenuWatch() override {
    if (menu_ != nullptr) menu_->RemoveFreeNotification(this);
  }
  TMenu* Menu() const { return menu_; }
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    // From here on ItemAt finds nothing, so handlers still connected to a Qt menu do nothing.
    if (operation == opRemove && component == menu_) menu_ = nullptr;
  }

 private:
  TMenu* menu_;
};

// Collects the indexes from the item up to the root, which has no index itself. The second entry
// below the third top item gives [2, 1], and the root gives an empty path.
QVariant PathOf(const TMenuItem& item) {
  QList<QVariant> path;
  for (const TMenuItem* i = &item; i->Parent() != nullptr; i = i->Parent()) path.prepend(i->MenuIndex());
  return path;
}

// Checks the range at each level, since the tree may have shrunk since the path was made. The path
// names a place, so the result is whatever item stands there now.
TMenuItem* ItemAt(const TMenuWatch& watch, const QVariant& path) {
  if (watch.Menu() == nullptr) return nullptr;
  TMenuItem* item = watch.Menu()->Items();
  for (const QVariant& index : path.toList()) {
    const int i = index.toInt();
    if (i < 0 || i >= item->Count()) return nullptr;
    item = item->Items(i);
  }
  return item;
}

QString ItemText(const TMenuItem& item) {
  QString text = ToQString(item.Caption());
  // Qt shows the text after a tab in the shortcut column. This is display only and binds no key.
  if (item.ShortCut() != scNone) text += QLatin1Char('\t') + ToQString(ShortCutToText(item.ShortCut()));
  return text;
}

// Declared ahead because FillMenu and AddSubmenu call each other, one level deeper each time a
// submenu opens.
void FillMenu(QMenu& qmenu, TMenuItem& parent, const std::shared_ptr<TMenuWatch>& watch);

// A submenu fills when it opens, after its item's OnClick (which may bring
// the items up to date).
void AddSubmenu(QMenu& submenu, const QVariant& path, const std::shared_ptr<TMenuWatch>& watch) {
  // The submenu is also the context object, so the connection ends with it and the captured
  // reference stays valid. The path and the watch are copied.
  QObject::connect(&submenu, &QMenu::aboutToShow, &submenu, [&submenu, path, watch] {
    TMenuItem* item = ItemAt(*watch, path);
    if (item == nullptr) return;
    RunGuarded(item, [item] { item->Click(); });
    // The click may have rebuilt the items or freed the menu, so the old pointer is not used
    // again.
    if ((item = ItemAt(*watch, path)) != nullptr) FillMenu(submenu, *item, watch);
  });
}

void FillMenu(QMenu& qmenu, TMenuItem& parent, const std::shared_ptr<TMenuWatch>& watch) {
  // Entries from the previous opening go first, or they would show twice.
  qmenu.clear();
  for (Integer i = 0; i < parent.Count(); ++i) {
    TMenuItem& item = *parent.Items(i);
    if (!item.Visible()) continue;
    if (item.IsLine()) {
      qmenu.addSeparator();
      continue;
    }
    if (item.Count() > 0) {
      QMenu* submenu = qmenu.addMenu(ToQString(item.Caption()));
      submenu->setEnabled(item.Enabled());
      AddSubmenu(*submenu, PathOf(item), watch);
      continue;
    }
    QAction* action = qmenu.addAction(ItemText(item));
    action->setEnabled(item.Enabled());
    // Must come before setChecked, because Qt does not check an action that is not checkable.
    action->setCheckable(item.Checked() || item.RadioItem());
    action->setChecked(item.Checked());
    action->setStatusTip(ToQString(item.Hint()));
    action->setData(PathOf(item));
  }
}

void RunChosen(const TMenuWatch& watch, QAction* action) {
  // A popup closed without a choice gives a null action.
  if (action == nullptr) return;
  if (TMenuItem* item = ItemAt(watch, action->data())) RunGuarded(item, [item] { item->Click(); });
}

}  // namespace

void ExecPopupMenu(TPopupMenu& menu, TPoint screenPoint) {
  auto watch = std::make_shared<TMenuWatch>(menu);
  QMenu qmenu;
  FillMenu(qmenu, *menu.Items(), watch);
  if (qmenu.isEmpty()) return;
  // exec blocks while the popup is open, and code run meanwhile may free the menu; the watch
  // covers that. The chosen action belongs to qmenu's menus, which live until this function
  // returns.
  RunChosen(*watch, qmenu.exec(QPoint(screenPoint.X, screenPoint.Y)));
}

void FillMenuBar(TMainMenu& menu, QMenuBar& bar) {
  auto watch = std::make_shared<TMenuWatch>(menu);
  bar.clear();
  // The bar also signals choices made in its submenus, so one connection serves the whole tree.
  // RebuildMenuBar passes a new bar each time, which keeps it at one.
  QObject::connect(&bar, &QMenuBar::triggered, &bar, [watch](QAction* action) { RunChosen(*watch, action); });
  TMenuItem& root = *menu.Items();
  for (Integer i = 0; i < root.Count(); ++i) {
    TMenuItem& item = *root.Items(i);
    if (!item.Visible() || item.IsLine()) continue;
    if (item.Count() > 0) {
      QMenu* submenu = bar.addMenu(ToQString(item.Caption()));
      submenu->setEnabled(item.Enabled());
      AddSubmenu(*submenu, PathOf(item), watch);
    } else {
      QAction* action = bar.addAction(ToQString(item.Caption()));
      action->setEnabled(item.Enabled());
      action->setData(PathOf(item));
    }
  }
}

}  // namespace folian::controls
