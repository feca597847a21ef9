/*
 * Owns the entities of a model and finds them by identifier, category list or name. Registration
 * chooses or accepts an identifier, files the entity in the directory or the entity table and adds
 * it to the list of its category or, for an object, to its type; deregistration takes the same
 * steps back and also clears the name index. A small cache of recent lookups sits in front of the
 * table and must be cleared with each removal. Metamodel changes draw a new version, by which
 * derived tables notice that they are out of date.
 */
#include "repository/my_model.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "member_names.h"
#include "model_text.h"
#include "repository/message_log.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/folders.h"
#include "repository/my_change_log.h"
#include "repository/my_hash_table.h"
#include "repository/my_heap.h"
#include "repository/my_index.h"
#include "repository/my_link_type.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"

using model_detail::Decimal;

namespace {

constexpr int32_t kTableBuckets = 1000000;
constexpr int32_t kTableLimit = 100000000;
constexpr int32_t kTableChainLength = 5;
// Counters are raised before use, so the first identifiers given out are 10001 here and 2000000001
// for objects.
constexpr int32_t kFirstSecondId = 10000;
constexpr int32_t kFirstObjectId = 2000000000;
constexpr int8_t kLastMetamodelCategory = 16;
constexpr int8_t kLastSecondCategory = 39;

// Versions are drawn from one counter for all models, so that a model made later at the address
// of a closed one never repeats a version seen before.
uint64_t NextMetamodelVersion() {
  static uint64_t last = 0;
  return ++last;
}

template <typename T>
void EraseEntity(std::vector<T*>& list, MyEntity* entity) {
  const auto found = std::find(list.begin(), list.end(), static_cast<T*>(entity));
  if (found != list.end()) list.erase(found);
}

// Searched from the end, where a type just made stands.
template <typename T>
int32_t ListPlace(const std::vector<T*>& list, const MyEntity& entity) {
  const auto found = std::find(list.rbegin(), list.rend(), static_cast<const T*>(&entity));
  // The distance to rend is the index plus one: the last of four entries gives 4 - 1 = 3, and a
  // missing one gives 0 - 1 = -1.
  return static_cast<int32_t>(std::distance(found, list.rend())) - 1;
}

template <typename T>
void MoveInList(std::vector<T*>& list, MyEntity& entity, int32_t place) {
  const int32_t current = ListPlace(list, entity);
  if (current < 0) return;
  list.erase(list.begin() + current);
  // The place is counted in the list without the entity: moving A to 2 in A, B, C leaves B, C and
  // then gives B, C, A. Places out of range go to the nearest end.
  const int32_t at = std::clamp<int32_t>(place, 0, static_cast<int32_t>(list.size()));
  list.insert(list.begin() + at, static_cast<T*>(&entity));
}

}  // namespace

MyModel::MyModel() : MyModel(WideString()) {}

MyModel::MyModel(WideString name) : Name(std::move(name)) {
  InitMetaData();
  InitData();
}

MyModel::~MyModel() {
  // Must come first, because it reads the directory and the entity table to find what to delete.
  DestroyAllEntities();
  entityTable_.reset();
  nameIndex_.reset();
  iterators.clear();
  UnInitData();
}

void MyModel::DestroyAllEntities() {
  // Tells the entity destructors to leave lists and partners alone; a link type would otherwise
  // delete its inverse, which is also in the collected list.
  destroying_ = true;
  // All pointers are gathered before the first delete, so the table is not walked while entities
  // are going away.
  std::vector<MyEntity*> all;
  directory_->CollectEntities(all);
  MyHashCursor cursor;
  char kind = 0;
  int32_t key = 0, value = 0;
  void* data = nullptr;
  for (int found = entityTable_->First(cursor, &kind, &key, &value, &data); found;
       found = entityTable_->Next(cursor, &kind, &key, &value, &data)) {
    all.push_back(static_cast<MyEntity*>(data));
  }
  for (MyEntity* entity : all) delete entity;
}

void MyModel::InitMetaData() {
  packages_.reserve(64);
  propTypes_.reserve(1024);
  objTypes_.reserve(1024);
  linkTypes_.reserve(4096);
  views_.reserve(32);
  nameIndex_ = std::make_unique<MyIndex>(Name + u".NameTable", kTableBuckets, kTableLimit);
  memberNames_ = std::make_unique<MyMemberNames>();
  // Draws a version for the new model, so that tables built by name start out of date.
  NoteMetamodelChange();
  entityTable_ = std::make_unique<MyHashTable>(Name + u".EntityTable", kTableBuckets, kTableChainLength, kTableLimit);
  directory_ = std::make_unique<MyEntityDirectory>();
  recent_.fill({});
  metamodelCounter = 0;
  secondCounter = kFirstSecondId;
  dataLoaded = false;
  metamodelError = false;
  scopeObjectTypes.reserve(32);
  scopeObjects.reserve(128);
  iteratorCounter = 0;
}

