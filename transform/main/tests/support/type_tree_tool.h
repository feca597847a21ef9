#pragma once
// The element-type dialog open on the box of the "Seed" type, whose compartment types are given
// as a shape: "A(A1(A1a) A2) B" gives A and B to the type, A1 and A2 below A, A1a below A1.
// Every type has a style, and a top-level one a compartment on the box with it; the dialog's
// tree shows the shape when it opens.
#include <cstdint>
#include <string>
#include <vector>

#include "support/type_dialog_tool.h"

namespace main_testing {

class TypeTreeTest : public TypeDialogTest {
 protected:
  void addSeedTypes(const std::string& shape);
  static int32_t compartType(const std::string& id);
  // The node made last for the type; 0 when none.
  static int32_t treeNodeOf(int32_t type);
  int32_t rootNode() const { return treeNodeOf(type("Seed")); }
  // The tree's nodes moved to the shape, as drags move them: each below its parent, last; the
  // root's children that the shape leaves out are taken off the tree.
  static void arrangeTree(int32_t root, const std::string& shape);
  // The selection moved to the node, as a click on it moves it.
  static void selectNode(int32_t node);
  static int32_t button(const std::string& id);

  // The shape of the Seed type's compartment types, in link order.
  std::string seedTypes() const;
  // The ids of the types of the box's compartments, in order.
  std::string boxCompartments() const;
  // The types below a node of the tree, as a shape of type ids.
  static std::string treeShape(int32_t node);
};

}  // namespace main_testing
