#pragma once
// The identifier table of the dialog metamodel: one record per class (metamodel::<Name>Ids,
// metamodel/ids.h), resolved by name from the connected repository. Accessors read it at each
// use; only the registry writes it.

#include <cstdint>
#include <span>

#include "metamodel/ids.h"

namespace metamodel {

// One field of a record and the name it is looked up by.
struct RegistrySlot {
  const char16_t* name;
  int32_t* value;
};

// A record in the order of its lookups: the class under its repository name (then, when that
// finds nothing, under its generated name), its attributes, then its roles.
struct RegistryClass {
  const char16_t* repositoryName;
  const char16_t* generatedName;
  int32_t* classId;
  std::span<const RegistrySlot> attributes;
  std::span<const RegistrySlot> roles;
};

// Every record, in the order of the generated names.
std::span<const RegistryClass> registryClasses();

// The repository's lookups by name, as the registry asks them.
class NameLookup {
 public:
  virtual ~NameLookup() = default;
  virtual int32_t objectType(const char16_t* name) = 0;
  virtual int32_t propertyType(int32_t classId, const char16_t* name) = 0;
  virtual int32_t linkType(int32_t classId, const char16_t* name) = 0;
};

// Resolves the whole table again. Every field starts from 0, so nothing of an earlier
// repository survives. Strict: the first field that stays 0 ends the run with a
// std::runtime_error naming it; the fields after it stay 0.
void resolve(NameLookup& lookup, bool strict);

// resolve() against the connected repository.
void initialize(bool strict);

}  // namespace metamodel
