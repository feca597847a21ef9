#pragma once
// What the exported entries share: the connected model's entities by identifier (none while
// no project is connected), wide-string results and new id lists.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "interface/session/session.h"
#include "platform/bstr.h"
#include "platform/wide_string.h"
#include "repository/my_model.h"
#include "repository/my_string_buffer.h"

class MyLinkType;
class MyNamedEntity;
class MyObjType;
class MyPackage;
class MyPropType;
class OxuIdList;

namespace repif {

namespace entry_detail {

// Entries ask for the same few types on every step of a walk. A type found is remembered with
// the metamodel version: types are registered and dropped only with a change of the metamodel,
// and versions are never repeated, so while the version stands the id still names that type.
// The model's own recent slots do not serve here: a walk's objects pass through them and push
// the types out.
class RememberedTypes {
 public:
  MyNamedEntity* Find(MyModel& model, int32_t id) {
    if (MyNamedEntity* type = Remembered(model, id)) return type;
    return Remember(model, id);
  }
  // The type remembered for the id in this metamodel version, none when there is none.
  MyNamedEntity* Remembered(const MyModel& model, int32_t id) const {
    const Slot& slot = slots_[static_cast<uint32_t>(id) % kSlots];
    return slot.type != nullptr && slot.id == id && slot.version == model.metamodelVersion() ? slot.type : nullptr;
  }

 private:
  struct Slot {
    uint64_t version = 0;
    int32_t id = 0;
    MyNamedEntity* type = nullptr;
  };
  static constexpr uint32_t kSlots = 8;

  // Kept out of the look-up above, which is made inline by every entry.
  MyNamedEntity* Remember(MyModel& model, int32_t id);

  std::array<Slot, kSlots> slots_{};
};

extern RememberedTypes rememberedTypes;

}  // namespace entry_detail

// Every entry asks for its entities by id, most of them on every step of a walk: the two
// look-ups every category goes through are made inline.
inline MyNamedEntity* AnyTypeOf(int32_t id) {
  MyModel* model = ConnectedModel();
  return model != nullptr ? entry_detail::rememberedTypes.Find(*model, id) : nullptr;
}

inline MyObject* ObjectOf(int32_t id) {
  MyModel* model = ConnectedModel();
  return model != nullptr ? model->GetObjectById(0, id) : nullptr;
}

MyObjType* ObjTypeOf(int32_t id);
MyLinkType* LinkTypeOf(int32_t id);
MyPropType* PropTypeOf(int32_t id);
MyPackage* PackageOf(int32_t id);

// The partners of the object over the link type, in the run's order; none for an unknown
// object.
std::vector<int32_t> PartnersOf(int32_t objectId, int32_t linkTypeId);

// A null argument is the empty text.
WideString TextOf(const char16_t* text);
// Frees what the variable holds, stores a new string with the text and answers the variable;
// a held string of the text's length is reused for the new one.
BSTR* AssignResult(BSTR* variable, std::u16string_view text);
// The text written over the string the variable holds when that has the text's length: the
// caller may no longer use the string it held, so handing the same block back as the new
// string is the same to it, and callers asking again and again allocate nothing. False, with
// nothing written, for a variable holding none or another length.
inline bool WriteOverHeld(BSTR* variable, std::u16string_view text) {
  if (*variable == nullptr || platform::bstrLength(*variable) != text.size()) return false;
  MyStringBuffer::CopyUnits(text.data(), text.size(), *variable);
  return true;
}
OxuIdList* NewIdList(std::vector<int32_t> items = {});

WideString Decimal(int64_t number);

}  // namespace repif
