/*
 * Collects the objects to export by walking links depth first from one start object. Walk asks
 * PartnerMode whether a partner is taken and in which mode its own links are then judged. The hash
 * table marks visited objects, which ends cycles and, shared between calls, keeps an object from
 * being listed twice. The list and the depth flag belong to one start object, so each call uses a
 * new ScopeWalk.
 */
#include "exchange/scope_collection.h"

#include "platform/vcl.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_hash_table.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_object.h"

namespace exchange {

namespace {

// A referenced object is listed, but from it the walk follows only group links, if included, and
// mandatory single partners. Standard inclusion never produces this mode.
enum WalkMode : uint8_t { kNotTaken = 0, kFull = 1, kReferenced = 2 };

class ScopeWalk {
 public:
  ScopeWalk(const ExportSettings& settings, MyModel& model, MyHashTable& collected)
      : settings_(settings), model_(model), collected_(collected) {}

  std::vector<int32_t> From(int32_t objectId) {
    // A start object that an earlier walk already collected gives an empty list and no message.
    if (collected_.FindInteger(objectId) || !collected_.AddInteger(objectId, 0, nullptr)) return {};
    list_.push_back(objectId);
    Walk(kFull, 0, objectId);
    if (depthCut_) MXXW(MessageText(13003), platform::IntToStr(kMaxScopeDepth));
    if (Full()) MXXW(MessageText(13004), platform::IntToStr(kMaxScopeObjects));
    return std::move(list_);
  }

 private:
  // Exactly 65000 objects raise no message; 65001 do.
  bool Full() const { return static_cast<int32_t>(list_.size()) > kMaxScopeObjects; }

  // Every partner is walked one level deeper than the object it was reached from.
  void Walk(uint8_t mode, int32_t depth, int32_t objectId) {
    if (Full()) return;
    const MyObject* object = model_.GetObjectById(0, objectId);
    if (object == nullptr) return;
    // Objects at depth 64 are still walked; one at depth 65 is listed already, but its links are
    // not followed.
    if (depth > kMaxScopeDepth) {
      depthCut_ = true;
      return;
    }
    const MyIdList& links = object->links();
    for (int32_t i = 0; i < links.Count(); ++i) {
      const auto* linkType = static_cast<const MyLinkType*>(model_.GetTypeById(myCat_LinkType, links.Id(i)));
      if (linkType == nullptr) continue;
      const uint8_t partnerMode = PartnerMode(mode, *linkType);
      const int32_t partner = links.Value(i);
      // An object keeps the mode in which it was first reached, since it is not walked again.
      if (partnerMode == kNotTaken || collected_.FindInteger(partner)) continue;
      if (!collected_.AddInteger(partner, 0, nullptr)) return;
      list_.push_back(partner);
      Walk(partnerMode, depth + 1, partner);
    }
  }

  uint8_t PartnerMode(uint8_t mode, const MyLinkType& linkType) const {
    if (settings_.standardInclusion) {
      return static_cast<uint8_t>(mode == kFull && linkType.DoNotExportWithPartner2 == 0 ? kFull : kNotTaken);
    }
    const uint8_t byRole = RoleMode(mode, linkType.Role2);
    constexpr uint8_t kMandatorySingle = 3;
    // A mandatory single partner is taken even when its role is excluded: a caring role with
    // dependent partners switched off still gives kReferenced.
    return byRole == kNotTaken && linkType.Cardinality2 == kMandatorySingle ? kReferenced : byRole;
  }

  uint8_t RoleMode(uint8_t mode, uint8_t role) const {
    const bool full = mode == kFull;
    switch (role) {
      // The only role that does not depend on the mode, so groups are also followed from
      // referenced objects.
      case myRole_IndifferentWhole: return settings_.includeGroups ? kReferenced : kNotTaken;
      case myRole_Whole: return full ? kReferenced : kNotTaken;
      case myRole_Caring: return full && settings_.includeDependentPartners ? kFull : kNotTaken;
      case myRole_Indifferent: return full && settings_.includeIndependentPartners ? kReferenced : kNotTaken;
      case myRole_IndifferentPart: return full && settings_.includeMembers ? kFull : kNotTaken;
      case myRole_PartOf: return full ? kFull : kNotTaken;
      default: return kNotTaken;
    }
  }

  const ExportSettings& settings_;
  MyModel& model_;
  MyHashTable& collected_;
  std::vector<int32_t> list_;
  bool depthCut_ = false;
};

}  // namespace

std::vector<int32_t> CollectScopeObjects(const ExportSettings& settings, MyModel& model, MyHashTable& collected,
                                         int32_t objectId) {
  return ScopeWalk(settings, model, collected).From(objectId);
}

}  // namespace exchange
