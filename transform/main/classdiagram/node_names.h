#pragma once
// The name of a node of a class or package diagram: the input of its own "Name" compartment.
// A node drawn without one is passed over by the lists, with the message of the procedure that
// met it, instead of ending the whole list.
#include <string>

#include "t7/var.h"

namespace t7main {

// False when the node has no "Name" compartment.
bool findNodeName(const t7::T7_Var_2& node, std::string& name);
// The same, showing "Error in <procedure>" when there is none.
bool readNodeName(const t7::T7_Var_2& node, const std::string& procedure, std::string& name);

// A box of the diagram (an element of exactly class Node) whose type is "Class".
bool isClassBox(const t7::T7_Var_2& element);

// The names of the class boxes of the diagram, each followed by "$".
std::string classNamesOfDiagram(const t7::T7_Var_2& diagram, const std::string& procedure);

}  // namespace t7main
