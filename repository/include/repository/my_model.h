#pragma once
// The in-memory model of the open project: owns every entity, files them by identifier and by
// name, hands out identifiers, counts changes and holds the heap of property value texts.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/wide_string.h"
#include "repository/export.h"
#include "repository/my_entity.h"
#include "repository/my_entity_directory.h"
#include "repository/my_object.h"

class MyChangeLog;
class MyHashTable;
class MyHeap;
class MyIdList;
class MyImportProcess;
class MyIndex;
class MyLinkType;
class MyMemberNames;
class MyObjType;
class MyPropType;
class MoIterator;

class OXU_REP_API MyModel {
 public:
  MyModel();
  explicit MyModel(WideString name);
  ~MyModel();
  MyModel(const MyModel&) = delete;
  MyModel& operator=(const MyModel&) = delete;

  void InitMetaData();
  void InitData();
  void UnInitData();

  // Most identifiers are found in the directory; the rest are asked of the entity table.
  MyEntity* GetEntityById(int8_t category, int32_t id) const {
    if (const uintptr_t* slot = directory_->SlotOf(id)) {
      const uintptr_t filed = *slot;
      if (filed == 0 || (category != myCat_None && MyEntityDirectory::CategoryIn(filed) != category)) return nullptr;
      return MyEntityDirectory::EntityIn(filed);
    }
    return directory_->LeavesToTable(id) ? TableEntityById(category, id) : nullptr;
  }
  MyNamedEntity* GetTypeById(int8_t category, int32_t id) const;
  MyObject* GetObjectById(char, int32_t id) const { return static_cast<MyObject*>(GetEntityById(myCat_Object, id)); }
  int32_t GetSideObjectType2Id(int32_t linkTypeId) const;

  int32_t GetNewIdentifier(int8_t category);
  void RegisterOldIdentifier(int8_t category, int32_t id);
  void RegisterEntity(MyEntity* entity, int32_t id);
  void DeRegisterEntity(int32_t id);
  // Deregisters the entity only when the table holds this very entity under its id (an entity
  // refused as a duplicate must not take the registered one with it).
  void DeRegisterIfRegistered(MyEntity* entity);

  void SortEntitiesByRef();
  void RemoveData(char keepFolders);
  void GetScopeFromRegistry();
  int LoadLinkType(int32_t) { return 1; }
  int LoadObjectType(int32_t) { return 1; }
  void EnsureAllTypesLoaded();

  bool IsDestroying() const { return destroying_; }
  MyIndex& nameIndex() const { return *nameIndex_; }
  MyHeap& heap() const { return *heap_; }
  MyMemberNames& memberNames() const { return *memberNames_; }

  // Moves on with every change of a type's name, package, members, super type or registration,
  // so that what was derived from the metamodel (the member names, remembered lookups) is known
  // to be out of date. No two metamodel states of any models of the process share a version.
  uint64_t metamodelVersion() const { return metamodelVersion_; }
  void NoteMetamodelChange();

  const std::vector<MyPackage*>& packages() const { return packages_; }
  const std::vector<MyPropType*>& propTypes() const { return propTypes_; }
  const std::vector<MyObjType*>& objTypes() const { return objTypes_; }
  const std::vector<MyLinkType*>& linkTypes() const { return linkTypes_; }
  const std::vector<MyView*>& views() const { return views_; }
  // The place of a type, package or view in its list above (the order the metamodel is written
  // in), or -1; and a move of one to a place, beyond the list's end to its end.
  int32_t ListPlaceOf(const MyEntity& entity) const;
  void PlaceInList(MyEntity& entity, int32_t place);

  // Identifier interval of this copy of the project; all 0 when none is set.
  void SetInterval(int32_t start, int32_t end);
  int32_t intervalStart() const { return intervalStart_; }
  int32_t intervalEnd() const { return intervalEnd_; }
  int32_t intervalPosition() const { return intervalPosition_; }

  // Deleted-object recording: destroyed objects append their ids while it is on.
  void StartDeletionRecording();
  void StopDeletionRecording();
  bool IsRecordingDeletions() const { return recordDeletions_; }
  const std::vector<int32_t>& deletedObjects() const { return deletedObjects_; }
  void RecordDeletion(int32_t id);

