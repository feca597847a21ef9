/*
 * Reads, creates and deletes the links that lead from an owner through a link type, passing reads
 * straight to the repository and turning a refused change into a std::runtime_error that names the
 * link type and the classes of both ends.
 */
#include "metamodel/link_set.h"

#include <stdexcept>
#include <string>

#include "metamodel/conversions.h"
#include "platform/bstr.h"
#include "repository/oxu_rep.h"

namespace metamodel::links {
namespace {

std::string typeName(int32_t typeId) {
  platform::BstrHolder name;
  GetTypeName(name.out(), typeId);
  return wideToStdString(name.text());
}

// The names are looked up only once a change has failed, so successful calls pay nothing for them.
// It never returns, so callers need no path after it.
[[noreturn]] void refused(const char* what, int32_t owner, int32_t linkType, int32_t partner) {
  throw std::runtime_error(std::string(what) + typeName(linkType) + " from " + typeName(GetObjectTypeId(owner)) +
                           " instance to " + typeName(GetObjectTypeId(partner)) + " instance.");
}

}  // namespace

int32_t count(int32_t owner, int32_t linkType) { return GetLinkedObjectNum(owner, linkType); }

int32_t partner(int32_t owner, int32_t linkType, int32_t index) {
  return GetLinkedObjectIdByIndex(owner, linkType, index);
}

// No partner is refused here: the repository would take it as "every partner" and unlink them all.
void add(int32_t owner, int32_t linkType, int32_t partner) {
  if (partner == 0 || CreateLink(linkType, owner, partner) == 0)
    refused("Couldn't create link ", owner, linkType, partner);
}

void remove(int32_t owner, int32_t linkType, int32_t partner) {
  if (partner == 0 || DeleteLink(linkType, owner, partner) == 0)
    refused("Couldn't delete link ", owner, linkType, partner);
}

}  // namespace metamodel::links
