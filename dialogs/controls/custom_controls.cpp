/*
 * Builds the widget for a multi-line text box, a tree or a vertical table. A table is handed whole
 * to makeTableGrid together with its node and the handler count, while the other two are built
 * here, routed to the window, hidden and entered into the layout node. Whatever is neither table
 * nor tree is taken for a text box, so a component must pass isCustomControlClass first.
 */
#include "custom_controls.h"

#include "forms/dialog_form.h"
#include "handler_routes.h"
#include "outline.h"
#include "text_box/multi_line_text_box.h"
#include "table_control.h"
#include "tree/dialog_tree.h"

namespace formara {
namespace {

QWidget& makeTextBox(const metamodel::MultiLineTextBox& box, QWidget* parentControl, DialogForm& window,
                     bool readOnly) {
  auto* control = new MultiLineTextBox(parentControl, box);
  control->setReadOnly(readOnly);
  applyOutline(*control, box.hasOutlineColor(), box.getOutlineColor(), kTextBoxOutlineInset);
  control->leaveChangesToWindow();
  routeChange(window, static_cast<QPlainTextEdit&>(*control));
  routeFocus(window, *control);
  return *control;
}

QWidget& makeTree(const metamodel::Tree& tree, QWidget* parentControl, DialogForm& window) {
  auto* control = new DialogTree(parentControl, window, tree);
  routeFocus(window, *control);
  return *control;
}

}  // namespace

bool isCustomControlClass(const metamodel::Component& component) {
  return component.isMultiLineTextBox() || component.isTree() || component.isVTable();
}

QWidget& makeCustomControl(const metamodel::Component& component, QWidget* parentControl, DialogForm& window,
                           ComponentTreeNodeClass& node, bool readOnly, int32_t& handlerCount) {
  // A table returns here and never reaches the hiding and the node entry below.
  if (component.isVTable())
    return makeTableGrid(component.asVTable(), parentControl, window, node, readOnly, handlerCount);
  QWidget& control = component.isTree() ? makeTree(component.asTree(), parentControl, window)
                                        : makeTextBox(component.asMultiLineTextBox(), parentControl, window, readOnly);
  control.hide();
  // buildComponent skips the hint and the window's control maps for a node whose control is null.
  node.control = &control;
  return control;
}

}  // namespace formara
