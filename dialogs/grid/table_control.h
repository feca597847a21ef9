#pragma once
// The grid that shows a D#VTable in a dialog window, sized to its content where the table names
// no size of its own.
#include "formara/component_tree.h"
#include "metamodel/accessors.h"

namespace formara {

// Null when the parent control is not inside a dialog window.
QWidget* makeTableGrid(const metamodel::VTable& table, QWidget* parentControl, ComponentTreeNodeClass& node);

}  // namespace formara
