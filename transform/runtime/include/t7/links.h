#pragma once
// The link test: every answer is the repository's current state, nothing is cached.
#include <cstdint>

#include "t7/repository_user.h"

namespace t7 {

class Links {
 public:
  static Links& instance();
  // Asked twice on every step of a relation walk: needs no instance.
  static bool areConnected(int32_t linkTypeID, int32_t objID, int32_t otherObjID) {
    return RepositoryUser::areConnected(linkTypeID, objID, otherObjID);
  }
};

}  // namespace t7
