// Finding the objects of a type by the partners they reach over paths of links. The search
// starts from the group expected to yield the fewest candidates: from a given partner it walks
// the links backwards instead of scanning every object of the type.
#include <algorithm>
#include <optional>
#include <set>

#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "repository/messages.h"
#include "repository/my_link_type.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/oxu_rep.h"

namespace repif {

namespace {

// Finds objects of a type that satisfy every one of several link conditions. Both exported
// functions bring the conditions into one flat list of ids, which ObjectsByLinks checks and
// ConvertConditions cuts into groups. Search then estimates each group, starts from the cheapest
// and tests the candidates against the others. No conditions at all select all objects of the
// type, while a list that cannot be converted is logged and gives an empty result.
constexpr int32_t kMaxLinkPairs = 4;

// Link types leading away from the wanted object, ending at the partner (0: any partner).
struct Group {
  std::vector<int32_t> path;
  int32_t partner = 0;
};

void ReportInvalidList(int32_t objectTypeId, const std::vector<int32_t>& conditions) {
  MXXW(u"Designer - Internal Error: GetObjectIdListByLinksA - invalid list of %s parameters for object type %s. "
       u"Empty object list returned.",
       Decimal(static_cast<int64_t>(conditions.size())), Decimal(objectTypeId));
  for (size_t i = 0; i < conditions.size(); ++i) {
    MXXW(u"Designer - Internal Error: GetObjectIdListByLinksA - parameter #%s = %s", Decimal(static_cast<int64_t>(i)),
         Decimal(conditions[i]));
  }
}

// Nothing when a group is closed without a link type.
std::optional<std::vector<Group>> ConvertConditions(const std::vector<int32_t>& conditions) {
  std::vector<Group> groups;
  Group current;
  for (const int32_t element : conditions) {
    // The kind of an id decides its role: link types extend the path, anything else closes the
    // group. With link types 31 and 32 and object 500, the list 31, 32, 500, 31, 0 becomes path
    // 31, 32 to partner 500 and path 31 to any partner.
    if (LinkTypeOf(element) != nullptr) {
      current.path.push_back(element);
      continue;
    }
    if (current.path.empty()) {
      MXXW(u"Designer - Internal Error: ConvertParamList - error linkList->Count=%s", Decimal(0));
      return std::nullopt;
    }
    // An id that names no object is stored as 0 and so accepts any partner. A nonzero partner is
    // therefore known to have resolved, which Estimate relies on.
    current.partner = ObjectOf(element) != nullptr ? element : 0;
    groups.push_back(std::move(current));
    // current was just moved from, so it is replaced by a fresh group before the next element is
    // added.
    current = Group();
  }
  return groups;
}

int32_t InverseOf(int32_t linkTypeId) {
  const MyLinkType* linkType = LinkTypeOf(linkTypeId);
  return linkType != nullptr && linkType->InverseLinkType != nullptr ? linkType->InverseLinkType->id() : 0;
}

// A rough count of candidates, used to compare groups and to spot a 0. Paths longer than one step
// are not followed; they count as all objects of the wanted type.
int32_t Estimate(const Group& group, const MyObjType& wanted) {
  if (group.path.size() != 1) return wanted.GetTotalInstanceNum();
  // For a single step to a known partner, the partner's own links over the inverse type give the
  // number of objects pointing at it.
  if (group.partner != 0) return ObjectOf(group.partner)->LinkValueNum(InverseOf(group.path.front()));
  const MyObjType* side1 = LinkTypeOf(group.path.front())->SideObjectType1;
  return side1 != nullptr ? side1->GetTotalInstanceNum() : 0;
}

// Depth first along the path from the object until one branch reaches the partner.
bool Reaches(int32_t objectId, const Group& group, size_t step) {
  const bool last = step + 1 == group.path.size();
  for (const int32_t partner : PartnersOf(objectId, group.path[step])) {
    // On the last step any link is enough when the partner is 0, otherwise the ids must match.
    // Each recursion moves one step along the path, so cycles among the objects cannot make it
    // endless.
    if (last ? group.partner == 0 || partner == group.partner : Reaches(partner, group, step + 1)) return true;
  }
  return false;
}

// from lets Search leave out the first group when walking back has already proved it.
bool MeetsAll(int32_t objectId, const std::vector<Group>& groups, size_t from) {
  for (size_t i = from; i < groups.size(); ++i) {
    if (!Reaches(objectId, groups[i], 0)) return false;
  }
  return true;
}

// The objects reached from the partner over the inverse of each step, last step first.
std::set<int32_t> WalkBack(const Group& group) {
  // A set, because several routes can lead to the same object; each id is then expanded once per
  // step and returned once, in ascending order.
  std::set<int32_t> reached{group.partner};
  // For path 31, 32 to partner 500, the inverse of 32 is followed from 500 first, then the inverse
  // of 31 from the objects found.
  for (auto step = group.path.rbegin(); step != group.path.rend(); ++step) {
    const int32_t inverse = InverseOf(*step);
    std::set<int32_t> next;
    for (const int32_t id : reached) {
      const std::vector<int32_t> partners = PartnersOf(id, inverse);
      next.insert(partners.begin(), partners.end());
    }
    reached.swap(next);
  }
  return reached;
}

// Walking back can arrive at objects of other types, so candidates must be of the wanted type or
// extend it.
bool IsOfType(const MyObject& object, const MyObjType& wanted) {
  return object.type() == &wanted || (object.type() != nullptr && object.type()->ExtendsExtends(&wanted));
}

std::vector<int32_t> AllObjects(const MyObjType* type) {
  std::vector<int32_t> ids;
  if (type == nullptr) return ids;
  const int32_t total = type->GetTotalInstanceNum();
  for (int32_t i = 0; i < total; ++i) ids.push_back(type->GetTotalInstanceByIndex(i)->id());
  return ids;
}

std::vector<int32_t> Search(const MyObjType& wanted, std::vector<Group> groups) {
  std::vector<int32_t> result;
  if (groups.empty()) return AllObjects(&wanted);
  std::vector<int32_t> estimates;
  for (const Group& group : groups) {
    estimates.push_back(Estimate(group, wanted));
    // All groups must hold, so one with no expected candidates settles the search with an empty
    // result.
    if (estimates.back() == 0) return result;
  }
  const auto smallest = std::min_element(estimates.begin(), estimates.end()) - estimates.begin();
  // Moves the cheapest group to the front and keeps the order of the others: estimates 40, 3, 9
  // give smallest 1, and groups A, B, C become B, A, C. On a tie the earlier group is taken.
  std::rotate(groups.begin(), groups.begin() + smallest, groups.begin() + smallest + 1);
  // Only a group with a known partner offers a place to walk back from. Otherwise every object of
  // the type is scanned and tested from group 0, since nothing has been proved yet.
  if (groups.front().partner != 0) {
    for (const int32_t id : WalkBack(groups.front())) {
      const MyObject* object = ObjectOf(id);
      if (object != nullptr && IsOfType(*object, wanted) && MeetsAll(id, groups, 1)) result.push_back(id);
    }
    return result;
  }
  for (const int32_t id : AllObjects(&wanted)) {
    if (MeetsAll(id, groups, 0)) result.push_back(id);
  }
  return result;
}

std::vector<int32_t> ObjectsByLinks(int32_t objectTypeId, const std::vector<int32_t>& elements) {
  const MyObjType* wanted = ObjTypeOf(objectTypeId);
  // Comes before the checks below, so an empty list is not reported as invalid, even for object
  // type 0.
  if (elements.empty()) return AllObjects(wanted);
  std::optional<std::vector<Group>> groups;
  // The shortest condition is a link type and its partner, so a single element cannot be valid.
  // groups then stays unset, just as after a failed conversion, and both cases are reported
  // together.
  if (objectTypeId != 0 && elements.size() != 1) groups = ConvertConditions(elements);
  if (!groups) {
    ReportInvalidList(objectTypeId, elements);
    return {};
  }
  // Placed after the conversion so that an invalid list is logged even when the type is unknown or
  // has no objects.
  if (wanted == nullptr || wanted->GetTotalInstanceNum() == 0) return {};
  return Search(*wanted, std::move(*groups));
}

}  // namespace

}  // namespace repif

