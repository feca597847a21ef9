/*
 * Builds texts of package and class names by walking between package nodes and the diagrams they
 * open. Two recursive walks follow that link in opposite directions: one climbs from an element
 * through its diagram to the package node that opens it and yields qualified names, the other
 * descends from a package into the nodes drawn in its diagrams and yields class names. Both carry
 * a CurrentPath begun at the starting element, so that a package nested in itself ends the
 * recursion. The exported functions hand back text, except the last, which empties a field.
 */
#include "classdiagram/package_name_lists.h"

#include "classdiagram/class_name_lists.h"
#include "classdiagram/compartment_lookups.h"
#include "classdiagram/current_path.h"
#include "classdiagram/node_names.h"
#include "elements/compartment_tree.h"
#include "elements/compartment_values.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/stringprocessing.h"
#include "tooldef/compartment_lookup.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kPackageDiagramType = "packageDgr";
const char* const kSeparator = "::";

// The node whose target is the diagram; null when no node opens it.
T7_Var_2 packageNodeOf(const T7_Var_2& diagram) {
  // The cursor itself is the result. When the diagram has no source link it stays null, so callers
  // test for null before they read a name.
  T7_Var_2 node(nm(cls::Element));
  node.setFirstByRelation(diagram, nm(role::GraphDiagram_source));
  return node;
}

std::string qualified(const std::string& parents, const std::string& name) {
  // Without parents there is no leading separator: empty parents with B give B, while A with B
  // gives A::B.
  return parents.empty() ? name : parents + kSeparator + name;
}

// A package node met again on the climb closes a loop, which adds nothing; a node without
// "Name" compartment counts as a nameless package here, since the lists report it themselves.
std::string parentPackageNames(const T7_Var_2& element, CurrentPath& path) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) return {};
  const T7_Var_2 package = packageNodeOf(diagram);
  if (package.isNull() || path.holds(package)) return {};
  std::string name;
  findNodeName(package, name);
  // A named local lasts until the recursive call in the return below has been evaluated, so the
  // package counts as being on the path during the whole climb above it.
  const CurrentPath::Step step(path, package);
  // The recursion supplies the outer names, which go in front. For an element in the diagram of B,
  // with B drawn in the diagram of A and A in a diagram that no node opens, the calls yield an
  // empty text, then A, then A::B.
  return qualified(parentPackageNames(package, path), name);
}

std::string qualifiedNameOf(const T7_Var_2& package, const std::string& name) {
  return qualified(T7_Func_get_parent_package_names(T7_Var_2(package)), name);
}

// Positions the walk on the first package diagram whose package has the qualified name.
bool findByQualifiedName(const T7_Var_2& diagramType, const std::string& text, T7_Var_2& diagram) {
  if (!diagram.setFirstByRelation(diagramType, nm(role::GraphDiagramType_graphDiagram))) return false;
  do {
    const T7_Var_2 package = packageNodeOf(diagram);
    std::string name;
    // In a do-while loop, continue goes to the next() test, so a skipped diagram still advances
    // the walk.
    if (package.isNull() || !readNodeName(package, "package_class_name", name)) continue;
    // The climb names just the packages around this one, so its own name is added before
    // comparing. A match returns without calling next(), which leaves the caller's cursor on the
    // diagram found.
    if (qualifiedNameOf(package, name) == text) return true;
  } while (diagram.next());
  return false;
}

// Nodes without a name were reported by the search by qualified name.
bool findBySimpleName(const T7_Var_2& diagramType, const std::string& simpleName, T7_Var_2& diagram) {
  // Starts again at the first diagram, because the failed search by qualified name has already
  // moved this same cursor through the list.
  if (!diagram.setFirstByRelation(diagramType, nm(role::GraphDiagramType_graphDiagram))) return false;
  do {
    const T7_Var_2 package = packageNodeOf(diagram);
    std::string name;
    if (!package.isNull() && findNodeName(package, name) && name == simpleName) return true;
  } while (diagram.next());
  return false;
}

// The classes of the class diagrams drawn in the package's diagram; other elements are passed over.
std::string classNamesOfPackageDiagram(const T7_Var_2& diagram) {
  std::string names;
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!element.setFirstByRelation(diagram, nm(role::GraphDiagram_element))) return names;
  do {
    if (!elemType.setFirstByRelation(element, nm(role::Element_elemType))) continue;
    // Package nodes drawn here are not entered, unlike in packageTreeClassNames, so the classes of
    // nested packages stay out.
    if (elemType.getAttrString(nm(attr::ElemType_id)) == "ClassDgr") names += T7_Func_get_class_names(T7_Var_2(element));
  } while (element.next());
  return names;
}

