#include "interface/session/check_point_effect.h"

#include <array>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "repository/my_heap.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/oxu_rep.h"

namespace repif {

namespace {

bool IsLinkChange(const MyChange& change) {
  return change.kind == MyChangeKind::LinkAdded || change.kind == MyChangeKind::LinkRemoved;
}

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

// The lists of partners whose order the user sees (an object's links of an ordered link type)
// that a check point touched, with the changes made to each.
class OrderedLinks {
 public:
  using List = std::pair<int32_t, int32_t>;  // the object, the link type

  // A change at a place of the list; -1 (the list held no entry) leaves the list as it was.
  void Note(const List& list, int32_t partner, int32_t position, bool added) {
    if (position >= 0) lists_[list].push_back({partner, position, added});
  }

  // Whether a list ends in another order than it began, apart from the partners left out: each
  // list is taken back from how it stands now, change by change, to how it began. A change
  // that does not fit the list (it was changed while nothing recorded it) counts as a trace.
  template <typename LeftOut>
  bool Reordered(const MyModel& model, LeftOut leftOut) const {
    for (const auto& [list, changes] : lists_) {
      std::vector<int32_t> now = Partners(model, list);
      std::vector<int32_t> began = now;
      for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        if (!TakeBack(began, *change)) return true;
      }
      std::erase_if(now, leftOut);
      std::erase_if(began, leftOut);
      if (now != began) return true;
    }
    return false;
  }

 private:
  struct Change {
    int32_t partner;
    int32_t position;
    bool added;
  };

  static std::vector<int32_t> Partners(const MyModel& model, const List& list) {
    std::vector<int32_t> partners;
    if (const MyObject* object = model.GetObjectById(0, list.first)) {
      const int32_t count = object->LinkValueNum(list.second);
      partners.reserve(static_cast<size_t>(count));
      for (int32_t i = 0; i < count; ++i) partners.push_back(object->LinkValueByIndex(list.second, i));
    }
    return partners;
  }

  static bool TakeBack(std::vector<int32_t>& partners, const Change& change) {
    const auto place = static_cast<size_t>(change.position);
    if (!change.added) {
      if (place > partners.size()) return false;
      partners.insert(partners.begin() + change.position, change.partner);
      return true;
    }
    if (place >= partners.size() || partners[place] != change.partner) return false;
    partners.erase(partners.begin() + change.position);
    return true;
  }

  std::map<List, std::vector<Change>> lists_;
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
  using LinkKey = std::array<int32_t, 3>;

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

  // An object whose values and links are data: neither an event nor made and destroyed here.
  bool Counts(int32_t objectId) const { return !IsEvent(objectId) && !Passing(objectId); }

  // The same link has the same key from either end, wherever it stands among the others.
  static LinkKey KeyOf(const MyChange& change, const MyLinkType* linkType) {
    const MyLinkType* inverse = linkType != nullptr ? linkType->InverseLinkType : nullptr;
    if (inverse != nullptr && inverse->id() < change.type) return {inverse->id(), change.other, change.object};
    return {change.type, change.object, change.other};
  }

  const MyLinkType* LinkTypeOf(const MyChange& change) const {
    return static_cast<const MyLinkType*>(model_.GetTypeById(myCat_LinkType, change.type));
  }

  // Where both ends count.
  void CountLink(const MyChange& change, Tally<LinkKey>& links) const {
    if (!Counts(change.object) || !Counts(change.other)) return;
    links.Count(KeyOf(change, LinkTypeOf(change)), Adds(change.kind));
  }

  // The same links may stand in another order: each list whose order the user sees is followed
  // through every change of it, whatever the partner, as the places of its other links follow
  // from every entry.
  bool LinksReordered() const {
    OrderedLinks ordered;
    for (const MyChange& change : changes_) {
      if (!IsLinkChange(change)) continue;
      const MyLinkType* linkType = LinkTypeOf(change);
      if (linkType == nullptr) continue;
      const bool added = Adds(change.kind);
      if (linkType->Ordered2 != 0 && Counts(change.object)) {
        ordered.Note({change.object, change.type}, change.other, change.position, added);
      }
      const MyLinkType* inverse = linkType->InverseLinkType;
      if (inverse != nullptr && linkType->Ordered1 != 0 && Counts(change.other)) {
        ordered.Note({change.other, inverse->id()}, change.object, change.otherPosition, added);
      }
    }
    return ordered.Reordered(model_, [&](int32_t partner) { return !Counts(partner); });
  }

  bool ContentsLeaveTrace() {
    Tally<ValueKey> values;
    Tally<LinkKey> links;
    std::unordered_map<int32_t, ReadFlag> reads;
    for (const MyChange& change : changes_) {
      if (IsLinkChange(change)) {
        CountLink(change, links);
        continue;
      }
      if (IsEvent(change.object)) continue;
      if (IsMetamodelChange(change)) return true;
      if (Passing(change.object)) continue;
      switch (change.kind) {
        case MyChangeKind::ValueAdded:
        case MyChangeKind::ValueRemoved:
          values.Count({change.object, change.type, model_.heap().TextOrEmpty(change.other)},
                       Adds(change.kind));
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
    return LinksReordered();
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
