#include "domain/domain_links.h"

#include "domain/domain_support.h"
#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/line_meanings.h"
#include "t7/message_natives.h"
#include "t7/metamodel_editing.h"
#include "t7/mm_elem_iter.h"
#include "t7/repository_user.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The class names at the line's two ends; false when an end is missing.
struct LineClasses {
  std::string start;
  std::string end;
};

bool classesOf(const T7_Var_2& line, LineClasses& classes) {
  T7_Var_2 start(nm(cls::Element));
  T7_Var_2 end(nm(cls::Element));
  start.assign(T7_Func_get_edge_start_element(T7_Var_2(line)));
  end.assign(T7_Func_get_edge_end_element(T7_Var_2(line)));
  if (start.isNull() || end.isNull()) return false;
  classes = {compartmentText(start, "Name"), compartmentText(end, "Name")};
  return true;
}

// A class is named before a line gives it a part: the text says which end is not, empty when
// both are.
std::string unnamedClassRefusal(const LineClasses& classes, const char* startsPart, const char* endsPart) {
  const char* const unnamedEnd = classes.start.empty() ? "start" : classes.end.empty() ? "end" : nullptr;
  if (unnamedEnd == nullptr) return {};
  return std::string("The class at the line's ") + unnamedEnd + " has no name yet: name it before it " +
         (classes.start.empty() ? startsPart : endsPart) + ".";
}

// What the association dialog holds.
struct DialogRoles {
  std::string role1 = T7_Func_get_inputField_name("RoleName1");
  std::string role2 = T7_Func_get_inputField_name("RoleName2");
  std::string cardinality1 = T7_Func_get_combo_name("Cardinality1");
  std::string cardinality2 = T7_Func_get_combo_name("Cardinality2");
};

bool usableRoles(const DialogRoles& roles) {
  if (roles.role1.empty() || roles.role2.empty()) return false;
  for (const std::string* role : {&roles.role1, &roles.role2}) {
    if (!isPlainName(*role)) {
      T7_Func_showMsg("Role name \"" + *role + "\" may not hold \"#\" or \"::\".");
      return false;
    }
  }
  return true;
}

// The line shows the dialog's values; returns the role it showed before at the given end.
std::string showOnLine(const T7_Var_2& line, const DialogRoles& roles, const char* keptRole) {
  const std::string old = compartmentText(line, keptRole);
  setCompartmentText(line, "RoleName1", roles.role1);
  setCompartmentText(line, "RoleName2", roles.role2);
  setCompartmentText(line, "Cardinality1", roles.cardinality1);
  setCompartmentText(line, "Cardinality2", roles.cardinality2);
  return old;
}

// Whether a line other than this one that stands for a link as this one does, on any diagram,
// stands for the same link: the link stays while one of them does.
template <typename SameLink>
bool linkStandsOnAnotherLine(const T7_Var_2& line, SameLink sameLink) {
  for (const T7_Var_2& other : linesTakenBackAlike(line)) {
    LineClasses classes;
    if (classesOf(other, classes) && sameLink(other, classes)) return true;
  }
  return false;
}

// A pair of roles is known by either of its roles: the end class's RoleName1 or the start
// class's RoleName2, whichever way round a line joins the two classes.
bool namesRole(const T7_Var_2& line, const LineClasses& classes, const std::string& className,
               const std::string& role) {
  return (classes.end == className && compartmentText(line, "RoleName1") == role) ||
         (classes.start == className && compartmentText(line, "RoleName2") == role);
}

// Whether the line shows both roles the dialog names.
bool showsRoles(const T7_Var_2& line, const DialogRoles& roles) {
  return compartmentText(line, "RoleName1") == roles.role1 && compartmentText(line, "RoleName2") == roles.role2;
}

// The pair the dialog names joins the line's classes already, as a line of its kind makes it:
// the start class's role RoleName2 leads to the end class, whose role RoleName1 is its inverse,
// and the end class is the whole of a composition.
bool namedPairJoins(const LineClasses& classes, const DialogRoles& roles, bool composition) {
  namespace repo = t7::RepositoryUser;
  const int32_t startID = repo::getClassID(classes.start);
  const int32_t endID = repo::getClassID(classes.end);
  const int32_t toEnd = startID != 0 ? repo::getLinkTypeID(startID, roles.role2) : 0;
  const int32_t toStart = endID != 0 ? repo::getLinkTypeID(endID, roles.role1) : 0;
  return toEnd != 0 && toStart != 0 && repo::getInverseLinkTypeID(toEnd) == toStart &&
         repo::getLinkTargetClassID(toEnd) == endID && repo::getLinkTargetClassID(toStart) == startID &&
         repo::isComposition(classes.end, roles.role1) == composition;
}

