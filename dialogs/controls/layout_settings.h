#pragma once
// What every component gives its layout node: the node's kind and the layout attributes.
#include "formara/component_tree.h"
#include "metamodel/accessors.h"

namespace formara {

int32_t nodeKindOf(const metamodel::Component& component);
// Copies the component's layout attributes; an attribute without value keeps the node's
// default (margins, alignments, paddings and borders 0, spans 1).
void copyLayoutSettings(const metamodel::Component& component, ComponentTreeNodeClass& node);

}  // namespace formara
