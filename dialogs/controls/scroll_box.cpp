/*
 * Gives a frame its scroll bars, whose callback has the nearest enclosing ComponentTreeForm lay
 * itself out in place; without one it does nothing.
 */
#include "scroll_box.h"

#include "forms/component_tree_form.h"
#include "forms/scroll_bars.h"

namespace formara {

ScrollBox::ScrollBox(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  new ScrollBars(*this, [this] {
    for (QWidget* ancestor = parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
      if (auto* form = qobject_cast<ComponentTreeForm*>(ancestor)) {
        form->layOutInPlace();
        return;
      }
    }
  });
}

}  // namespace formara
