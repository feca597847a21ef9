#include "events/line_meanings.h"

#include "domain/domain_links.h"
#include "elements/model_accessors.h"
#include "elements/type_hooks.h"
#include "entry/tool_names.h"
#include "paths/objects.h"
#include "typedialog/drawn_types.h"

using t7::T7_Var_2;

namespace t7main {

namespace {

// The procedure that a SubType line's type names for its new lines, which makes the start's type
// a subtype of the end's.
const char* const kSubtypeProcedure = "create_subtype";
// The double click that opens the Association dialog, whose Close makes the line's pair of roles.
const char* const kAssociationDialog = "association_properties";

// Each pair of the defined type that names the present end's type on the moved side names the
// target's type instead.
void pairsFollow(const T7_Var_2& line, bool startMoves, const EndTypes& types) {
  const toolmm::Name& side = startMoves ? role::Pair_start : role::Pair_end;
  for (T7_Var_2& pair : linkedObjects(definedType(line), nm(cls::Pair), nm(role::EdgeType_pair))) {
    if (!pair.isLinked(types.present, nm(side))) continue;
    pair.deleteLink(types.present, nm(side));
    pair.addLink(types.target, nm(side));
  }
}

// A moved end makes the start's type a subtype of the target's type instead of the present
// end's; a moved start makes the target's type the subtype in place of the present start's.
void supertypeFollows(const T7_Var_2&, bool startMoves, const EndTypes& types) {
  T7_Var_2 formerSubtype(startMoves ? types.present : types.kept);
  T7_Var_2 subtype(startMoves ? types.target : types.kept);
  const T7_Var_2& formerSupertype = startMoves ? types.kept : types.present;
  const T7_Var_2& supertype = startMoves ? types.kept : types.target;
  const std::string supertypeRole = nm(role::ElemType_supertype);
  if (formerSubtype.isLinked(formerSupertype, supertypeRole)) formerSubtype.deleteLink(formerSupertype, supertypeRole);
  if (!subtype.isLinked(supertype, supertypeRole)) subtype.addLink(supertype, supertypeRole);
}

}  // namespace

MeaningFollows meaningOf(const T7_Var_2& line) {
  if (!definedType(line).isNull()) return &pairsFollow;
  const T7_Var_2 type = T7_Func_get_elemType(T7_Var_2(line));
  if (!type.isNull() && type.getAttrString(nm(attr::ElemType_procCreateElementDomain)) == kSubtypeProcedure) {
    return &supertypeFollows;
  }
  return nullptr;
}

MeaningGoes unnamedMeaningDeletionOf(const T7_Var_2& line) {
  T7_Var_2 type(nm(cls::ElemType));
  if (!type.setFirstByRelation(line, nm(role::Element_elemType)) ||
      !T7_Func_get_first_non_empty_attr_value_with_supertypes(T7_Var_2(type), nm(attr::ElemType_procDeleteElementDomain))
           .empty()) {
    return nullptr;
  }
  if (type.getAttrString(nm(attr::ElemType_procCreateElementDomain)) == kSubtypeProcedure) return &T7_Func_delete_subtype;
  if (type.isTypeOf(nm(cls::EdgeType)) && type.getAttrString(nm(attr::ElemType_l2ClickEvent)) == kAssociationDialog) {
    return &T7_Func_delete_association_domain;
  }
  return nullptr;
}

T7_Var_2 definedType(const T7_Var_2& element) {
  T7_Var_2 type(nm(cls::ElemType));
  type.setFirstByRelation(element, nm(role::Element_target_type));
  return sameObject(type, nm(cls::ElemType));
}

}  // namespace t7main
