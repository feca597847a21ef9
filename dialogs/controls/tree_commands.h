#pragma once
// The commands of a dialog tree: add, delete, select, expand and collapse a node.
#include <QWidget>

#include "metamodel/accessors.h"

namespace formara {

bool executeTreeCommand(const metamodel::Command& command, QWidget* treeControl);

}  // namespace formara
