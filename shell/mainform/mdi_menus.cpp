/*
 * Lends the active MDI child's menus to the main menu, lists the open children, and tiles them.
 * When another window becomes active, the actions recorded in merged_ are taken out before the new
 * child's are inserted. The window list is rebuilt whenever its menu is about to open, so titles
 * and the check mark are current. Tiling shares no state with the menus.
 */
#include "mainform/mdi_menus.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace shell {

MdiMenus::MdiMenus(QMenuBar& mainMenu, QMdiArea& area, QMenu& windowMenu)
    : QObject(&area), mainMenu_(mainMenu), area_(area), windowMenu_(windowMenu) {
  connect(&area_, &QMdiArea::subWindowActivated, this, &MdiMenus::mergeMenuOf);
  connect(&windowMenu_, &QMenu::aboutToShow, this, &MdiMenus::listWindows);
}

void MdiMenus::mergeMenuOf(QMdiSubWindow* active) {
  for (const QPointer<QAction>& item : merged_) {
    if (item) mainMenu_.removeAction(item);
  }
  merged_.clear();
  QWidget* content = active ? active->widget() : nullptr;
  auto* childMenu = content ? content->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!childMenu) return;
  childMenu->hide();
  const QList<QAction*> items = childMenu->actions();
  mainMenu_.insertActions(windowMenu_.menuAction(), items);
  for (QAction* item : items) merged_.append(item);
}

void MdiMenus::listWindows() {
  for (QAction* item : windowItems_) {
    windowMenu_.removeAction(item);
    item->deleteLater();
  }
  windowItems_.clear();
  const QList<QMdiSubWindow*> windows = area_.subWindowList();
  if (windows.isEmpty()) return;
  windowItems_.append(windowMenu_.addSeparator());
  for (QMdiSubWindow* window : windows) {
    QAction* item = windowMenu_.addAction(window->windowTitle());
    item->setCheckable(true);
    item->setChecked(window == area_.activeSubWindow());
    // With the window as context object the connection ends when the window is destroyed, so the
    // captured pointer is not used after that.
    connect(item, &QAction::triggered, window, [this, window] { area_.setActiveSubWindow(window); });
    windowItems_.append(item);
  }
}

void tileSubWindows(QMdiArea& area, Qt::Orientation orientation) {
  const QList<QMdiSubWindow*> windows = area.subWindowList();
  if (windows.isEmpty()) return;
  const QRect space = area.viewport()->rect();
  const int count = static_cast<int>(windows.size());
  const bool sideBySide = orientation == Qt::Horizontal;
  // Integer division leaves any remainder unused at the far edge: 1000 pixels for 3 windows give
  // offsets 0, 333 and 666, with 1 pixel free.
  const int step = (sideBySide ? space.width() : space.height()) / count;
  int offset = 0;
  for (QMdiSubWindow* window : windows) {
    window->showNormal();
    window->setGeometry(sideBySide ? QRect(offset, 0, step, space.height()) : QRect(0, offset, space.width(), step));
    offset += step;
  }
}

}  // namespace shell
