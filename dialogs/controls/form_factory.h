#pragma once
// The form factory turns the D# components below a form into the window's controls and, at the
// same time, into the layout tree that places them; the refresh rebuilds one component of an
// open window from the repository.
#include <cstdint>

#include "formara/component_tree.h"
#include "metamodel/accessors.h"

namespace formara {

class DialogForm;

// Builds the controls and layout nodes of the component's subtree under the parent control,
// enters them into the window's maps, adds the subtree's event handlers to handlerCount and
// answers the subtree's layout node, not yet attached to a parent node. A component the window
// shows already, or is building, is not built again: null.
ComponentTreeNodeClass* buildComponent(const metamodel::Component& component, QWidget* parentControl,
                                       DialogForm& window, int32_t& handlerCount, bool readOnly);
// Builds the container's children in link order and attaches their nodes to its node.
void buildChildren(const metamodel::Component& component, ComponentTreeNodeClass& node, QWidget* parentControl,
                   DialogForm& window, int32_t& handlerCount);
// What follows the children of a form: the OK and Cancel row of a table diagram and the
// window's minimum size.
void finishForm(const metamodel::Component& component, ComponentTreeNodeClass& node, QWidget* parentControl,
                DialogForm& window);
void applyHint(const metamodel::Component& component, QWidget& control);

// Throws away what the window built below the component, gives it its class settings again
// (a new control where the old one no longer fits), builds its children afresh and lays the
// window out again. A component the window did not build is left alone.
void refreshFormControls(const metamodel::Component& receiver, DialogForm& window);

}  // namespace formara
