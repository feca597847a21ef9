/*
 * Gathers role names from the associations of superclasses, for an association line between two
 * classes. The entry points for the active line fetch its two classes and walk the superclasses of
 * each in turn. At each superclass, appendRoleNames keeps the associations whose far end is the
 * opposite class or lies above it, which a second upward walk, reachesSuperclass with
 * superclassIs, decides. Both walks recurse in pairs, one function for the lines of a class and
 * one for the message on failure, and each has its own CurrentPath against cycles.
 */
#include "classdiagram/inherited_roles.h"

#include "classdiagram/current_path.h"
#include "classdiagram/property_tabs.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The line's type has the id; false without type, through typeFound.
bool lineOfType(const T7_Var_2& line, const std::string& id, bool& typeFound) {
  T7_Var_2 edgeType(nm(cls::ElemType));
  // typeFound lets callers tell a line of another type, which they skip, from a line without type,
  // which ends their level as a failure.
  typeFound = edgeType.setFirstByRelation(line, nm(role::Element_elemType));
  return typeFound && edgeType.getAttrString(nm(attr::ElemType_id)) == id;
}

// One pass over the superclass's associations along role (eStart or eEnd), whose other end,
// along otherEnd, must be end_elem or one of its superclasses; false on a failure.
bool appendRoleNames(const T7_Var_2& superclass, const std::string& role, const std::string& otherEnd,
                     const T7_Var_2& endElem, const std::string& tab, std::string& names) {
  T7_Var_2 association(nm(cls::Edge));
  T7_Var_2 other(nm(cls::Element));
  // A class without associations on this side adds nothing and is no failure.
  if (!association.setFirstByRelation(superclass, role)) return true;
  do {
    bool typed = false;
    const bool isAssociation = lineOfType(association, "Association", typed);
    if (!typed) return false;
    if (!isAssociation) continue;
    if (!other.setFirstByRelation(association, otherEnd)) return false;
    // endElem is the class to start from, other the one looked for at or above it. For a line from
    // Car to Wheel, with Vehicle above Car and Part above Wheel, an association from Vehicle to
    // Part passes, because Part is found above Wheel.
    if (!T7_Func_check_redifines_association_end(T7_Var_2(endElem), T7_Var_2(other))) continue;
    // The type id alone does not settle which end's role name is meant; the tab does.
    const std::string name = T7_Func_get_compartType_by_id_and_tab(T7_Var_2(association), "Role name", tab);
    if (!name.empty()) names += name + "$";
  } while (association.next());
  return true;
}

// Declared ahead because it and appendSuperclassRoles call each other, one level of superclasses
// per round.
std::string superclassRoles(const T7_Var_2& element, const T7_Var_2& endElem, const std::string& role1,
                            const std::string& role2, CurrentPath& path);

bool appendSuperclassRoles(const T7_Var_2& element, const T7_Var_2& endElem, const std::string& role1,
                           const std::string& role2, CurrentPath& path, std::string& names) {
  T7_Var_2 line(nm(cls::Edge));
  T7_Var_2 superclass(nm(cls::Element));
  if (!line.setFirstByRelation(element, nm(role::Element_eStart))) return true;
  do {
    bool typed = false;
    const bool isGeneralization = lineOfType(line, "Generalization", typed);
    if (!typed) return false;
    if (!isGeneralization) continue;
    if (!superclass.setFirstByRelation(line, nm(role::Edge_end))) return false;
    if (path.holds(superclass)) continue;
    // Associations starting at the superclass are read on tab role1, those ending at it on role2.
    // An association from the class to itself is met by both passes, once per tab. If the first
    // pass fails, the second is not run.
    if (!appendRoleNames(superclass, nm(role::Element_eStart), nm(role::Edge_end), endElem, role1, names) ||
        !appendRoleNames(superclass, nm(role::Element_eEnd), nm(role::Edge_start), endElem, role2, names)) {
      return false;
    }
    // Keeps the superclass on the path during the recursion below; the next line of this class
    // starts again from the shorter path.
    const CurrentPath::Step step(path, superclass);
    names += superclassRoles(superclass, endElem, role1, role2, path);
  } while (line.next());
  return true;
}