using namespace repif;

extern "C" {

OxuIdList* GetObjectIdListByLinksA(int32_t objectTypeId, const OxuIdList* conditions) {
  return Guarded<OxuIdList*>("GetObjectIdListByLinksA", nullptr,
                             [&] {
                               const std::vector<int32_t> none;
                               // A null list counts as no conditions and therefore selects all
                               // objects of the type.
                               return NewIdList(ObjectsByLinks(objectTypeId, conditions ? conditions->items() : none));
                             });
}

OxuIdList* GetObjectIdListByLinks(int32_t objectTypeId, int32_t linkType1, int32_t partner1, int32_t linkType2,
                                  int32_t partner2, int32_t linkType3, int32_t partner3, int32_t linkType4,
                                  int32_t partner4) {
  return Guarded<OxuIdList*>("GetObjectIdListByLinks", nullptr, [&] {
    const int32_t pairs[kMaxLinkPairs][2] = {
        {linkType1, partner1}, {linkType2, partner2}, {linkType3, partner3}, {linkType4, partner4}};
    std::vector<int32_t> conditions;
    for (const auto& pair : pairs) {
      // A pair without a link type is left out whatever its partner is. The pairs 31/500, 0/0,
      // 32/0, 0/0 become 31, 500, 32, 0, where the last 0 closes its group and means any partner.
      if (pair[0] == 0) continue;
      conditions.push_back(pair[0]);
      conditions.push_back(pair[1]);
    }
    return NewIdList(ObjectsByLinks(objectTypeId, conditions));
  });
}
}
