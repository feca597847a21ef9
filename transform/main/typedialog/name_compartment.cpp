/*
 * Moves a box's name compartment to a temporary holder and back. Holding links the compartment to
 * the style of its name compartment type and cuts its normal links to style and element; restoring
 * does the reverse and writes the new caption. Both find the holder through ownType, so both calls
 * need the same one.
 */
#include "typedialog/name_compartment.h"

#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/metamodel_editing.h"
#include "tooldef/compartment_lookup.h"
#include "typedialog/compart_type_lookup.h"

using t7::T7_Var_2;

namespace t7main {
namespace {

const char* const kNameCompartTypeId = "VQ#Name";
// The holding association exists in the metamodel only while a dialog holds a compartment.
const char* const kHeldRole = "specialCompartment";
// These name the two ends of one association: the first leads from the style to its compartment,
// the second from the compartment to its style.
const char* const kHoldingRole = "specialCompartStyle";

T7_Var_2 nameCompartType(const T7_Var_2& ownType) {
  return T7_Func_get_compartment_compartType_from_elemType_by_id(T7_Var_2(ownType), kNameCompartTypeId);
}

}  // namespace

bool holdsNameCompartment(const T7_Var_2& editedType) {
  return !editedType.isNull() && editedType.isTypeOf(nm(cls::NodeType));
}

void holdNameCompartment(T7_Var_2& element, const T7_Var_2& ownType) {
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 style(nm(cls::CompartStyle));
  T7_Var_2 compartment(nm(cls::Compartment));
  compartType.assign(nameCompartType(ownType));
  style.assign(T7_Func_get_compartType_compartStyle(T7_Var_2(compartType)));
  compartment.assign(T7_Func_get_compartment_from_element_by_id(T7_Var_2(element), kNameCompartTypeId));
  t7::MM_addAssoc(nm(cls::CompartStyle), kHeldRole, 2, nm(cls::Compartment), kHoldingRole, 2, false, false);
  if (compartType.isNull() || style.isNull() || compartment.isNull()) return;
  // The holding link is made before the normal links are cut, so the compartment can still be
  // reached from the style.
  addLinkTraced(compartment, style, kHoldingRole);
  compartment.deleteLink(style, nm(role::Compartment_compartStyle));
  compartment.deleteLink(element, nm(role::Compartment_element));
}

void restoreNameCompartment(T7_Var_2& element, const T7_Var_2& editedType, const T7_Var_2& ownType) {
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 style(nm(cls::CompartStyle));
  T7_Var_2 compartment(nm(cls::Compartment));
  compartType.assign(nameCompartType(ownType));
  if (compartType.isNull()) return;
  style.assign(T7_Func_get_compartType_compartStyle(T7_Var_2(compartType)));
  // The style is the way back to the compartment; when it holds none, the element stays as it is.
  if (!compartment.setFirstByRelation(style, kHeldRole)) return;
  addLinkTraced(compartment, style, nm(role::Compartment_compartStyle));
  addLinkTraced(compartment, element, nm(role::Compartment_element));
  compartment.setAttrString(nm(attr::Compartment_input), editedType.getAttrString(nm(attr::ElemType_caption)));
  // The link to the type is added only where it is missing, so it is not doubled.
  if (!compartment.isLinked(compartType, nm(role::Compartment_compartType))) {
    addLinkTraced(compartment, compartType, nm(role::Compartment_compartType));
  }
  // The link goes first, then the association that it belongs to.
  style.deleteLink(compartment, kHeldRole);
  t7::MM_deleteAssoc(nm(cls::CompartStyle), kHeldRole, nm(cls::Compartment));
}

}  // namespace t7main
