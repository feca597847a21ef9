/*
 * Answers questions about the project's objects by following links from a given object or by
 * scanning a class from its first object. Single steps go through firstPartner and id lookups
 * through firstWithId, and a caller learns of a miss from the null cursor. Questions about the
 * type hierarchy climb the supertype links recursively, with one SupertypeGuard made by the
 * exported function and handed down through the whole climb. Counting lines at an element rests on
 * the subtype test, and finding the active element starts from the current diagram.
 */
#include "elements/model_accessors.h"

#include "elements/supertype_guard.h"
#include "entry/tool_names.h"
#include "t7/cursor_natives.h"
#include "t7/message_natives.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The outcome of the search is not passed on, so the returned cursor alone tells a caller whether
// there was a partner.
T7_Var_2 firstPartner(const T7_Var_2& of, const toolmm::Name& partnerRole, const toolmm::Name& partnerClass) {
  T7_Var_2 partner(nm(partnerClass));
  partner.setFirstByRelation(of, nm(partnerRole));
  return partner;
}

// The first object of the class whose id attribute equals the text; null at the end.
T7_Var_2 firstWithId(const toolmm::Name& objectClass, const toolmm::Name& idAttr, const std::string& id) {
  // Ids are compared as whole texts, one object after another, so with duplicate ids the first
  // object in the walk wins and the cost grows with the number of objects.
  T7_Var_2 object(nm(objectClass));
  if (!object.setFirstToRoot(nm(objectClass))) goto End;
loop:
  if (object.getAttrString(nm(idAttr)) == id) goto End;
  if (!object.next()) goto End;
  goto loop;
End:
  return object;
}

// Tests only the types above the given one, never the type itself, so the caller has to compare
// the two for equality first. Each supertype is compared before its own supertypes are climbed,
// and the first hit ends the search at every level.
bool reachesSuperType(const T7_Var_2& type, const T7_Var_2& superType, SupertypeGuard& guard) {
  T7_Var_2 super(nm(cls::ElemType));
  bool reached = false;
  // A type the guard refuses ends this branch as not reached. Nothing was entered then, so this
  // return skips the leave that the other ways out pass through.
  if (!guard.enter(type)) return false;
  if (!super.setFirstByRelation(type, nm(role::ElemType_supertype))) goto End;
loop:
  if (super.isEqual(superType) || reachesSuperType(super, superType, guard)) {
    reached = true;
    goto End;
  }
  if (!super.next()) goto End;
  goto loop;
// Found or exhausted, the search comes through here, so each successful enter is matched by one
// leave before the caller uses the guard again.
End:
  guard.leave(type);
  return reached;
}