void MyModel::InitData() {
  dataChanges = 0;
  loadCorrections = 0;
  objectCounter = kFirstObjectId;
  // Start and end both at 0 mean that no interval is set and objects use objectCounter.
  intervalStart_ = intervalEnd_ = intervalPosition_ = 0;
  heap_ = std::make_unique<MyHeap>();
  SetModelHeap(heap_.get());
  deletedObjects_.clear();
  recordDeletions_ = false;
}

void MyModel::UnInitData() {
  // The current heap is shared between models and belongs to the one initialised last, so it is
  // reset just when it is still this model's.
  if (GetModelHeap() == heap_.get()) SetModelHeap(nullptr);
  heap_.reset();
  deletedObjects_.clear();
}

void MyModel::NoteMetamodelChange() { metamodelVersion_ = NextMetamodelVersion(); }

MyEntity* MyModel::TableEntityById(int8_t category, int32_t id) const {
  RecentEntity& recent = RecentSlot(id);
  // Different identifiers can share a slot, so the stored id is compared. A miss refills the slot
  // from the table; an identifier that is not found is not remembered.
  if (recent.id != id || recent.entity == nullptr) {
    auto* found = static_cast<MyEntity*>(entityTable_->FindIntegerData(id));
    if (found == nullptr) return nullptr;
    recent = {id, found->category(), found};
  }
  return category == myCat_None || recent.category == category ? recent.entity : nullptr;
}

void MyModel::ForgetRecent(int32_t id) {
  RecentEntity& recent = RecentSlot(id);
  if (recent.id == id) recent = {};
}

void MyModel::Unfile(int32_t id) {
  // The table is tried when the directory does not hold the identifier, and its count drops just
  // when an entry was really removed. The recent slot must be cleared too, or a later lookup could
  // return a deleted entity.
  if (!directory_->Unfile(id) && entityTable_->RemoveInteger(id)) directory_->CountTableEntity(-1);
  ForgetRecent(id);
}

// Each identifier is kept in one place: its page of the directory or, where the directory leaves
// its range, the entity table.
bool MyModel::File(MyEntity* entity, int32_t id) {
  switch (directory_->File(entity, id)) {
    case MyEntityDirectory::Filing::Filed: return true;
    case MyEntityDirectory::Filing::Taken: entityTable_->ReportDuplicate(MyHashKey::Integer(id)); return false;
    case MyEntityDirectory::Filing::Left: break;
  }
  if (!entityTable_->AddInteger(id, 0, entity)) return false;
  directory_->CountTableEntity(1);
  return true;
}

MyNamedEntity* MyModel::GetTypeById(int8_t category, int32_t id) const {
  if (category > myCat_MaxNamedEntity) {
    ShowWarningWithCaption(u"Designer - Internal Error", u"MyModel::GetTypeById: Category > myCat_MaxNamedEntity");
    return nullptr;
  }
  MyEntity* entity = GetEntityById(category, id);
  // With myCat_None the lookup does not filter by category, so an object could come back; this
  // check keeps the cast valid.
  if (entity == nullptr || entity->category() > myCat_MaxNamedEntity) return nullptr;
  return static_cast<MyNamedEntity*>(entity);
}

int32_t MyModel::GetSideObjectType2Id(int32_t linkTypeId) const {
  const auto* linkType = static_cast<MyLinkType*>(GetTypeById(myCat_LinkType, linkTypeId));
  return linkType != nullptr && linkType->SideObjectType2 != nullptr ? linkType->SideObjectType2->id() : 0;
}

int32_t MyModel::GetNewIdentifier(int8_t category) {
  if (category <= kLastMetamodelCategory) return NextFreeIdentifier(metamodelCounter);
  if (category <= kLastSecondCategory) return NextFreeIdentifier(secondCounter);
  if (intervalStart_ == 0 && intervalEnd_ == 0) return NextFreeIdentifier(objectCounter);
  return NewObjectIdentifier();
}

