/*
 * Answers whether a class is already drawn by reading two sub-compartments and then walking from
 * diagrams to their elements. A package path leads through its last name to a package diagram and
 * on to the diagrams its elements open; otherwise the search stays in the element's own diagram.
 * Both ways end in is_class_from_diagram_by_name, which passes over one base element, so that the
 * class being edited does not count as its own double.
 */
#include "classdiagram/class_name_blocking.h"

#include "classdiagram/compartment_climbing.h"
#include "classdiagram/compartment_lookups.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/message_natives.h"
#include "t7/stringprocessing.h"
#include "tooldef/compartment_lookup.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The input of the compartment's sub-compartment of that id; empty when there is none.
std::string subInput(const T7_Var_2& compartment, const std::string& id) {
  T7_Var_2 sub(nm(cls::Compartment));
  sub.assign(T7_Func_get_subCompart(T7_Var_2(compartment), id));
  return sub.isNull() ? std::string() : sub.getAttrString(nm(attr::Compartment_input));
}

// The last name of a package path: the part after its last "::".
std::string lastPackage(const std::string& path) {
  // Reversing turns the last name into the first: "Base::Core" becomes "eroC::esaB", the part
  // before "::" is "eroC", and reversing again gives "Core". The separator reads the same both
  // ways.
  std::string reversed = T7_Func_reverse_string(path);
  return T7_Func_reverse_string(T7_Func_string_iterator(reversed, "::"));
}

// Goes down two levels, from the element's "Name" to its "Class". A missing level answers false
// even for an empty id, which therefore matches only a "Class" that exists and is empty.
bool namesClass(const T7_Var_2& element, const std::string& id) {
  T7_Var_2 name(nm(cls::Compartment));
  name.assign(T7_Func_get_compartment_from_element_by_id(T7_Var_2(element), "Name"));
  T7_Var_2 classPart(nm(cls::Compartment));
  if (!name.isNull()) classPart.assign(T7_Func_get_subCompart(T7_Var_2(name), "Class"));
  return !classPart.isNull() && classPart.getAttrString(nm(attr::Compartment_input)) == id;
}

// The element's own diagram searched without the element; false, with a message, when it has none.
bool classInOwnDiagram(const T7_Var_2& compart, const std::string& className) {
  const T7_Var_2 element = T7_Func_get_element_from_compartment(T7_Var_2(compart));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) {
    T7_Func_showMsg("Error in blocking_from_class_name");
    return false;
  }
  return T7_Func_is_class_from_diagram_by_name(T7_Var_2(diagram), T7_Var_2(element), className);
}

}  // namespace

extern "C" {

// The compartment comes by reference, and the lookups are given copies of it, so their moves do
// not shift the caller's cursor.
bool T7_Func_blocking_from_class_name(T7_Var_2& compart) {
  auto trace = TracedProcedure::function("blocking_from_class_name", {{"compart", compart}});
  trace.step(1, "read the package path and the class name");
  const std::string packagePath = subInput(compart, "Package");
  const std::string className = subInput(compart, "Class");
  if (!packagePath.empty()) {
    trace.step(2, "look for the class \"" + className + "\" in the package \"" + packagePath + "\"");
    const T7_Var_2 packageDiagram = T7_Func_get_graphDiagram_from_graphDiagramType(
        T7_Func_get_graphDiagramType_by_id("packageDgr"), lastPackage(packagePath));
    // Once the package diagram is found its answer is final, also when false. Only an empty path
    // or an unknown package falls through to the own diagram.
    if (!packageDiagram.isNull()) return T7_Func_check_class_names_in_package(T7_Var_2(packageDiagram), className);
  }
  trace.step(3, "look for the class \"" + className + "\" in the element's own diagram");
  return classInOwnDiagram(compart, className);
}

bool T7_Func_check_class_names_in_package(T7_Var_2 package_diagram, std::string id) {
  auto trace = TracedProcedure::function(
      "check_class_names_in_package", {{"package_diagram", package_diagram}, {"id", id}});
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 target(nm(cls::GraphDiagram));
  trace.step(1, "start with false");
  trace.step(2, "look in each target diagram of the package's elements");
  if (!element.setFirstByRelation(package_diagram, nm(role::GraphDiagram_element))) return false;
  do {
    // An element that opens no diagram is passed over; continue in a do-while jumps to the
    // condition, so next() still moves on.
    if (!target.setFirstByRelation(element, nm(role::Element_target))) continue;
    // The base element here is the package's element, so a class in the target diagram is compared
    // unless it is that very element.
    if (T7_Func_is_class_from_diagram_by_name(T7_Var_2(target), T7_Var_2(element), id)) return true;
  } while (element.next());
  return false;
}

T7_Var_2 T7_Func_get_graphDiagram_from_graphDiagramType(T7_Var_2 diagramType, std::string id) {
  auto trace = TracedProcedure::function(
      "get_graphDiagram_from_graphDiagramType", {{"diagramType", diagramType}, {"id", id}});
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  trace.step(1, "visit the diagrams of the type");
  trace.step(2, "the first of the caption");
  if (!diagram.setFirstByRelation(diagramType, nm(role::GraphDiagramType_graphDiagram))) return diagram;
  do {
    if (diagram.getAttrString(nm(attr::GraphDiagram_caption)) == id) return diagram;
  } while (diagram.next());
  // Reached when no caption matched. The caller's isNull test depends on the cursor being null
  // after next() has failed.
  return diagram;
}

bool T7_Func_is_class_from_diagram_by_name(T7_Var_2 diagram, T7_Var_2 base_element, std::string id) {
  auto trace = TracedProcedure::function(
      "is_class_from_diagram_by_name", {{"diagram", diagram}, {"base_element", base_element}, {"id", id}});
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 elemType(nm(cls::ElemType));
  trace.step(1, "start with false");
  trace.step(2, "look for another class of the name among the diagram's elements");
  if (!element.setFirstByRelation(diagram, nm(role::GraphDiagram_element))) return false;
  do {
    if (element.isEqual(base_element)) continue;
    // An element without a type ends the whole search with false, even if a matching class would
    // come later.
    if (!elemType.setFirstByRelation(element, nm(role::Element_elemType))) {
      T7_Func_showMsg("Error in is_class_from_diagram_by_name");
      return false;
    }
    // The type is checked first, so the compartments are looked up only for class boxes.
    if (elemType.getAttrString(nm(attr::ElemType_id)) == "Class" && namesClass(element, id)) return true;
  } while (element.next());
  return false;
}

}  // extern "C"