  // The change log hears of every change of objects, values and links made outside an
  // unrecorded section (MyUnrecordedChanges); none by default.
  void SetChangeLog(MyChangeLog* log) { changeLog_ = log; }
  MyChangeLog* changeLog() const { return unrecorded_ == 0 ? changeLog_ : nullptr; }
  // The change log drops what it holds, even inside an unrecorded section.
  void ForgetChanges();

  WideString Name;
  int32_t metamodelCounter = 0;
  int32_t secondCounter = 10000;
  int32_t objectCounter = 2000000000;
  bool dataLoaded = false;
  WideString metamodelPath;
  int32_t metamodelChanges = 0;
  bool metamodelError = false;
  WideString projectFolder;
  WideString dataPath;
  WideString projectName;
  std::vector<int32_t> scopeObjectTypes;
  std::vector<int32_t> scopeObjects;
  int32_t dataChanges = 0;
  int32_t loadCorrections = 0;
  WideString fontName;
  int32_t charSet = 0;
  WideString logFolder;
  // The object iterators of the interface; the model only keeps them alive.
  std::vector<std::shared_ptr<MoIterator>> iterators;
  int32_t iteratorCounter = 0;

 private:
  // The entities found last, by the low bits of their identifiers: a walk asks for the same
  // object, its partner and a few types many times in a row. Only entities the table holds
  // are kept, and each is dropped here when the table lets it go.
  // The category rides along in the padding, so that a repeated look-up does not touch the
  // entity itself.
  struct RecentEntity {
    int32_t id = 0;
    int8_t category = 0;
    MyEntity* entity = nullptr;
  };
  static constexpr size_t kRecentEntities = 1024;
  RecentEntity& RecentSlot(int32_t id) const { return recent_[static_cast<uint32_t>(id) % kRecentEntities]; }
  void ForgetRecent(int32_t id);
  MyEntity* TableEntityById(int8_t category, int32_t id) const;
  // Takes the registered entity's identifier out of the directory or the table and out of the
  // recent entities.
  void Unfile(int32_t id);
  // false, shown, when the identifier is taken.
  bool File(MyEntity* entity, int32_t id);

  void DestroyAllEntities();
  void AddToCategoryList(MyEntity* entity);
  void RemoveFromCategoryList(MyEntity* entity);
  int32_t NextFreeIdentifier(int32_t& counter) const;
  int32_t NewObjectIdentifier();

  std::vector<MyPackage*> packages_;
  std::vector<MyPropType*> propTypes_;
  std::vector<MyObjType*> objTypes_;
  std::vector<MyLinkType*> linkTypes_;
  std::vector<MyView*> views_;
  std::unique_ptr<MyHashTable> entityTable_;
  std::unique_ptr<MyEntityDirectory> directory_;
  mutable std::array<RecentEntity, kRecentEntities> recent_{};
  std::unique_ptr<MyIndex> nameIndex_;
  std::unique_ptr<MyMemberNames> memberNames_;
  uint64_t metamodelVersion_ = 0;
  std::unique_ptr<MyHeap> heap_;
  bool destroying_ = false;
  int32_t intervalStart_ = 0;
  int32_t intervalEnd_ = 0;
  int32_t intervalPosition_ = 0;
  std::vector<int32_t> deletedObjects_;
  bool recordDeletions_ = false;
  friend class MyUnrecordedChanges;
  MyChangeLog* changeLog_ = nullptr;
  int32_t unrecorded_ = 0;
};

// Import-type resolution.
OXU_REP_API void SplitQualifiedName(const WideString& name, WideString* packagePath, WideString* shortName);
OXU_REP_API MyNamedEntity* FindOrCreateImportType(MyModel* model, int8_t category, const WideString& idText,
                                                  const WideString& qualifiedName);
// mode 0 finds or creates, 1 only finds, 2 always creates.
OXU_REP_API MyNamedEntity* LocateImportType(MyModel* model, char mode, MyImportProcess* process, int8_t category,
                                            const WideString& qualifiedName, int32_t sideObjectType1Id,
                                            const WideString& idText);
