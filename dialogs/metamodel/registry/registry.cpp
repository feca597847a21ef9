/*
 * Fills the identifier records by asking a repository for each class, attribute and role by name.
 * initialize() hands resolve() a RepositoryLookup that forwards to the repository's global
 * functions; resolve() itself accepts another NameLookup as well. Within a record the class goes
 * first, because its identifier is an argument of the attribute and role lookups.
 */
#include "metamodel/registry.h"

#include <stdexcept>
#include <string>

#include "platform/wide_string.h"
#include "repository/oxu_rep.h"

namespace metamodel {
namespace {

class RepositoryLookup final : public NameLookup {
 public:
  int32_t objectType(const char16_t* name) override { return GetObjectTypeIdByName(name); }
  int32_t propertyType(int32_t classId, const char16_t* name) override {
    return GetPropertyTypeIdByName(classId, name);
  }
  int32_t linkType(int32_t classId, const char16_t* name) override {
    return GetLinkTypeIdByName(classId, name);
  }
};

std::string text(const char16_t* name) { return platform::toUtf8(name); }

void clear(const RegistryClass& c) {
  *c.classId = 0;
  for (const RegistrySlot& s : c.attributes) *s.value = 0;
  for (const RegistrySlot& s : c.roles) *s.value = 0;
}

// Resolves one record; in strict mode the first field that stays 0 throws.
void resolveClass(NameLookup& lookup, const RegistryClass& c, bool strict) {
  *c.classId = lookup.objectType(c.repositoryName);
  // The second name is tried before the strict check, so a class found only under it passes.
  // Without strict, the lookups below still run with class 0.
  if (*c.classId == 0) *c.classId = lookup.objectType(c.generatedName);
  if (strict && *c.classId == 0)
    throw std::runtime_error("Could not get '" + text(c.repositoryName) + "' object type!");
  for (const RegistrySlot& s : c.attributes) {
    *s.value = lookup.propertyType(*c.classId, s.name);
    if (strict && *s.value == 0)
      throw std::runtime_error("Could not get " + text(c.repositoryName) + " property type for '" +
                               text(s.name) + "'!");
  }
  for (const RegistrySlot& s : c.roles) {
    *s.value = lookup.linkType(*c.classId, s.name);
    if (strict && *s.value == 0)
      throw std::runtime_error("Could not get link type '" + text(s.name) + "' from class " +
                               text(c.repositoryName) + "!");
  }
}

}  // namespace

void resolve(NameLookup& lookup, bool strict) {
  // Clearing needs its own pass: in a single loop, a strict failure would leave later records
  // holding identifiers of the former repository.
  for (const RegistryClass& c : registryClasses()) clear(c);
  for (const RegistryClass& c : registryClasses()) resolveClass(lookup, c, strict);
}

void initialize(bool strict) {
  RepositoryLookup repository;
  resolve(repository, strict);
}

}  // namespace metamodel
