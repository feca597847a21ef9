#include "table_control.h"

#include <algorithm>

#include "dialog_grid.h"
#include "forms/dialog_form.h"

namespace formara {

QWidget* makeTableGrid(const metamodel::VTable& table, QWidget* parentControl, ComponentTreeNodeClass& node) {
  auto* window = parentControl ? qobject_cast<DialogForm*>(parentControl->window()) : nullptr;
  if (!window) return nullptr;
  auto* grid = new DialogGrid(parentControl, *window, table);
  grid->hide();
  if (!table.hasPreferredWidth()) node.preferredWidth = grid->contentWidth();
  if (!table.hasPreferredHeight()) node.preferredHeight = std::max(grid->contentHeight(), 100);
  node.preferredRelativeHeight = 1.0;
  node.control = grid;
  return grid;
}

}  // namespace formara
