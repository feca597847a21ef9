#pragma once
// Objects: instances of object types with their property values and links. Every link is kept
// on both objects, each under its own direction of the link-type pair.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "repository/my_entity.h"
#include "repository/my_id_list.h"

class MyChangeLog;
class MyLinkType;
class MyObjType;
class MyPropType;

class OXU_REP_API MyObject : public MyEntity {
 public:
  MyObject();
  MyObject(MyModel* model, int32_t id, MyObjType* type, char loadFlag);
  ~MyObject() override;

  // Objects come by the million: they are made in cells of a pool of their own.
  static void* operator new(size_t size);
  static void operator delete(void* object, size_t size);

  MyObjType* type() const { return type_; }
  bool read() const { return read_; }
  void SetRead(bool read);

  void Clear();
  void ClearForMerge();
  void ExtendTypeTo(MyObjType* newType);

  // Property values.
  bool HasPropertyValue(int32_t propTypeId) const;
  WideString PropertyValueN(int32_t propTypeId) const;
  WideString PropertyValue(int32_t propTypeId) const;
  // PropertyValue into a string the caller keeps, so that reading many values reuses its room.
  void PropertyValueInto(int32_t propTypeId, WideString& value) const;
  WideString PropertyValue(const MyPropType* propType) const;
  int32_t PropertyValueNum(int32_t propTypeId) const;
  WideString PropertyValueByIndex(int32_t propTypeId, int32_t index) const;
  void AddPropertyNX(MyPropType* propType, std::u16string_view value, char unused = 0);
  void AddProperty(MyPropType* propType, WideString& value);
  int RemoveProperty(MyPropType* propType);
  int RemovePropertyNX(MyPropType* propType, char unused = 0);
  bool ReallyUsesPropertyType(int32_t propTypeId) const;
  const MyIdList& values() const { return values_; }

  // Links; the link type is always the direction whose side 1 is this object.
  int32_t LinkValue(int32_t linkTypeId) const;
  int32_t LinkValueNum(int32_t linkTypeId) const;
  int32_t LinkValueByIndex(int32_t linkTypeId, int32_t index) const;
  bool AlreadyConnected(const MyLinkType* linkType, const MyObject* partner) const;
  // AlreadyConnected for a link type with an inverse when both objects' links are held in
  // place, as the few links of most objects are: true with the answer in `connected`, false
  // when the lists are of another form. In line: a walk tests a link on every step.
  bool ConnectedInPlace(int32_t linkTypeId, int32_t inverseId, const MyObject& partner, bool& connected) const {
    MyIdList::Holding theirs, own;
    if (!partner.links_.HoldingInPlace(inverseId, id(), theirs)) return false;
    if (theirs.entries == 0) {
      connected = false;
      return true;
    }
    if (!links_.HoldingInPlace(linkTypeId, partner.id(), own)) return false;
    connected = theirs.entries < own.entries ? theirs.holds : own.holds;
    return true;
  }
  int AddLink(char report, MyLinkType* linkType, MyObject* partner);
  int AddLinkX(char report, MyLinkType* linkType, MyObject* partner, int32_t position, char unused = 1);
  int ExchangeLinks(MyLinkType* linkType, int32_t a, int32_t b);
  void RemoveLink(MyLinkType* linkType, MyObject* partner);
  bool ReallyUsesLinkType(int32_t linkTypeId) const;
  bool IsPartOf(int32_t objectId) const;
  void SelectLinks(char side, char role, std::vector<MyLinkType*>& linkTypes, std::vector<int32_t>& partners) const;
  const MyIdList& links() const { return links_; }

  WideString NameCandidate() const { return {}; }
  WideString FullNameCandidate(int32_t) const { return {}; }

  // Deletion checks; see object_deletion.cpp. Any of the lists may be missing.
  int CanDeleteSoft1(char report, MyIdList* deletionSet, const std::vector<int32_t>* ignoredLinkTypes,
                     MyIdList* visited, const WideString& messageFormat, const WideString& extra);
  int CanRemoveLinkSoft(char report, MyIdList* deletionSet, MyLinkType* linkType, MyObject* partner,
                        MyIdList* visited, const WideString& messageFormat, const WideString& extra);

 private:
  friend class MyModel;
  friend class MyChangeReplay;
  void SetType(MyObjType* type) { type_ = type; }
  void CountChange() const;
  MyChangeLog* ChangeLog() const;
  bool IsRegistered() const;
  void RecordValueRemovals(int32_t first, int32_t count) const;
  WideString Label() const;
  WideString HeapText(int32_t offset) const;
  // The stored text of the property type's first value, empty when there is none.
  void StoredValueInto(int32_t propTypeId, WideString& value) const;
  // At most the first `units` units of that text.
  WideString StoredValueHead(int32_t propTypeId, size_t units) const;
  // The log line of a value refused because the property type holds one already.
  void LogRefusedValue(const MyPropType& propType, std::u16string_view value) const;
  WideString DisplayForm(int32_t propTypeId, WideString stored) const;
  std::vector<MyLinkType*> TypeLinkTypes() const;
  bool InsertLinkPair(MyLinkType* linkType, MyObject* partner, int32_t position);
  int RefuseLink(char report, int32_t messageNumber, const MyLinkType* linkType, const MyObject* partner) const;
  void RemoveLinkEntries(bool storingDirectionOnly);

  static constexpr int32_t kShortUnits = 11;
  // The text of the short copy; it answers for the value whose heap offset is shortOffset_.
  std::u16string_view ShortText() const;
  // Copies the text just stored at the offset when it is short and nothing is copied yet.
  void KeepShortText(int32_t offset, std::u16string_view text);

  // First, so that it takes the spare bytes at the end of the entity's own members.
  bool read_ = false;
  // A copy of the first short value stored, so that reading it does not reach into the heap:
  // heap texts never change, so the copy holds for as long as its offset is in the value list.
  // The units after the text are zero.
  char16_t shortText_[kShortUnits] = {};
  int32_t shortOffset_ = -1;
  MyObjType* type_ = nullptr;
  MyIdList values_{kIdListSortedRepeated};
  MyIdList links_{kIdListSortedRepeated};
};

