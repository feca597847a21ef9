#pragma once
// The link test: every answer is the repository's current state, nothing is cached.
#include <cstdint>

namespace t7 {

class Links {
 public:
  static Links& instance();
  bool areConnected(int32_t linkTypeID, int32_t objID, int32_t otherObjID) const;
};

}  // namespace t7
