/*
 * Keeps an object type's place in the metamodel: its super type and subtypes, its own property and
 * link types, and the list of its instances. Questions about permitted members walk up the chain
 * of super types, while instance totals descend through the subtypes, both under a limit. Edits to
 * the member lists and the super type first announce a metamodel change to the model. Destruction
 * takes the type apart in a fixed order, because deleting instances needs the link types to be
 * there still. CanDelete and Unused answer beforehand whether anything depends on the type.
 */
#include "repository/my_obj_type.h"

#include <algorithm>

#include "model_text.h"
#include "repository/message_table.h"
#include "repository/my_change_log.h"
#include "repository/messages.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"
#include "type_chain.h"

using model_detail::Decimal;

using model_detail::SuperOf;
using model_detail::TypeLimit;

namespace {

template <typename T>
void RemoveFirstWithId(std::vector<T*>& list, int32_t id) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const T* entry) { return entry->id() == id; });
  if (found != list.end()) list.erase(found);
}

template <typename T>
bool HasId(const std::vector<T*>& list, int32_t id) {
  return std::any_of(list.begin(), list.end(), [&](const T* entry) { return entry->id() == id; });
}

// The index found here is the one InsertAt takes back. With identifiers 5, 8, 9, entry 8 stands at
// 1; after its removal, inserting at 1 puts it between 5 and 9 again.
template <typename T>
int32_t IndexOfId(const std::vector<T*>& list, int32_t id) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const T* entry) { return entry->id() == id; });
  return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}

// An index outside the list appends instead of failing: in a list of three, 1 inserts before the
// second entry, while -1, 3 and 7 all go to the end.
template <typename T>
void InsertAt(std::vector<T*>& list, T* entry, int32_t index) {
  const auto at = index >= 0 && static_cast<size_t>(index) < list.size() ? list.begin() + index : list.end();
  list.insert(at, entry);
}

}  // namespace

// Leaves the type without a model, which is why NoteMemberChange, Unused and the destructor test
// model() for null.
MyObjType::MyObjType() : MyNamedEntity(myCat_ObjType) {}

MyObjType::MyObjType(MyModel* model, int32_t id, WideString name) : MyNamedEntity(model, myCat_ObjType, std::move(name)) {
  RegisterWithModel(id);
}

// With no model, or one that is itself being destroyed, nothing is unlinked here. Otherwise the
// type detaches while model() can still be used, and leaves the model last.
MyObjType::~MyObjType() {
  if (model() == nullptr || model()->IsDestroying()) return;
  // Recorded changes of its instances could no longer be replayed; their deletion is not one.
  // A type that never got an identifier had no instances, and the history stays.
  if (IsRegistered() && !leavesHistory_) model()->ForgetChanges();
  MyUnrecordedChanges unrecorded(*model());
  DetachFromModel();
  LeaveModel();
}

void MyObjType::DetachFromModel() {
  SetAsExtensionOf(nullptr);
  // Works on a copy, because each call erases the subtype from extensions_ while the loop runs.
  for (MyObjType* subtype : std::vector<MyObjType*>(extensions_)) subtype->SetAsExtensionOf(nullptr);
  // Instances first, while their link types still exist to unlink the partners.
  while (!instances_.empty()) {
    MyObject* last = instances_.back();
    delete last;  // its deregistration takes it off the list
    // Covers an instance whose deletion did not take it off the list: its address is dropped here,
    // so the loop always gets shorter and never deletes it twice.
    if (!instances_.empty() && instances_.back() == last) instances_.pop_back();
  }
  // A link type that reaches a missing type cannot be used; the pair goes with the type.
  while (!linkTypes_.empty()) {
    MyLinkType* last = linkTypes_.back();
    NoteMemberChange();
    linkTypes_.pop_back();
    delete last;
  }
  // Catches link types owned by other types that have this one on either side. The search starts
  // afresh after each deletion, since the iterator points into the list being changed, and it ends
  // only if each deletion takes the link type out of the model.
  for (;;) {
    const auto& all = model()->linkTypes();
    const auto reaching = std::find_if(all.begin(), all.end(), [this](const MyLinkType* linkType) {
      return linkType->SideObjectType1 == this || linkType->SideObjectType2 == this;
    });
    if (reaching == all.end()) break;
    delete *reaching;
  }
}

// Link types of other types count as use too, as DetachFromModel would delete them. A type without
// a model is never reported as unused.
bool MyObjType::Unused() const {
  if (!instances_.empty() || !extensions_.empty() || !linkTypes_.empty() || model() == nullptr) return false;
  const auto& all = model()->linkTypes();
  return std::none_of(all.begin(), all.end(), [this](const MyLinkType* linkType) {
    return linkType->SideObjectType1 == this || linkType->SideObjectType2 == this;
  });
}

