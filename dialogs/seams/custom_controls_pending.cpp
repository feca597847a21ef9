// Stand-in until the multi-line text box, the dialog tree and the vertical table exist: each
// shows an empty frame.
#include <QFrame>

#include "custom_controls.h"

namespace formara {

bool isCustomControlClass(const metamodel::Component& component) {
  return component.isMultiLineTextBox() || component.isTree() || component.isVTable();
}

QWidget& makeCustomControl(const metamodel::Component&, QWidget* parentControl, ComponentTreeNodeClass& node) {
  auto* frame = new QFrame(parentControl);
  frame->setFrameShape(QFrame::StyledPanel);
  frame->hide();
  node.control = frame;
  return *frame;
}

}  // namespace formara
