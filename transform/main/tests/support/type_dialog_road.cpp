/*
 * Drives a real Qt dialog from a test script by finding its widgets by text and acting on them. A
 * modal hook set by walk runs the script once the dialog is active, and the click, drag and read
 * helpers are meant to be called from that script. The tree helpers look up the current tree
 * afresh on each call, because an action may have replaced it. Lookups that find no match record a
 * test failure.
 */
#include "support/type_dialog_road.h"

#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "head/command_chain.h"
#include "platform/qt_ui.h"
#include "platform/testing/drop_while_dragging.h"

namespace main_testing {

namespace {

// The names of the item and its parents, nearest first.
bool nameFits(QTreeWidgetItem* item, const QStringList& names) {
  // The names come in path order, so they are read from the back while the item climbs to its
  // parent. For "A/X" the item must read "X" and its parent "A"; running out of parents before
  // names is a mismatch.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (item == nullptr || item->text(0) != *name) return false;
    item = item->parent();
  }
  return true;
}

// Writes children in order, with their own children in brackets, such as "A(A1 A2) B". The item
// itself is left out, so a leaf gives an empty string and gets no brackets.
std::string shapeBelow(QTreeWidgetItem* item) {
  std::string shape;
  for (int i = 0; i < item->childCount(); ++i) {
    QTreeWidgetItem* child = item->child(i);
    const std::string below = shapeBelow(child);
    shape += (shape.empty() ? "" : " ") + child->text(0).toStdString() + (below.empty() ? "" : "(" + below + ")");
  }
  return shape;
}

void sendMouse(QWidget& surface, QEvent::Type type, const QPoint& point, Qt::MouseButtons buttons) {
  QMouseEvent event(type, point, surface.mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(&surface, &event);
}

}  // namespace

bool TypeDialogRoadTest::walk(const std::function<void(QDialog&)>& script) {
  bool open = false;
  // The hook has to be in place before openDialog, since it is what runs the script.
  platform::setModalHook([&](QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    script(dialog);
    // Read before the "Close" click below, so the result tells whether the script itself closed
    // the dialog.
    open = dialog.isVisible();
    if (open) clickButton(dialog, "Close");
  });
  openDialog(box);
  VL_Mavo_Continue();
  return open;
}

void TypeDialogRoadTest::clickButton(QDialog& dialog, const QString& caption) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() != caption || !button->isVisible()) continue;
    // click() alone does not move the focus, so it is set first and focus-loss handling elsewhere
    // runs before the click.
    button->setFocus(Qt::MouseFocusReason);
    button->click();
    return;
  }
  ADD_FAILURE() << "no button " << caption.toStdString();
}

QTreeWidget& TypeDialogRoadTest::shownTree(QDialog& dialog) { return *dialog.findChildren<QTreeWidget*>().last(); }

QTreeWidgetItem* TypeDialogRoadTest::itemNamed(QTreeWidget& tree, const QString& name) {
  const QStringList names = name.split('/');
  QList<QTreeWidgetItem*> fitting;
  // Matches the last name at any depth, then keeps the items whose parents fit too. With an X
  // below both A and B, "X" fits two nodes and fails, while "A/X" fits one.
  for (QTreeWidgetItem* item : tree.findItems(names.last(), Qt::MatchExactly | Qt::MatchRecursive)) {
    if (nameFits(item, names)) fitting << item;
  }
  if (fitting.size() == 1) return fitting.front();
  ADD_FAILURE() << fitting.size() << " nodes named " << name.toStdString();
  return nullptr;
}

void TypeDialogRoadTest::clickNode(QDialog& dialog, const QString& name) {
  QTreeWidget& tree = shownTree(dialog);
  QTreeWidgetItem* item = itemNamed(tree, name);
  if (item == nullptr) return;
  tree.setFocus(Qt::MouseFocusReason);
  tree.setCurrentItem(item);
}

std::string TypeDialogRoadTest::shownShape(QDialog& dialog) {
  QTreeWidget& tree = shownTree(dialog);
  return tree.topLevelItemCount() == 0 ? "" : shapeBelow(tree.topLevelItem(0));
}

void TypeDialogRoadTest::dragNode(QDialog& dialog, const QString& dragged, const QString& target, Drop drop) {
  QTreeWidget& tree = shownTree(dialog);
  QTreeWidgetItem* from = itemNamed(tree, dragged);
  QTreeWidgetItem* to = itemNamed(tree, target);
  if (from == nullptr || to == nullptr) return;
  const QPoint start = tree.visualItemRect(from).center();
  const QRect rect = tree.visualItemRect(to);
  // Picks the part of the target row to drop on. In a row 20 pixels high the point lies 2, 10 or
  // 18 pixels below its top, for above, on and below.
  const double fraction = drop == Drop::Above ? 0.1 : drop == Drop::On ? 0.5 : 0.9;
  const QPoint point(rect.center().x(), rect.top() + static_cast<int>(rect.height() * fraction));
  // A drop can make the dialog rebuild its tree, so the viewport is held by a pointer that turns
  // null if it is deleted.
  QPointer<QWidget> surface = tree.viewport();
  platform::testing::DropWhileDragging dropping(*surface, point);
  tree.setFocus(Qt::MouseFocusReason);
  QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, start);
  // Two moves are needed: the view enters its dragging state on the first and starts the drag on a
  // later one beyond the drag distance. With a distance of 10 the second lies 22 pixels below the
  // press.
  sendMouse(*surface, QEvent::MouseMove, start + QPoint(0, 2), Qt::LeftButton);
  sendMouse(*surface, QEvent::MouseMove, start + QPoint(0, 2 * QApplication::startDragDistance() + 2), Qt::LeftButton);
  EXPECT_TRUE(dropping.dropped()) << "the drag started";
  EXPECT_FALSE(surface.isNull()) << "the tree lasts until its drag is over";
  if (!surface.isNull()) sendMouse(*surface, QEvent::MouseButtonRelease, point, Qt::NoButton);
}

QTabWidget& TypeDialogRoadTest::tabs(QDialog& dialog) { return *dialog.findChild<QTabWidget*>(); }

void TypeDialogRoadTest::clickTab(QDialog& dialog, const QString& caption) {
  QTabWidget& pages = tabs(dialog);
  for (int i = 0; i < pages.count(); ++i) {
    if (pages.tabText(i) == caption) return pages.setCurrentIndex(i);
  }
  ADD_FAILURE() << "no tab " << caption.toStdString();
}

QStringList TypeDialogRoadTest::tabCaptions(QDialog& dialog) {
  QStringList captions;
  QTabWidget& pages = tabs(dialog);
  for (int i = 0; i < pages.count(); ++i) captions << pages.tabText(i);
  return captions;
}

}  // namespace main_testing
