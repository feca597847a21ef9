/*
 * Empties an element type from the leaves inwards: compartment types with their nested ones, menu,
 * styles, handlers, property diagram, then palette entry and pairs. Each part is reached by a link
 * from its owner, so the parts go before the owner does. Node and edge types share the first steps
 * and part ways at the palette, where an edge type's entry may be shared.
 */
#include "tooldef/delete_element_types.h"

#include "elements/commands.h"
#include "entry/tool_names.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kDeleteElemError = "Error in delete_elem";

// Deletes the first partner of the owner by the role, when there is one.
void deleteFirstPartner(const T7_Var_2& owner, const toolmm::Name& className, const toolmm::Name& role) {
  T7_Var_2 partner(nm(className));
  if (partner.setFirstByRelation(owner, nm(role))) partner.deleteObj();
}

// The cursor moves on from an object it has just deleted, so every such loop here relies on next()
// working after deleteObj().
void deleteAllPartners(const T7_Var_2& owner, const toolmm::Name& className, const toolmm::Name& role) {
  T7_Var_2 partner(nm(className));
  if (!partner.setFirstByRelation(owner, nm(role))) return;
  do {
    partner.deleteObj();
  } while (partner.next());
}

// The styles, first property row, first property diagram and first choice item with its
// notation; the compartment type itself stays.
void deleteCompartTypeParts(const T7_Var_2& compartType) {
  T7_Var_2 choiceItem(nm(cls::ChoiceItem));
  T7_Func_delete_Style_(T7_Var_2(compartType), nm(role::CompartType_compartStyle));
  deleteFirstPartner(compartType, cls::PropertyRow, role::CompartType_propertyRow);
  deleteFirstPartner(compartType, cls::PropertyDiagram, role::CompartType_propertyDiagram);
  // This return skips only the choice item's own clean-up, so any part added to this function
  // belongs above it.
  if (!choiceItem.setFirstByRelation(compartType, nm(role::CompartType_choiceItem))) return;
  // The notation is found through the choice item and must go first.
  deleteFirstPartner(choiceItem, cls::Notation, role::ChoiceItem_notation);
  choiceItem.deleteObj();
}

void deleteCompartTypes(const T7_Var_2& elemType) {
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return;
  do {
    // Nested types are reachable only through this one, so they go while it still exists.
    T7_Func_delete_compartments(T7_Var_2(compartType));
    deleteCompartTypeParts(compartType);
    compartType.deleteObj();
  } while (compartType.next());
}

// A palette line that also serves other edge types stays for them.
bool servesOnlyOneType(const T7_Var_2& paletteElement) {
  // False for no served type as well as for two or more: the first lookup must succeed and the
  // step after it must fail.
  T7_Var_2 served(nm(cls::ElemType));
  if (!served.setFirstByRelation(paletteElement, nm(role::PaletteElement_elemType))) return false;
  return !served.next();
}

// The host rebuilds the palettes of the diagram the element lies in. An element outside any
// diagram is reported; the rest of the clean-up still runs.
void reconfigure(const T7_Var_2& element) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) {
    T7_Func_showMsg(kDeleteElemError);
    return;
  }
  T7_Func_afterConfigCmd(T7_Var_2(diagram));
}

void deletePaletteEntry(const T7_Var_2& element, const T7_Var_2& elemType, bool sharedEntryStays) {
  T7_Var_2 paletteElement(nm(cls::PaletteElement));
  // Without a palette entry there is nothing to take off the palette.
  if (!paletteElement.setFirstByRelation(elemType, nm(role::ElemType_paletteElement))) return;
  // Node types pass false and lose their entry in any case. For an edge type whose entry serves
  // two types, the entry stays and the palette is not rebuilt, as nothing on it changed.
  if (sharedEntryStays && !servesOnlyOneType(paletteElement)) return;
  paletteElement.deleteObj();
  reconfigure(element);
}

}  // namespace

extern "C" {

void T7_Func_delete_elem(T7_Var_2& element) {
  T7_Var_2 elemType(nm(cls::ElemType));
  // The type is looked up before anything is deleted, so an element without one gets the message
  // and loses nothing.
  if (!elemType.setFirstByRelation(element, nm(role::Element_target_type))) {
    T7_Func_showMsg(kDeleteElemError);
    return;
  }
  deleteCompartTypes(elemType);
  deleteFirstPartner(elemType, cls::PopUpDiagram, role::ElemType_popUpDiagram);
  T7_Func_delete_Style_(T7_Var_2(elemType), nm(role::ElemType_elemStyle));
  T7_Func_delete_handlers(T7_Var_2(elemType));
  deleteFirstPartner(elemType, cls::PropertyDiagram, role::ElemType_propertyDiagram);
  if (elemType.isTypeOf(nm(cls::NodeType))) {
    deletePaletteEntry(element, elemType, false);
    T7_Func_delete_nodeType_pairs(T7_Var_2(elemType));
  } else if (elemType.isTypeOf(nm(cls::EdgeType))) {
    deletePaletteEntry(element, elemType, true);
    T7_Func_delete_edgeType_pairs(T7_Var_2(elemType));
  } else {
    // By now the shared parts are already deleted; a type that is neither node nor edge keeps just
    // its palette entry and pairs.
    T7_Func_showMsg(kDeleteElemError);
  }
}

void T7_Func_delete_compartments(T7_Var_2 compartType) {
  T7_Var_2 nested(nm(cls::CompartType));
  if (!nested.setFirstByRelation(compartType, nm(role::CompartType_subCompartType))) return;
  do {
    // With A holding B and B holding C, a call for A first recurses into B, which deletes C, and
    // then deletes B; A is left to the caller.
    T7_Func_delete_compartments(T7_Var_2(nested));
    deleteCompartTypeParts(nested);
    T7_Func_delete_handlers(T7_Var_2(nested));
    nested.deleteObj();
  } while (nested.next());
}

void T7_Func_delete_Style_(T7_Var_2 owner, std::string role) {
  // The cursor names no class because the role decides what it meets: compartment styles from a
  // compartment type, element styles from an element type.
  T7_Var_2 style;
  if (!style.setFirstByRelation(owner, role)) return;
  do {
    deleteFirstPartner(style, cls::ChoiceItem, role::ElemStyle_choiceItem);
    style.deleteObj();
  } while (style.next());
}

void T7_Func_delete_handlers(T7_Var_2 owner) {
  deleteAllPartners(owner, cls::EventHandler, role::Mapping_TypeWithMapping_eventHandler);
}

void T7_Func_delete_nodeType_pairs(T7_Var_2 nodeType) {
  // A pair that starts and ends at this node type goes in the first pass, so the second pass meets
  // only pairs that start elsewhere.
  deleteAllPartners(nodeType, cls::Pair, role::ElemType_startPair);
  deleteAllPartners(nodeType, cls::Pair, role::ElemType_endPair);
}

void T7_Func_delete_edgeType_pairs(T7_Var_2 edgeType) { deleteAllPartners(edgeType, cls::Pair, role::EdgeType_pair); }

void T7_Func_delete_class(T7_Var_2&) { T7_Func_showMsg("Delete funkcija vel nav realizeta"); }

}  // extern "C"
