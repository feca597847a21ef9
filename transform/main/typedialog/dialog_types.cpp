/*
 * Creates and finds the types shown in the element-type dialog's tree. A new compartment type
 * starts with default values and is then linked according to its parent node's type: below another
 * compartment type it gets only the parent link, while directly below a node or edge type it also
 * gets a compartment on the active element and a style. The remaining functions find the edited
 * element's type and the tree's root. Failed lookups are reported by message.
 */
#include "typedialog/dialog_types.h"

#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"
#include "t7/message_natives.h"
#include "tooldef/compartment_styles.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The element lies in a diagram that details an element of the specification diagram, which
// stands for a diagram type.
bool liesInDiagramTypeDiagram(const T7_Var_2& element) {
  // The three lookups form a chain, each starting from the object the one before found, so the
  // first miss ends the test.
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 detailedElement(nm(cls::Element));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  return diagram.setFirstByRelation(element, nm(role::Element_graphDiagram)) &&
         detailedElement.setFirstByRelation(diagram, nm(role::GraphDiagram_source)) &&
         diagramType.setFirstByRelation(detailedElement, nm(role::Element_source));
}

// The compartment on the active element and the style that compartment and type share.
void giveCompartmentAndStyle(T7_Var_2& compartType, const T7_Var_2& element) {
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 style(nm(cls::CompartStyle));
  addObjTraced(compartment, nm(cls::Compartment));
  addLinkTraced(compartment, element, nm(role::Compartment_element));
  // One style object serves both sides: it is linked to the compartment here and to the type
  // below, so the two share a single look.
  style.assign(T7_Func_addCompartStyle(T7_Var_2(nm(cls::CompartStyle))));
  addLinkTraced(style, compartment, nm(role::CompartStyle_compartment));
  // The id and caption are copied once, so the type must have them before this runs;
  // add_default_compartType sets both.
  style.setAttrString(nm(attr::CompartStyle_id), compartType.getAttrString(nm(attr::CompartType_id)));
  style.setAttrString(nm(attr::CompartStyle_caption), compartType.getAttrString(nm(attr::CompartType_caption)));
  addLinkTraced(compartType, style, nm(role::CompartType_compartStyle));
  addLinkTraced(compartType, compartment, nm(role::CompartType_compartment));
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_add_elemType(T7_Var_2 element) {
  auto trace = TracedProcedure::function("add_elemType", {{"element", element}});
  T7_Var_2 elemType(nm(cls::ElemType));
  trace.step(1, "take the element's diagram");
  trace.step(2, "take the diagram's source element");
  trace.step(3, "take its source diagram type");
  // The chain is only a precondition. Nothing it finds is used further, and no type is created
  // here: the result is the type already linked to the element.
  if (!liesInDiagramTypeDiagram(element)) {
    trace.step(5, "show the error");
    T7_Func_showMsg("Error in make_type");
    return elemType;
  }
  trace.step(4, "return the element's type");
  elemType.setFirstByRelation(element, nm(role::Element_target_type));
  return elemType;
}

T7_Var_2 T7_Func_add_default_compartType() {
  auto trace = TracedProcedure::function("add_default_compartType");
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(1, "create the compartment type");
  addObjTraced(compartType, nm(cls::CompartType));
  trace.step(2, "name it \"NewCompartment\" with the default compose and decompose procedures");
  // Id and caption start out equal, and every new type gets the same pair, so neither tells two
  // fresh types apart.
  compartType.setAttrString(nm(attr::CompartType_id), "NewCompartment");
  compartType.setAttrString(nm(attr::CompartType_caption), "NewCompartment");
  compartType.setAttrString(nm(attr::CompartType_procCompose), "default_compose");
  compartType.setAttrString(nm(attr::CompartType_procDecompose), "default_decompose");
  return compartType;
}

T7_Var_2 T7_Func_add_compartType(T7_Var_2 treeNode) {
  auto trace = TracedProcedure::function("add_compartType", {{"treeNode", treeNode}});
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 parentNode(nm(cls::D_TreeNode));
  T7_Var_2 parentType(nm(cls::Mapping_TypeWithMapping));
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(1, "take the active element");
  element.assign(T7_Func_get_active_element());
  trace.step(2, "take the parent node");
  trace.step(3, "take the parent node's type");
  if (!parentNode.setFirstByRelation(treeNode, nm(role::D_TreeNode_parentNode)) ||
      !parentType.setFirstByRelation(parentNode, nm(role::D_TreeNode_typeWithMapping))) {
    // Both lookups come before the type is made, so this way out leaves no new object behind and
    // returns null.
    goto Failure;
  }
  trace.step(4, "make the new compartment type");
  compartType.assign(T7_Func_add_default_compartType());
  if (parentType.isTypeOf(nm(cls::CompartType))) {
    trace.step(5, "link it below the parent compartment type");
    // The node is linked in both branches, so that the tree entry shows its new type wherever it
    // stands.
    addLinkTraced(compartType, treeNode, nm(role::Mapping_TypeWithMapping_treeNode));
    // A sub-compartment type gets no compartment and no style: the compartment order reads a style
    // for top-level types alone.
    addLinkTraced(compartType, parentType, nm(role::CompartType_parentCompartType));
    return compartType;
  }
  if (parentType.isTypeOf(nm(cls::NodeType)) || parentType.isTypeOf(nm(cls::EdgeType))) {
    trace.step(6, "give it a compartment and a style and link it to the element type");
    addLinkTraced(compartType, treeNode, nm(role::Mapping_TypeWithMapping_treeNode));
    // A top-level type needs its style, because make_compartType_order reports an error and writes
    // nothing when one is missing.
    giveCompartmentAndStyle(compartType, element);
    addLinkTraced(parentType, compartType, nm(role::ElemType_compartType));
    return compartType;
  }
Failure:
  trace.step(8, "show the error");
  T7_Func_showMsg("Error in add_compartType");
  return compartType;
}

T7_Var_2 T7_Func_get_root_elemType(T7_Var_2 treeNode) {
  auto trace = TracedProcedure::function("get_root_elemType", {{"treeNode", treeNode}});
  const T7_Var_2 tree = T7_Func_get_tree();
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 parent(nm(cls::D_TreeNode));
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  trace.step(2, "walk the tree's nodes to the first without parent");
  if (node.setFirstByRelation(tree, nm(role::D_Tree_treeNode))) {
    do {
      // In this loop continue goes on to the next() test, so a node with a parent is passed over
      // and the walk advances.
      if (parent.setFirstByRelation(node, nm(role::D_TreeNode_parentNode))) continue;
      if (type.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping))) return type;
      // The first parentless node decides: if it shows no type, the search ends with the message
      // instead of trying further nodes.
      break;
    } while (node.next());
  }
  T7_Func_showMsg("Error in get_root_elemType");
  return T7_Var_2(nm(cls::Mapping_TypeWithMapping));
}

bool T7_Func_is_rootNode(T7_Var_2 treeNode) {
  auto trace = TracedProcedure::function("is_rootNode", {{"treeNode", treeNode}});
  T7_Var_2 parent(nm(cls::D_TreeNode));
  // This is the same test that get_root_elemType uses to recognise the root: a node is the root
  // when no parent node is linked to it.
  return !parent.setFirstByRelation(treeNode, nm(role::D_TreeNode_parentNode));
}

}  // extern "C"
