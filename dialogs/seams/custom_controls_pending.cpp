// Stand-in until the multi-line text box, the dialog tree and the vertical table exist: each
// shows an empty frame.
#include <QFrame>

#include "custom_controls.h"
#include "table_control.h"

namespace formara {

bool isCustomControlClass(const metamodel::Component& component) {
  return component.isMultiLineTextBox() || component.isTree() || component.isVTable();
}

QWidget& makeCustomControl(const metamodel::Component& component, QWidget* parentControl,
                           ComponentTreeNodeClass& node) {
  if (QWidget* grid = component.isVTable() ? makeTableGrid(component.asVTable(), parentControl, node) : nullptr)
    return *grid;
  auto* frame = new QFrame(parentControl);
  frame->setFrameShape(QFrame::StyledPanel);
  frame->hide();
  node.control = frame;
  return *frame;
}

}  // namespace formara
