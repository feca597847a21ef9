// The traced traversal helpers and the untraced moves within the presentation tree.
#include "elements/tree_traversal.h"

#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "elements/property_side.h"
#include "elements/traced_link.h"
#include "entry/tool_names.h"
#include "entry/traced_call.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// One of the four labelled blocks that set the traversal values and jump to End.
void setTraversalValues(TracedCall& call, int32_t labelLine, const std::string& label, std::string& childType,
                        const std::string& typeText, std::string& childRole, const std::string& roleText) {
  // The four statements take consecutive lines: a label at 147 puts the two assignments at 148 and
  // 149 and the jump at 150.
  call.statement(labelLine, "label " + label);
  call.assignText(labelLine + 1, "child_type", childType, typeText);
  call.assignText(labelLine + 2, "child_role_name", childRole, roleText);
  // Only told here; the caller has to make the jump to its End label itself.
  call.statement(labelLine + 3, "goto End");
}

// "type presentation_instance != <class> else <label>": true when the jump is taken.
bool isExactly(TracedCall& call, int32_t line, const T7_Var_2& instance, const toolmm::Name& className,
               const std::string& label) {
  // The told condition is the negation of what is returned: the traced statement jumps to its else
  // label when "!=" fails, which is when the instance is of the class.
  call.statement(line, "type presentation_instance != " + nm(className) + " else " + label);
  return instance.isTypeOf(nm(className));
}

}  // namespace

namespace t7main {

// The child type is also worked out but dropped. For a class without compartments the role stays
// empty, and the call leaves a log entry.
std::string childRoleOf(const T7_Var_2& instance) {
  std::string childType;
  std::string childRole;
  T7_Func_set_tree_traversal_values(T7_Var_2(instance), childType, childRole);
  return childRole;
}

}  // namespace t7main

