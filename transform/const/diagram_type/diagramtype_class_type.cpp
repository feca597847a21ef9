// The class box: a class of the tool's domain metamodel, drawn inside a domain box. Its
// container type "domain" is sought among the element types of its own diagram type, so
// another tool definition's "domain" in the repository is never taken.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"
#include "t7/message_natives.h"

using namespace t7const;
using t7::T7_Var_2;

namespace {

void linkContainerDomain(T7_Var_2& nodeType, const T7_Var_2& graphDiagramType) {
  T7_Var_2 container(nm(cls::ElemType));
  if (container.setFirstByRelation(graphDiagramType, nm(role::GraphDiagramType_elemType))) {
    do {
      if (container.getAttrString(nm(attr::ElemType_id)) == "domain") {
        nodeType.addLink(container, nm(role::NodeType_containerType));
        return;
      }
    } while (container.next());
  }
  T7_Func_showMsg("getElemTypeByName Error.");
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_create_diagramType_class_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  T7_Var_2 nodeType = newElemType(cls::NodeType,
                                  {{attr::ElemType_id, "class"},
                                   {attr::ElemType_caption, "class"},
                                   {attr::NodeType_isContainerMandatory, true},
                                   {attr::ElemType_l2ClickEvent, proc::add_class_properties},
                                   {attr::ElemType_procCreateElementDomain, proc::diagramType_create_class},
                                   {attr::ElemType_procDeleteElementDomain, proc::delete_class},
                                   {attr::ElemType_openPropertiesOnElementCreate, true}},
                                  graphDiagramType);
  linkContainerDomain(nodeType, graphDiagramType);
  addNumberedCompartType(nodeType, "Name");
  addNumberedCompartType(nodeType, "Attributes");
  T7_Func_connect_elemType_to_palette_by_name(T7_Var_2(nodeType), T7_Var_2(palette), "Class");
  addPopUpMenu(nodeType, "class",
               {{"Cut", proc::cut}, {"Copy", proc::copy}, {"Delete", proc::delete_}, {"Properties", proc::properties_test}},
               ItemAdder::Second);
  return nodeType;
}

// "Name" is tied to the compartment type "Name" and "Compartments" to "Attributes" by the
// root's final pass.
T7_Var_2 T7_Func_create_diagramType_class_style() {
  T7_Var_2 style =
      newNodeStyle({.id = "class", .caption = "class", .bkgColor = 13417386, .width = 110, .height = 45});
  for (const CompartStyleValues& values :
       {CompartStyleValues{.id = "Name", .nr = 1, .alignment = 1, .adornment = 1, .fontStyle = 2},
        CompartStyleValues{.id = "Compartments", .nr = 3}}) {
    newCompartStyle(values).addLink(style, nm(role::CompartStyle_elemStyle));
  }
  return style;
}

}  // extern "C"
