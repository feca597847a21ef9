#include "t7/kept_wide_name.h"

#include "repository/repository_calls.h"

namespace t7 {

// Only plain ASCII names are kept, as in the shared kept names: their wide form does not depend
// on the code page in force.
const char16_t* KeptWideName::missed(const std::string& name) {
  if (!name_.empty() && ++misses_ < 2) return repository_calls::wideName(name);
  misses_ = 0;
  name_.clear();
  if (!repository_calls::widenAscii(name, wide_)) return repository_calls::wideName(name);
  name_ = name;
  return wide_.c_str();
}

}  // namespace t7
