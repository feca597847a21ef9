/*
 * Collects attribute names by walking generalization lines upwards from a class and reading the
 * attribute compartments of the classes reached. appendInheritedNames and inheritedNames call each
 * other: the first handles the lines of one class, the second turns a failure at its level into a
 * message and a partial list. A CurrentPath shared by the whole walk stops cycles.
 * T7_Func_get_superclass starts the walk, and the two entry points for the active element go
 * through it, one of them putting the class's own names in front.
 */
#include "classdiagram/inherited_attributes.h"

#include "classdiagram/compartment_lookups.h"
#include "classdiagram/current_path.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Appends the names of the class's attribute lines, each followed by the delimiter; false at a
// compartment without type, after what came before it.
bool appendOwnNames(const T7_Var_2& classNode, const std::string& delimiter, std::string& names) {
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!compartment.setFirstByRelation(classNode, nm(role::Element_compartment))) return true;
  do {
    if (!compartType.setFirstByRelation(compartment, nm(role::Compartment_compartType))) return false;
    if (compartType.getAttrString(nm(attr::CompartType_id)) != "Attributes") continue;
    // Searches the whole tree below the attribute line, so the name may lie deeper than its direct
    // sub-compartments.
    const std::string name = T7_Func_get_subCompartment(T7_Var_2(compartment), "Name");
    if (!name.empty()) names += name + delimiter;
  } while (compartment.next());
  return true;
}

std::string inheritedNames(TracedProcedure& trace, const T7_Var_2& element, const std::string& delimiter,
                           CurrentPath& path);

// False at a line without type or end, or a superclass compartment without type.
bool appendInheritedNames(TracedProcedure& trace, const T7_Var_2& element, const std::string& delimiter,
                          CurrentPath& path, std::string& names) {
  T7_Var_2 line(nm(cls::Edge));
  T7_Var_2 edgeType(nm(cls::ElemType));
  T7_Var_2 superclass(nm(cls::Element));
  if (!line.setFirstByRelation(element, nm(role::Element_eStart))) return true;
  do {
    if (!edgeType.setFirstByRelation(line, nm(role::Element_elemType))) return false;
    if (edgeType.getAttrString(nm(attr::ElemType_id)) != "Generalization") continue;
    if (!superclass.setFirstByRelation(line, nm(role::Edge_end))) return false;
    // Needed for cycles: when A specialises B and B specialises A, a walk from A has both on the
    // path at B's line back to A, and skips it.
    if (path.holds(superclass)) continue;
    if (!appendOwnNames(superclass, delimiter, names)) return false;
    // Must come after the test above and before the recursion. It is dropped at the end of each
    // pass, so in a diamond where D reaches A through B and through C, A is entered both times.
    const CurrentPath::Step step(path, superclass);
    // A failure further up comes back as a shorter text, not as false, so this level goes on with
    // its next line.
    names += inheritedNames(trace, superclass, delimiter, path);
  } while (line.next());
  return true;
}

constexpr const char* kSuperclassError = "Error in get_attribute_names";

// What a superclass's level gathered before a failure is kept, after its message; the levels
// above go on. The whole walk is one traced call, so each level's error exit is a step of it.
std::string inheritedNames(TracedProcedure& trace, const T7_Var_2& element, const std::string& delimiter,
                           CurrentPath& path) {
  std::string names;
  if (!appendInheritedNames(trace, element, delimiter, path, names)) trace.showStep(4, kSuperclassError);
  return names;
}

}  // namespace

extern "C" {

std::string T7_Func_get_attribute_names(T7_Var_2 compartment) {
  auto trace = TracedProcedure::function("get_attribute_names", {{"compartment", compartment}});
  trace.step(1, "take the active element");
  const T7_Var_2 element = T7_Func_get_active_element();
  trace.step(2, "return the attribute names of its superclasses");
  return T7_Func_get_superclass(T7_Var_2(element), "$");
}

std::string T7_Func_get_subset_attribute_names(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_subset_attribute_names", {{"compart", compart}});
  trace.step(1, "start with no names");
  std::string names;
  trace.step(2, "take the active element");
  const T7_Var_2 element = T7_Func_get_active_element();
  trace.step(3, "the names of its attributes");
  // A failure here leaves out the inherited names altogether and returns the own names read so
  // far.
  if (!appendOwnNames(element, "$", names)) {
    trace.step(6, "a compartment without type: tell the user");
    T7_Func_showMsg("Error in get_subset_attribute_names");
    return names;
  }
  trace.step(4, "append the attribute names of its superclasses");
  names += T7_Func_get_superclass(T7_Var_2(element), "$");
  trace.step(5, "return the names");
  return names;
}

std::string T7_Func_get_superclass(T7_Var_2 element, std::string delimiter) {
  auto trace = TracedProcedure::function("get_superclass", {{"element", element}, {"delimiter", delimiter}});
  // The path starts with the element itself, so a cycle back to it does not list its own names as
  // inherited.
  CurrentPath path(element);
  trace.step(1, "start with no names");
  trace.step(2, "the attribute names of each superclass, then of its superclasses");
  std::string names;
  // Calls the append directly, not through inheritedNames, because this level must know of the
  // failure to leave before step 3.
  if (!appendInheritedNames(trace, element, delimiter, path, names)) {
    trace.showStep(4, kSuperclassError);
    return names;
  }
  trace.step(3, "return the names");
  return names;
}

}  // extern "C"
