/*
 * Builds element types and the compartment types and pop-up menus that hang off them, using
 * newObject and writeAttrs and then a link. Numbers come from the largest nr already linked to the
 * owner, so the order of calls decides them. A hand-written item instead takes its nr from the
 * caller.
 */
#include "root/elem_types.h"

#include "const/procedures.h"
#include "root/styles.h"

namespace t7const {

using t7::T7_Var_2;

T7_Var_2 newElemType(const toolmm::Name& typeClass, std::initializer_list<AttrWrite> writes,
                     const T7_Var_2& graphDiagramType) {
  T7_Var_2 elemType = newObject(typeClass);
  writeAttrs(elemType, writes);
  elemType.addLink(graphDiagramType, nm(role::ElemType_graphDiagramType));
  return elemType;
}

void addNameCompartType(const T7_Var_2& nodeType) {
  T7_Var_2 nameType = newObject(cls::CompartType);
  writeAttrs(nameType, {{attr::CompartType_id, "VQ#Name"}, {attr::CompartType_caption, "VQ#Name"}});
  T7_Var_2(nodeType).addLink(nameType, nm(role::ElemType_compartType));
  // The style is tied straight to the type here, because the root procedure's pairing by position
  // walks the styles of an element style and does not reach this one.
  T7_Var_2 nameStyle = newCompartStyle({.id = "VQ#Name", .nr = 1, .alignment = 1});
  nameStyle.addLink(nameType, nm(role::CompartStyle_compartType));
}

T7_Var_2 addNumberedCompartType(const T7_Var_2& elemType, const std::string& id,
                                std::initializer_list<AttrWrite> furtherWrites) {
  T7_Var_2 compartType = newObject(cls::CompartType);
  writeAttrs(compartType, {{attr::CompartType_id, id}, {attr::CompartType_caption, id}});
  // The number is taken before the link below, so the new type is not counted: with 1 and 2 linked
  // it gets 3.
  compartType.setAttrInt(nm(attr::CompartType_nr), T7_Func_get_max_CompartType_nr(T7_Var_2(elemType)) + 1);
  writeAttrs(compartType, furtherWrites);
  T7_Var_2(elemType).addLink(compartType, nm(role::ElemType_compartType));
  return compartType;
}

void addPopUpItems(const T7_Var_2& popUpDiagram, std::initializer_list<PopUpItem> items, ItemAdder adder) {
  // Each item is linked before the next is numbered, so a new menu gets 1, 2, 3 in list order.
  for (const PopUpItem& item : items) {
    if (adder == ItemAdder::First) {
      T7_Func_add_PopUpElement(T7_Var_2(popUpDiagram), item.caption, item.procedure);
    } else {
      T7_Func_add_PopUpElement2(T7_Var_2(popUpDiagram), item.caption, item.procedure);
    }
  }
}

void addPopUpMenu(const T7_Var_2& elemType, const std::string& id, std::initializer_list<PopUpItem> items,
                  ItemAdder adder) {
  T7_Var_2 popUp = newObject(cls::PopUpDiagram);
  popUp.setAttr(nm(attr::PopUpDiagram_id), id);
  popUp.addLink(elemType, nm(role::PopUpDiagram_elemType));
  addPopUpItems(popUp, items, adder);
}

void addHandWrittenItem(const T7_Var_2& popUpDiagram, const std::string& name, int32_t nr,
                        const std::optional<std::string>& procedure) {
  T7_Var_2 item = newObject(cls::PopUpElement);
  writeAttrs(item, {{attr::PopUpElement_id, name},
                    {attr::PopUpElement_caption, name},
                    {attr::PopUpElement_nr, nr},
                    {attr::PopUpElement_visibility, true}});
  // Without a procedure the attribute is left unwritten rather than written as an empty text.
  if (procedure) item.setAttr(nm(attr::PopUpElement_procedure_name), *procedure);
  item.addLink(popUpDiagram, nm(role::PopUpElement_popUpDiagram));
}

}  // namespace t7const