// Adds the elements directly of this type to those of its supertypes, climbing depth first. With 2
// elements of the type in the diagram and 3 of its one supertype, which has no supertype itself,
// the result is 5.
int32_t countWithSupertypes(const T7_Var_2& elemType, const T7_Var_2& diagram, SupertypeGuard& guard) {
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 elementDiagram(nm(cls::GraphDiagram));
  T7_Var_2 super(nm(cls::ElemType));
  // Declared ahead of the first goto, since C++ forbids a jump into the scope of an initialised
  // variable past its initialisation.
  int32_t count = 0;
  // A refused type adds 0, so the sum of the level below stays as it was.
  if (!guard.enter(elemType)) return 0;
  // A type without elements of its own still has supertypes to count, so this jumps to them and
  // not to the end.
  if (!element.setFirstByRelation(elemType, nm(role::ElemType_element))) goto Supertypes;
elements:
  // The type's elements may lie in other diagrams; those, and elements linked to no diagram, are
  // passed over.
  if (elementDiagram.setFirstByRelation(element, nm(role::Element_graphDiagram)) && elementDiagram.isEqual(diagram)) {
    ++count;
  }
  if (element.next()) goto elements;
Supertypes:
  if (!super.setFirstByRelation(elemType, nm(role::ElemType_supertype))) goto End;
supertypes:
  count += countWithSupertypes(super, diagram, guard);
  if (super.next()) goto supertypes;
End:
  guard.leave(elemType);
  return count;
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_get_compartment_compartType(T7_Var_2 compartment) {
  return firstPartner(compartment, role::Compartment_compartType, cls::CompartType);
}
T7_Var_2 T7_Func_get_compartType_compartStyle(T7_Var_2 compartType) {
  return firstPartner(compartType, role::CompartType_compartStyle, cls::CompartStyle);
}
T7_Var_2 T7_Func_get_current_elemStyle(T7_Var_2 element) {
  return firstPartner(element, role::Element_elemStyle, cls::ElemStyle);
}
T7_Var_2 T7_Func_get_current_compartStyle(T7_Var_2 compartment) {
  return firstPartner(compartment, role::Compartment_compartStyle, cls::CompartStyle);
}
T7_Var_2 T7_Func_get_compartment_element(T7_Var_2 compartment) {
  return firstPartner(compartment, role::Compartment_element, cls::Element);
}
T7_Var_2 T7_Func_get_node_parent(T7_Var_2 node) { return firstPartner(node, role::Node_parent, cls::Node); }
T7_Var_2 T7_Func_get_node_container(T7_Var_2 node) { return firstPartner(node, role::Node_container, cls::Node); }
T7_Var_2 T7_Func_get_port_node(T7_Var_2 port) { return firstPartner(port, role::Port_node, cls::Node); }
T7_Var_2 T7_Func_get_edge_start_element(T7_Var_2 edge) { return firstPartner(edge, role::Edge_start, cls::Element); }
T7_Var_2 T7_Func_get_edge_end_element(T7_Var_2 edge) { return firstPartner(edge, role::Edge_end, cls::Element); }
T7_Var_2 T7_Func_get_element_graphDiagram(T7_Var_2 element) {
  return firstPartner(element, role::Element_graphDiagram, cls::GraphDiagram);
}
T7_Var_2 T7_Func_get_elemType_graphDiagramType(T7_Var_2 elemType) {
  return firstPartner(elemType, role::ElemType_graphDiagramType, cls::GraphDiagramType);
}
T7_Var_2 T7_Func_get_graphDiagram_graphDiagramType(T7_Var_2 diagram) {
  return firstPartner(diagram, role::GraphDiagram_graphDiagramType, cls::GraphDiagramType);
}
T7_Var_2 T7_Func_get_supertype_of(T7_Var_2 elemType) {
  return firstPartner(elemType, role::ElemType_supertype, cls::ElemType);
}
T7_Var_2 T7_Func_get_collection_of(T7_Var_2 diagram) {
  return firstPartner(diagram, role::GraphDiagram_collection, cls::Collection);
}
T7_Var_2 T7_Func_get_selectedItem(T7_Var_2 compartment) {
  return firstPartner(compartment, role::Compartment_selectedItem, cls::ChoiceItem);
}

std::string T7_Func_get_instance_type(T7_Var_2 instance) { return T7_Func_getCurrObjClassName(instance); }

// Tests the instance's class, descendants included, to choose the role that leads to its type. The
// cursor is declared with the general type class, so one return type serves diagrams, elements and
// compartments. An instance of none of the three leaves it unset.
T7_Var_2 T7_Func_get_presentationElement_type(T7_Var_2 instance) {
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  if (T7_Func_is_instance_of_descendant(instance, nm(cls::GraphDiagram))) {
    type.setFirstByRelation(instance, nm(role::GraphDiagram_graphDiagramType));
  } else if (T7_Func_is_instance_of_descendant(instance, nm(cls::Element))) {
    type.setFirstByRelation(instance, nm(role::Element_elemType));
  } else if (T7_Func_is_instance_of_descendant(instance, nm(cls::Compartment))) {
    type.setFirstByRelation(instance, nm(role::Compartment_compartType));
  }
  return type;
}

std::string T7_Func_get_element_elemType_id(T7_Var_2 element) {
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!elemType.setFirstByRelation(element, nm(role::Element_elemType))) return {};
  return elemType.getAttrString(nm(attr::ElemType_id));
}

T7_Var_2 T7_Func_get_graphDiagramType_by_id(std::string id) {
  return firstWithId(cls::GraphDiagramType, attr::GraphDiagramType_id, id);
}

T7_Var_2 T7_Func_get_ElemType_by_id(std::string id) {
  // The message does not stop the call: the null cursor is still returned, and the caller must
  // test it before use.
  T7_Var_2 elemType = firstWithId(cls::ElemType, attr::ElemType_id, id);
  if (elemType.isNull()) T7_Func_showMsg("getElemTypeByName Error.");
  return elemType;
}

T7_Var_2 T7_Func_get_ElemStyle_by_id(std::string id) { return firstWithId(cls::ElemStyle, attr::ElemStyle_id, id); }

// Takes the first compartment of the element whose type has the given id and returns its input,
// not its value. Only direct compartments are looked at, not those nested in other compartments.
std::string T7_Func_get_Element_Compartment_InputValue(T7_Var_2 element, std::string compartTypeId) {
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!compartment.setFirstByRelation(element, nm(role::Element_compartment))) goto NotFound;
loop:
  // The type's id is read only once a type has been found, so a compartment without a type is
  // passed over.
  if (compartType.setFirstByRelation(compartment, nm(role::Compartment_compartType)) &&
      compartType.getAttrString(nm(attr::CompartType_id)) == compartTypeId) {
    return compartment.getAttrString(nm(attr::Compartment_input));
  }
  if (!compartment.next()) goto NotFound;
  goto loop;
