#include "classdiagram/stereotype_field_clearing.h"

#include <vector>

#include "classdiagram/compartment_climbing.h"
#include "classdiagram/stereotype_fields.h"
#include "elements/compartment_values.h"
#include "entry/traced_procedure.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// All looked up before any is emptied: emptying a field runs the procedures its type names,
// and a message they show ends the session in which the others were found.
void clearAll(const std::vector<T7_Var_2>& fields) {
  for (const T7_Var_2& field : fields) {
    if (field.isNull()) return;
  }
  for (const T7_Var_2& field : fields) {
    if (!field.isNull()) T7_Func_set_compartment_value(T7_Var_2(field), "");
  }
}

}  // namespace

extern "C" {

void T7_Func_clear_stereotype_name_and_tag_field(T7_Var_2& compart) {
  auto trace = TracedProcedure::procedure("clear_stereotype_name_and_tag_field", {{"compart", compart}});
  trace.step(1, "take the element");
  const T7_Var_2 element = T7_Func_get_element_from_compartment(T7_Var_2(compart));
  trace.step(2, "empty its \"Stereotype name\" and \"Tags\"");
  clearAll({stereotypeField(element, "Stereotype name"), stereotypeField(element, "Tags")});
}

void T7_Func_clear_compart_stereotype_fields(T7_Var_2& compart) {
  auto trace = TracedProcedure::procedure("clear_compart_stereotype_fields", {{"compart", compart}});
  trace.step(1, "take the element");
  const T7_Var_2 element = T7_Func_get_element_from_compartment(T7_Var_2(compart));
  trace.step(2, "empty its \"Base compartment type\", \"Stereotype name\" and \"Tags\"");
  clearAll({baseSubField(element, "Base compartment type"), stereotypeField(element, "Stereotype name"),
            stereotypeField(element, "Tags")});
}

}  // extern "C"
