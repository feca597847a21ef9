/*
 * Keeps link types as pairs of opposite directions: each starts at its side-1 object type, and
 * what is side 1 for one is side 2 for the other. MakePair builds both, fills one, derives
 * attributes that were not given and copies the result crosswise to the partner; PairRecord and
 * MakePairFromRecord carry a pair through a text record. Deleting one direction normally takes its
 * partner along. The remaining functions pick the direction that stores the links and decide
 * whether a pair is still in use.
 */
#include "repository/my_link_type.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "model_text.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"

using model_detail::Decimal;

MyLinkType::MyLinkType() : MyNamedEntity(myCat_LinkType) {}

MyLinkType::MyLinkType(MyModel* model, int32_t id, WideString name)
    : MyNamedEntity(model, myCat_LinkType, std::move(name)) {
  RegisterWithModel(id);
}

MyLinkType::~MyLinkType() {
  if (model() != nullptr && model()->IsDestroying()) return;
  // Recorded links of this type could no longer be replayed.
  if (model() != nullptr && !leavesHistory_) model()->ForgetChanges();
  // Both pointers are cut before the partner is deleted, so its destructor does not come back to
  // this one. leavesHistory_ goes along so that both treat the recorded changes alike.
  MyLinkType* inverse = InverseLinkType;
  InverseLinkType = nullptr;
  if (inverse != nullptr) {
    inverse->InverseLinkType = nullptr;
    inverse->leavesHistory_ = leavesHistory_;
  }
  if (SideObjectType1 != nullptr) {
    SideObjectType1->RemoveLinkType(id());
    SideObjectType1 = nullptr;
    if (inverse != nullptr && inverse->SideObjectType1 != nullptr) delete inverse;
  }
  LeaveModel();
}

void MyLinkType::Pair(MyLinkType* a, MyLinkType* b) {
  a->InverseLinkType = b;
  b->InverseLinkType = a;
}

MyLinkType* MyLinkType::MakePair(MyModel& model, int32_t id, int32_t inverseId, const WideString& name,
                                 const WideString& inverseName, const WideString& description, const Side& side1,
                                 const Side& side2) {
  if (side1.type == nullptr || side2.type == nullptr) return nullptr;
  // Checked before anything is built, because the constructors register at once. Zero asks the
  // model for a new identifier and needs no check.
  if ((id != 0 && model.GetEntityById(myCat_None, id) != nullptr) ||
      (inverseId != 0 && model.GetEntityById(myCat_None, inverseId) != nullptr)) {
    return nullptr;
  }
  auto* linkType = new MyLinkType(&model, id, name);
  auto* inverse = new MyLinkType(&model, inverseId, inverseName);
  Pair(linkType, inverse);
  linkType->Description = description;
  linkType->SideObjectType1 = side1.type;
  linkType->Cardinality1 = side1.cardinality;
  linkType->Role1 = side1.role;
  linkType->Ordered1 = side1.ordered;
  linkType->SideObjectType2 = side2.type;
  linkType->Cardinality2 = side2.cardinality;
  linkType->Role2 = side2.role;
  linkType->Ordered2 = side2.ordered;
  inverse->SideObjectType1 = side2.type;
  inverse->SideObjectType2 = side1.type;
  PlaceDirections({linkType, side1}, {inverse, side2});
  // Deriving comes first so that the partner receives the finished values. With Cardinality1 at 0
  // both calls do nothing.
  linkType->DeriveMissingAttributes();
  linkType->SynchronizeInverseLinkType();
  return linkType;
}

// Where both directions start at one type, the lower place is taken first, so that the higher
// one counts the other direction.
void MyLinkType::PlaceDirections(const Direction& first, const Direction& second) {
  // A negative place sorts after a real one: places -1 and 2 put the second direction first, as do
  // 3 and 1, while 1 and 3 keep the order given.
  const bool secondFirst = first.side.type == second.side.type && second.side.place >= 0 &&
                           (first.side.place < 0 || second.side.place < first.side.place);
  for (const Direction* direction : secondFirst ? std::array{&second, &first} : std::array{&first, &second}) {
    direction->side.type->PlaceLinkType(direction->linkType, direction->side.place);
  }
}

// Names, description, then each side's type, cardinality, role, order and the place of the
// direction that starts there among the type's link types.
WideString MyLinkType::PairRecord() const {
  const MyObjType* side1 = SideObjectType1;
  const MyObjType* side2 = SideObjectType2;
  const int32_t inverseId = InverseLinkType != nullptr ? InverseLinkType->id() : 0;
  // The field order is a contract with MakePairFromRecord: three texts, five numbers for side 1
  // (fields 3 to 7) and five for side 2 (8 to 12). The pair's own identifiers are not in the
  // record and are passed separately.
  return model_detail::JoinedFields(
      {Name(), InverseLinkType != nullptr ? InverseLinkType->Name() : WideString(), Description,
       Decimal(side1 != nullptr ? side1->id() : 0), Decimal(Cardinality1), Decimal(Role1), Decimal(Ordered1),
       Decimal(side1 != nullptr ? side1->LinkTypeIndexOf(id()) : -1), Decimal(side2 != nullptr ? side2->id() : 0),
       Decimal(Cardinality2), Decimal(Role2), Decimal(Ordered2),
       Decimal(side2 != nullptr ? side2->LinkTypeIndexOf(inverseId) : -1)});
}

