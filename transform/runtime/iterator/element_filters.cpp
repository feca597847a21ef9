/*
 * Puts each question to the repository at the moment of the test, so an element deleted since its
 * list was read is refused.
 */
#include "iterator/element_filters.h"

#include "t7/repository_user.h"

namespace t7 {

bool ClassCheck::test(int32_t elementID) const { return RepositoryUser::isClass(elementID); }

bool AssocCheck::test(int32_t elementID) const { return RepositoryUser::isAssoc(elementID); }

bool AttrCheck::test(int32_t elementID) const {
  return RepositoryUser::hasAttr(className, RepositoryUser::getTypeName(elementID));
}

}  // namespace t7
