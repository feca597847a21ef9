#pragma once
// The column of buttons at the right of a table's grid: Insert and Delete for an editable table,
// then a separator and the buttons of the table's type, all of one relative width. The buttons
// are known by their controls, never by their captions.
#include "formara/component_tree.h"

class QWidget;

namespace formara {

class DialogForm;
class DialogGrid;

void buildTableFrame(DialogGrid& grid, ComponentTreeNodeClass& gridNode, QWidget* parentControl, DialogForm& window,
                     bool readOnly);

}  // namespace formara