MyLinkType* MyLinkType::MakePairFromRecord(MyModel& model, int32_t id, int32_t inverseId, std::u16string_view record) {
  const std::vector<std::u16string_view> fields = model_detail::SplitFields(record);
  if (fields.size() != 13) return nullptr;
  const auto number = [&](size_t index) { return static_cast<uint8_t>(model_detail::DecimalOrZero(fields[index])); };
  const auto side = [&](size_t first) {
    // An identifier that is not an object type gives null here, and MakePair then builds nothing.
    auto* type = static_cast<MyObjType*>(model.GetTypeById(myCat_ObjType, model_detail::DecimalOrZero(fields[first])));
    return Side{type, number(first + 1), number(first + 2), number(first + 3),
                model_detail::DecimalOrZero(fields[first + 4])};
  };
  return MakePair(model, id, inverseId, WideString(fields[0]), WideString(fields[1]), WideString(fields[2]), side(3),
                  side(8));
}

bool MyLinkType::PairUnused() const {
  return !HasLinkInstances() && (InverseLinkType == nullptr || !InverseLinkType->HasLinkInstances());
}

void MyLinkType::DeleteUnusedPair(MyLinkType* linkType) {
  if (linkType == nullptr || !linkType->PairUnused()) return;
  // Set before the delete because the destructor reads it: with it the model's recorded changes
  // are kept, without it they are forgotten.
  linkType->leavesHistory_ = true;
  delete linkType;
}

namespace {

using SideByte = uint8_t MyLinkType::*;

// The attributes that come in a side-1 and a side-2 form; the inverse sees them crosswise.
constexpr std::pair<SideByte, SideByte> kSidePairs[] = {
    {&MyLinkType::Cardinality1, &MyLinkType::Cardinality2},
    {&MyLinkType::Indifferent1, &MyLinkType::Indifferent2},
    {&MyLinkType::Role1, &MyLinkType::Role2},
    {&MyLinkType::Ordered1, &MyLinkType::Ordered2},
    {&MyLinkType::DoNotExportWithPartner1, &MyLinkType::DoNotExportWithPartner2},
    {&MyLinkType::DeleteWithPartner1, &MyLinkType::DeleteWithPartner2},
};

}  // namespace

void MyLinkType::SynchronizeInverseLinkType() {
  MyLinkType* inverse = InverseLinkType;
  if (Cardinality1 == 0 || inverse == nullptr) return;
  // With Cardinality1 One and Cardinality2 Many here, the partner gets Many and One.
  for (const auto& [side1, side2] : kSidePairs) {
    inverse->*side1 = this->*side2;
    inverse->*side2 = this->*side1;
  }
  inverse->Description = Description;
  inverse->SetPackage(package());
  inverse->VisibleName = VisibleName;
}

void MyLinkType::DeriveMissingAttributes() {
  if (Cardinality1 == 0) return;
  // Role1 alone picks the way: a given role sets the Indifferent flags and may narrow a
  // cardinality, a missing one is worked out from flags and cardinalities.
  if (Role1 != myRole_None) {
    DeriveFromRole();
  } else {
    DeriveRoles();
  }
}

namespace {

// "1..N" becomes "1" and "0..N" becomes "0..1": a part or whole side allows one partner.
void NarrowToSingle(uint8_t& cardinality) {
  if (cardinality == myCard_OneOrMore) cardinality = myCard_One;
  else if (cardinality == myCard_Many) cardinality = myCard_ZeroOrOne;
}

}  // namespace

void MyLinkType::DeriveFromRole() {
  // For Caring and Indifferent on side 1, side 2 is indifferent unless Role2 is Caring; the whole
  // and part roles fix both flags by themselves.
  const uint8_t associationIndifferent2 = Role2 == myRole_Caring ? 0 : 1;
  switch (Role1) {
    case myRole_IndifferentWhole: Indifferent1 = 1; Indifferent2 = 0; NarrowToSingle(Cardinality1); break;
    case myRole_Whole: Indifferent1 = 0; Indifferent2 = 0; NarrowToSingle(Cardinality1); break;
    case myRole_Caring: Indifferent1 = 0; Indifferent2 = associationIndifferent2; break;
    case myRole_Indifferent: Indifferent1 = 1; Indifferent2 = associationIndifferent2; break;
    case myRole_IndifferentPart: Indifferent1 = 0; Indifferent2 = 1; NarrowToSingle(Cardinality2); break;
    case myRole_PartOf: Indifferent1 = 0; Indifferent2 = 0; NarrowToSingle(Cardinality2); break;
    default: break;
  }
}

