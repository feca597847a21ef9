/*
 * Reads and changes attribute values and objects of the repository through their identifiers. A
 * read takes the stored text, drops a leading mark and, if nothing is left, follows the chain to
 * the slot of the object's own class. A write deletes the property before adding the new one, and
 * falls back to the former text on refusal. Chains hold pointers, so each call sees the
 * identifiers as they stand then.
 */
#include "accessors/value_access.h"

#include <stdexcept>
#include <string>

#include "platform/bstr.h"
#include "repository/oxu_rep.h"

namespace metamodel::access {
namespace {

constexpr char16_t kValueMark = u'\u0001';

WideString storedText(int32_t object, int32_t attribute) {
  platform::BstrHolder value;
  GetPropertyValue(value.out(), object, attribute);
  return value.text();
}

// One mark goes and no more: a text of two marks reads as one.
WideString withoutMark(WideString text) {
  if (!text.empty() && text.front() == kValueMark) text.erase(0, 1);
  return text;
}

[[noreturn]] void fail(const char* what, const char* className, const char* attributeName, const char* reason) {
  throw std::runtime_error(std::string(what) + className + " attribute `" + attributeName + "'\n" + reason);
}

constexpr const char* kNoPropertyType = "because such property type doesn't exist.";

}  // namespace

bool isExactly(int32_t object, int32_t classId) { return classId != 0 && GetObjectTypeId(object) == classId; }

// The chain must hold at least one link, the getter's own class first, because front() is read
// without a test.
WideString valueText(int32_t object, std::span<const ChainLink> chain) {
  WideString text = withoutMark(storedText(object, *chain.front().attribute));
  // Both defaults of every getter are the empty text: for the class itself the answer stands.
  if (!text.empty() || chain.size() == 1 || isExactly(object, *chain.front().classId)) return text;
  // The first class that matches ends the search, even when its slot is empty too.
  for (const ChainLink& link : chain.subspan(1))
    if (isExactly(object, *link.classId)) return withoutMark(storedText(object, *link.attribute));
  return {};
}

// Looks at the raw text of this one slot: a lone mark counts as a value here although valueText
// answers empty, and descendants' slots are not asked.
bool hasValue(int32_t object, int32_t attribute) { return !storedText(object, attribute).empty(); }

void writeValue(int32_t object, int32_t attribute, const WideString& text, const char* className,
                const char* attributeName) {
  if (attribute == 0) fail("Couldn't set value for ", className, attributeName, kNoPropertyType);
  // Must be read before the deletion, and with its mark, so that a refused write can restore the
  // same text.
  const WideString former = storedText(object, attribute);
  DeleteProperty(object, attribute);
  if (AddProperty(object, attribute, text.c_str()) != 0) return;
  if (!former.empty()) AddProperty(object, attribute, former.c_str());
  fail("Couldn't set value for ", className, attributeName, "because the repository refused it.");
}

void deleteValue(int32_t object, int32_t attribute, const char* className, const char* attributeName) {
  if (attribute == 0) fail("Couldn't delete value of ", className, attributeName, kNoPropertyType);
  DeleteProperty(object, attribute);
}

int32_t instanceCount(int32_t classId) { return GetObjectNum(classId); }
int32_t instance(int32_t classId, int32_t index) { return GetObjectIdByIndex(classId, index); }
int32_t create(int32_t classId) { return CreateObject(classId); }
int32_t destroy(int32_t object) { return DeleteObjectHard(object); }

int32_t destroyAll(int32_t classId) {
  int32_t destroyed = 0;
  for (int32_t count = GetObjectNum(classId); count > 0;) {
    // Index 0 is asked for each time because the list shrinks. The result follows the count, so a
    // deletion that takes it from 5 to 3 adds 2.
    DeleteObjectHard(GetObjectIdByIndex(classId, 0));
    const int32_t left = GetObjectNum(classId);
    if (left >= count) break;  // the repository kept the object: asking again would never end
    destroyed += count - left;
    count = left;
  }
  return destroyed;
}

}  // namespace metamodel::access