// Files may bring identifiers anywhere, even on a counter's next numbers: those are passed over,
// since an entity under a taken identifier could not be registered. A counter at the top of the
// 32-bit range has nothing left to give.
int32_t MyModel::NextFreeIdentifier(int32_t& counter) const {
  while (counter < std::numeric_limits<int32_t>::max()) {
    ++counter;
    // With the counter at 41 and 42 already taken, 43 is returned and the counter stays there.
    if (GetEntityById(myCat_None, counter) == nullptr) return counter;
  }
  return 0;
}

int32_t MyModel::NewObjectIdentifier() {
  // A fresh or outdated position is set just before the start, so that the increment below gives
  // the start itself: for 5000 to 5999 it becomes 4999 and the first identifier is 5000.
  if (intervalPosition_ <= 0 || intervalPosition_ < intervalStart_) intervalPosition_ = intervalStart_ - 1;
  auto warn = [](int number, const WideString& argument) {
    PXXW(MessageText(number), argument);
    MXXW(MessageText(number), argument);
  };
  if (intervalPosition_ >= intervalEnd_) {
    warn(13029, {});
    return 0;
  }
  ++intervalPosition_;
  // For an interval ending at 5999 the warning begins at 5900, with 99 left, and comes again with
  // each further identifier.
  if (intervalPosition_ > intervalEnd_ - 100) warn(13030, Decimal(intervalEnd_ - intervalPosition_));
  // A taken identifier ends this call with 0 rather than trying the next one; the position has
  // moved on, so the next call goes past it.
  if (GetEntityById(myCat_None, intervalPosition_) == nullptr) return intervalPosition_;
  warn(13048, Decimal(intervalPosition_));
  return 0;
}

// Raises the counter that matches the category to an identifier that came from outside, so that
// new ones start after it. With an interval set, object identifiers count just when they lie
// inside it and ahead of the position.
void MyModel::RegisterOldIdentifier(int8_t category, int32_t id) {
  if (category <= kLastMetamodelCategory) {
    metamodelCounter = std::max(metamodelCounter, id);
  } else if (category <= kLastSecondCategory) {
    secondCounter = std::max(secondCounter, id);
  } else if (intervalStart_ == 0 && intervalEnd_ == 0) {
    objectCounter = std::max(objectCounter, id);
  } else if (id >= intervalStart_ && id <= intervalEnd_ && id > intervalPosition_) {
    intervalPosition_ = id;
  }
}

void MyModel::RegisterEntity(MyEntity* entity, int32_t id) {
  if (entity->category() != myCat_Object) NoteMetamodelChange();
  if (id != 0) {
    RegisterOldIdentifier(entity->category(), id);
  } else {
    id = GetNewIdentifier(entity->category());
    // No identifier was left, so the entity stays unregistered. Callers have to check, as
    // MyNamedEntity does with IsRegistered.
    if (id == 0) return;
  }
  // Stored even if filing fails below, which is why deregistration compares the entity pointer and
  // not just the identifier.
  entity->id_ = id;
  if (File(entity, id)) {
    // The name index is not filled here; MyNamedEntity does that after registering.
    AddToCategoryList(entity);
    return;
  }
  if (entity->category() == myCat_Object) {
    const MyObjType* type = static_cast<MyObject*>(entity)->type();
    MXXW(u"MyModel::RegisterEntity - can't add entity: id=%s/%s", Decimal(id), type ? type->Name() : WideString());
  } else {
    MXXW(u"MyModel::RegisterEntity - can't add entity: id=%s", Decimal(id));
  }
}

void MyModel::DeRegisterEntity(int32_t id) {
  MyEntity* entity = GetEntityById(myCat_None, id);
  if (entity == nullptr) return;
  if (entity->category() != myCat_Object) NoteMetamodelChange();
  // Name and identifier must still be the registered ones, because RemoveFromCategoryList uses
  // them to clear the name index.
  Unfile(id);
  RemoveFromCategoryList(entity);
}

void MyModel::DeRegisterIfRegistered(MyEntity* entity) {
  // An entity whose filing was refused carries the identifier of another one, which must not be
  // removed in its place.
  if (entity->id() != 0 && GetEntityById(myCat_None, entity->id()) == entity) DeRegisterEntity(entity->id());
}

void MyModel::AddToCategoryList(MyEntity* entity) {
  switch (entity->category()) {
    case myCat_ObjType: objTypes_.push_back(static_cast<MyObjType*>(entity)); break;
    case myCat_LinkType: linkTypes_.push_back(static_cast<MyLinkType*>(entity)); break;
    case myCat_PropType: propTypes_.push_back(static_cast<MyPropType*>(entity)); break;
    case myCat_Package: packages_.push_back(static_cast<MyPackage*>(entity)); break;
    case myCat_View: views_.push_back(static_cast<MyView*>(entity)); break;
    case myCat_Object: {
      MyObjType* type = static_cast<MyObject*>(entity)->type();
      // Objects have no list in the model; their type keeps them.
      if (type != nullptr) type->AddInstance(static_cast<MyObject*>(entity));
      break;
    }
    default: break;
  }
}

