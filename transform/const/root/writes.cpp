/*
 * Creates objects and fills in their attributes for the creators, choosing the form of each write
 * from the type its value holds.
 */
#include "root/writes.h"

#include <type_traits>

namespace t7const {

using t7::T7_Var_2;

T7_Var_2 newObject(const toolmm::Name& objectClass) {
  T7_Var_2 object(nm(objectClass));
  // Constructing the variable names just the class; addObj makes the object that the returned
  // variable stands on.
  object.addObj(nm(objectClass));
  return object;
}

void writeAttrs(T7_Var_2& object, std::initializer_list<AttrWrite> writes) {
  for (const AttrWrite& write : writes) {
    std::visit(
        [&](const auto& value) {
          using Value = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<Value, bool>) {
            object.setAttrBool(nm(write.name), value);
          } else if constexpr (std::is_same_v<Value, int32_t>) {
            object.setAttrInt(nm(write.name), value);
          } else {
            // This branch takes whatever is neither bool nor int32_t, which today is just
            // std::string. A further alternative in the variant would land here too and needs its
            // own branch.
            object.setAttr(nm(write.name), value);
          }
        },
        write.value);
  }
}

}  // namespace t7const
