#pragma once
// The exported C interface of the repository library: what every other library includes to
// connect a project, query and change its metamodel and objects, and save it.
//
// Conventions: identifiers are int32_t, 0 meaning none. Wide-string arguments are UTF-16
// texts the caller owns (a null pointer is the empty text). A wide-string result comes back
// through the first argument, the address of the caller's BSTR variable: it receives a new
// string (the old one is freed) and that address is returned; the caller frees the string.
// Id lists that the repository hands out are destroyed by the receiver with Destroy(); lists
// a caller passes in stay the caller's. No exception leaves an entry.
#include <cstdint>
#include <vector>

#include "platform/bstr.h"
#include "repository/export.h"

class MyLinkType;
class MyModel;
class MyObjType;
class MyPackage;
class MyPropType;
class QWidget;

// A list of 32-bit items. The receiver reads it directly and gives it back with Destroy(), so
// that its memory returns to the repository; it cannot be deleted otherwise.
class OXU_REP_API OxuIdList {
 public:
  OxuIdList() = default;
  explicit OxuIdList(std::vector<int32_t> items) : items_(std::move(items)) {}
  OxuIdList(const OxuIdList&) = delete;
  OxuIdList& operator=(const OxuIdList&) = delete;

  virtual void Destroy();

  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  int32_t Item(int32_t index) const { return items_[static_cast<size_t>(index)]; }
  const int32_t* Items() const { return items_.data(); }
  const std::vector<int32_t>& items() const { return items_; }
  void Add(int32_t item) { items_.push_back(item); }
  void Assign(std::vector<int32_t> items) { items_ = std::move(items); }

 protected:
  virtual ~OxuIdList();

 private:
  std::vector<int32_t> items_;
};

