/*
 * Serves the exported entries with typed look-ups, text results and id lists. A look-up by id
 * passes through the remembered types, then a category check that makes the downcast valid. Object
 * partners are read from the connected model directly, and exceptions caught at the entry barrier
 * end in the failure report.
 */
#include "interface/entry_support.h"

#include "interface/entry_guard.h"
#include "interface/session/session.h"
#include "platform/vcl.h"
#include "repository/messages.h"
#include "repository/my_entity.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"
#include "repository/oxu_rep.h"

// The list must come from new, as NewIdList makes it, and must not be touched after this call.
void OxuIdList::Destroy() { delete this; }

OxuIdList::~OxuIdList() = default;

namespace repif {

namespace {

template <typename T>
T* TypeOf(int8_t category, int32_t id) {
  MyNamedEntity* type = AnyTypeOf(id);
  return type != nullptr && type->category() == category ? static_cast<T*>(type) : nullptr;
}

}  // namespace

namespace entry_detail {

RememberedTypes rememberedTypes;

[[gnu::noinline]] MyNamedEntity* RememberedTypes::Remember(MyModel& model, int32_t id) {
  Slot& slot = slots_[static_cast<uint32_t>(id) % kSlots];
  MyEntity* entity = model.GetEntityById(myCat_None, id);
  // Only categories in this range may be cast to MyNamedEntity; a failed look-up leaves the slot
  // as it was and is repeated next time.
  if (entity == nullptr || entity->category() < myCat_ObjType || entity->category() > myCat_MaxNamedEntity) {
    return nullptr;
  }
  // Ids equal modulo 8 displace each other: 13 and 21 both use slot 5.
  slot = {model.metamodelVersion(), id, static_cast<MyNamedEntity*>(entity)};
  return slot.type;
}

}  // namespace entry_detail

void ReportEntryFailure(const char* entry, const char* reason) noexcept {
  // An exception escaping this noexcept function would terminate the program, so a failure while
  // reporting is swallowed.
  try {
    const WideString where = platform::fromUtf8(entry);
    const WideString why = platform::fromUtf8(reason);
    PXXW(u"Designer - Internal Error: %s - %s", where, why);
    MXXW(u"Designer - Internal Error: %s - %s", where, why);
  } catch (...) {
    // Nothing is left to report with.
  }
}

MyObjType* ObjTypeOf(int32_t id) { return TypeOf<MyObjType>(myCat_ObjType, id); }
MyLinkType* LinkTypeOf(int32_t id) { return TypeOf<MyLinkType>(myCat_LinkType, id); }
MyPropType* PropTypeOf(int32_t id) { return TypeOf<MyPropType>(myCat_PropType, id); }
MyPackage* PackageOf(int32_t id) { return TypeOf<MyPackage>(myCat_Package, id); }

std::vector<int32_t> PartnersOf(int32_t objectId, int32_t linkTypeId) {
  std::vector<int32_t> partners;
  const MyObject* object = ObjectOf(objectId);
  if (object == nullptr) return partners;
  const int32_t count = object->LinkValueNum(linkTypeId);
  for (int32_t i = 0; i < count; ++i) partners.push_back(object->LinkValueByIndex(linkTypeId, i));
  return partners;
}

WideString TextOf(const char16_t* text) { return text != nullptr ? WideString(text) : WideString(); }

BSTR* AssignResult(BSTR* variable, std::u16string_view text) {
  if (variable == nullptr) return nullptr;
  if (WriteOverHeld(variable, text)) return variable;
  // Reached when nothing is held or the lengths differ; text must not view the held string, which
  // is freed before the copy.
  SysFreeString(*variable);
  *variable = platform::allocBstr(text);
  return variable;
}

OxuIdList* NewIdList(std::vector<int32_t> items) { return new OxuIdList(std::move(items)); }

WideString Decimal(int64_t number) { return platform::IntToStr(number); }

}  // namespace repif
