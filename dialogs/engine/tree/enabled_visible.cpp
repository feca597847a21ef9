#include "tree/enabled_visible.h"

#include "forms/dialog_form.h"

namespace formara {

void applyEnabledAndVisible(const metamodel::Component& component, DialogForm& window, bool visible, bool enabled) {
  QWidget* control = window.controlOf(component);
  if (control != nullptr && !component.isKindOfForm()) {
    enabled = component.hasEnabled() ? component.getEnabled() : enabled;
    control->setEnabled(enabled);
    visible = component.hasVisible() ? component.getVisible() : visible;
    control->setVisible(visible);
  }
  if (!component.isKindOfContainer()) return;
  const auto children = component.asContainer().component();
  for (int32_t i = 0; i < children.count(); ++i) applyEnabledAndVisible(children.at(i), window, visible, enabled);
}

}  // namespace formara
