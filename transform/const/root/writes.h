#pragma once
// The statements every creator repeats: a new object of a class, and its attributes written
// one after another in the order given. A text is stored as written, an integer by the
// integer form of the write, a boolean by the boolean form.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

#include "root/names.h"
#include "t7/var.h"

namespace t7const {

struct AttrWrite {
  const toolmm::Name& name;
  std::variant<std::string, int32_t, bool> value;
};

t7::T7_Var_2 newObject(const toolmm::Name& objectClass);
void writeAttrs(t7::T7_Var_2& object, std::initializer_list<AttrWrite> writes);

}  // namespace t7const