void MyObjType::DeleteUnused(MyObjType* type) {
  if (type == nullptr || !type->Unused()) return;
  // Must be set before the delete: the destructor reads it to decide whether the recorded changes
  // are forgotten.
  type->leavesHistory_ = true;
  delete type;
}

// Asked for every value and link read, so the chain is walked in place.
bool MyObjType::UsesPropertyType(int32_t id) {
  return model_detail::VisitTypeChain(*this, [&](const MyObjType& level) { return HasId(level.propTypes_, id); });
}

// Looks at the direct super type only; ExtendsExtends follows the whole chain.
bool MyObjType::UsesObjectType(int32_t id) { return superType_ != nullptr && superType_->id() == id; }

bool MyObjType::UsesLinkType(int32_t id) {
  return model_detail::VisitTypeChain(*this, [&](const MyObjType& level) { return HasId(level.linkTypes_, id); });
}

void MyObjType::AddPropType(MyPropType* propType) {
  NoteMemberChange();
  propTypes_.push_back(propType);
}

void MyObjType::RemovePropType(int32_t id) {
  NoteMemberChange();
  RemoveFirstWithId(propTypes_, id);
}

void MyObjType::PlacePropType(MyPropType* propType, int32_t index) {
  NoteMemberChange();
  InsertAt(propTypes_, propType, index);
}

int32_t MyObjType::PropTypeIndexOf(int32_t id) const { return IndexOfId(propTypes_, id); }

bool MyObjType::UsesPropertyTypeDirectly(int32_t id) const { return HasId(propTypes_, id); }

void MyObjType::AddLinkType(MyLinkType* linkType) {
  NoteMemberChange();
  linkTypes_.push_back(linkType);
}

void MyObjType::RemoveLinkType(int32_t id) {
  NoteMemberChange();
  RemoveFirstWithId(linkTypes_, id);
}

void MyObjType::PlaceLinkType(MyLinkType* linkType, int32_t index) {
  NoteMemberChange();
  InsertAt(linkTypes_, linkType, index);
}

int32_t MyObjType::LinkTypeIndexOf(int32_t id) const { return IndexOfId(linkTypes_, id); }

void MyObjType::NoteMemberChange() {
  if (model() != nullptr) model()->NoteMetamodelChange();
}

// Callers that accept the type itself as well compare for equality first. A null argument gives
// false.
bool MyObjType::ExtendsExtends(const MyObjType* other) const {
  return other != nullptr &&
         model_detail::WalkUp<MyObjType>(this, SuperOf, TypeLimit(this), [&](const MyObjType* super) { return super == other; });
}

