#pragma once
// Read-only navigation of the tool metamodel: first partners along fixed roles, lookups by the
// tool's own id texts, the current diagram and its active element, attributes of element types
// read by name, and the supertype hierarchy with the counts that multiplicities need.
#include <cstdint>
#include <string>
#include <vector>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The first partner along one role; null for a null argument or no partner.
T7_EXPORT t7::T7_Var_2 T7_Func_get_elemType(t7::T7_Var_2 element);
T7_EXPORT t7::T7_Var_2 T7_Func_get_compartment_compartType(t7::T7_Var_2 compartment);
T7_EXPORT t7::T7_Var_2 T7_Func_get_compartType_compartStyle(t7::T7_Var_2 compartType);
T7_EXPORT t7::T7_Var_2 T7_Func_get_current_elemStyle(t7::T7_Var_2 element);
T7_EXPORT t7::T7_Var_2 T7_Func_get_current_compartStyle(t7::T7_Var_2 compartment);
T7_EXPORT t7::T7_Var_2 T7_Func_get_compartment_element(t7::T7_Var_2 compartment);
T7_EXPORT t7::T7_Var_2 T7_Func_get_node_parent(t7::T7_Var_2 node);
T7_EXPORT t7::T7_Var_2 T7_Func_get_node_container(t7::T7_Var_2 node);
T7_EXPORT t7::T7_Var_2 T7_Func_get_port_node(t7::T7_Var_2 port);
T7_EXPORT t7::T7_Var_2 T7_Func_get_edge_start_element(t7::T7_Var_2 edge);
T7_EXPORT t7::T7_Var_2 T7_Func_get_edge_end_element(t7::T7_Var_2 edge);
T7_EXPORT t7::T7_Var_2 T7_Func_get_element_graphDiagram(t7::T7_Var_2 element);
T7_EXPORT t7::T7_Var_2 T7_Func_get_elemType_graphDiagramType(t7::T7_Var_2 elemType);
T7_EXPORT t7::T7_Var_2 T7_Func_get_graphDiagram_graphDiagramType(t7::T7_Var_2 diagram);
T7_EXPORT t7::T7_Var_2 T7_Func_get_supertype_of(t7::T7_Var_2 elemType);
T7_EXPORT t7::T7_Var_2 T7_Func_get_collection_of(t7::T7_Var_2 diagram);
T7_EXPORT t7::T7_Var_2 T7_Func_get_selectedItem(t7::T7_Var_2 compartment);

T7_EXPORT std::string T7_Func_get_instance_type(t7::T7_Var_2 instance);
// The type of a diagram, element or compartment, as a Mapping#TypeWithMapping cursor.
T7_EXPORT t7::T7_Var_2 T7_Func_get_presentationElement_type(t7::T7_Var_2 instance);
T7_EXPORT std::string T7_Func_get_element_elemType_id(t7::T7_Var_2 element);

// The first object whose id equals the text exactly; null when none.
T7_EXPORT t7::T7_Var_2 T7_Func_get_graphDiagramType_by_id(std::string id);
// Shows "getElemTypeByName Error." when none matches.
T7_EXPORT t7::T7_Var_2 T7_Func_get_ElemType_by_id(std::string id);
T7_EXPORT t7::T7_Var_2 T7_Func_get_ElemStyle_by_id(std::string id);
T7_EXPORT std::string T7_Func_get_Element_Compartment_InputValue(t7::T7_Var_2 element, std::string compartTypeId);

T7_EXPORT t7::T7_Var_2 T7_Func_get_current_diagram();
// The current diagram's collection's first element, else its active-elements pointer's.
T7_EXPORT t7::T7_Var_2 T7_Func_get_active_element();
T7_EXPORT t7::T7_Var_2 T7_Func_get_graphClipboard();

// Read on the type's own class; empty for a null type or an empty name.
T7_EXPORT std::string T7_Func_get_elemType_attr_value(t7::T7_Var_2 elemType, std::string attrName);
T7_EXPORT bool T7_Func_get_elemType_attr_bool_value(t7::T7_Var_2 elemType, std::string attrName);

// The type is the super type or lies below it along any supertype path.
T7_EXPORT bool T7_Func_is_subtype_of(t7::T7_Var_2 type, t7::T7_Var_2 superType);
T7_EXPORT bool T7_Func_is_typeOf_thru_supertypes(t7::T7_Var_2 element, t7::T7_Var_2 elemType);
// The diagram's elements of the type and of every type above it, each type counted once.
T7_EXPORT int32_t T7_Func_get_number_of_elementType_elements_in_graphDiagram_with_supertypes(
    t7::T7_Var_2 elemType, t7::T7_Var_2 graphDiagram);
// The element's partners along the role whose type is the edge type or lies below it.
T7_EXPORT int32_t T7_Func_get_number_of_edgeType_elements_to_element_thru_roleName_with_supertypes(
    t7::T7_Var_2 edgeType, t7::T7_Var_2 element, std::string roleName);
T7_EXPORT bool T7_Func_inverse(bool flag);

}  // extern "C"

namespace t7main {

// The objects linked to the owner by the role, in link order, each on a cursor of its own that
// stays on its object while links change; none below a null owner.
std::vector<t7::T7_Var_2> linkedObjects(const t7::T7_Var_2& owner, const std::string& partnerClass,
                                        const std::string& role);

}  // namespace t7main