// What a level gathered before a failure is kept, after its message; the levels above go on.
std::string superclassRoles(const T7_Var_2& element, const T7_Var_2& endElem, const std::string& role1,
                            const std::string& role2, CurrentPath& path) {
  std::string names;
  if (!appendSuperclassRoles(element, endElem, role1, role2, path, names)) {
    T7_Func_showMsg("Error in get_attribute_names");
  }
  return names;
}

// Failed is kept apart from No so that superclassIs can show a message for it before both become
// false.
enum class Reached { Yes, No, Failed };

bool superclassIs(const T7_Var_2& base, const T7_Var_2& wanted, CurrentPath& path);

Reached reachesSuperclass(const T7_Var_2& base, const T7_Var_2& wanted, CurrentPath& path) {
  T7_Var_2 line(nm(cls::Edge));
  T7_Var_2 superclass(nm(cls::Element));
  if (!line.setFirstByRelation(base, nm(role::Element_eStart))) return Reached::No;
  do {
    bool typed = false;
    const bool isGeneralization = lineOfType(line, "Generalization", typed);
    if (!typed) return Reached::Failed;
    if (!isGeneralization) continue;
    if (!superclass.setFirstByRelation(line, nm(role::Edge_end))) return Reached::Failed;
    // Compared before the class is entered, so a match is answered without walking above it.
    if (superclass.isEqual(wanted)) return Reached::Yes;
    if (path.holds(superclass)) continue;
    const CurrentPath::Step step(path, superclass);
    // False covers both not found and a failure further up; either way the next line may still
    // lead to the wanted class.
    if (superclassIs(superclass, wanted, path)) return Reached::Yes;
  } while (line.next());
  return Reached::No;
}

// A level that fails answers false after its message; the level above goes on with its next line.
bool superclassIs(const T7_Var_2& base, const T7_Var_2& wanted, CurrentPath& path) {
  const Reached reached = reachesSuperclass(base, wanted, path);
  if (reached == Reached::Failed) T7_Func_showMsg("Error in check_redifines_association_end");
  return reached == Reached::Yes;
}

// The line's two classes, first the one along firstEnd; false, after the message, when the active
// element is no line with both.
bool classesOfActiveLine(const std::string& firstEnd, const std::string& secondEnd, const std::string& procedure,
                         T7_Var_2& first, T7_Var_2& second) {
  T7_Var_2 line(nm(cls::Edge));
  line.assign(T7_Func_get_active_element());
  if (first.setFirstByRelation(line, firstEnd) && second.setFirstByRelation(line, secondEnd)) return true;
  T7_Func_showMsg("Error in " + procedure);
  return false;
}

// Shared by the two failing exits of the tab lookup. The caller gets the same empty text as for no
// match, and the message tells the user of the difference.
std::string failedTabLookup(TracedProcedure& trace) {
  trace.step(3, "a compartment without type, row or tab: tell the user");
  T7_Func_showMsg("Error in get_compartType_by_id_and_tab");
  return {};
}

}  // namespace

