// The name compartment of an imported element re-pointed to the name compartment type of the
// element type that the import gives the element, and to that compartment type's style.
#include "entry/tool_names.h"
#include "tooldef/import.h"
#include "tooldef/import_statements.h"

using namespace t7main;
using t7::T7_Var_2;

// The new element type comes as a parameter because T7_Func_import2 has unlinked the element's
// imported type by the time it calls this.
extern "C" void T7_Func_link_compartType(T7_Var_2 elemType, T7_Var_2 element) {
  TracedCall call(TracedCall::Kind::Procedure, "link_compartType", 80);
  call.parameter("elemType", elemType);
  call.parameter("element", element);
  // All cursors and names are declared before the first goto, since C++ forbids a jump forward
  // past an initialized variable into its scope.
  T7_Var_2 name_compartType(nm(cls::CompartType));
  T7_Var_2 name_compartStyle(nm(cls::CompartStyle));
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 compartStyle(nm(cls::CompartStyle));
  const Named nameType{"name_compartType", name_compartType};
  const Named nameStyle{"name_compartStyle", name_compartStyle};
  const Named named{"compartment", compartment};
  const Named type{"compartType", compartType};
  const Named style{"compartStyle", compartStyle};
  assignResult(call, 89, "get_compartType_by_id(elemType, \"" + std::string(kNameCompartType) + "\")", nameType,
               [&] { return T7_Func_get_compartType_by_id(elemType, kNameCompartType); });
  // An element without compartments ends here quietly, whereas a compartment without a type,
  // below, ends the walk with the error message.
  if (!call.first(90, "first compartment:Compartment from element by compartment else End", compartment, named.name,
                  element, nm(role::Element_compartment))) {
    goto End;
  }
Compare:
  call.statement(91, "label Compare");
  if (!call.first(92, "first compartType:CompartType from compartment by compartType else Failure", compartType,
                  type.name, compartment, nm(role::Compartment_compartType))) {
    goto Failure;
  }
  // With compartments of type ids "Icon" and "VQ#Name", the first falls through to Next and the
  // second goes to Relink. Only the first match is re-pointed, as Relink does not return to
  // Compare.
  if (attrEquals(call, 93, type, "id", "\"" + std::string(kNameCompartType) + "\"", kNameCompartType, "Next")) {
    call.statement(94, "goto Relink");
    goto Relink;
  }
  call.statement(95, "label Next");
  if (!call.next(96, compartment, named.name, "End")) goto End;
  call.statement(97, "goto Compare");
  goto Compare;
Relink:
  call.statement(98, "label Relink");
  if (!call.first(99, "first compartStyle:CompartStyle from compartment by compartStyle else Failure", compartStyle,
                  style.name, compartment, nm(role::Compartment_compartStyle))) {
    goto Failure;
  }
  // The new style is found before the compartment loses its links, so that a failure leaves
  // the compartment as it was.
  if (!call.first(100, "first name_compartStyle:CompartStyle from name_compartType by compartStyle else Failure",
                  name_compartStyle, nameStyle.name, name_compartType, nm(role::CompartType_compartStyle))) {
    goto Failure;
  }
  // Both old links go before the new ones are added, so the compartment does not hold two types or
  // two styles at once. The cursors found above say which links to remove.
  call.statement(101, "deleteLink compartment.compartStyle.compartStyle");
  compartment.deleteLink(compartStyle, nm(role::Compartment_compartStyle));
  call.statement(102, "deleteLink compartment.compartType.compartType");
  compartment.deleteLink(compartType, nm(role::Compartment_compartType));
  addLink(call, 103, named, nm(role::Compartment_compartType), nameType);
  addLink(call, 104, named, nm(role::Compartment_compartStyle), nameStyle);
  call.statement(105, "goto End");
  goto End;
// Reached only by goto. The procedure returns nothing, so the message is the only sign of failure
// and the calling import carries on with the element.
Failure:
  call.statement(107, "label Failure");
  showMessage(call, 108, "Error in link_compartType");
End:
  call.statement(109, "label End");
  call.exit(110, "end");
}
