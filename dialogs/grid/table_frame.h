#pragma once
// The column of buttons at the right of a table's grid: Insert and Delete for an editable table,
// then a separator and the buttons of the table's type, all of one relative width. The buttons
// are known by their controls, never by their captions.
#include <cstdint>

#include "formara/component_tree.h"

class QWidget;

namespace formara {

class DialogForm;
class DialogGrid;

// The event handlers of the type buttons are added to handlerCount.
void buildTableFrame(DialogGrid& grid, ComponentTreeNodeClass& gridNode, QWidget* parentControl, DialogForm& window,
                     bool readOnly, int32_t& handlerCount);

}  // namespace formara