extern "C" {

std::string T7_Func_get_start_roleNames(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_start_roleNames", {{"compart", compart}});
  T7_Var_2 startClass(nm(cls::Element));
  T7_Var_2 endClass(nm(cls::Element));
  trace.step(1, "start with no names");
  trace.step(2, "the active element is the line");
  trace.step(3, "take its start class and its end class");
  if (!classesOfActiveLine(nm(role::Edge_start), nm(role::Edge_end), "get_start_roleNames", startClass, endClass)) {
    return {};
  }
  trace.step(4, "return the role names of both classes' superclasses");
  // Both calls read the tab at the start class's side, so the second swaps the tabs. Take a line
  // from Car to Wheel and an association from Vehicle, above Car, to Part, above Wheel. The first
  // call meets it as starting at Vehicle and reads "Start"; the second meets it as ending at Part
  // and reads role2, again "Start", so its name is listed twice.
  return T7_Func_get_superclass_roles(T7_Var_2(startClass), T7_Var_2(endClass), "Start", "End") +
         T7_Func_get_superclass_roles(T7_Var_2(endClass), T7_Var_2(startClass), "End", "Start");
}

std::string T7_Func_get_end_roleNames(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_end_roleNames", {{"compart", compart}});
  T7_Var_2 endClass(nm(cls::Element));
  T7_Var_2 startClass(nm(cls::Element));
  trace.step(1, "start with no names");
  trace.step(2, "the active element is the line");
  trace.step(3, "take its end class and its start class");
  if (!classesOfActiveLine(nm(role::Edge_end), nm(role::Edge_start), "get_end_roleNames", endClass, startClass)) {
    return {};
  }
  trace.step(4, "return the role names of both classes' superclasses");
  // The mirror image: the classes are exchanged, so the same tab arguments now stand for the end
  // class's side. An association from Vehicle to Part ends at Part, so the first call reads "End",
  // and the second, coming from Vehicle, reads "End" as well.
  return T7_Func_get_superclass_roles(T7_Var_2(endClass), T7_Var_2(startClass), "Start", "End") +
         T7_Func_get_superclass_roles(T7_Var_2(startClass), T7_Var_2(endClass), "End", "Start");
}

std::string T7_Func_get_superclass_roles(T7_Var_2 element, T7_Var_2 end_elem, std::string role1, std::string role2) {
  auto trace = TracedProcedure::function(
      "get_superclass_roles", {{"element", element}, {"end_elem", end_elem}, {"role1", role1}, {"role2", role2}});
  // The element's own associations are not read, just those of the classes above it; starting the
  // path with the element keeps a cycle from bringing them in.
  CurrentPath path(element);
  trace.step(1, "start with no names");
  trace.step(2, "the role names of each superclass's associations, then of its superclasses");
  std::string names = superclassRoles(element, end_elem, role1, role2, path);
  trace.step(3, "return the names");
  return names;
}

bool T7_Func_check_redifines_association_end(T7_Var_2 base_elem, T7_Var_2 tmp_elem) {
  auto trace = TracedProcedure::function(
      "check_redifines_association_end", {{"base_elem", base_elem}, {"tmp_elem", tmp_elem}});
  trace.step(1, "the same class");
  // Must be tested here, since superclassIs begins its comparisons one line above its base.
  if (base_elem.isEqual(tmp_elem)) return true;
  CurrentPath path(base_elem);
  trace.step(2, "look among its superclasses");
  if (superclassIs(base_elem, tmp_elem, path)) return true;
  trace.step(3, "not found");
  return false;
}

std::string T7_Func_get_compartType_by_id_and_tab(T7_Var_2 element, std::string id, std::string tab_id) {
  auto trace = TracedProcedure::function(
      "get_compartType_by_id_and_tab", {{"element", element}, {"id", id}, {"tab_id", tab_id}});
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(1, "find its compartment of the type \"" + id + "\" on the tab \"" + tab_id + "\"");
  if (compartment.setFirstByRelation(element, nm(role::Element_compartment))) {
    do {
      if (!compartType.setFirstByRelation(compartment, nm(role::Compartment_compartType))) {
        return failedTabLookup(trace);
      }
      // The id is tested before the tab, so a missing row or tab counts as a failure just for
      // compartments of the wanted type.
      if (compartType.getAttrString(nm(attr::CompartType_id)) != id) continue;
      std::string caption;
      if (!readTabCaption(compartType, caption)) return failedTabLookup(trace);
      // The first match is returned even when its input is empty; a compartment of the same type
      // on another tab is passed over.
      if (caption == tab_id) return compartment.getAttrString(nm(attr::Compartment_input));
    } while (compartment.next());
  }
  trace.step(2, "none: the empty text");
  return {};
}

}  // extern "C"
