// Whether an object may be deleted softly: links to objects that care about it forbid it, and
// parts and DeleteWithPartner partners must be deletable with it.
#include <algorithm>

#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"

namespace {

bool Holds(const MyIdList* list, int32_t id) { return list != nullptr && list->IndexOf(id) >= 0; }

bool Ignored(const std::vector<int32_t>* linkTypeIds, int32_t id) {
  return linkTypeIds != nullptr && std::find(linkTypeIds->begin(), linkTypeIds->end(), id) != linkTypeIds->end();
}

}  // namespace

// Answers 0 at the first link that CanRemoveLinkSoft refuses and 1 when none is refused. With a
// visited list, the verdict is kept there under the object's id, so an object reached twice is
// walked once. Without one nothing ends a ring of parts, so a caller whose objects may form one
// has to pass a list.
int MyObject::CanDeleteSoft1(char report, MyIdList* deletionSet, const std::vector<int32_t>* ignoredLinkTypes,
                             MyIdList* visited, const WideString& messageFormat, const WideString& extra) {
  if (visited != nullptr) {
    const int32_t index = visited->IndexOf(id());
    if (index >= 0) return visited->Value(index);
    // Remembered before the walk, so that objects that are parts of each other end it.
    visited->Add1(id(), 1);
  }
  for (int32_t i = 0; i < links_.Count(); ++i) {
    const int32_t linkTypeId = links_.Id(i);
    // The ignored types count for this object's own links alone; CanRemoveLinkSoft hands partners
    // no such list.
    if (Ignored(ignoredLinkTypes, linkTypeId)) continue;
    auto* linkType = static_cast<MyLinkType*>(model()->GetTypeById(myCat_LinkType, linkTypeId));
    if (linkType == nullptr) continue;
    MyObject* partner = model()->GetObjectById(0, links_.Value(i));
    if (CanRemoveLinkSoft(report, deletionSet, linkType, partner, visited, messageFormat, extra) != 0) continue;
    if (report) {
      const WideString& format = messageFormat.empty() ? MessageText(13046) : messageFormat;
      const WideString partnerName = partner != nullptr ? partner->FullNameCandidate(0) : WideString();
      MXXW(format, FullNameCandidate(0), linkType->GetVisibleName(), partnerName);
      PXXW(format, FullNameCandidate(0), linkType->GetVisibleName(), partnerName);
    }
    // Replaces the provisional 1, so a later arrival at this object gets the refusal without a
    // second walk.
    if (visited != nullptr) visited->SetValue(visited->IndexOf(id()), 0);
    return 0;
  }
  return 1;
}

int MyObject::CanRemoveLinkSoft(char report, MyIdList* deletionSet, MyLinkType* linkType, MyObject* partner,
                                MyIdList* visited, const WideString& messageFormat, const WideString& extra) {
  if (partner == nullptr) return 1;
  // Such a partner goes too, so its own verdict decides, even when it is in deletionSet. The
  // answer 2 sets this case apart from the plain 1.
  if (linkType->Role2 == myRole_PartOf || linkType->DeleteWithPartner2) {
    const int32_t index = visited != nullptr ? visited->IndexOf(partner->id()) : -1;
    const int verdict = index >= 0 ? visited->Value(index)
                                   : partner->CanDeleteSoft1(report, deletionSet, nullptr, visited, messageFormat, extra);
    return verdict ? 2 : 0;
  }
  // Tested before the roles, because a caring partner that is itself in the set no longer stands
  // in the way.
  if (Holds(deletionSet, partner->id())) return 1;
  if (linkType->Role2 == myRole_Caring || linkType->Role2 == myRole_IndifferentPart) return 0;
  if (linkType->Cardinality1 == myCard_One) return 0;
  if (linkType->Cardinality1 == myCard_OneOrMore) {
    // The partner must keep one value of the inverse link: with two it can lose this one, with one
    // it refuses.
    const MyLinkType* inverse = linkType->InverseLinkType;
    return inverse != nullptr && partner->LinkValueNum(inverse->id()) > 1 ? 1 : 0;
  }
  return 1;
}