extern "C" {

// Sorts the instance by class into one of four blocks. Node, Edge, Element and Port share the role
// from an element to its compartments; NodeType, EdgeType, ElemType and PortType share the one
// from an element type to its compartment types. Compartment and CompartType each lead to children
// of their own class, which lets a caller go down level by level.
void T7_Func_set_tree_traversal_values(T7_Var_2 presentation_instance, std::string& child_type,
                                       std::string& child_role_name) {
  TracedCall call(TracedCall::Kind::Procedure, "set_tree_traversal_values", 127);
  call.parameter("presentation_instance", presentation_instance);
  call.textParameter("child_type", child_type);
  call.textParameter("child_role_name", child_role_name);
  // These label names are used twice, in the test that jumps and in the block it reaches, so that
  // both trace lines agree.
  const std::string subcompartment = "SetSubcompartmentTraversalValues";
  const std::string compartment = "SetCompartmentTraversalValues";
  const std::string compartType = "SetCompartTypeTraversalValues";
  const std::string subCompartType = "SetSubcompartTypeTraversalValues";
  if (isExactly(call, 130, presentation_instance, cls::Compartment, subcompartment)) goto Subcompartment;
  if (isExactly(call, 132, presentation_instance, cls::Node, compartment)) goto Compartment;
  if (isExactly(call, 133, presentation_instance, cls::Edge, compartment)) goto Compartment;
  if (isExactly(call, 135, presentation_instance, cls::NodeType, compartType)) goto CompartType;
  if (isExactly(call, 136, presentation_instance, cls::EdgeType, compartType)) goto CompartType;
  if (isExactly(call, 138, presentation_instance, cls::CompartType, subCompartType)) goto SubCompartType;
  if (isExactly(call, 140, presentation_instance, cls::Element, compartment)) goto Compartment;
  if (isExactly(call, 141, presentation_instance, cls::Port, compartment)) goto Compartment;
  if (isExactly(call, 143, presentation_instance, cls::ElemType, compartType)) goto CompartType;
  if (isExactly(call, 144, presentation_instance, cls::PortType, compartType)) goto CompartType;
  call.statement(145, "goto UnknowTreeNodeType");
  call.statement(167, "label UnknowTreeNodeType");
  call.statement(168, "call log(\"UnknowTreeNodeType\")");
  T7_Func_log("UnknowTreeNodeType");
  call.statement(169, "goto End");
  goto End;
// For a Compartment the told lines are 130, then 147 to 150, then 172 and 173.
Subcompartment:
  setTraversalValues(call, 147, subcompartment, child_type, nm(cls::Compartment), child_role_name,
                     nm(role::Compartment_subCompartment));
  goto End;
Compartment:
  setTraversalValues(call, 152, compartment, child_type, nm(cls::Compartment), child_role_name,
                     nm(role::Element_compartment));
  goto End;
CompartType:
  setTraversalValues(call, 157, compartType, child_type, nm(cls::CompartType), child_role_name,
                     nm(role::ElemType_compartType));
  goto End;
SubCompartType:
  // As the last block it needs no goto: control runs on into End.
  setTraversalValues(call, 162, subCompartType, child_type, nm(cls::CompartType), child_role_name,
                     nm(role::CompartType_subCompartType));
End:
  call.statement(172, "label End");
  call.exit(173, "end");
}

// Looks at the direct children only and stops at the first whose type is multiple. Without
// children, or when no child's type qualifies, the answer stays false.
bool T7_Func_has_multiple_type_subcompartments(T7_Var_2 presentation_instance) {
  TracedCall call(TracedCall::Kind::Function, "has_multiple_type_subcompartments", 33);
  call.parameter("presentation_instance", presentation_instance);
  // The cursors and both flags are declared before the first goto, since C++ forbids jumping past
  // their initialisation.
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 compartType(nm(cls::CompartType));
  bool is_multiple = false;
  bool result = false;
  call.statement(39, "setVar result = false");
  call.boolValue("result", result);
  call.statement(40, "type presentation_instance == Compartment else AssumeElement");
  // The class decides which role leads to the children; anything other than a Compartment is
  // walked as an element.
  if (!presentation_instance.isTypeOf(nm(cls::Compartment))) goto AssumeElement;
  if (!call.first(41, "first compartment:Compartment from presentation_instance by subCompartment else End",
             compartment, "compartment", presentation_instance, nm(role::Compartment_subCompartment))) {
    goto End;
  }
  call.statement(42, "goto Check");
  goto Check;
AssumeElement:
  call.statement(43, "label AssumeElement");
  if (!call.first(44, "first compartment:Compartment from presentation_instance by compartment else End",
             compartment, "compartment", presentation_instance, nm(role::Element_compartment))) {
    goto End;
  }
  // No real goto is needed after this statement, because Check follows directly.
  call.statement(45, "goto Check");
Check:
  call.statement(47, "label Check");
  if (!call.first(48, "first compartType:CompartType from compartment by compartType else Next", compartType,
             "compartType", compartment, nm(role::Compartment_compartType))) {
    // A child without a type does not end the search; it is passed over like one whose type is not
    // multiple.
    goto Next;
  }
  call.statement(49, "setVarF is_multiple = is_multiple_compartType(compartType)");
  is_multiple = T7_Func_is_multiple_compartType(compartType);
  call.boolValue("is_multiple", is_multiple);
  call.statement(50, "var is_multiple == true else Next");
  if (!is_multiple) goto Next;
  call.statement(51, "setVar result = true");
  result = true;
  call.boolValue("result", result);
  call.statement(52, "goto End");
  goto End;
Next:
  call.statement(54, "label Next");
  // When the children run out, result still holds false from the start.
  if (!call.next(55, compartment, "compartment", "End")) goto End;
  call.statement(56, "goto Check");
  goto Check;
End:
  call.statement(58, "label End");
  call.exit(59, "return result");
  return result;
}

// Climbs one parent per call and returns the first compartment that has none. For C inside B
// inside A the calls go C, B, A and give A; a compartment without a parent is its own answer.
T7_Var_2 T7_Func_get_top_compartment(T7_Var_2 compartment) {
  T7_Var_2 parent(nm(cls::Compartment));
  if (!parent.setFirstByRelation(compartment, nm(role::Compartment_parentCompartment))) return compartment;
  return T7_Func_get_top_compartment(parent);
}

void T7_Func_relink_compartment_from_to(T7_Var_2 compartment, T7_Var_2 from, T7_Var_2 to) {
  // A cursor of its own: the caller's may walk the very link that is deleted here.
  T7_Var_2 moved(nm(cls::Compartment));
  moved.assign(compartment);
  std::string childType;
  std::string childRole;
  // The role is read from the old parent alone and then used for both, so the new parent must hold
  // its children by the same role.
  T7_Func_set_tree_traversal_values(T7_Var_2(from), childType, childRole);
  // Deleting comes before adding. This also moves a compartment to the end within one parent: with
  // from and to the same and the children X, Y, Z, moving X gives Y, Z, X.
  from.deleteLink(moved, childRole);
  to.addLink(moved, childRole);
}

void T7_Func_reconnect(T7_Var_2 a, T7_Var_2 b, std::string role) {
  T7_Var_2 first;
  T7_Var_2 second;
  // Both cursors are set up before anything is deleted, so an early return leaves the existing
  // link untouched.
  if (!first.setFirstToRoot(T7_Func_get_instance_type(T7_Var_2(a)))) return;
  if (!second.setFirstToRoot(T7_Func_get_instance_type(T7_Var_2(b)))) return;
  // Having been started with the object's own class, the cursor is now placed on the object
  // itself.
  first.assign(a);
  second.assign(b);
  a.deleteLink(b, role);
  // The new link is made through the separate cursors, not through the ones used for the deletion.
  // If a had the partners b and c, it now has c and b.
  first.addLink(second, role);
}

void T7_Func_insert_into_node(T7_Var_2 node, T7_Var_2 parent_node) {
  // The link runs from the node to its parent by the container role; if either is null, nothing is
  // linked.
  tracedLinkIfBoth("insert_into_node", 13, {"node", node}, {"parent_node", parent_node}, nm(role::Node_container));
}

void T7_Func_insert_into_graphDiagram(T7_Var_2 element, T7_Var_2 graphDiagram) {
  // The element is the owner of the link and the diagram its partner, under the same null tests as
  // for insert_into_node.
  tracedLinkIfBoth("insert_into_graphDiagram", 23, {"element", element}, {"graphDiagram", graphDiagram},
                   nm(role::Element_graphDiagram));
}

}  // extern "C"
