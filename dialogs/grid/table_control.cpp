/*
 * Creates a table's grid, registers it with the window in both directions between control and
 * component, and passes it to buildTableFrame for its buttons.
 */
#include "table_control.h"

#include <algorithm>

#include "dialog_grid.h"
#include "forms/dialog_form.h"
#include "handler_routes.h"
#include "table_frame.h"

namespace formara {

QWidget& makeTableGrid(const metamodel::VTable& table, QWidget* parentControl, DialogForm& window,
                       ComponentTreeNodeClass& node, bool readOnly, int32_t& handlerCount) {
  auto* grid = new DialogGrid(parentControl, window, table);
  grid->hide();
  if (!table.hasPreferredWidth()) node.preferredWidth = grid->contentWidth();
  // A content height of 60 becomes 100, one of 300 stays 300.
  if (!table.hasPreferredHeight()) node.preferredHeight = std::max(grid->contentHeight(), 100);
  node.control = grid;
  window.componentOfControl[grid] = table.asComponent();
  window.controlOfComponent[table.asComponent()] = grid;
  routeFocus(window, *grid);
  node.preferredRelativeHeight = 1.0;
  handlerCount += grid->columnHandlerCount();
  // Comes after the sizes are set, since the frame copies the node's preferredHeight.
  buildTableFrame(*grid, node, parentControl, window, readOnly, handlerCount);
  return *grid;
}

}  // namespace formara
