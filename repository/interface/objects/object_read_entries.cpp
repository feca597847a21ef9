// Reading objects, their values and links, and finding objects by a property value or by
// following links.
#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "interface/session/session.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/oxu_rep.h"

namespace repif {

namespace {

// The objects of the type and its subtypes, in instance order, whose value equals the text.
std::vector<int32_t> ObjectsWithValue(int32_t objectTypeId, int32_t propertyTypeId, const WideString& value,
                                      bool firstOnly) {
  // An unknown type and a search without a match both end in an empty list, which callers cannot
  // tell apart.
  std::vector<int32_t> ids;
  const MyObjType* type = ObjTypeOf(objectTypeId);
  if (type == nullptr) return ids;
  const int32_t total = type->GetTotalInstanceNum();
  for (int32_t i = 0; i < total; ++i) {
    const MyObject* object = type->GetTotalInstanceByIndex(i);
    // The text is compared exactly as given. SetValue normalizes a value before storing it, so a
    // search has to use the normalized form to find it.
    if (object == nullptr || object->PropertyValue(propertyTypeId) != value) continue;
    ids.push_back(object->id());
    if (firstOnly) break;
  }
  return ids;
}

// Starting from the one object, each link type replaces the objects by all their partners.
std::vector<int32_t> PartnersAlong(int32_t objectId, const OxuIdList* linkTypeIds) {
  // An unknown start gives no objects at all, whereas a known start with a null or empty list of
  // link types gives the start object itself.
  if (ObjectOf(objectId) == nullptr) return {};
  std::vector<int32_t> current{objectId};
  if (linkTypeIds == nullptr) return current;
  for (const int32_t linkTypeId : linkTypeIds->items()) {
    std::vector<int32_t> next;
    for (const int32_t id : current) {
      const std::vector<int32_t> partners = PartnersOf(id, linkTypeId);
      // Partners are appended without removing duplicates: if 1 leads to 2 and 3 over the first
      // link type, and both lead to 9 over the second, the result is 9, 9.
      next.insert(next.end(), partners.begin(), partners.end());
    }
    // Once a step finds no partners, the remaining link types have nothing to start from and the
    // result stays empty.
    current.swap(next);
  }
  return current;
}

// A transformation tests the link it follows on every step. The usual test is answered without
// a call: the link type remembered, both objects found, their links held in place.
// False when any of that does not hold, and the test is made afresh.
bool ConnectedFromRemembered(int32_t linkTypeId, int32_t objectId1, int32_t objectId2, bool& connected) {
  // The return value tells whether the question was answered; the answer itself is in connected
  // and means something only when this returns true.
  const MyModel* model = ConnectedModel();
  if (model == nullptr) return false;
  const MyNamedEntity* type = entry_detail::rememberedTypes.Remembered(*model, linkTypeId);
  // The category has to be checked before the cast below, since the identifier may belong to an
  // entity that is not a link type.
  if (type == nullptr || type->category() != myCat_LinkType) return false;
  const MyLinkType* inverse = static_cast<const MyLinkType*>(type)->InverseLinkType;
  const MyObject* object1 = model->GetObjectById(0, objectId1);
  const MyObject* object2 = model->GetObjectById(0, objectId2);
  // The order matters: the null tests come first because the last operand reads the inverse's
  // identifier and dereferences both objects.
  return inverse != nullptr && object1 != nullptr && object2 != nullptr &&
         object1->ConnectedInPlace(linkTypeId, inverse->id(), *object2, connected);
}

// Looks everything up again through the general functions. An unknown link type or object gives 0,
// the same as two objects that are not connected. Keeping it out of line leaves the usual path in
// AlreadyConnected short.
[[gnu::noinline]] int32_t ConnectedAfresh(int32_t linkTypeId, int32_t objectId1, int32_t objectId2) {
  const MyLinkType* linkType = LinkTypeOf(linkTypeId);
  const MyObject* object1 = ObjectOf(objectId1);
  const MyObject* object2 = ObjectOf(objectId2);
  if (linkType == nullptr || object1 == nullptr || object2 == nullptr) return 0;
  return object1->AlreadyConnected(linkType, object2) ? 1 : 0;
}

}  // namespace

}  // namespace repif

using namespace repif;

