#pragma once
// The element-type dialog of the type tree fixture shown offscreen by the dialog engine of the
// runtime folder, and walked as its user walks it: clicks on buttons, tree nodes and tabs, and
// nodes dragged with the mouse. A node is named by its text, or by the texts of its parents
// before it where the text alone is not enough: "A/X" is the X below A, "Seed/X" the X below
// the root.
#include <QString>
#include <QStringList>
#include <functional>

#include "support/runtime_dialogs.h"
#include "support/type_tree_tool.h"

class QDialog;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace main_testing {

class TypeDialogRoadTest : public RuntimeDialogsTest<TypeTreeTest> {
 public:
  enum class Drop { Above, On, Below };

 protected:
  // The dialog opened on the box, active, walked by the script and closed by "Close" when the
  // script leaves it open. True when it was shown and still open at the end of the script.
  bool walk(const std::function<void(QDialog&)>& script);

  // A mouse click moves the focus to the control first.
  static void clickButton(QDialog& dialog, const QString& caption);
  // Each refresh of the tree builds it anew; the one built last is shown.
  static QTreeWidget& shownTree(QDialog& dialog);
  // The one item the name fits; null, with a failure, when none or several do.
  static QTreeWidgetItem* itemNamed(QTreeWidget& tree, const QString& name);
  static void clickNode(QDialog& dialog, const QString& name);
  // The nodes below the root as the user sees them, as a shape of their texts.
  static std::string shownShape(QDialog& dialog);
  // The node pressed, dragged away and dropped on the target, or above or below it.
  static void dragNode(QDialog& dialog, const QString& dragged, const QString& target, Drop drop);

  static QTabWidget& tabs(QDialog& dialog);
  static void clickTab(QDialog& dialog, const QString& caption);
  static QStringList tabCaptions(QDialog& dialog);
};

}  // namespace main_testing
