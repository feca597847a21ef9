// Stand-in until the vertical table has its frame: a table outside a dialog window shows an empty frame.
#include "vtable_pending.h"

#include <QFrame>

namespace formara {

QWidget& makeVTableStandIn(QWidget* parentControl, ComponentTreeNodeClass& node) {
  auto* frame = new QFrame(parentControl);
  frame->setFrameShape(QFrame::StyledPanel);
  frame->hide();
  node.control = frame;
  return *frame;
}

}  // namespace formara
