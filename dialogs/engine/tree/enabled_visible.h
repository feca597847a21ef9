#pragma once
// Carries enabled and visible down the component tree: a component without a value of its own
// takes the state of the nearest ancestor that has a control.
#include "metamodel/accessors.h"

namespace formara {

class DialogForm;

void applyEnabledAndVisible(const metamodel::Component& component, DialogForm& window, bool visible, bool enabled);

}  // namespace formara