extern "C" {

int32_t ObjectExists(int32_t objectId) {
  return Guarded("ObjectExists", 0, [&] { return ObjectOf(objectId) != nullptr ? 1 : 0; });
}

int32_t GetObjectTypeId(int32_t objectId) {
  return Guarded("GetObjectTypeId", 0, [&] {
    const MyObject* object = ObjectOf(objectId);
    // An object without a type gives 0, just like an unknown object.
    return object != nullptr && object->type() != nullptr ? object->type()->id() : 0;
  });
}

BSTR* GetPropertyValue(BSTR* result, int32_t objectId, int32_t propertyTypeId) {
  return Guarded("GetPropertyValue", result, [&] {
    // Values are read by the million; the text passes through room kept from the last read.
    static WideString value;
    const MyObject* object = ObjectOf(objectId);
    if (object != nullptr) {
      object->PropertyValueInto(propertyTypeId, value);
    } else {
      // The static text still holds the previous read's value, so without clearing it an unknown
      // object would return another object's text.
      value.clear();
    }
    return AssignResult(result, value);
  });
}

int32_t GetLinkedObjectId(int32_t objectId, int32_t linkTypeId) {
  return Guarded("GetLinkedObjectId", 0, [&] {
    const MyObject* object = ObjectOf(objectId);
    return object != nullptr ? object->LinkValue(linkTypeId) : 0;
  });
}

int32_t GetLinkedObjectNum(int32_t objectId, int32_t linkTypeId) {
  return Guarded("GetLinkedObjectNum", 0, [&] {
    const MyObject* object = ObjectOf(objectId);
    return object != nullptr ? object->LinkValueNum(linkTypeId) : 0;
  });
}

int32_t GetLinkedObjectIdByIndex(int32_t objectId, int32_t linkTypeId, int32_t index) {
  return Guarded("GetLinkedObjectIdByIndex", 0, [&] {
    const MyObject* object = ObjectOf(objectId);
    return object != nullptr ? object->LinkValueByIndex(linkTypeId, index) : 0;
  });
}

int32_t GetObjectNum(int32_t objectTypeId) {
  return Guarded("GetObjectNum", 0, [&] {
    const MyObjType* type = ObjTypeOf(objectTypeId);
    // This is the total that also bounds the loop in ObjectsWithValue, and it goes with the
    // positions GetObjectIdByIndex takes: a total of 3 means indexes 0 to 2.
    return type != nullptr ? type->GetTotalInstanceNum() : 0;
  });
}

int32_t GetObjectIdByIndex(int32_t objectTypeId, int32_t index) {
  return Guarded("GetObjectIdByIndex", 0, [&] {
    const MyObjType* type = ObjTypeOf(objectTypeId);
    // Instances are numbered across the type and its subtypes. A null entry is possible and turns
    // into 0 below.
    const MyObject* object = type != nullptr ? type->GetTotalInstanceByIndex(index) : nullptr;
    return object != nullptr ? object->id() : 0;
  });
}

int32_t AlreadyConnected(int32_t linkTypeId, int32_t objectId1, int32_t objectId2) {
  return Guarded("AlreadyConnected", 0, [&] {
    bool connected = false;
    // False means undecided, not unconnected, so only then is the slower test made.
    if (ConnectedFromRemembered(linkTypeId, objectId1, objectId2, connected)) return connected ? 1 : 0;
    return ConnectedAfresh(linkTypeId, objectId1, objectId2);
  });
}

int32_t GetObjectIdByPropertyValue(int32_t objectTypeId, int32_t propertyTypeId, const char16_t* value) {
  return Guarded("GetObjectIdByPropertyValue", 0, [&] {
    // The search stops at its first match, so the list holds one identifier at most and the result
    // follows instance order.
    const std::vector<int32_t> found = ObjectsWithValue(objectTypeId, propertyTypeId, TextOf(value), true);
    return found.empty() ? 0 : found.front();
  });
}

OxuIdList* GetObjectIdListByPropertyValue(int32_t objectTypeId, int32_t propertyTypeId, const char16_t* value) {
  return Guarded<OxuIdList*>("GetObjectIdListByPropertyValue", nullptr, [&] {
    return NewIdList(ObjectsWithValue(objectTypeId, propertyTypeId, TextOf(value), false));
  });
}

OxuIdList* GetPartnerObjectList(int32_t objectId, const OxuIdList* linkTypeIds) {
  return Guarded<OxuIdList*>("GetPartnerObjectList", nullptr, [&] {
    // Repeated partners are passed on as they are, so the length of the list counts the ways to
    // reach objects, not distinct objects.
    return NewIdList(PartnersAlong(objectId, linkTypeIds));
  });
}
}
