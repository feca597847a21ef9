#pragma once
// The own attributes and roles of each object type filed by name, so that a lookup by name
// reads one short list instead of every member. Built per type on first use and dropped
// whole whenever the metamodel changes (the model's metamodel version moves on).
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/wide_string.h"

class MyIndex;
class MyModel;
class MyObjType;

namespace model_detail {

// A name split at its last "::": the package path before it and the short name after it; a
// name without one is all short name. Views into the given text.
struct QualifiedName {
  std::u16string_view whole;
  std::u16string_view packagePath;
  std::u16string_view shortName;
};

QualifiedName SplitQualified(std::u16string_view text);

// A named entity is filed in the name index under its own name and, when that holds "::",
// under the short name after the last one too, by which qualified look-ups ask.
void FileInNameIndex(MyIndex& index, std::u16string_view name, int32_t id);
void UnfileFromNameIndex(MyIndex& index, std::u16string_view name, int32_t id);

}  // namespace model_detail

class MyMemberNames {
 public:
  enum class Kind { attributes, roles };

  // Identifiers of the type's own members of the kind whose name, or the short name of whose
  // full name, is `shortName`, in the type's own order; any member that an unqualified or a
  // qualified name with this short name fits is among them.
  const std::vector<int32_t>& Candidates(const MyModel& model, const MyObjType& type, Kind kind,
                                         std::u16string_view shortName);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>()(text); }
  };
  using Names = std::unordered_map<WideString, std::vector<int32_t>, Hash, std::equal_to<>>;
  struct OwnMembers {
    Names attributes;
    Names roles;
  };

  const OwnMembers& MembersOf(const MyModel& model, const MyObjType& type);

  std::unordered_map<const MyObjType*, OwnMembers> types_;
  uint64_t builtAt_ = 0;
};
