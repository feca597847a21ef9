// Creating and deleting objects, setting and removing property values, and the recording of
// deleted objects.
#include <set>

#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "interface/session/session.h"
#include "model/type_chain.h"
#include "repository/messages.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"
#include "repository/oxu_rep.h"
#include "repository/value_check.h"

namespace repif {

namespace {

// Works on the connected model's objects by identifier behind C entry points that run inside
// Guarded. A deletion first collects the identifiers of all objects that go along, following links
// whose type makes the partner a part or marks it for deletion, and only then deletes them.
// Setting a value and removing one share RemoveValue, since setting an empty text means removal.
// The deletion list reflects what the model recorded, so recording has to be started before the
// deletions of interest.
bool DeletesPartner(const MyLinkType* linkType) {
  return linkType != nullptr && (linkType->Role2 == myRole_PartOf || linkType->DeleteWithPartner2 != 0);
}

// The object and, recursively, every partner that goes with it (parts and partners marked to
// be deleted with it); each object once.
std::set<int32_t> DeletionSet(int32_t objectId) {
  // The set is both the result and the mark of what was already seen, so links that lead back to a
  // collected object cannot make the walk run forever.
  std::set<int32_t> collected{objectId};
  std::vector<int32_t> pending{objectId};
  while (!pending.empty()) {
    const MyObject* object = ObjectOf(pending.back());
    pending.pop_back();
    // An identifier without an object stays in the set but leads no further.
    if (object == nullptr) continue;
    const MyIdList& links = object->links();
    for (int32_t i = 0; i < links.Count(); ++i) {
      if (!DeletesPartner(LinkTypeOf(links.Id(i)))) continue;
      // If 5 has parts 7 and 8, and both have part 9, then 8 is taken first and brings in 9; when
      // 7 comes up, the insert of 9 fails and it is not queued again.
      if (collected.insert(links.Value(i)).second) pending.push_back(links.Value(i));
    }
  }
  return collected;
}

// The property types are read where the class and its super classes hold them: transformations
// make objects on many of their steps.
void AddDefaultValues(MyObject& object, const MyObjType& type) {
  model_detail::VisitTypeChain(type, [&object](const MyObjType& level) {
    for (MyPropType* propType : level.propTypes()) {
      if (propType->DefaultValue.empty()) continue;
      // The default is copied into a local, so nothing done to the argument can reach the text
      // held by the property type.
      WideString value = propType->DefaultValue;
      object.AddProperty(propType, value);
    }
    return false;
  });
}

// Gives 0 without a model, a known type or a free identifier; all three are settled before the
// object is made, so a failure leaves no half-built object.
int32_t NewObject(int32_t objectTypeId) {
  MyModel* model = ConnectedModel();
  MyObjType* type = ObjTypeOf(objectTypeId);
  if (model == nullptr || type == nullptr) return 0;
  const int32_t id = model->GetNewIdentifier(myCat_Object);
  if (id == 0) return 0;
  auto* object = new MyObject(model, id, type, 0);
  // Without this mark ObjectIsValid would note the new object as an unread partner of objects
  // linked to it.
  object->SetRead(true);
  AddDefaultValues(*object, *type);
  return id;
}

int32_t RemoveValue(int32_t objectId, int32_t propertyTypeId) {
  MyObject* object = ObjectOf(objectId);
  MyPropType* propType = PropTypeOf(propertyTypeId);
  if (object == nullptr || propType == nullptr) {
    MXXW(u"DeletePropertyQ: ObjectId=%s PropertyTypeId=%s", Decimal(objectId), Decimal(propertyTypeId));
    return 0;
  }
  // Removing a value that is not there changes nothing, so it counts no change either.
  if (object->HasPropertyValue(propertyTypeId)) object->RemoveProperty(propType);
  return 1;
}

int32_t SetValue(int32_t objectId, int32_t propertyTypeId, WideString value) {
  MyObject* object = ObjectOf(objectId);
  if (object == nullptr) return 0;
  // Handled before the property type is looked up, because RemoveValue does its own lookup and
  // logs its own message.
  if (value.empty()) return RemoveValue(objectId, propertyTypeId);
  MyPropType* propType = PropTypeOf(propertyTypeId);
  if (propType == nullptr) {
    MXXW(u"AddPropertyQ: ObjectId=%s PropertyTypeId=%s Value=|%s|", Decimal(objectId), Decimal(propertyTypeId),
         value);
    return 0;
  }
  MyModel* model = object->model();
  NormalizePropertyValue(model, propertyTypeId, &value);
  if (IsSingleCardinality(propType->cardinality) && object->HasPropertyValue(propertyTypeId)) {
    WideString held = object->PropertyValueN(propertyTypeId);
    // The held value is brought to the same form as the new one, so a mere difference in notation
    // does not count as a change.
    NormalizePropertyValue(model, propertyTypeId, &held);
    if (held == value) return 1;
    // A single-valued property holding "a" and given "b" loses "a" here and gains "b" below; given
    // "a" it has already returned 1 untouched. Property types of other cardinality skip this and
    // gain a further value.
    object->RemoveProperty(propType);
  }
  object->AddPropertyNX(propType, value);
  return 1;
}

}  // namespace

}  // namespace repif

using namespace repif;

extern "C" {

int32_t CreateObject(int32_t objectTypeId) {
  return Guarded("CreateObject", 0, [&] { return NewObject(objectTypeId); });
}

int32_t DeleteObjectHard(int32_t objectId) {
  return Guarded("DeleteObjectHard", 0, [&] {
    if (ObjectOf(objectId) == nullptr) return 0;
    // The set is complete before the first delete, as it is read from live links. Each identifier
    // is looked up afresh, and deleting a null pointer does nothing if the object is already gone.
    for (const int32_t id : DeletionSet(objectId)) delete ObjectOf(id);
    return 1;
  });
}

int32_t AddProperty(int32_t objectId, int32_t propertyTypeId, const char16_t* value) {
  return Guarded("AddProperty", 0, [&] { return SetValue(objectId, propertyTypeId, TextOf(value)); });
}

int32_t DeleteProperty(int32_t objectId, int32_t propertyTypeId) {
  return Guarded("DeleteProperty", 0, [&] { return RemoveValue(objectId, propertyTypeId); });
}

int32_t StartObjectDeletionRegistration() {
  return Guarded("StartObjectDeletionRegistration", 0, [] {
    // Without a connected model nothing starts, yet the result is still 1.
    if (MyModel* model = ConnectedModel()) model->StartDeletionRecording();
    return 1;
  });
}

int32_t StopObjectDeletionRegistration() {
  return Guarded("StopObjectDeletionRegistration", 0, [] {
    if (MyModel* model = ConnectedModel()) model->StopDeletionRecording();
    return 1;
  });
}

OxuIdList* GetDeletedObjectIDList() {
  return Guarded<OxuIdList*>("GetDeletedObjectIDList", nullptr, [] {
    // The list stays the repository's; it shows the recorded deletions as of this call.
    static OxuIdList* const deleted = NewIdList();
    const MyModel* model = ConnectedModel();
    // One list is refilled on every call, so a pointer from an earlier call shows the new contents
    // too; without a model it becomes empty.
    deleted->Assign(model != nullptr ? model->deletedObjects() : std::vector<int32_t>());
    return deleted;
  });
}
}
