// The utilities of every creator: pop-up items and compartment types with their order
// numbers, lookups of element types and palette entries by id, and the links between them.
#include <algorithm>

#include "const/procedures.h"
#include "root/writes.h"
#include "t7/message_natives.h"

using namespace t7const;
using t7::T7_Var_2;

namespace {

// The first partner over the role whose id equals the text; null when none does.
T7_Var_2 firstPartnerWithId(const T7_Var_2& owner, const toolmm::Name& ownerRole, const toolmm::Name& partnerClass,
                            const toolmm::Name& idAttr, const std::string& id) {
  // This cursor is also the result. When there is no partner, or next() runs out, it is returned
  // as it stands, and callers recognise the miss with isNull.
  T7_Var_2 partner(nm(partnerClass));
  if (!partner.setFirstByRelation(owner, nm(ownerRole))) return partner;
  do {
    // The comparison is exact, and with duplicate ids the first partner in link order wins.
    if (partner.getAttrString(nm(idAttr)) == id) return partner;
  } while (partner.next());
  return partner;
}

// The largest nr among the partners over the role, from 0.
int32_t maxNr(const T7_Var_2& owner, const toolmm::Name& ownerRole, const toolmm::Name& partnerClass,
              const toolmm::Name& nrAttr) {
  T7_Var_2 partner(nm(partnerClass));
  // Starting from 0 makes the first number 1 for an owner without partners. Gaps are not filled:
  // partners numbered 1, 2 and 4 give 4, so the next one gets 5.
  int32_t largest = 0;
  if (!partner.setFirstByRelation(owner, nm(ownerRole))) return largest;
  do {
    largest = std::max(largest, partner.getAttrInt(nm(nrAttr)));
  } while (partner.next());
  return largest;
}

void addPopUpItem(const T7_Var_2& popUpDiagram, const std::string& itemName, const std::string& procedureName) {
  T7_Var_2 item = newObject(cls::PopUpElement);
  writeAttrs(item, {{attr::PopUpElement_id, itemName},
                    {attr::PopUpElement_caption, itemName},
                    {attr::PopUpElement_visibility, true}});
  // The largest nr is read before the item is linked below. The link is what lets the next call
  // count this item, so leaving it out would give two items the same number.
  item.setAttrInt(nm(attr::PopUpElement_nr), T7_Func_get_max_PopUpElement_nr(T7_Var_2(popUpDiagram)) + 1);
  item.setAttr(nm(attr::PopUpElement_procedure_name), procedureName);
  T7_Var_2(popUpDiagram).addLink(item, nm(role::PopUpDiagram_popUpElement));
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_get_elemType_by_id(T7_Var_2 graphDiagramType, std::string id) {
  T7_Var_2 found = firstPartnerWithId(graphDiagramType, role::GraphDiagramType_elemType, cls::ElemType,
                                      attr::ElemType_id, id);
  // A miss is shown as a message and does not stop the run; the null cursor still goes back to the
  // caller.
  if (found.isNull()) T7_Func_showMsg("get_elemType_by_id, nav elemType ar id " + id);
  return found;
}

T7_Var_2 T7_Func_get_elemType_graphDiagramType(T7_Var_2 elemType) {
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  // Follows the link that newElemType makes from the element type's side, so that link must exist
  // before this is called.
  if (!diagramType.setFirstByRelation(elemType, nm(role::ElemType_graphDiagramType))) {
    T7_Func_showMsg("get_elemType_graphDiagramType error");
  }
  return diagramType;
}

// Numbers and links like addNumberedCompartType, but takes no further attributes and returns
// nothing.
void T7_Func_add_CompartType(T7_Var_2 elemType, std::string name) {
  T7_Var_2 compartType = newObject(cls::CompartType);
  writeAttrs(compartType, {{attr::CompartType_id, name}, {attr::CompartType_caption, name}});
  compartType.setAttrInt(nm(attr::CompartType_nr), T7_Func_get_max_CompartType_nr(T7_Var_2(elemType)) + 1);
  elemType.addLink(compartType, nm(role::ElemType_compartType));
}

int32_t T7_Func_get_max_CompartType_nr(T7_Var_2 elemType) {
  // Counts just the types linked to this element type; numbering starts afresh for another one.
  return maxNr(elemType, role::ElemType_compartType, cls::CompartType, attr::CompartType_nr);
}

void T7_Func_add_PopUpElement(T7_Var_2 popUpDiagram, std::string itemName, std::string procedureName) {
  addPopUpItem(popUpDiagram, itemName, procedureName);
}

// Does the same as add_PopUpElement, through the same helper, so a change there affects menus
// built with either.
void T7_Func_add_PopUpElement2(T7_Var_2 popUpDiagram, std::string itemName, std::string procedureName) {
  addPopUpItem(popUpDiagram, itemName, procedureName);
}

int32_t T7_Func_get_max_PopUpElement_nr(T7_Var_2 popUpDiagram) {
  return maxNr(popUpDiagram, role::PopUpDiagram_popUpElement, cls::PopUpElement, attr::PopUpElement_nr);
}

void T7_Func_connect_elemType_to_palette_by_name(T7_Var_2 elemType, T7_Var_2 palette, std::string id) {
  // The entry must already be linked to the palette, since the search covers that palette's
  // entries alone.
  T7_Var_2 entry = T7_Func_get_paletteElement_by_name(T7_Var_2(palette), id);
  elemType.addLink(entry, nm(role::ElemType_paletteElement));
}

T7_Var_2 T7_Func_get_paletteElement_by_name(T7_Var_2 palette, std::string id) {
  // Despite the function's name the id is compared, not the caption: the entry with id Stereotype
  // and caption SubType is found by "Stereotype".
  T7_Var_2 found = firstPartnerWithId(palette, role::Palette_paletteElement, cls::PaletteElement,
                                      attr::PaletteElement_id, id);
  if (found.isNull()) T7_Func_showMsg("nav paletes elementa ar vaardu " + id);
  return found;
}

void T7_Func_add_portType_nodeType_link(T7_Var_2 portType, std::string nodeTypeId) {
  // The node type is searched among the element types of the port type's own diagram type, so the
  // port type must be linked to it and the node type created first.
  T7_Var_2 diagramType = T7_Func_get_elemType_graphDiagramType(T7_Var_2(portType));
  T7_Var_2 nodeType = T7_Func_get_elemType_by_id(T7_Var_2(diagramType), nodeTypeId);
  portType.addLink(nodeType, nm(role::PortType_nodeType));
}

void T7_Func_add_pair(T7_Var_2 edgeType, std::string startId, std::string endId, std::string pairId) {
  // Both ends are looked up in the diagram type of the edge type, so the same id in another
  // diagram type does not interfere. The element types for both ends must exist before the pair is
  // added.
  T7_Var_2 diagramType = T7_Func_get_elemType_graphDiagramType(T7_Var_2(edgeType));
  T7_Var_2 startType = T7_Func_get_elemType_by_id(T7_Var_2(diagramType), startId);
  T7_Var_2 endType = T7_Func_get_elemType_by_id(T7_Var_2(diagramType), endId);
  // A new pair is made on each call without looking for an equal one, so repeating a call adds a
  // second pair.
  T7_Var_2 pair = newObject(cls::Pair);
  pair.setAttr(nm(attr::Pair_id), pairId);
  edgeType.addLink(pair, nm(role::EdgeType_pair));
  pair.addLink(startType, nm(role::Pair_start));
  pair.addLink(endType, nm(role::Pair_end));
}

}  // extern "C"
