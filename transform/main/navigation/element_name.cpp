#include "entry/tool_names.h"
#include "navigation/navigation.h"
#include "platform/codepage.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Compartment type ids are read as 8-bit text in the system code page, so the Latvian id is
// compared in that form.
const std::string& latvianNameId() {
  static const std::string id = platform::wideToAnsi(u"V\u0101rds");
  return id;
}

bool isNameId(const std::string& id) { return id == latvianNameId() || id == "Name"; }

}  // namespace

extern "C" std::string T7_Func_getNameValue(T7_Var_2 element) {
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!compartment.setFirstByRelation(element, nm(role::Element_compartment))) return {};
  do {
    if (!compartType.setFirstByRelation(compartment, nm(role::Compartment_compartType))) return {};
    if (isNameId(compartType.getAttrString(nm(attr::CompartType_id)))) {
      return compartment.getAttrString(nm(attr::Compartment_input));
    }
  } while (compartment.next());
  return {};
}
