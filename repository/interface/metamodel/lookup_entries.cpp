// Finding packages and types by name, and the names and packages of types.
#include <array>
#include <string_view>

#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "interface/session/session.h"
#include "model/member_names.h"
#include "model/type_chain.h"
#include "repository/my_index.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"
#include "repository/oxu_rep.h"

namespace repif {

namespace {

using model_detail::QualifiedName;

QualifiedName Split(const char16_t* text) {
  return model_detail::SplitQualified(text != nullptr ? std::u16string_view(text) : std::u16string_view());
}

// Kept out of the callers, which mostly read a name in place and then need no room on the stack.
template <typename Use>
[[gnu::noinline]] auto WithBuiltFullName(const MyNamedEntity& entity, Use use) {
  const WideString fullName = entity.FullName();
  return use(std::u16string_view(fullName));
}

// Hands the entity's full name to use. Outside any package the full name is the name itself,
// read in place; only a packaged entity's full name is built.
template <typename Use>
auto WithFullName(const MyNamedEntity& entity, Use use) {
  if (entity.package() == nullptr) return use(std::u16string_view(entity.Name()));
  return WithBuiltFullName(entity, use);
}

bool HasFullName(const MyNamedEntity& entity, std::u16string_view fullName) {
  return WithFullName(entity, [&](std::u16string_view own) { return own == fullName; });
}

// An unqualified name matches the short name and a qualified one the full name.
bool Fits(const MyNamedEntity& entity, const QualifiedName& name) {
  return name.packagePath.empty() ? entity.Name() == name.shortName : HasFullName(entity, name.whole);
}

// Among the entities bearing the short name, the first of the category whose full name is the
// whole name: a type inside a package is found only by its qualified name.
int32_t FindGlobally(int8_t category, const QualifiedName& name) {
  MyModel* model = ConnectedModel();
  if (model == nullptr) return 0;
  MyIndexCursor cursor;
  const int32_t count = model->nameIndex().Lookup(cursor, name.shortName);
  for (int32_t i = 0; i < count; ++i) {
    const MyNamedEntity* entity = model->GetTypeById(category, model->nameIndex().IdAt(cursor, i));
    if (entity != nullptr && HasFullName(*entity, name.whole)) return entity->id();
  }
  return 0;
}

// Among the members of the type and then of each super type, nearest first, the first that
// fits the name; so an own member hides an inherited one of the same name. Each level offers
// only its members filed under the short name, in its own order, so the answer is the one a
// walk over every member would give.
int32_t FindInTypeChain(const MyObjType& type, const QualifiedName& name, MyMemberNames::Kind kind) {
  MyModel* model = ConnectedModel();
  if (model == nullptr) return 0;
  int32_t found = 0;
  model_detail::VisitTypeChain(type, [&](const MyObjType& level) {
    for (int32_t id : model->memberNames().Candidates(*model, level, kind, name.shortName)) {
      const MyNamedEntity* entity = AnyTypeOf(id);
      if (entity != nullptr && Fits(*entity, name)) {
        found = id;
        return true;
      }
    }
    return false;
  });
  return found;
}

int32_t FindInObjectType(int8_t category, int32_t objectTypeId, const char16_t* text, MyMemberNames::Kind kind) {
  const QualifiedName name = Split(text);
  if (objectTypeId == 0) return FindGlobally(category, name);
  const MyObjType* type = ObjTypeOf(objectTypeId);
  return type != nullptr ? FindInTypeChain(*type, name, kind) : 0;
}

// Transformations ask the same few names on every step. The last answers are remembered
// with the metamodel version they were found in; any change of the metamodel moves the
// version on and so makes them stale. Slots are picked by the name's length and ends. A step
// mostly asks each category what it asked last, so that slot is tried first, comparing the
// text as it is read: no length is measured and no slot computed.
class RememberedLookups {
 public:
  template <typename Find>
  int32_t Answer(int8_t category, int32_t objectTypeId, const char16_t* text, Find find) {
    MyModel* model = ConnectedModel();
    if (model == nullptr) return 0;
    const Slot* last = LastOf(category);
    if (last != nullptr && Holds(*last, model->metamodelVersion(), category, objectTypeId) && SameText(last->name, text)) {
      return last->found;
    }
    return AnswerAfresh(*model, category, objectTypeId, text, find);
  }

 private:
  // Kept out of the look-up above, which then needs no registers saved; the callers' finds
  // hold copies of their arguments, so nothing is put on the stack before the look-up either.
  template <typename Find>
  [[gnu::noinline]] int32_t AnswerAfresh(MyModel& model, int8_t category, int32_t objectTypeId, const char16_t* text,
                                         Find find) {
    const std::u16string_view name = text != nullptr ? std::u16string_view(text) : std::u16string_view();
    Slot& slot = slots_[SlotOf(category, objectTypeId, name)];
    if (!Holds(slot, model.metamodelVersion(), category, objectTypeId) || slot.name != name) {
      const int32_t found = find();
      slot.name.assign(name);  // first: a failure here leaves the slot as it was
      slot.category = category;
      slot.objectTypeId = objectTypeId;
      slot.found = found;
      slot.version = model.metamodelVersion();
    }
    if (static_cast<size_t>(category) < kCategories) last_[category] = &slot;
    return slot.found;
  }

  struct Slot {
    uint64_t version = 0;
    int8_t category = myCat_None;
    int32_t objectTypeId = 0;
    WideString name;
    int32_t found = 0;
  };
  static constexpr size_t kSlots = 32;
  static constexpr size_t kCategories = myCat_Package + 1;

