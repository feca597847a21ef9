#pragma once
// A walk over an object's partners along several roles, one after the other, that can be left
// and taken up again: the deletions that lines on lines and nested boxes set off keep their
// walks in a list of their own instead of on the stack. As with the runtime's walks, a partner
// whose link went meanwhile is passed over and the walk ends when its owner is gone.
#include <optional>
#include <vector>

#include <string>

#include "entry/tool_names.h"
#include "t7/var.h"

namespace t7main {

struct PartnerRole {
  std::string partnerClass;
  std::string role;
};

// The lines that start on an element, and those that end on it.
inline const PartnerRole kStartingEdges{nm(cls::Edge), nm(role::Element_eStart)};
inline const PartnerRole kEndingEdges{nm(cls::Edge), nm(role::Element_eEnd)};

class PartnerWalk {
 public:
  PartnerWalk(const t7::T7_Var_2& owner, std::vector<PartnerRole> roles);

  // The next partner on a cursor of its own, none when the walk is over.
  std::optional<t7::T7_Var_2> next();
  t7::T7_Var_2& owner() { return owner_; }

 private:
  t7::T7_Var_2 owner_;
  std::vector<PartnerRole> roles_;
  size_t nextRole_ = 0;
  std::optional<t7::T7_Var_2> partner_;
};

}  // namespace t7main
