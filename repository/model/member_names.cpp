/*
 * Splits qualified names and files entities and type members under both their full and their short
 * names, so that either form finds them. MyMemberNames fills its tables for a type when that type
 * is first asked about and empties them when the model's metamodel version has moved on.
 */
#include "member_names.h"

#include "repository/my_index.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"

namespace model_detail {

QualifiedName SplitQualified(std::u16string_view text) {
  QualifiedName name{text, {}, text};
  // Searching from the end finds the last "::": "A::B::c" gives the path "A::B" and the short name
  // "c". Stopping at index 1 keeps text[i - 1] in range, also for empty text.
  for (size_t i = text.size(); i-- > 1;) {
    if (text[i] == u':' && text[i - 1] == u':') {
      name.packagePath = text.substr(0, i - 1);
      name.shortName = text.substr(i + 1);
      break;
    }
  }
  return name;
}

void FileInNameIndex(MyIndex& index, std::u16string_view name, int32_t id) {
  index.Add(name, id);
  const std::u16string_view shortName = SplitQualified(name).shortName;
  // A name ending in "::" has an empty short name and is filed once. UnfileFromNameIndex must keep
  // the same condition, or entries would stay behind.
  if (!shortName.empty() && shortName != name) index.Add(shortName, id);
}

void UnfileFromNameIndex(MyIndex& index, std::u16string_view name, int32_t id) {
  index.Remove(name, id);
  const std::u16string_view shortName = SplitQualified(name).shortName;
  if (!shortName.empty() && shortName != name) index.Remove(shortName, id);
}

}  // namespace model_detail

namespace {

// The entity the model files under the identifier when it is a named one, as lookups see it.
const MyNamedEntity* NamedEntityOf(const MyModel& model, int32_t id) {
  const MyEntity* entity = model.GetEntityById(myCat_None, id);
  // The category range has to be checked before the cast below.
  if (entity == nullptr || entity->category() < myCat_ObjType || entity->category() > myCat_MaxNamedEntity) {
    return nullptr;
  }
  return static_cast<const MyNamedEntity*>(entity);
}

// Files a member under its name and, where it differs, under the short name of its full name.
template <typename Names, typename List>
void FileMembers(const MyModel& model, const List& members, Names& names) {
  for (const auto* member : members) {
    const MyNamedEntity* entity = NamedEntityOf(model, member->id());
    if (entity == nullptr) continue;
    names[entity->Name()].push_back(member->id());
    const WideString fullName = entity->FullName();
    // An entity named "B::c" in package A has the full name "A::B::c", so it is filed under "B::c"
    // and again under "c".
    const std::u16string_view qualifiedKey = model_detail::SplitQualified(fullName).shortName;
    if (qualifiedKey != std::u16string_view(entity->Name())) names[WideString(qualifiedKey)].push_back(member->id());
  }
}

}  // namespace

const MyMemberNames::OwnMembers& MyMemberNames::MembersOf(const MyModel& model, const MyObjType& type) {
  // One stale version drops the tables of all types, so a reference returned earlier lasts until
  // the first lookup after a metamodel change.
  if (builtAt_ != model.metamodelVersion()) {
    types_.clear();
    builtAt_ = model.metamodelVersion();
  }
  const auto found = types_.find(&type);
  if (found != types_.end()) return found->second;
  OwnMembers& own = types_[&type];
  FileMembers(model, type.propTypes(), own.attributes);
  FileMembers(model, type.linkTypes(), own.roles);
  return own;
}

const std::vector<int32_t>& MyMemberNames::Candidates(const MyModel& model, const MyObjType& type, Kind kind,
                                                      std::u16string_view shortName) {
  // Static because the result is returned by reference.
  static const std::vector<int32_t> kNone;
  const OwnMembers& own = MembersOf(model, type);
  const Names& names = kind == Kind::attributes ? own.attributes : own.roles;
  const auto found = names.find(shortName);
  return found != names.end() ? found->second : kNone;
}
