#include "events/line_meanings.h"

#include <string>
#include <vector>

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
// The one that a generalization line's type names, which makes the start's class a subclass of
// the end's.
const char* const kSuperclassProcedure = "subclassOf_domain";
// The double click that opens the Association dialog, whose Close makes the line's pair of roles.
const char* const kAssociationDialog = "association_properties";
// The procedures an unnamed deletion runs in their place.
const char* const kSubtypeDeletion = "delete_subtype";
const char* const kPairDeletion = "delete_association_domain";

// The procedure that takes back what a line of the type stands for: the one the type or a type
// above it names, else the one its unnamed deletion runs; empty for none.
std::string meaningDeletionName(const T7_Var_2& type) {
  const std::string named = T7_Func_get_first_non_empty_attr_value_with_supertypes(
      T7_Var_2(type), nm(attr::ElemType_procDeleteElementDomain));
  if (!named.empty()) return named;
  if (type.getAttrString(nm(attr::ElemType_procCreateElementDomain)) == kSubtypeProcedure) return kSubtypeDeletion;
  if (type.isTypeOf(nm(cls::EdgeType)) && type.getAttrString(nm(attr::ElemType_l2ClickEvent)) == kAssociationDialog) {
    return kPairDeletion;
  }
  return {};
}

bool definesType(const T7_Var_2& element, const T7_Var_2& type) {
  T7_Var_2 defined(nm(cls::ElemType));
  return defined.setFirstByRelation(element, nm(role::Element_target_type)) && defined.isEqual(type);
}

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
void supertypeFollows(const T7_Var_2& line, bool startMoves, const EndTypes& types) {
  T7_Var_2 formerSubtype(startMoves ? types.present : types.kept);
  T7_Var_2 subtype(startMoves ? types.target : types.kept);
  const T7_Var_2& formerSupertype = startMoves ? types.kept : types.present;
  const T7_Var_2& supertype = startMoves ? types.kept : types.target;
  const std::string supertypeRole = nm(role::ElemType_supertype);
  if (formerSubtype.isLinked(formerSupertype, supertypeRole) &&
      !subtypeLinkStandsOnAnotherLine(line, formerSubtype, formerSupertype)) {
    formerSubtype.deleteLink(formerSupertype, supertypeRole);
  }
  if (!subtype.isLinked(supertype, supertypeRole)) subtype.addLink(supertype, supertypeRole);
}

// The lines on diagrams whose types take back what they stand for as the edge type does, but
// the one left out.
std::vector<T7_Var_2> linesOnDiagramsTakenBackLike(const T7_Var_2& edgeType, const T7_Var_2* leftOut) {
  std::vector<T7_Var_2> lines;
  const std::string deletion = meaningDeletionName(edgeType);
  if (deletion.empty()) return lines;
  T7_Var_2 type(nm(cls::EdgeType));
  for (bool more = type.setFirstToRoot(nm(cls::EdgeType)); more; more = type.next()) {
    if (meaningDeletionName(type) != deletion) continue;
    for (const T7_Var_2& other : linkedObjects(type, nm(cls::Edge), nm(role::ElemType_element))) {
      // The copies in the clipboard stand on no diagram and for nothing.
      T7_Var_2 diagram(nm(cls::GraphDiagram));
      if ((leftOut != nullptr && other.isEqual(*leftOut)) ||
          !diagram.setFirstByRelation(other, nm(role::Element_graphDiagram))) {
        continue;
      }
      lines.emplace_back(nm(cls::Edge)).assign(other);
    }
  }
  return lines;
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
  const std::string deletion = meaningDeletionName(type);
  if (deletion == kSubtypeDeletion) return &T7_Func_delete_subtype;
  if (deletion == kPairDeletion) return &T7_Func_delete_association_domain;
  return nullptr;
}

std::vector<T7_Var_2> linesTakenBackLike(const T7_Var_2& edgeType) {
  return linesOnDiagramsTakenBackLike(edgeType, nullptr);
}

std::vector<T7_Var_2> linesTakenBackAlike(const T7_Var_2& line) {
  T7_Var_2 ownType(nm(cls::ElemType));
  if (!ownType.setFirstByRelation(line, nm(role::Element_elemType))) return {};
  return linesOnDiagramsTakenBackLike(ownType, &line);
}

std::string linkRefusal(const T7_Var_2& edgeType, const T7_Var_2& start, const T7_Var_2& end) {
  const std::string creation = T7_Func_get_first_non_empty_attr_value_with_supertypes(
      T7_Var_2(edgeType), nm(attr::ElemType_procCreateElementDomain));
  if (creation == kSuperclassProcedure) return superclassRefusal(edgeType, start, end);
  if (creation == kSubtypeProcedure) return supertypeRefusal(start, end);
  return {};
}

bool subtypeLinkStandsOnAnotherLine(const T7_Var_2& line, const T7_Var_2& subtype, const T7_Var_2& supertype) {
  for (const T7_Var_2& other : linesTakenBackAlike(line)) {
    T7_Var_2 start(nm(cls::Element));
    T7_Var_2 end(nm(cls::Element));
    if (start.setFirstByRelation(other, nm(role::Edge_start)) && end.setFirstByRelation(other, nm(role::Edge_end)) &&
        definesType(start, subtype) && definesType(end, supertype)) {
      return true;
    }
  }
  return false;
}

T7_Var_2 definedType(const T7_Var_2& element) {
  T7_Var_2 type(nm(cls::ElemType));
  type.setFirstByRelation(element, nm(role::Element_target_type));
  return sameObject(type, nm(cls::ElemType));
}

}  // namespace t7main
