#pragma once
// The form factory and the refresh of an open form, as the dialog window calls them.
#include <cstdint>

#include "formara/component_tree.h"
#include "metamodel/accessors.h"

namespace formara {

class DialogForm;

// Builds the controls and layout nodes of the component's subtree under the parent control,
// enters them into the window's maps, adds the subtree's event handlers to handlerCount and
// answers the subtree's layout node.
ComponentTreeNodeClass* buildComponent(const metamodel::Component& component, QWidget* parentControl,
                                       DialogForm& window, int32_t& handlerCount, bool readOnly);
// Rebuilds what the receiver shows from the repository and lays the window out again.
void refreshFormControls(const metamodel::Component& receiver, DialogForm& window);

}  // namespace formara