// A compartment with an empty input returns the same empty text as a missing one; only this
// message tells them apart.
NotFound:
  T7_Func_showMsg("get_Element_Compartment_InputValue Error, no compartment with type " + compartTypeId);
  return {};
}

T7_Var_2 T7_Func_get_current_diagram() {
  T7_Var_2 pointer(nm(cls::CurrentDgrPointer));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  // Without a pointer object, or with one that points to no diagram, no diagram is found.
  if (pointer.setFirstToRoot(nm(cls::CurrentDgrPointer))) {
    diagram.setFirstByRelation(pointer, nm(role::CurrentDgrPointer_graphDiagram));
  }
  return diagram;
}

T7_Var_2 T7_Func_get_active_element() {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 collection(nm(cls::Collection));
  T7_Var_2 pointer(nm(cls::U_ActiveElementsPointer));
  T7_Var_2 element(nm(cls::Element));
  diagram.assign(T7_Func_get_current_diagram());
  // Both steps must succeed: a collection that exists but holds no element falls through to the
  // pointer below, just as a missing collection does.
  if (collection.setFirstByRelation(diagram, nm(role::GraphDiagram_collection)) &&
      element.setFirstByRelation(collection, nm(role::Collection_element))) {
    return element;
  }
  if (pointer.setFirstByRelation(diagram, nm(role::GraphDiagram_activeElementsPointer))) {
    element.setFirstByRelation(pointer, nm(role::U_ActiveElementsPointer_element));
  }
  return element;
}

T7_Var_2 T7_Func_get_graphClipboard() {
  T7_Var_2 clipboard(nm(cls::GraphClipboard));
  clipboard.setFirstToRoot(nm(cls::GraphClipboard));
  return clipboard;
}

std::string T7_Func_get_elemType_attr_value(T7_Var_2 elemType, std::string attrName) {
  if (attrName.empty() || elemType.isNull()) return {};
  return elemType.getAttrByObjType(attrName);
}

// Reads the attribute as text and converts it with T7_Func_StrToBool; a null type counts as false.
bool T7_Func_get_elemType_attr_bool_value(T7_Var_2 elemType, std::string attrName) {
  if (elemType.isNull()) return false;
  return T7_Func_StrToBool(elemType.getAttrByObjType(attrName));
}

bool T7_Func_is_subtype_of(T7_Var_2 type, T7_Var_2 superType) {
  // A type counts as its own subtype. The climb below does not compare the starting type, so this
  // test cannot be left out.
  if (type.isEqual(superType)) return true;
  SupertypeGuard guard("is_subtype_of");
  return reachesSuperType(type, superType, guard);
}

bool T7_Func_is_typeOf_thru_supertypes(T7_Var_2 element, T7_Var_2 elemType) {
  return T7_Func_is_subtype_of(T7_Func_get_elemType(T7_Var_2(element)), T7_Var_2(elemType));
}

int32_t T7_Func_get_number_of_elementType_elements_in_graphDiagram_with_supertypes(T7_Var_2 elemType,
                                                                                    T7_Var_2 graphDiagram) {
  // The guard lives for this one call, so no count carries over the types entered by another.
  SupertypeGuard guard("get_number_of_elementType_elements_in_graphDiagram_with_supertypes");
  return countWithSupertypes(elemType, graphDiagram, guard);
}

// Follows the named role from the element and counts the partners whose type is the edge type or
// lies below it. Of three partners, one of the edge type, one of a subtype and one of another
// type, 2 are counted.
int32_t T7_Func_get_number_of_edgeType_elements_to_element_thru_roleName_with_supertypes(T7_Var_2 edgeType,
                                                                                        T7_Var_2 element,
                                                                                        std::string roleName) {
  T7_Var_2 partner(nm(cls::Element));
  int32_t count = 0;
  if (!partner.setFirstByRelation(element, roleName)) return 0;
loop:
  if (T7_Func_is_typeOf_thru_supertypes(T7_Var_2(partner), T7_Var_2(edgeType))) ++count;
  if (partner.next()) goto loop;
  return count;
}

bool T7_Func_inverse(bool flag) { return !flag; }

}  // extern "C"

namespace t7main {

std::vector<T7_Var_2> linkedObjects(const T7_Var_2& owner, const std::string& partnerClass, const std::string& role) {
  std::vector<T7_Var_2> partners;
  T7_Var_2 partner(partnerClass);
  // The loop below uses the partner before it moves on, so it may start only once a first partner
  // is found.
  if (owner.isNull() || !partner.setFirstByRelation(owner, role)) return partners;
  do {
    // The walk's own cursor moves on with each step, so every entry gets a new cursor set to the
    // current object.
    partners.emplace_back(partnerClass).assign(partner);
  } while (partner.next());
  return partners;
}

}  // namespace t7main
