#pragma once
// Stand-in until the vertical table exists.
#include <QWidget>

#include "formara/component_tree.h"

namespace formara {

// An empty frame, hidden.
QWidget& makeVTableStandIn(QWidget* parentControl, ComponentTreeNodeClass& node);

}  // namespace formara