// The role that the line showed before at the owner class goes with its pair, unless the line
// still shows it or another line stands for the pair.
void releaseShownBefore(const T7_Var_2& line, const std::string& owner, const std::string& old,
                        const std::string& shown, const std::string& partner, bool composition) {
  const bool held = composition ? t7::MM_existsCompos(owner, old, partner) : t7::MM_existsAssoc(owner, old, partner);
  if (old == shown || !held) return;
  const auto samePair = [&owner, &old](const T7_Var_2& other, const LineClasses& otherClasses) {
    return namesRole(other, otherClasses, owner, old);
  };
  if (!linkStandsOnAnotherLine(line, samePair) && !keptToolRole(owner, old)) t7::MM_deleteAssoc(owner, old, partner);
}

// The line comes to stand for the pair the dialog names: one made anew, or the one that joins
// its classes already, as another line between them stands for it. A line that shows the pair
// already stays as it is, and a role of another pair changes nothing.
bool standsForNamedPair(const T7_Var_2& line, const LineClasses& classes, const DialogRoles& roles, bool exists,
                        bool composition) {
  if (exists) return !showsRoles(line, roles) && namedPairJoins(classes, roles, composition);
  return usableRoles(roles);
}

// The start class owns the role RoleName2 towards the end class; the cardinality of each class
// stands at its own end of the line.
void createAssociation(const T7_Var_2& line, const LineClasses& classes, const DialogRoles& roles) {
  const bool exists = t7::MM_existsAssoc(classes.start, roles.role2, classes.end);
  if (!standsForNamedPair(line, classes, roles, exists, false)) return;
  if (!exists) {
    t7::MM_addAssoc(classes.start, roles.role2, cardinalityCode(roles.cardinality1), classes.end, roles.role1,
                    cardinalityCode(roles.cardinality2), false, false);
    if (!t7::MM_existsAssoc(classes.start, roles.role2, classes.end)) return;
  }
  const std::string old = showOnLine(line, roles, "RoleName2");
  releaseShownBefore(line, classes.start, old, roles.role2, classes.end, false);
}

// The end class is the whole and owns the role RoleName1 towards its part, the start class.
void createComposition(const T7_Var_2& line, const LineClasses& classes, const DialogRoles& roles) {
  const bool exists = t7::MM_existsCompos(classes.end, roles.role1, classes.start);
  if (!standsForNamedPair(line, classes, roles, exists, true)) return;
  if (!exists) {
    t7::MM_addCompos(classes.end, roles.role1, cardinalityCode(roles.cardinality2), classes.start, roles.role2,
                     cardinalityCode(roles.cardinality1), false, false);
    if (!t7::MM_existsCompos(classes.end, roles.role1, classes.start)) return;
  }
  const std::string old = showOnLine(line, roles, "RoleName1");
  releaseShownBefore(line, classes.end, old, roles.role1, classes.start, true);
}

using PairMaker = void (*)(const T7_Var_2& line, const LineClasses& classes, const DialogRoles& roles);

void createPair(PairMaker make, const char* errorText) {
  T7_Var_2 line(nm(cls::Edge));
  LineClasses classes;
  const DialogRoles roles;
  line.assign(T7_Func_get_active_element());
  if (!classesOf(line, classes)) {
    T7_Func_showMsg(errorText);
  } else if (const std::string unnamed = unnamedClassRefusal(classes, "takes a role", "takes a role");
             !unnamed.empty()) {
    T7_Func_showMsg(unnamed);
  } else {
    make(line, classes, roles);
  }
  T7_Func_okCmd(T7_Var_2(line));
}

T7_Var_2 rowOfOpenForm(const std::string& id) {
  const T7_Var_2 form = openForm();
  if (form.isNull()) return T7_Var_2(nm(cls::D_Component));
  return T7_Func_get_exact_component_from_container_by_id(T7_Var_2(form), id, 1);
}

std::string textOf(const T7_Var_2& component) {
  return component.isNull() ? std::string() : component.getAttrByObjType(nm(attr::D_TextBox_text));
}

