#pragma once
// Object types: the classes of the metamodel, with their property types, link types, super type,
// subtypes and instances.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "repository/large_page_allocator.h"
#include "repository/my_entity.h"

class MyLinkType;
class MyObject;
class MyPropType;

class OXU_REP_API MyObjType : public MyNamedEntity {
 public:
  MyObjType();
  MyObjType(MyModel* model, int32_t id, WideString name);
  // Leaves no entity pointing at the type: subtypes lose their super type, link types that
  // reach the type are destroyed with their inverses, and the own instances are destroyed.
  ~MyObjType() override;

  bool CanDelete(bool report) override;
  // No object, subtype or link type uses the type: it can go without ending the recorded
  // history, whose changes it cannot be part of.
  bool Unused() const;
  static void DeleteUnused(MyObjType* type);
  bool UsesPropertyType(int32_t id) override;
  bool UsesObjectType(int32_t id) override;
  bool UsesLinkType(int32_t id) override;

  const std::vector<MyPropType*>& propTypes() const { return propTypes_; }
  void AddPropType(MyPropType* propType);
  void RemovePropType(int32_t id);
  // Puts the property type at the index of the type's list; beyond its end puts it last.
  void PlacePropType(MyPropType* propType, int32_t index);
  // The index of the property type in the type's own list, or -1.
  int32_t PropTypeIndexOf(int32_t id) const;
  bool UsesPropertyTypeDirectly(int32_t id) const;
  const std::vector<MyLinkType*>& linkTypes() const { return linkTypes_; }
  void AddLinkType(MyLinkType* linkType);
  void RemoveLinkType(int32_t id);
  // Puts the link type at the index of the type's list; beyond its end (or -1) puts it last.
  void PlaceLinkType(MyLinkType* linkType, int32_t index);
  // The index of the link type in the type's own list, or -1.
  int32_t LinkTypeIndexOf(int32_t id) const;

  MyObjType* superType() const { return superType_; }
  const std::vector<MyObjType*>& extensions() const { return extensions_; }
  bool ExtendsExtends(const MyObjType* other) const;
  void SetAsExtensionOf(MyObjType* super);
  // The type itself, then its super types up the chain (a loop in the chain ends the walk).
  std::vector<MyObjType*> TypeChain();

  void AddInstance(MyObject* object);
  void RemoveInstance(MyObject* object);
  int32_t GetInstanceNum() const { return static_cast<int32_t>(instances_.size()); }
  MyObject* GetInstanceByIndex(int32_t index) const;
  // The object's index in the own instance list, or -1.
  int32_t InstanceIndexOf(const MyObject* object) const;
  // Moves an own instance to the index; an index beyond the list's end puts it last.
  void PlaceInstance(MyObject* object, int32_t index);
  int32_t GetTotalInstanceNum() const;
  MyObject* GetTotalInstanceByIndex(int32_t index) const;

  bool ReallyUsesPropertyType(int32_t id) const;
  bool ReallyUsesLinkType(int32_t id) const;
  MyLinkType* GetAggregateLink();
  MyLinkType* GetAggregateLink2();
  int EnsureNecessaryPartnerObjectTypesLoaded() { return 1; }

  bool loaded = false;
  bool AbstractType = false;

 private:
  // Tells the model that the members or the super type it may have filed by name changed.
  void NoteMemberChange();
  std::vector<MyLinkType*> AggregateCandidates();
  int32_t TotalInstanceNum(size_t depth) const;
  MyObject* TotalInstanceAt(int32_t index, size_t depth) const;
  void DetachFromModel();

  std::vector<MyPropType*> propTypes_;
  std::vector<MyLinkType*> linkTypes_;
  MyObjType* superType_ = nullptr;
  std::vector<MyObjType*> extensions_;
  std::vector<MyObject*, LargePageAllocator<MyObject*>> instances_;
  bool leavesHistory_ = false;
};
