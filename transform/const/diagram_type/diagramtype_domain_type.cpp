// The domain box: the name space that holds the class boxes of the tool's domain metamodel.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

// Makes the node type first, because the form, compartment, palette entry and menu are all linked
// to it afterwards. The node style comes from the separate procedure below.
T7_Var_2 T7_Func_create_diagramType_domain_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  T7_Var_2 nodeType = newElemType(cls::NodeType,
                                  {{attr::ElemType_id, "domain"},
                                   {attr::ElemType_caption, "domain"},
                                   {attr::ElemType_l2ClickEvent, proc::properties_test}},
                                  graphDiagramType);
  T7_Var_2 form = newObject(cls::PropertyDiagram);
  form.setAttr(nm(attr::PropertyDiagram_id), "Domain NameSpace");
  form.addLink(nodeType, nm(role::PropertyDiagram_elemType));
  T7_Var_2 nameSpace = newObject(cls::CompartType);
  writeAttrs(nameSpace, {{attr::CompartType_id, "domain_namespace"}, {attr::CompartType_caption, "Domain NameSpace"}});
  // The number is read before the link on the next line, so the new compartment does not count
  // itself: a type with no compartments gives 0 + 1 = 1.
  nameSpace.setAttrInt(nm(attr::CompartType_nr), T7_Func_get_max_CompartType_nr(T7_Var_2(nodeType)) + 1);
  nodeType.addLink(nameSpace, nm(role::ElemType_compartType));
  // This style is linked to the compartment type directly. The node style below is given no
  // compartment style, so the root's pairing by position would find none there for this
  // compartment.
  newCompartStyle({.id = "domain_namespace",
                   .caption = "Domain Name Space",
                   .nr = 1,
                   .alignment = 1,
                   .adornment = 1,
                   .fontStyle = 2})
      .addLink(nameSpace, nm(role::CompartStyle_compartType));
  // The row joins the two halves: the form holds it, and the compartment type points to it as its
  // input field.
  T7_Var_2 row = newObject(cls::PropertyRow);
  row.setAttr(nm(attr::PropertyRow_rowType), "InputRow");
  row.addLink(form, nm(role::PropertyRow_propertyDiagram));
  nameSpace.addLink(row, nm(role::CompartType_propertyRow));
  T7_Func_connect_elemType_to_palette_by_name(T7_Var_2(nodeType), T7_Var_2(palette), "Domain");
  T7_Var_2 popUp = newObject(cls::PopUpDiagram);
  popUp.setAttr(nm(attr::PopUpDiagram_id), "domain");
  popUp.addLink(nodeType, nm(role::PopUpDiagram_elemType));
  addPopUpItems(popUp, {{"Delete", proc::delete_}});
  // One call takes one adder for its whole list, so the two items need two calls.
  addPopUpItems(popUp, {{"Properties", proc::properties_test}}, ItemAdder::Second);
  return nodeType;
}

T7_Var_2 T7_Func_create_diagramType_domain_style() {
  return newNodeStyle({.id = "domain", .caption = "domain", .bkgColor = 13417286, .width = 400, .height = 400});
}

}  // extern "C"
