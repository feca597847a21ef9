/*
 * Notes what a read does to objects that were in the model before it, and undoes it on request.
 * The constructor keeps the old identifiers and counters, the note functions run with each change,
 * and Restore works through the notes. Notes hold identifiers rather than pointers; Restore looks
 * each one up again and passes over those it no longer finds.
 */
#include "xml/data_rollback.h"

#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"

namespace repxml {

ModelCounters::ModelCounters(const MyModel& model)
    : objectCounter_(model.objectCounter),
      dataChanges_(model.dataChanges),
      loadCorrections_(model.loadCorrections),
      intervalStart_(model.intervalStart()),
      intervalEnd_(model.intervalEnd()),
      intervalPosition_(model.intervalPosition()) {}

void ModelCounters::RestoreTo(MyModel& model) const {
  model.SetInterval(intervalStart_, intervalEnd_);
  if (intervalPosition_ != 0) model.RegisterOldIdentifier(myCat_Object, intervalPosition_);
  // Assigned last, so the kept values stand whatever the two calls above do to the counters.
  model.objectCounter = objectCounter_;
  model.dataChanges = dataChanges_;
  model.loadCorrections = loadCorrections_;
}

DataRollback::DataRollback(MyModel& model) : model_(model), unrecorded_(model), counters_(model) {
  model.ForgetChanges();
  for (const MyObjType* type : model.objTypes()) {
    for (int32_t i = 0; i < type->GetInstanceNum(); ++i) existing_.insert(type->GetInstanceByIndex(i)->id());
  }
}

bool DataRollback::existed(const MyObject* object) const {
  return object && !existing_.empty() && existing_.count(object->id()) != 0;
}

void DataRollback::noteValue(const MyObject& object, const MyPropType* propType) {
  // Asked before the value is added; a property that already had a value is not noted, so Restore
  // doesn't remove it.
  if (existed(&object) && !object.HasPropertyValue(propType->id()))
    addedValues_.emplace_back(object.id(), propType->id());
}

int DataRollback::addNotedLink(MyObject& object, char report, MyLinkType* linkType, MyObject* partner) {
  const bool bothExisted = existed(&object) && existed(partner);
  const bool connected = bothExisted && object.AlreadyConnected(linkType, partner);
  const int added = object.AddLinkX(report, linkType, partner, -1);
  // Noted only when the link is there now and was not before. A link with an object the read
  // created needs no note, as Restore deletes that object.
  if (bothExisted && !connected && object.AlreadyConnected(linkType, partner))
    addedLinks_.push_back({object.id(), linkType->id(), partner->id()});
  return added;
}

void DataRollback::noteRead(const MyObject& object) {
  if (existed(&object) && !object.read()) markedRead_.push_back(object.id());
}

void DataRollback::Restore() {
  for (const AddedLink& link : addedLinks_) {
    MyObject* object = model_.GetObjectById(0, link.object);
    MyObject* partner = model_.GetObjectById(0, link.partner);
    auto* linkType = static_cast<MyLinkType*>(model_.GetTypeById(myCat_LinkType, link.linkType));
    if (object && partner && linkType) object->RemoveLink(linkType, partner);
  }
  for (const auto& [objectId, propTypeId] : addedValues_) {
    MyObject* object = model_.GetObjectById(0, objectId);
    auto* propType = static_cast<MyPropType*>(model_.GetTypeById(myCat_PropType, propTypeId));
    if (object && propType) object->RemovePropertyNX(propType);
  }
  for (int32_t id : markedRead_) {
    if (MyObject* object = model_.GetObjectById(0, id)) object->SetRead(false);
  }
  // Identifiers are gathered first, so that no instance list is walked while objects are deleted.
  // With an empty existing_ each object counts as created.
  std::vector<int32_t> created;
  for (const MyObjType* type : model_.objTypes()) {
    for (int32_t i = 0; i < type->GetInstanceNum(); ++i) {
      const int32_t id = type->GetInstanceByIndex(i)->id();
      if (existing_.empty() || existing_.count(id) == 0) created.push_back(id);
    }
  }
  for (int32_t id : created) delete model_.GetObjectById(0, id);
  // Comes last because the removals and deletions above may move the counters.
  counters_.RestoreTo(model_);
}

}  // namespace repxml
