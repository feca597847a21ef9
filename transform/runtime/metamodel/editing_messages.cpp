/*
 * Looks a class up by name and reports a missing one, so callers need only test for 0.
 */
#include "metamodel/editing_messages.h"

#include "t7/repository_user.h"
#include "t7/runtime_errors.h"

namespace t7 {

int32_t reportedClassID(const std::string& className) {
  const int32_t classID = RepositoryUser::getClassID(className);
  if (classID == 0) T7_reportNoClass(className);
  return classID;
}

}  // namespace t7
