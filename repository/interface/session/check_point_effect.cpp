#include "interface/session/check_point_effect.h"

#include <array>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "repository/my_heap.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/oxu_rep.h"

namespace repif {

namespace {

bool Adds(MyChangeKind kind) {
  return kind == MyChangeKind::ObjectCreated || kind == MyChangeKind::ValueAdded || kind == MyChangeKind::LinkAdded;
}

// Net counts by key; what was added and removed again leaves no entry.
template <typename Key>
class Tally {
 public:
  void Count(const Key& key, bool added) {
    const auto [entry, fresh] = counts_.try_emplace(key, 0);
    entry->second += added ? 1 : -1;
    if (entry->second == 0) counts_.erase(entry);
  }
  bool Empty() const { return counts_.empty(); }

 private:
  std::map<Key, int32_t> counts_;
};

class Effect {
 public:
  Effect(const MyModel& model, const std::deque<MyChange>& changes)
      : model_(model),
        changes_(changes),
        eventType_(static_cast<MyObjType*>(model.GetTypeById(myCat_ObjType, GetObjectTypeIdByName(u"Event")))) {}

  bool LeavesTrace() { return ObjectsLeaveTrace() || ContentsLeaveTrace(); }

 private:
  struct ReadFlag {
    bool before;
    bool after;
  };
  using ValueKey = std::tuple<int32_t, int32_t, WideString>;
  using LinkKey = std::array<int32_t, 5>;

  bool IsEventType(int32_t typeId) const {
    const auto* type = static_cast<const MyObjType*>(model_.GetTypeById(myCat_ObjType, typeId));
    return eventType_ != nullptr && type != nullptr && (type == eventType_ || type->ExtendsExtends(eventType_));
  }

  // Objects created or destroyed here are judged by the type recorded with them, the others by
  // their type now.
  bool IsEvent(int32_t objectId) const {
    if (eventType_ == nullptr) return false;
    const auto known = eventObjects_.find(objectId);
    if (known != eventObjects_.end()) return known->second;
    const MyObject* object = model_.GetObjectById(0, objectId);
    return object != nullptr && object->type() != nullptr && IsEventType(object->type()->id());
  }

  bool ObjectsLeaveTrace() {
    std::unordered_map<int32_t, int32_t> net;
    for (const MyChange& change : changes_) {
      if (change.kind != MyChangeKind::ObjectCreated && change.kind != MyChangeKind::ObjectDestroyed) continue;
      if (change.kind == MyChangeKind::ObjectCreated) createdHere_.insert(change.object);
      eventObjects_.try_emplace(change.object, IsEventType(change.type));
      net[change.object] += Adds(change.kind) ? 1 : -1;
    }
    for (const auto& [objectId, count] : net) {
      if (count != 0 && !IsEvent(objectId)) return true;
      if (count == 0 && createdHere_.count(objectId) != 0) passing_.insert(objectId);
    }
    return false;
  }

  // An object made and destroyed within the check point takes its values and links with it,
  // wherever its links stood among the partner's when they were made and when they went (a
  // dialog's cells select one shared item of a list, so that item's links shift as rows come
  // and go).
  bool Passing(int32_t objectId) const { return passing_.count(objectId) != 0; }

  // The same link has the same key from either end.
  LinkKey KeyOf(const MyChange& change) const {
    const auto* linkType = static_cast<const MyLinkType*>(model_.GetTypeById(myCat_LinkType, change.type));
    const MyLinkType* inverse = linkType != nullptr ? linkType->InverseLinkType : nullptr;
    if (inverse != nullptr && inverse->id() < change.type) {
      return {inverse->id(), change.other, change.object, change.otherPosition, change.position};
    }
    return {change.type, change.object, change.other, change.position, change.otherPosition};
  }

  bool ContentsLeaveTrace() {
    Tally<ValueKey> values;
    Tally<LinkKey> links;
    std::unordered_map<int32_t, ReadFlag> reads;
    for (const MyChange& change : changes_) {
      if (IsEvent(change.object)) continue;
      if (IsMetamodelChange(change)) return true;
      if (Passing(change.object)) continue;
      switch (change.kind) {
        case MyChangeKind::ValueAdded:
        case MyChangeKind::ValueRemoved:
          values.Count({change.object, change.type, model_.heap().TextOrEmpty(change.other)},
                       Adds(change.kind));
          break;
        case MyChangeKind::LinkAdded:
        case MyChangeKind::LinkRemoved:
          if (!IsEvent(change.other) && !Passing(change.other)) links.Count(KeyOf(change), Adds(change.kind));
          break;
        case MyChangeKind::TypeExtended: return true;
        case MyChangeKind::ReadSet:
          // A new object is marked read as it is made: that says nothing of the data before.
          if (createdHere_.count(change.object) != 0) break;
          reads.try_emplace(change.object, ReadFlag{!change.flag, change.flag}).first->second.after = change.flag;
          break;
        default: break;
      }
    }
    if (!values.Empty() || !links.Empty()) return true;
    for (const auto& [objectId, flag] : reads) {
      if (flag.before != flag.after) return true;
    }
    return false;
  }

  const MyModel& model_;
  const std::deque<MyChange>& changes_;
  const MyObjType* eventType_;
  std::unordered_map<int32_t, bool> eventObjects_;
  // Objects made within the check point: whether they stay is judged with the objects.
  std::unordered_set<int32_t> createdHere_;
  // Objects made within the check point and destroyed in it.
  std::unordered_set<int32_t> passing_;
};

}  // namespace

bool IsMetamodelChange(const MyChange& change) {
  switch (change.kind) {
    case MyChangeKind::ObjectTypeCreated:
    case MyChangeKind::ObjectTypeDeleted:
    case MyChangeKind::SuperTypeSet:
    case MyChangeKind::LinkTypePairCreated:
    case MyChangeKind::LinkTypePairDeleted:
    case MyChangeKind::PropTypeCreated:
    case MyChangeKind::PropTypeAttached:
    case MyChangeKind::PropTypeDetached:
    case MyChangeKind::PropTypeDeleted:
    case MyChangeKind::PackageCreated:
    case MyChangeKind::PackageSet:
    case MyChangeKind::PackageDeleted: return true;
    default: return false;
  }
}

bool LeavesTrace(const MyModel& model, const std::deque<MyChange>& changes) {
  return !changes.empty() && Effect(model, changes).LeavesTrace();
}

}  // namespace repif
