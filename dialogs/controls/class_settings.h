#pragma once
// Gives a component the control of its class with that class's settings: on a first build a
// new control, on a refresh the control it has when that still fits, else a new one in its
// place (the old one goes once the events in progress are handled).
#include <cstdint>

#include "formara/component_tree.h"
#include "metamodel/accessors.h"

namespace formara {

class DialogForm;

void applyClassSettings(const metamodel::Component& component, QWidget* existing, QWidget* parentControl,
                        DialogForm& window, ComponentTreeNodeClass& node, bool readOnly, int32_t& handlerCount);
// Takes the control out of the window's maps: from then on it raises no event.
void unmapControl(DialogForm& window, QWidget& control);
// Takes the control out of the window's maps and out of sight, and frees it later: a handler of
// the control may still be running.
void retireControl(DialogForm& window, QWidget& control);

}  // namespace formara