extern "C" {

// Project session.
OXU_REP_API int32_t ConnectRepository4(const char16_t* projectFolder);
// Modes: 7 and 10 ask first, 11 saves, 12 discards the changes, any other saves.
OXU_REP_API int32_t SaveRequest(int32_t mode);
OXU_REP_API int32_t DisconnectRepository4();
OXU_REP_API BSTR* GetMainSoftwareRoot(BSTR* result);
OXU_REP_API MyModel* GetModel();

// Lookup by (qualified) name; the link and property type lookups search an object type and
// its super types, or the whole model for type id 0.
OXU_REP_API int32_t GetPackageIdByName(const char16_t* name);
OXU_REP_API int32_t GetObjectTypeIdByName(const char16_t* name);
OXU_REP_API int32_t GetLinkTypeIdByName(int32_t objectTypeId, const char16_t* name);
OXU_REP_API int32_t GetPropertyTypeIdByName(int32_t objectTypeId, const char16_t* name);

// Names and packages.
OXU_REP_API BSTR* GetTypeName(BSTR* result, int32_t id);
OXU_REP_API BSTR* GetShortTypeName(BSTR* result, int32_t id);
OXU_REP_API int32_t GetEntityPackageId(int32_t typeId);
OXU_REP_API int32_t GetPackageId(int32_t typeId, BSTR* packageName);
OXU_REP_API int32_t GetPackageAttributes(int32_t packageId, BSTR* fullName, BSTR* description, uint8_t* readOnly);

// Object types.
OXU_REP_API OxuIdList* GetObjectTypeIdList();
OXU_REP_API int32_t GetObjectTypeAttributes1(int32_t typeId, BSTR* fullName, BSTR* description, int32_t* extendsId);
OXU_REP_API int32_t GetObjectTypeAttributes(int32_t typeId, BSTR* fullName, BSTR* description, BSTR* spare,
                                            int32_t* extendsId);
OXU_REP_API int32_t GetExtendsId(int32_t typeId);
OXU_REP_API OxuIdList* GetExtendsIdList(int32_t typeId);
OXU_REP_API OxuIdList* GetExtensionIdList(int32_t typeId);
OXU_REP_API int32_t AddTotalExtensionIdList(int32_t typeId, OxuIdList* list);
OXU_REP_API int32_t AddRealExtensionIdList(int32_t typeId, OxuIdList* list);
OXU_REP_API int32_t ExtendsExtends(int32_t typeId, int32_t superTypeId);
OXU_REP_API OxuIdList* GetPropertyTypeIdList(int32_t objectTypeId);
OXU_REP_API OxuIdList* GetLinkTypeIdList(int32_t objectTypeId);

// Property types.
OXU_REP_API int32_t GetPropertyTypeAttributes1(int32_t id, uint8_t* baseType, uint8_t* cardinality,
                                               BSTR* defaultValue);
OXU_REP_API int32_t GetPropertyTypeAttributes(int32_t id, uint8_t* baseType, uint8_t* cardinality,
                                              BSTR* defaultValue);
OXU_REP_API int32_t GetPropertyTypeAttributesMain(int32_t id, uint8_t* baseType, uint8_t* cardinality);
OXU_REP_API uint8_t GetPropertyBaseType(int32_t id);
OXU_REP_API int32_t IsPropertyMandatory(int32_t id);
// 1 when the entered text is valid for the property type, 0 when not (shown to the user);
// 0 without a message when the id names no property type.
OXU_REP_API int32_t CheckPropertyValue(int32_t propertyTypeId, const char16_t* value);
OXU_REP_API int32_t GetEnumNameNum(int32_t id);
OXU_REP_API BSTR* GetEnumNameByIndex(BSTR* result, int32_t id, int32_t index);
OXU_REP_API BSTR* GetEnumNameByValue(BSTR* result, int32_t id, int32_t value);
OXU_REP_API int32_t GetEnumValueByName(int32_t id, const char16_t* name);

// Link types.
OXU_REP_API int32_t GetInverseLinkTypeId(int32_t id);
OXU_REP_API int32_t GetLinkTypeAttributes(int32_t id, int32_t* sideType2, uint8_t* cardinality2, int32_t* inverseId);
OXU_REP_API int32_t GetLinkTypeAttributes1(int32_t id, int32_t* sideType1, uint8_t* cardinality1, int32_t* sideType2,
                                           uint8_t* cardinality2, int32_t* inverseId);
OXU_REP_API int32_t GetLinkTypeAttributes2(int32_t id, int32_t* sideType1, uint8_t* cardinality1, uint8_t* role1,
                                           int32_t* sideType2, uint8_t* cardinality2, uint8_t* role2,
                                           int32_t* inverseId);
OXU_REP_API int32_t GetLinkTypeAttributes3(int32_t id, int32_t* sideType1, uint8_t* cardinality1, uint8_t* role1,
                                           uint8_t* ordered1, int32_t* sideType2, uint8_t* cardinality2,
                                           uint8_t* role2, uint8_t* ordered2, int32_t* inverseId);

// In-process access to the model's types.
OXU_REP_API MyPackage* GetPackageX(int32_t id);
OXU_REP_API MyObjType* GetObjectTypeX(int32_t id);
OXU_REP_API MyLinkType* GetLinkTypeX(int32_t id);
OXU_REP_API MyPropType* GetPropertyTypeX(int32_t id);

// Objects: reading.
OXU_REP_API int32_t ObjectExists(int32_t objectId);
OXU_REP_API int32_t GetObjectTypeId(int32_t objectId);
OXU_REP_API BSTR* GetPropertyValue(BSTR* result, int32_t objectId, int32_t propertyTypeId);
OXU_REP_API int32_t GetLinkedObjectId(int32_t objectId, int32_t linkTypeId);
OXU_REP_API int32_t GetLinkedObjectNum(int32_t objectId, int32_t linkTypeId);
OXU_REP_API int32_t GetLinkedObjectIdByIndex(int32_t objectId, int32_t linkTypeId, int32_t index);
OXU_REP_API int32_t GetObjectNum(int32_t objectTypeId);
OXU_REP_API int32_t GetObjectIdByIndex(int32_t objectTypeId, int32_t index);
OXU_REP_API int32_t AlreadyConnected(int32_t linkTypeId, int32_t objectId1, int32_t objectId2);

// Objects: searching.
OXU_REP_API int32_t GetObjectIdByPropertyValue(int32_t objectTypeId, int32_t propertyTypeId, const char16_t* value);
OXU_REP_API OxuIdList* GetObjectIdListByPropertyValue(int32_t objectTypeId, int32_t propertyTypeId,
                                                      const char16_t* value);
// Conditions: groups of link type ids (a path away from the wanted object) each closed by a
// partner id, or 0 for any partner.
OXU_REP_API OxuIdList* GetObjectIdListByLinksA(int32_t objectTypeId, const OxuIdList* conditions);
OXU_REP_API OxuIdList* GetObjectIdListByLinks(int32_t objectTypeId, int32_t linkType1, int32_t partner1,
                                              int32_t linkType2, int32_t partner2, int32_t linkType3,
                                              int32_t partner3, int32_t linkType4, int32_t partner4);
OXU_REP_API OxuIdList* GetPartnerObjectList(int32_t objectId, const OxuIdList* linkTypeIds);
OXU_REP_API int32_t ObjectIsValid(int32_t objectId);

// Objects: changing.
OXU_REP_API int32_t CreateObject(int32_t objectTypeId);
OXU_REP_API int32_t DeleteObjectHard(int32_t objectId);
OXU_REP_API int32_t AddProperty(int32_t objectId, int32_t propertyTypeId, const char16_t* value);
OXU_REP_API int32_t DeleteProperty(int32_t objectId, int32_t propertyTypeId);
OXU_REP_API int32_t CreateLink(int32_t linkTypeId, int32_t objectId1, int32_t objectId2);
OXU_REP_API int32_t CreateLink1(int32_t linkTypeId, int32_t objectId1, int32_t objectId2, int32_t position);
OXU_REP_API int32_t DeleteLink(int32_t linkTypeId, int32_t objectId1, int32_t objectId2);
OXU_REP_API int32_t DeleteLinkB(int32_t linkTypeId, int32_t objectId);
OXU_REP_API int32_t ExchangeLinks(int32_t objectId, int32_t linkTypeId, int32_t index1, int32_t index2);
OXU_REP_API int32_t StartObjectDeletionRegistration();
OXU_REP_API int32_t StopObjectDeletionRegistration();
// The repository's own list of the objects destroyed while registering: never destroy it.
OXU_REP_API OxuIdList* GetDeletedObjectIDList();

// Metamodel editing: packages.
OXU_REP_API int32_t CreatePackage(const char16_t* name, const char16_t* description, uint8_t readOnly);
OXU_REP_API int32_t UpdatePackage(int32_t packageId, const char16_t* name, const char16_t* description,
                                  uint8_t readOnly);
OXU_REP_API int32_t CanDeletePackage(int32_t packageId, uint8_t report);
OXU_REP_API int32_t DeletePackage(int32_t packageId);
OXU_REP_API int32_t SetPackage(int32_t typeId, int32_t packageId);
OXU_REP_API int32_t ImportPackages();
OXU_REP_API void ExportPackage(int32_t packageId);

// Metamodel editing: object types.
OXU_REP_API int32_t CreateObjectType(int32_t extendsTypeId, const char16_t* name, const char16_t* description);
OXU_REP_API int32_t CreateObjectType1(int32_t extendsTypeId, const char16_t* name, const char16_t* description,
                                      const char16_t* unused1, const char16_t* unused2, int32_t unused3,
                                      const char16_t* unused4);
OXU_REP_API int32_t UpdateObjectType1(int32_t extendsTypeId, int32_t objectTypeId, const char16_t* name,
                                      const char16_t* description);
OXU_REP_API int32_t UpdateObjectType(int32_t extendsTypeId, int32_t objectTypeId, const char16_t* name,
                                     const char16_t* description, const char16_t* unused1, const char16_t* unused2);
OXU_REP_API int32_t AddPropertyType(int32_t objectTypeId, int32_t propertyTypeId);
OXU_REP_API int32_t RemovePropertyType(int32_t objectTypeId, int32_t propertyTypeId);
OXU_REP_API int32_t CanDeleteObjectType(int32_t typeId, uint8_t report);
OXU_REP_API int32_t DeleteObjectType(int32_t typeId);

// Metamodel editing: property types.
OXU_REP_API int32_t CreatePropertyType1(const char16_t* name, const char16_t* description, uint8_t baseType,
                                        uint8_t cardinality, const char16_t* defaultValue);
OXU_REP_API int32_t CreatePropertyType(const char16_t* name, const char16_t* description, uint8_t baseType,
                                       uint8_t cardinality, const char16_t* defaultValue, const char16_t* unused);
OXU_REP_API int32_t UpdatePropertyType1(int32_t propertyTypeId, const char16_t* name, const char16_t* description,
                                        uint8_t baseType, uint8_t cardinality, const char16_t* defaultValue);
OXU_REP_API int32_t UpdatePropertyType(int32_t propertyTypeId, const char16_t* name, const char16_t* description,
                                       uint8_t baseType, uint8_t cardinality, const char16_t* defaultValue,
                                       const char16_t* unused);
// 0 added, -1 refused.
OXU_REP_API int32_t SetEnum(int32_t propertyTypeId, const char16_t* name, int32_t value);
OXU_REP_API int32_t CanDeletePropertyType(int32_t id, uint8_t report);
OXU_REP_API int32_t CanDetachPropertyType(int32_t objectTypeId, int32_t propertyTypeId, uint8_t report);
OXU_REP_API int32_t DeletePropertyType(int32_t id);

// Metamodel editing: link types (always made as a pair with the inverse).
OXU_REP_API int32_t CreateLinkType(const char16_t* name, const char16_t* description, const char16_t* inverseName,
                                   int32_t sideType1, uint8_t cardinality1, uint8_t role1, uint8_t ordered1,
                                   int32_t sideType2, uint8_t cardinality2, uint8_t role2, uint8_t ordered2);
OXU_REP_API int32_t CreateLinkType1(const char16_t* name, const char16_t* description, const char16_t* inverseName,
                                    int32_t sideType1, uint8_t cardinality1, uint8_t role1, int32_t sideType2,
                                    uint8_t cardinality2, uint8_t role2, const char16_t* unused1,
                                    const char16_t* unused2, const char16_t* unused3);
OXU_REP_API int32_t UpdateLinkType2(int32_t linkTypeId, const char16_t* name, const char16_t* inverseName);
OXU_REP_API int32_t CanDeleteLinkType(int32_t id, uint8_t report);
OXU_REP_API int32_t DeleteLinkType(int32_t id);

// Metamodel editing: any type.
OXU_REP_API void RenameType(int32_t typeId, const char16_t* newName);
OXU_REP_API MyModel* NotifyTypeUpdate();
OXU_REP_API MyPackage* CreatePackageX(const char16_t* name);
OXU_REP_API MyObjType* CreateObjectTypeX(const char16_t* name);
OXU_REP_API MyPropType* CreatePropertyTypeX(const char16_t* name);
OXU_REP_API MyLinkType* CreateLinkTypeX(const char16_t* name);

// Save transactions.
OXU_REP_API int32_t StartSaveTransaction1(int32_t spare1, int32_t spare2, const char16_t* name);
OXU_REP_API int32_t CommitSaveTransaction();

// Undo interface. Step lists hold pairs (diagram id, editor step) and are never null.
OXU_REP_API void CreateCheckPoint();
OXU_REP_API void DiagramChanged(int32_t diagramId, int32_t editorStep);
OXU_REP_API int32_t DiagramAlreadyChanged(int32_t diagramId);
OXU_REP_API OxuIdList* Undo(int32_t diagramId);
OXU_REP_API OxuIdList* Redo(int32_t diagramId);
OXU_REP_API int32_t CanUndo(int32_t diagramId);
OXU_REP_API int32_t CanRedo(int32_t diagramId);
OXU_REP_API void DisableUndo();
OXU_REP_API void EnableUndo();
OXU_REP_API OxuIdList* ClearOldHistory(int32_t diagramId, int32_t editorStep);

// Object iterators, known by handle: over the objects of a type and its subtypes, or over the
// objects reached from an object along up to five link types (0 ends the path).
OXU_REP_API int32_t CreateIteratorObjT(int32_t objectTypeId);
OXU_REP_API int32_t CreateIteratorObjLinkT(int32_t objectId, int32_t linkType1, int32_t linkType2, int32_t linkType3,
                                           int32_t linkType4, int32_t linkType5);
OXU_REP_API int32_t GetNextObjectId(int32_t handle);
OXU_REP_API int32_t DeleteIterator(int32_t handle);

// Exchange of project data with other projects and offline copies. The export's scope is an
// object type or an object; with none, the export dialog asks. Each answers 1 when done. An
// import is taken whole or not at all.
OXU_REP_API int32_t ImportDataFromXMLFile(QWidget* owner);
OXU_REP_API int32_t ImportXML();
OXU_REP_API int32_t ExportScopeObjectsAsXMLFile(QWidget* owner, int32_t scopeId);
OXU_REP_API int32_t ExportXML(const int32_t* scopeId);

// Writes type_ids.h and type_ids.cpp for the open metamodel into a folder the user chooses.
OXU_REP_API void GenerateTypeIdFiles();
}