  static bool Holds(const Slot& slot, uint64_t version, int8_t category, int32_t objectTypeId) {
    return slot.version == version && slot.category == category && slot.objectTypeId == objectTypeId;
  }

  // The remembered name has no zero unit inside, so a shorter text differs at its end.
  static bool SameText(const WideString& name, const char16_t* text) {
    if (text == nullptr) return name.empty();
    for (size_t i = 0; i < name.size(); ++i) {
      if (text[i] != name[i]) return false;
    }
    return text[name.size()] == 0;
  }

  const Slot* LastOf(int8_t category) const {
    return static_cast<size_t>(category) < kCategories ? last_[category] : nullptr;
  }

  static size_t SlotOf(int8_t category, int32_t objectTypeId, std::u16string_view name) {
    size_t mix = static_cast<size_t>(objectTypeId) * 31 + static_cast<size_t>(category) * 7 + name.size();
    if (!name.empty()) mix = mix * 31 + name.front() + name.back() * 3;
    return mix % kSlots;
  }

  std::array<Slot, kSlots> slots_;
  std::array<const Slot*, kCategories> last_{};
};

RememberedLookups remembered;

// A type of any category, or else the type of an object.
const MyNamedEntity* TypeOrObjectType(int32_t id) {
  if (const MyNamedEntity* type = AnyTypeOf(id)) return type;
  const MyObject* object = ObjectOf(id);
  return object != nullptr ? object->type() : nullptr;
}

// A transformation asks the name of its objects' type on every step, into the variable that
// holds the last answer. A remembered type outside any package whose name has the held length
// has it written over the held one, without another call; false when any of that fails.
bool NameOverHeld(BSTR* result, int32_t id) {
  if (result == nullptr) return false;
  const MyModel* model = ConnectedModel();
  const MyNamedEntity* type = model != nullptr ? entry_detail::rememberedTypes.Remembered(*model, id) : nullptr;
  return type != nullptr && type->package() == nullptr && WriteOverHeld(result, type->Name());
}

[[gnu::noinline]] BSTR* TypeNameAfresh(BSTR* result, int32_t id) {
  const MyNamedEntity* type = TypeOrObjectType(id);
  if (type == nullptr) return AssignResult(result, {});
  return WithFullName(*type, [&](std::u16string_view fullName) { return AssignResult(result, fullName); });
}

}  // namespace

}  // namespace repif

using namespace repif;

extern "C" {

int32_t GetPackageIdByName(const char16_t* name) {
  return Guarded("GetPackageIdByName", 0, [&] {
    return remembered.Answer(myCat_Package, 0, name, [name] { return FindGlobally(myCat_Package, Split(name)); });
  });
}

int32_t GetObjectTypeIdByName(const char16_t* name) {
  return Guarded("GetObjectTypeIdByName", 0, [&] {
    return remembered.Answer(myCat_ObjType, 0, name, [name] { return FindGlobally(myCat_ObjType, Split(name)); });
  });
}

int32_t GetLinkTypeIdByName(int32_t objectTypeId, const char16_t* name) {
  return Guarded("GetLinkTypeIdByName", 0, [&] {
    return remembered.Answer(myCat_LinkType, objectTypeId, name, [objectTypeId, name] {
      return FindInObjectType(myCat_LinkType, objectTypeId, name, MyMemberNames::Kind::roles);
    });
  });
}

int32_t GetPropertyTypeIdByName(int32_t objectTypeId, const char16_t* name) {
  return Guarded("GetPropertyTypeIdByName", 0, [&] {
    return remembered.Answer(myCat_PropType, objectTypeId, name, [objectTypeId, name] {
      return FindInObjectType(myCat_PropType, objectTypeId, name, MyMemberNames::Kind::attributes);
    });
  });
}

BSTR* GetTypeName(BSTR* result, int32_t id) {
  return Guarded("GetTypeName", result, [&] { return NameOverHeld(result, id) ? result : TypeNameAfresh(result, id); });
}

BSTR* GetShortTypeName(BSTR* result, int32_t id) {
  return Guarded("GetShortTypeName", result, [&] {
    const MyNamedEntity* type = TypeOrObjectType(id);
    return AssignResult(result, type != nullptr ? type->Name() : WideString());
  });
}

int32_t GetEntityPackageId(int32_t typeId) {
  return Guarded("GetEntityPackageId", 0, [&] {
    const MyNamedEntity* type = AnyTypeOf(typeId);
    return type != nullptr && type->package() != nullptr ? type->package()->id() : 0;
  });
}

int32_t GetPackageId(int32_t typeId, BSTR* packageName) {
  return Guarded("GetPackageId", 0, [&] {
    AssignResult(packageName, {});
    const MyNamedEntity* type = AnyTypeOf(typeId);
    const MyPackage* package = type != nullptr ? type->package() : nullptr;
    if (package == nullptr) return 0;
    AssignResult(packageName, package->FullName());
    return package->id();
  });
}

int32_t GetPackageAttributes(int32_t packageId, BSTR* fullName, BSTR* description, uint8_t* readOnly) {
  return Guarded("GetPackageAttributes", 0, [&] {
    const MyPackage* package = PackageOf(packageId);
    if (package == nullptr) return 0;
    AssignResult(fullName, package->FullName());
    AssignResult(description, package->Description);
    if (readOnly != nullptr) *readOnly = package->readOnly ? 1 : 0;
    return 1;
  });
}
}
