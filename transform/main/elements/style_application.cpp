// The traced procedures that link elements and compartments to their styles.
#include "elements/style_application.h"

#include <string>

#include "elements/traced_link.h"
#include "entry/tool_names.h"
#include "entry/traced_call.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// "first style:(type) from presentation_instance by (role_name) else End", then its deletion.
void removeFirstStyle(TracedCall& call, T7_Var_2& instance, const std::string& type, const std::string& roleName) {
  // The class comes in as text, so one body serves both kinds of style. The type and the role name
  // must belong together, as the pairs set in remove_current_style do.
  T7_Var_2 style(type);
  if (!call.first(120, "first style:(type) from presentation_instance by (role_name) else End", style, "style",
                  instance, roleName)) {
    return;
  }
  // Each statement is told before it is carried out, so the trace already names the deletion when
  // it happens.
  call.statement(121, "deleteLink presentation_instance.(role_name).style");
  instance.deleteLink(style, roleName);
  // This only tells the jump. The real one is the return to remove_current_style, which goes on
  // with its End label whether or not a style was found.
  call.statement(122, "goto End");
}

}  // namespace

extern "C" {

void T7_Func_apply_default_elemStyle(T7_Var_2 element) {
  TracedCall call(TracedCall::Kind::Procedure, "apply_default_elemStyle", 62);
  call.parameter("element", element);
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 elemStyle(nm(cls::ElemStyle));
  // The order matters: the first search places elemType, from which the second one starts. If the
  // first fails, the || skips the second, and no statement is told for it.
  if (!call.first(66, "first elemType:ElemType from element by elemType else End", elemType, "elemType", element,
                  nm(role::Element_elemType)) ||
      !call.first(67, "first elemStyle:ElemStyle from elemType by elemStyle else End", elemStyle, "elemStyle",
                  elemType, nm(role::ElemType_elemStyle))) {
    // Without a type or a style nothing is applied, yet the label and the end are still told, as
    // on the full path.
    goto End;
  }
  call.statement(68, "call apply_elemStyle(element, elemStyle)");
  T7_Func_apply_elemStyle(element, elemStyle);
End:
  call.statement(70, "label End");
  call.exit(71, "end");
}

// Links the element itself first and then its occurrences. Both calls get the same style, and
// neither result is awaited by the other, so an element without occurrences still gets its link.
void T7_Func_apply_elemStyle(T7_Var_2 element, T7_Var_2 elemStyle) {
  TracedCall call(TracedCall::Kind::Procedure, "apply_elemStyle", 73);
  call.parameter("element", element);
  call.parameter("elemStyle", elemStyle);
  call.statement(77, "call apply_elemStyle_helper(element, elemStyle)");
  T7_Func_apply_elemStyle_helper(element, elemStyle);
  call.statement(78, "call apply_elemStyle_to_occurrences(element, elemStyle)");
  T7_Func_apply_elemStyle_to_occurrences(element, elemStyle);
  call.exit(79, "end");
}

void T7_Func_apply_elemStyle_helper(T7_Var_2 element, T7_Var_2 elemStyle) {
  // With the header at 81, the null tests are told at 84 and 85, the link at 86, the label at 88
  // and the end at 89. A null element or style makes no link.
  tracedLinkIfBoth("apply_elemStyle_helper", 81, {"element", element}, {"elemStyle", elemStyle},
                   nm(role::Element_elemStyle));
}

void T7_Func_apply_elemStyle_to_occurrences(T7_Var_2 element, T7_Var_2 elemStyle) {
  TracedCall call(TracedCall::Kind::Procedure, "apply_elemStyle_to_occurrences", 91);
  call.parameter("element", element);
  call.parameter("elemStyle", elemStyle);
  T7_Var_2 occurrence(nm(cls::Element));
  if (!call.first(94, "first occurrence:Element from element by occurrence else End", occurrence, "occurrence",
                  element, nm(role::Element_occurrence))) {
    goto End;
  }
Apply:
  call.statement(95, "label Apply");
  call.statement(96, "call apply_elemStyle_helper(occurrence, elemStyle)");
  // The helper is called rather than apply_elemStyle, so the walk stops at this level and does not
  // go on to the occurrences of an occurrence.
  T7_Func_apply_elemStyle_helper(occurrence, elemStyle);
  // Moves the cursor on and tells the step; false means that the last occurrence has been handled.
  if (!call.next(97, occurrence, "occurrence", "End")) goto End;
  call.statement(98, "goto Apply");
  goto Apply;
End:
  call.statement(100, "label End");
  call.exit(101, "end");
}

void T7_Func_remove_current_style(T7_Var_2 presentation_instance) {
  TracedCall call(TracedCall::Kind::Procedure, "remove_current_style", 103);
  call.parameter("presentation_instance", presentation_instance);
  // Declared ahead of the first goto because C++ does not allow a jump past the initialisation of
  // such variables into their scope.
  std::string role_name;
  std::string type;
  call.statement(109, "type presentation_instance == Compartment else AssumeElement");
  // Everything that is not a Compartment is taken for an element, without a further test of its
  // class.
  if (!presentation_instance.isTypeOf(nm(cls::Compartment))) goto AssumeElement;
  call.assignText(110, "role_name", role_name, nm(role::Compartment_compartStyle));
  call.assignText(111, "type", type, nm(cls::CompartStyle));
  call.statement(112, "goto RemoveStyle");
  goto RemoveStyle;
AssumeElement:
  call.statement(114, "label AssumeElement");
  call.assignText(115, "role_name", role_name, nm(role::Element_elemStyle));
  call.assignText(116, "type", type, nm(cls::ElemStyle));
  call.statement(117, "goto RemoveStyle");
// Both branches meet here with the role name and the type set as a pair.
RemoveStyle:
  call.statement(119, "label RemoveStyle");
  // Takes away one link at most: of two styles linked by the role, the second stays.
  removeFirstStyle(call, presentation_instance, type, role_name);
  call.statement(124, "label End");
  call.exit(125, "end");
}

}  // extern "C"
