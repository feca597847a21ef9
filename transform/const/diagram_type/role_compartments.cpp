/*
 * Adds the same four labelled compartments to any line type passed in, taking ids and positions
 * from one table.
 */
#include "diagram_type/role_compartments.h"

#include "const/main_procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

namespace t7const {

using t7::T7_Var_2;

namespace {

struct RoleCompartment {
  const char* id;
  int32_t adjustment;  // the editor's line-compartment position bits
};

// Names ending in 1 share bit 8 and those ending in 2 share bit 4; the low bits differ within each
// pair, so no two labels get the same position.
const RoleCompartment kRoleCompartments[] = {
    {"RoleName1", 9}, {"RoleName2", 6}, {"Cardinality1", 10}, {"Cardinality2", 5}};

}  // namespace

void addRoleCompartments(const T7_Var_2& edgeType) {
  for (const RoleCompartment& compartment : kRoleCompartments) {
    T7_Var_2 compartType = addNumberedCompartType(
        edgeType, compartment.id,
        {{attr::CompartType_procCompose, proc::default_compose}, {attr::CompartType_procDecompose, proc::default_decompose}});
    // Each style is the only one made for its compartment type, so nr is 1 throughout.
    newCompartStyle({.id = compartment.id, .nr = 1, .adjustment = compartment.adjustment})
        .addLink(compartType, nm(role::CompartStyle_compartType));
  }
}

}  // namespace t7const