// Keeps both directions in step: the super type pointer here and the extensions_ list there.
// Setting the same super type again moves this type to the end of its siblings, which also changes
// the order in which GetTotalInstanceByIndex counts.
void MyObjType::SetAsExtensionOf(MyObjType* super) {
  NoteMemberChange();
  if (superType_ != nullptr) {
    auto& siblings = superType_->extensions_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  superType_ = super;
  if (super != nullptr) super->extensions_.push_back(this);
}

std::vector<MyObjType*> MyObjType::TypeChain() {
  std::vector<MyObjType*> chain;
  // Returning false keeps the walk going to the end of the chain, where the Uses methods return
  // true to stop at a match.
  model_detail::VisitTypeChain(*this, [&](const MyObjType& level) {
    chain.push_back(const_cast<MyObjType*>(&level));
    return false;
  });
  return chain;
}

// The list doubles as it grows from nothing: the classes that never have an instance (most of a
// metamodel's) hold no block, and a class with a few holds a small one.
void MyObjType::AddInstance(MyObject* object) { instances_.push_back(object); }

void MyObjType::RemoveInstance(MyObject* object) {
  const int32_t index = InstanceIndexOf(object);
  if (index >= 0) instances_.erase(instances_.begin() + index);
}

int32_t MyObjType::InstanceIndexOf(const MyObject* object) const {
  // Searched from the end: removal is mostly of the newest objects (deletion from the end,
  // retyping after reading), and undo restores the newest changes first.
  const auto found = std::find(instances_.rbegin(), instances_.rend(), object);
  // Turns the reverse position into a forward index: for the middle of three instances the
  // distance to rend() is 2, so the index is 1.
  return found == instances_.rend() ? -1 : static_cast<int32_t>(std::distance(found, instances_.rend())) - 1;
}

// Moves an instance already listed and ignores others. The index counts in the list after the
// removal: with four instances, a request for 9 is clamped to 3, the end of the remaining three.
void MyObjType::PlaceInstance(MyObject* object, int32_t index) {
  const int32_t current = InstanceIndexOf(object);
  if (current < 0) return;
  instances_.erase(instances_.begin() + current);
  const auto place = std::clamp<int32_t>(index, 0, GetInstanceNum());
  instances_.insert(instances_.begin() + place, object);
}

MyObject* MyObjType::GetInstanceByIndex(int32_t index) const {
  if (index < 0 || index >= GetInstanceNum()) return nullptr;
  return instances_[index];
}

int32_t MyObjType::GetTotalInstanceNum() const { return TotalInstanceNum(TypeLimit(this)); }

MyObject* MyObjType::GetTotalInstanceByIndex(int32_t index) const { return TotalInstanceAt(index, TypeLimit(this)); }

// `depth` bounds the descent so that a loop of extensions cannot recurse without end.
int32_t MyObjType::TotalInstanceNum(size_t depth) const {
  int32_t total = GetInstanceNum();
  if (depth == 0) return total;
  for (const MyObjType* subtype : extensions_) total += subtype->TotalInstanceNum(depth - 1);
  return total;
}

// Must descend exactly as TotalInstanceNum counts, own instances first and then each subtype in
// order. With 2 own instances and subtypes holding 3 and 4, index 6 becomes 4, then 1 after the
// first subtype, and so picks the second subtype's entry 1.
MyObject* MyObjType::TotalInstanceAt(int32_t index, size_t depth) const {
  if (index < 0) return nullptr;
  if (index < GetInstanceNum()) return instances_[index];
  index -= GetInstanceNum();
  if (depth == 0) return nullptr;
  for (const MyObjType* subtype : extensions_) {
    const int32_t count = subtype->TotalInstanceNum(depth - 1);
    if (index < count) return subtype->TotalInstanceAt(index, depth - 1);
    index -= count;
  }
  return nullptr;
}

// Asks whether a value exists in an instance of this type or its subtypes, not whether the type
// permits one. The result is dereferenced untested, which holds only while the count and the
// indexed access agree.
bool MyObjType::ReallyUsesPropertyType(int32_t id) const {
  const int32_t total = GetTotalInstanceNum();
  for (int32_t i = 0; i < total; ++i) {
    if (GetTotalInstanceByIndex(i)->ReallyUsesPropertyType(id)) return true;
  }
  return false;
}

bool MyObjType::ReallyUsesLinkType(int32_t id) const {
  const int32_t total = GetTotalInstanceNum();
  for (int32_t i = 0; i < total; ++i) {
    if (GetTotalInstanceByIndex(i)->ReallyUsesLinkType(id)) return true;
  }
  return false;
}

std::vector<MyLinkType*> MyObjType::AggregateCandidates() {
  std::vector<MyLinkType*> candidates;
  for (MyObjType* type : TypeChain()) {
    for (MyLinkType* linkType : type->linkTypes_) {
      MyObjType* whole = linkType->SideObjectType2;
      // Leaves out wholes that are this type or one of its super types. A missing whole passes
      // this test, hence the null check in GetAggregateLink2.
      if (linkType->Role1 == myRole_PartOf && whole != this && !ExtendsExtends(whole)) candidates.push_back(linkType);
    }
  }
  return candidates;
}

MyLinkType* MyObjType::GetAggregateLink() {
  const auto candidates = AggregateCandidates();
  return candidates.empty() ? nullptr : candidates.front();
}

// Goes one level further out: the answer is a link type of the whole, not of this type. Candidates
// whose whole has no aggregate link of its own are passed over.
MyLinkType* MyObjType::GetAggregateLink2() {
  for (MyLinkType* linkType : AggregateCandidates()) {
    if (linkType->SideObjectType2 == nullptr) continue;
    if (MyLinkType* outer = linkType->SideObjectType2->GetAggregateLink()) return outer;
  }
  return nullptr;
}

bool MyObjType::CanDelete(bool report) {
  if (!MyNamedEntity::CanDelete(report)) return false;
  struct Rule {
    int message;
    size_t count;
  };
  const Rule rules[] = {
      {13037, extensions_.size()},
      {13038, linkTypes_.size()},
      {13039, instances_.size()},
  };
  // The first rule with a count decides and the rest stay silent: with no subtypes, 2 link types
  // and 5 instances, only message 13038 with the number 2 appears. Without report the answer is
  // the same.
  for (const Rule& rule : rules) {
    if (rule.count == 0) continue;
    if (report) MXXW(MessageText(rule.message), FullName(), Decimal(static_cast<int64_t>(rule.count)));
    return false;
  }
  return !RefusedForPropTypeUse(report, 13098, &MyNamedEntity::UsesObjectType);
}
