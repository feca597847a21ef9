#pragma once
// What the generated accessors do with the repository, once for every member of a kind.

#include <cstdint>
#include <span>

#include "platform/wide_string.h"

namespace metamodel::access {

// One class of a getter's chain and its slot of the getter's attribute.
struct ChainLink {
  const int32_t* classId;
  const int32_t* attribute;
};

// The object's own class is the class; never for a class the repository lacks (identifier 0).
bool isExactly(int32_t object, int32_t classId);

// The value text of the chain's first attribute without one leading U+0001. When it is empty,
// the object's class among the chain's descendants answers with its own slot.
WideString valueText(int32_t object, std::span<const ChainLink> chain);
bool hasValue(int32_t object, int32_t attribute);

// Replace and remove a value. An attribute the repository lacks raises std::runtime_error
// before anything changes, and so does a value the repository refuses, once the former value
// is back.
void writeValue(int32_t object, int32_t attribute, const WideString& text, const char* className,
                const char* attributeName);
void deleteValue(int32_t object, int32_t attribute, const char* className, const char* attributeName);

int32_t instanceCount(int32_t classId);
int32_t instance(int32_t classId, int32_t index);
int32_t create(int32_t classId);
int32_t destroy(int32_t object);
int32_t destroyAll(int32_t classId);

}  // namespace metamodel::access
