#pragma once
// The main menu while MDI children come and go: the active child's own menu joins the main
// menu before "Window", and the "Window" menu lists the open children.
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;

namespace shell {

class MdiMenus final : public QObject {
 public:
  // An editor window offers its menu as a menu bar among the direct children of its widget;
  // that bar stays hidden and its menus are shown in the main menu while the window is active.
  MdiMenus(QMenuBar& mainMenu, QMdiArea& area, QMenu& windowMenu);

 private:
  void mergeMenuOf(QMdiSubWindow* active);
  void listWindows();

  QMenuBar& mainMenu_;
  QMdiArea& area_;
  QMenu& windowMenu_;
  // Guarded: the window's menu can be gone before the next window becomes active.
  QList<QPointer<QAction>> merged_;
  QList<QAction*> windowItems_;
};

// Side by side (Qt::Horizontal) or one above the other (Qt::Vertical), each window the same size.
void tileSubWindows(QMdiArea& area, Qt::Orientation orientation);

}  // namespace shell
