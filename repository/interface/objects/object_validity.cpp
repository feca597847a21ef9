// Checking an object against its type. Every finding goes to the message log; only a missing
// mandatory value is also shown.
#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "interface/type_lists.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_link_type.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"
#include "repository/oxu_rep.h"
#include "repository/value_check.h"

namespace repif {

namespace {

// Judges one object by its type and answers 1 or 0. Validate first makes sure the object, its type
// and the partner types are there, then runs separate checks over the object's values, the type's
// properties and the object's links. The checks rely on that first step, as they use the type
// without testing it. Each one goes through its whole list and logs as it goes instead of stopping
// at the first finding. Unread partners are logged too but do not affect the answer.
WideString NameOf(const MyNamedEntity* entity, int32_t id) { return entity != nullptr ? entity->Name() : Decimal(id); }

// Without an object or type the name part is empty, so identifier 42 gives a blank followed by 42.
WideString TypeAndId(const MyObject* object, int32_t id) {
  const MyObjType* type = object != nullptr ? object->type() : nullptr;
  return (type != nullptr ? type->FullName() : WideString()) + u" " + Decimal(id);
}

// Links to partners that were never read are only noted.
void NoteUnreadPartners(const MyObject& object) {
  const MyIdList& links = object.links();
  for (int32_t i = 0; i < links.Count(); ++i) {
    const MyObject* partner = ObjectOf(links.Value(i));
    // A partner that does not exist and one that exists but was not read are both noted.
    if (partner != nullptr && partner->read()) continue;
    const MyLinkType* linkType = LinkTypeOf(links.Id(i));
    PXXW(MessageText(13051), Decimal(object.id()),
         linkType != nullptr ? linkType->GetVisibleName() : Decimal(links.Id(i)), TypeAndId(partner, links.Value(i)));
  }
}

bool LinkTypesAllowed(const MyObject& object) {
  bool valid = true;
  const MyIdList& links = object.links();
  for (int32_t i = 0; i < links.Count(); ++i) {
    if (object.type()->UsesLinkType(links.Id(i))) continue;
    const MyLinkType* linkType = LinkTypeOf(links.Id(i));
    PXXW(u"%s: can't have link %s\"%s.", TypeAndId(&object, object.id()),
         linkType != nullptr ? linkType->FullName() : WideString(), Decimal(links.Id(i)));
    valid = false;
  }
  return valid;
}

bool ValuesAllowed(const MyObject& object) {
  bool valid = true;
  const MyIdList& values = object.values();
  for (int32_t i = 0; i < values.Count(); ++i) {
    if (object.type()->UsesPropertyType(values.Id(i))) continue;
    PXXW(u"%s can't possess property \"%s\".", Decimal(object.id()), NameOf(PropTypeOf(values.Id(i)), values.Id(i)));
    valid = false;
  }
  return valid;
}

bool ValuesValid(const MyObject& object) {
  bool valid = true;
  // Goes by the type's properties rather than the object's values, as otherwise a mandatory value
  // that is absent would go unnoticed. Values the type does not know are left to ValuesAllowed.
  for (const int32_t propTypeId : PropertyTypeIds(*object.type())) {
    const MyPropType* propType = PropTypeOf(propTypeId);
    if (propType == nullptr) continue;
    const WideString value = object.PropertyValueN(propTypeId);
    if (!value.empty()) {
      if (!CheckValueOfBaseType(object.id(), propType, value, true)) valid = false;
    } else if (IsMandatoryCardinality(propType->cardinality)) {
      MXXW(MessageText(13084), Decimal(object.id()), propType->Name());
      valid = false;
    }
  }
  return valid;
}

int32_t Validate(int32_t objectId) {
  const MyObject* object = ObjectOf(objectId);
  // These cases give 0 before any check has run, so a 0 does not always come with a finding logged
  // by the checks.
  if (object == nullptr || object->type() == nullptr || !object->type()->EnsureNecessaryPartnerObjectTypesLoaded()) {
    return 0;
  }
  bool valid = true;
  if (object->type()->AbstractType) {
    PXXW(u"%s is instance of an abstract type %s.", Decimal(objectId), object->type()->FullName());
    valid = false;
  }
  // Every check runs, so that the log lists all findings.
  NoteUnreadPartners(*object);
  const bool valuesAllowed = ValuesAllowed(*object);
  const bool valuesValid = ValuesValid(*object);
  const bool linksAllowed = LinkTypesAllowed(*object);
  // The results were stored beforehand because joining the calls themselves with && would skip the
  // later checks after the first failure.
  return valid && valuesAllowed && valuesValid && linksAllowed ? 1 : 0;
}

}  // namespace

}  // namespace repif

extern "C" int32_t ObjectIsValid(int32_t objectId) {
  return repif::Guarded("ObjectIsValid", 0, [&] { return repif::Validate(objectId); });
}