void MyLinkType::DeriveRoles() {
  const bool single1 = IsSingleCardinality(Cardinality1);
  const bool single2 = IsSingleCardinality(Cardinality2);
  auto set = [this](uint8_t role1, uint8_t role2) {
    Role1 = role1;
    Role2 = role2;
  };
  if (Indifferent1 == 0 && Indifferent2 == 1) {
    // Many on side 1 against One on side 2 makes side 1 the part and side 2 the whole. Without
    // that contrast the pair becomes Caring and Indifferent.
    if (!single1 && single2) set(myRole_IndifferentPart, myRole_IndifferentWhole);
    else set(myRole_Caring, myRole_Indifferent);
  } else if (Indifferent1 == 1 && Indifferent2 == 0) {
    if (!single2 && single1) set(myRole_IndifferentWhole, myRole_IndifferentPart);
    else set(myRole_Indifferent, myRole_Caring);
  } else if (Indifferent1 == 1 && Indifferent2 == 1) {
    set(myRole_Indifferent, myRole_Indifferent);
  } else if (Indifferent1 == 0 && Indifferent2 == 0) {
    // Here exactly One counts, not any single cardinality: ZeroOrOne against One gives PartOf and
    // Whole, while ZeroOrOne against Many gives Caring on both sides.
    if (Cardinality1 != myCard_One && Cardinality2 == myCard_One) set(myRole_PartOf, myRole_Whole);
    else if (Cardinality1 == myCard_One && Cardinality2 != myCard_One) set(myRole_Whole, myRole_PartOf);
    else set(myRole_Caring, myRole_Caring);
  }
}

// Ranks a direction against its inverse by the first rule that tells them apart, returning -1 or 1
// but not 0. Each rule has a mirrored twin, so a synchronized partner gets the opposite sign: Many
// on side 1 and One on side 2 gives -1, and the partner, seeing One and Many, gives 1. When no
// rule applies, the lower identifier gets -1.
int CompareLinkDirection(const MyLinkType* l) {
  auto isSingle = IsSingleCardinality;
  auto isMany = [](uint8_t c) { return c == myCard_Many || c == myCard_OneOrMore; };
  if (isSingle(l->Cardinality2) && isMany(l->Cardinality1)) return -1;
  if (isSingle(l->Cardinality1) && isMany(l->Cardinality2)) return 1;
  if (l->Indifferent1 < l->Indifferent2) return -1;
  if (l->Indifferent2 < l->Indifferent1) return 1;
  if (l->Cardinality2 == myCard_One && l->Cardinality1 == myCard_ZeroOrOne) return -1;
  if (l->Cardinality1 == myCard_One && l->Cardinality2 == myCard_ZeroOrOne) return 1;
  if (l->Cardinality2 == myCard_OneOrMore && l->Cardinality1 == myCard_Many) return -1;
  if (l->Cardinality1 == myCard_OneOrMore && l->Cardinality2 == myCard_Many) return 1;
  const int32_t inverseId = l->InverseLinkType != nullptr ? l->InverseLinkType->id() : 0;
  return l->id() < inverseId ? -1 : 1;
}

bool IsStoringDirection(const MyLinkType& linkType) {
  // If just one side is ordered, the direction whose side 2 is ordered stores the links, whatever
  // the comparison says. A synchronized partner sees the values crossed, so the same test fails
  // for it.
  if (linkType.Ordered1 != linkType.Ordered2) return linkType.Ordered2 != 0;
  return CompareLinkDirection(&linkType) < 0;
}

bool MyLinkType::HasLinkInstances() const {
  if (SideObjectType1 == nullptr || SideObjectType2 == nullptr) return false;
  const int32_t count1 = SideObjectType1->GetTotalInstanceNum();
  const int32_t count2 = SideObjectType2->GetTotalInstanceNum();
  if (count1 == 0 || count2 == 0) return false;
  // The side with fewer instances is searched: with 3 against 5000 objects, at most 3 are asked.
  // Equal counts go to side 2, whose objects are asked about the inverse, since that is the
  // direction that starts there.
  const bool fromSide1 = count1 < count2;
  const MyObjType* side = fromSide1 ? SideObjectType1 : SideObjectType2;
  const MyLinkType* direction = fromSide1 ? this : InverseLinkType;
  if (direction == nullptr) return false;
  const int32_t count = fromSide1 ? count1 : count2;
  for (int32_t i = 0; i < count; ++i) {
    if (side->GetTotalInstanceByIndex(i)->ReallyUsesLinkType(direction->id())) return true;
  }
  return false;
}

bool MyLinkType::CanDelete(bool report) {
  if (!MyNamedEntity::CanDelete(report)) return false;
  if (HasLinkInstances()) {
    // Both side types are non-null here, because HasLinkInstances returns false otherwise. The sum
    // counts the instances of both types, not links.
    const int32_t sum = SideObjectType1->GetTotalInstanceNum() + SideObjectType2->GetTotalInstanceNum();
    if (report) MXXW(MessageText(13042), FullName(), Decimal(sum));
    return false;
  }
  return !RefusedForPropTypeUse(report, 13099, &MyNamedEntity::UsesLinkType);
}