// A nested package already being listed closes a loop, which adds nothing.
std::string packageTreeClassNames(const T7_Var_2& package, CurrentPath& path) {
  std::string names;
  // The cursors are locals of this call: a nested call walks with its own, and the loops here
  // resume where they stood.
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 element(nm(cls::Element));
  if (!diagram.setFirstByRelation(package, nm(role::Element_target))) return names;
  do {
    if (!element.setFirstByRelation(diagram, nm(role::GraphDiagram_element))) continue;
    do {
      if (!element.isTypeOf(nm(cls::Node))) continue;
      if (T7_Func_check_node_type(T7_Var_2(element), "PackageDgr")) {
        if (path.holds(element)) continue;
        // The step is scoped to this branch and ends before the next element is taken, so the path
        // describes the chain of packages being entered and not every package visited so far.
        const CurrentPath::Step step(path, element);
        names += packageTreeClassNames(element, path);
      } else if (T7_Func_check_node_type(T7_Var_2(element), "ClassDgr")) {
        names += T7_Func_get_class_names(T7_Var_2(element));
      }
    } while (element.next());
  } while (diagram.next());
  return names;
}

}  // namespace

extern "C" {

std::string T7_Func_package_names(T7_Var_2 compartment) {
  auto trace = TracedProcedure::function("package_names", {{"compartment", compartment}});
  std::string names;
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  trace.step(1, "start with no names");
  trace.step(2, "take the package diagram type");
  if (diagram.setFirstByRelation(T7_Func_get_graphDiagramType_by_id(kPackageDiagramType),
                                 nm(role::GraphDiagramType_graphDiagram))) {
    do {
      trace.step(3, "the qualified name of a package diagram's package");
      const T7_Var_2 package = packageNodeOf(diagram);
      std::string name;
      // A nameless package is left out of the list; inside a package A it would otherwise appear
      // as A:: with nothing behind the separator.
      if (package.isNull() || !readNodeName(package, "package_names", name) || name.empty()) continue;
      // With a package B drawn in the diagram of A, and A's diagram first in link order, the list
      // is A$A::B$.
      names += qualifiedNameOf(package, name) + "$";
    } while (diagram.next());
  }
  trace.step(5, "return the names");
  return names;
}

std::string T7_Func_package_class_name(T7_Var_2 compartment) {
  auto trace = TracedProcedure::function("package_class_name", {{"compartment", compartment}});
  trace.step(1, "start with no names");
  trace.step(2, "read the active element's package");
  const std::string text = T7_Func_get_compartment_value_by_id(T7_Func_get_active_element(), "Package");
  trace.step(4, "find the diagram of the package \"" + text + "\"");
  const T7_Var_2 diagramType = T7_Func_get_graphDiagramType_by_id(kPackageDiagramType);
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  // The qualified name goes first because several packages may share a simple name. If A::B
  // matches nothing, the last segment B is searched for, and the first package so named is taken
  // wherever it is nested.
  if (!findByQualifiedName(diagramType, text, diagram)) {
    trace.step(3, "take the last package of the name");
    const std::string last = T7_Func_get_last_package(text);
    trace.step(4, "find the diagram of the package \"" + last + "\"");
    if (!findBySimpleName(diagramType, last, diagram)) return {};
  }
  trace.step(5, "the classes of the class diagrams drawn in it");
  std::string names = classNamesOfPackageDiagram(diagram);
  trace.step(6, "return the names");
  return names;
}

std::string T7_Func_get_package_names(T7_Var_2 element) {
  auto trace = TracedProcedure::function("get_package_names", {{"element", element}});
  CurrentPath path(element);
  trace.step(1, "start with no names");
  trace.step(2, "the classes of each package and class diagram drawn in the diagrams it opens");
  std::string names = packageTreeClassNames(element, path);
  trace.step(3, "return the names");
  return names;
}

std::string T7_Func_get_parent_package_names(T7_Var_2 element) {
  auto trace = TracedProcedure::function("get_parent_package_names", {{"element", element}});
  CurrentPath path(element);
  trace.step(1, "climb from the element's diagram to the outermost package");
  std::string names = parentPackageNames(element, path);
  trace.step(4, "return the names joined by \"::\"");
  return names;
}

std::string T7_Func_get_last_package(std::string str) {
  auto trace = TracedProcedure::function("get_last_package", {{"str", str}});
  std::string last;
  trace.step(1, "no segment yet");
  // Each pass cuts one piece off the front of str, and last keeps the piece before it. A::B::C
  // gives A, B, C and then an empty piece, so C is returned; A::::C gives A and then an empty
  // piece, so the loop ends with A.
  while (true) {
    trace.step(2, "cut the next segment off");
    std::string piece = T7_Func_string_iterator(str, kSeparator);
    if (piece.empty()) return last;
    last = std::move(piece);
  }
}

// The compartment given serves to reach its element; the field emptied is the "Class" part below
// that element's "Name".
void T7_Func_clear_class_field(T7_Var_2 compartment) {
  auto trace = TracedProcedure::procedure("clear_class_field", {{"compartment", compartment}});
  trace.step(1, "take the compartment's element");
  const T7_Var_2 element = T7_Func_get_compartment_parent_element(compartment);
  trace.step(2, "take its \"Name\" compartment");
  const T7_Var_2 name = T7_Func_get_compartment_from_element_by_id(T7_Var_2(element), "Name");
  trace.step(3, "take the \"Class\" below it");
  const T7_Var_2 classField = T7_Func_get_subCompart(T7_Var_2(name), "Class");
  trace.step(4, "empty it");
  T7_Func_set_compartment_value(T7_Var_2(classField), "");
}

}  // extern "C"
