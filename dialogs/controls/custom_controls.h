#pragma once
// The controls of their own of the multi-line text box, the dialog tree and the vertical table.
#include "formara/component_tree.h"
#include "metamodel/accessors.h"

namespace formara {

class DialogForm;

bool isCustomControlClass(const metamodel::Component& component);
// A new control for the component in the parent control, hidden, routed to the window. The event
// handlers of the components the control brings along (a table's columns and type buttons) are
// added to handlerCount.
QWidget& makeCustomControl(const metamodel::Component& component, QWidget* parentControl, DialogForm& window,
                           ComponentTreeNodeClass& node, bool readOnly, int32_t& handlerCount);

}  // namespace formara
