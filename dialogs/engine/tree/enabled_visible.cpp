#include "tree/enabled_visible.h"

#include <QStackedWidget>
#include <algorithm>
#include <vector>

#include "dialog_grid.h"
#include "forms/dialog_form.h"

namespace formara {
namespace {

// `above` holds the components the walk came down through: project data may make a container
// its own component, directly or further down, and such a component is not walked again.
void applyBelow(const metamodel::Component& component, DialogForm& window, bool visible, bool enabled,
                std::vector<metamodel::Component>& above) {
  if (std::find(above.begin(), above.end(), component) != above.end()) return;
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
  above.push_back(component);
  const auto children = component.asContainer().component();
  for (int32_t i = 0; i < children.count(); ++i) applyBelow(children.at(i), window, visible, enabled, above);
  above.pop_back();
}

}  // namespace

void applyEnabledAndVisible(const metamodel::Component& component, DialogForm& window, bool visible, bool enabled) {
  std::vector<metamodel::Component> above;
  applyBelow(component, window, visible, enabled, above);
}

}  // namespace formara