// Whether a line of a kind the edge type's lines are taken back alike with joins the classes.
bool superclassStandsOnALine(const T7_Var_2& edgeType, const std::string& subclass, const std::string& superclass) {
  for (const T7_Var_2& line : linesTakenBackLike(edgeType)) {
    LineClasses classes;
    if (classesOf(line, classes) && classes.start == subclass && classes.end == superclass) return true;
  }
  return false;
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

namespace t7main {

// A class has one superclass, so a line to another class while a line stands for the one it has
// would stand for nothing, as would a line that closes a ring; a superclass no line stands for
// (the one of a line whose end is being moved) gives way. A class is named before it takes part.
std::string superclassRefusal(const T7_Var_2& edgeType, const T7_Var_2& start, const T7_Var_2& end) {
  const LineClasses classes{compartmentText(start, "Name"), compartmentText(end, "Name")};
  if (std::string unnamed = unnamedClassRefusal(classes, "takes a superclass", "becomes a superclass");
      !unnamed.empty()) {
    return unnamed;
  }
  for (const std::string* name : {&classes.start, &classes.end}) {
    if (!t7::MM_existsClass(*name)) return "Class " + quoted(*name) + " does not exist.";
  }
  if (classes.start == classes.end) return "Class " + quoted(classes.start) + " cannot be its own superclass.";
  if (t7::MM_isSubClassOf(classes.end, classes.start)) {
    return "Class " + quoted(classes.start) + " cannot be a subclass of " + quoted(classes.end) +
           ", which is a subclass of " + quoted(classes.start) + ".";
  }
  const std::string present = superClassOf(classes.start);
  if (present == classes.end) return {};
  if (!present.empty() && superclassStandsOnALine(edgeType, classes.start, present)) {
    return "Class " + quoted(classes.start) + " has the superclass " + quoted(present) +
           " already: a class has one superclass.";
  }
  return whyToolClassIsKept(classes.start);
}

}  // namespace t7main

extern "C" {

void T7_Func_diagramType_create_association() {
  createPair(&createAssociation, "Error in diagramType_create_association");
}

void T7_Func_diagramType_create_compostion() { createPair(&createComposition, "Error in diagramType_create_compostion"); }

std::string T7_Func_get_inputField_name(std::string id) {
  const T7_Var_2 row = rowOfOpenForm(id);
  if (row.isNull()) return {};
  return textOf(T7_Func_get_component_from_container_by_id(T7_Var_2(row), id));
}

std::string T7_Func_get_combo_name(std::string id) {
  const T7_Var_2 row = rowOfOpenForm(id);
  if (row.isNull()) return {};
  const T7_Var_2 box = T7_Func_get_component_from_container_by_id(T7_Var_2(row), "HorizontalBox");
  if (box.isNull()) return {};
  return textOf(T7_Func_get_component_from_container_by_id(T7_Var_2(box), id));
}

void T7_Func_subclassOf_domain(T7_Var_2& line) {
  LineClasses classes;
  if (!classesOf(line, classes)) {
    T7_Func_showMsg("Error subclassOf_domain");
    return;
  }
  // A line that could not stand for the superclass is refused before it is made; one that
  // stands for it beside another line finds it there.
  if (classes.start.empty() || classes.end.empty() || superClassOf(classes.start) == classes.end) return;
  if (classes.start == classes.end || t7::MM_isSubClassOf(classes.end, classes.start)) return;
  if (!keptToolClass(classes.start)) t7::MM_addRel(classes.end, classes.start);
}

void T7_Func_delete_subclassOf_domain(T7_Var_2& line) {
  LineClasses classes;
  if (!classesOf(line, classes)) {
    T7_Func_showMsg("Error in delete_subclassOf_domain");
    return;
  }
  // Another line may have given the class another superclass since; a line of a class without a
  // name stands for none.
  if (classes.start.empty() || classes.end.empty() || superClassOf(classes.start) != classes.end) return;
  const auto sameClasses = [&classes](const T7_Var_2&, const LineClasses& other) {
    return other.start == classes.start && other.end == classes.end;
  };
  if (!linkStandsOnAnotherLine(line, sameClasses) && !keptToolClass(classes.start)) {
    t7::MM_deleteRel(classes.end, classes.start);
  }
}

void T7_Func_delete_association_domain(T7_Var_2& line) {
  LineClasses classes;
  if (!classesOf(line, classes)) {
    T7_Func_showMsg("Error in delete_association_domain");
    return;
  }
  const std::string role = compartmentText(line, "RoleName1");
  if (role.empty()) return;
  const auto samePair = [&classes, &role](const T7_Var_2& other, const LineClasses& otherClasses) {
    return namesRole(other, otherClasses, classes.end, role);
  };
  if (!linkStandsOnAnotherLine(line, samePair) && !keptToolRole(classes.end, role)) {
    t7::MM_deleteAssoc(classes.end, role, classes.start);
  }
}

}  // extern "C"
