/*
 * Passes each question straight to the repository and keeps no answer.
 */
#include "t7/links.h"

#include "t7/repository_user.h"

namespace t7 {

bool Links::areConnected(int32_t linkTypeID, int32_t objID, int32_t otherObjID) const {
  return RepositoryUser::areConnected(linkTypeID, objID, otherObjID);
}

}  // namespace t7
