#pragma once
// The grid that shows a D#VTable in a dialog window, sized to its content where the table names
// no size of its own, with its column of Insert, Delete and type buttons beside it when the table
// is editable or its type has buttons.
#include "formara/component_tree.h"
#include "metamodel/accessors.h"

namespace formara {

class DialogForm;

// The grid becomes the node's control. A framed grid's node is put into a frame: on a first
// build the node's new parent, which the caller places instead of the node; on a refresh the
// frame the table had already, its buttons made anew. The handlers of the columns' components and
// of the type buttons are added to handlerCount.
QWidget& makeTableGrid(const metamodel::VTable& table, QWidget* parentControl, DialogForm& window,
                       ComponentTreeNodeClass& node, bool readOnly, int32_t& handlerCount);

}  // namespace formara
