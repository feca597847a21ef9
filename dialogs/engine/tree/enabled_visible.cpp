#include "tree/enabled_visible.h"

#include <QStackedWidget>

#include "dialog_grid.h"
#include "forms/dialog_form.h"

namespace formara {

void applyEnabledAndVisible(const metamodel::Component& component, DialogForm& window, bool visible, bool enabled) {
  QWidget* control = window.controlOf(component);
  if (control != nullptr && !component.isKindOfForm()) {
    enabled = component.hasEnabled() ? component.getEnabled() : enabled;
    control->setEnabled(enabled);
    visible = component.hasVisible() ? component.getVisible() : visible;
    // The pages of a tab container are shown by the container, one at a time.
    if (qobject_cast<QStackedWidget*>(control->parentWidget()) == nullptr) control->setVisible(visible);
  }
  // The buttons beside a table's grid come and go with the grid.
  if (auto* grid = qobject_cast<DialogGrid*>(control)) {
    for (QWidget* attached : grid->attachedControls()) {
      if (attached != nullptr) attached->setVisible(!grid->isHidden());
    }
  }
  if (!component.isKindOfContainer()) return;
  const auto children = component.asContainer().component();
  for (int32_t i = 0; i < children.count(); ++i) applyEnabledAndVisible(children.at(i), window, visible, enabled);
}

}  // namespace formara