void MyModel::RemoveFromCategoryList(MyEntity* entity) {
  const int8_t category = entity->category();
  // The cast relies on the categories from myCat_ObjType to myCat_View all being named entities.
  if (category >= myCat_ObjType && category <= myCat_View) {
    model_detail::UnfileFromNameIndex(*nameIndex_, static_cast<MyNamedEntity*>(entity)->Name(), entity->id());
  }
  switch (category) {
    case myCat_ObjType: EraseEntity(objTypes_, entity); break;
    case myCat_LinkType: EraseEntity(linkTypes_, entity); break;
    case myCat_PropType: EraseEntity(propTypes_, entity); break;
    case myCat_Package: EraseEntity(packages_, entity); break;
    case myCat_View: EraseEntity(views_, entity); break;
    case myCat_Object: {
      MyObjType* type = static_cast<MyObject*>(entity)->type();
      if (type != nullptr) type->RemoveInstance(static_cast<MyObject*>(entity));
      break;
    }
    default: break;
  }
}

int32_t MyModel::ListPlaceOf(const MyEntity& entity) const {
  switch (entity.category()) {
    case myCat_ObjType: return ListPlace(objTypes_, entity);
    case myCat_LinkType: return ListPlace(linkTypes_, entity);
    case myCat_PropType: return ListPlace(propTypes_, entity);
    case myCat_Package: return ListPlace(packages_, entity);
    case myCat_View: return ListPlace(views_, entity);
    default: return -1;
  }
}

void MyModel::PlaceInList(MyEntity& entity, int32_t place) {
  switch (entity.category()) {
    case myCat_ObjType: return MoveInList(objTypes_, entity, place);
    case myCat_LinkType: return MoveInList(linkTypes_, entity, place);
    case myCat_PropType: return MoveInList(propTypes_, entity, place);
    case myCat_Package: return MoveInList(packages_, entity, place);
    case myCat_View: return MoveInList(views_, entity, place);
    default: return;
  }
}

void MyModel::SetInterval(int32_t start, int32_t end) {
  intervalStart_ = start;
  intervalEnd_ = end;
  // Zero makes the next NewObjectIdentifier begin at the start of the interval.
  intervalPosition_ = 0;
}

void MyModel::StartDeletionRecording() {
  deletedObjects_.clear();
  recordDeletions_ = true;
}

void MyModel::StopDeletionRecording() {
  // The recorded identifiers are dropped here, so they have to be read before recording stops.
  deletedObjects_.clear();
  recordDeletions_ = false;
}

void MyModel::RecordDeletion(int32_t id) {
  if (recordDeletions_) deletedObjects_.push_back(id);
}

void MyModel::ForgetChanges() {
  if (changeLog_ != nullptr) changeLog_->Forget();
}

void MyModel::GetScopeFromRegistry() {
  scopeObjectTypes.clear();
  scopeObjects.clear();
}

void MyModel::EnsureAllTypesLoaded() {
  if (!dataLoaded) PXXW(u"EnsureAllTypesLoaded called!!!");
}

void MyModel::RemoveData(char keepFolders) {
  ForgetChanges();
  destroying_ = true;
  PXXW(u"----------- Start removing all objects...");
  for (MyObjType* type : objTypes_) {
    // Runs backwards because RemoveInstance shortens the list; the indices still to come stay in
    // range.
    for (int32_t i = type->GetInstanceNum() - 1; i >= 0; --i) {
      MyObject* object = type->GetInstanceByIndex(i);
      // Each object leaves the tables and its type before the delete, so neither keeps a pointer
      // to it. The types themselves stay registered.
      Unfile(object->id());
      type->RemoveInstance(object);
      delete object;
    }
  }
  if (keepFolders == 0 && !projectFolder.empty()) ClearFolder(projectFolder + u"/Layouts");
  // The heap is replaced after the last object is gone. InitData also restarts objectCounter at
  // 2000000000, clears the interval and stops deletion recording.
  UnInitData();
  InitData();
  PXXW(u"----------- All objects removed.");
  destroying_ = false;
  // InitData has set the count to 0, so it ends at 1 and the removal itself shows as a change.
  ++dataChanges;
}
