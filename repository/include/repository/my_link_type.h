#pragma once
// Link types: one direction of an association between two object types; the two directions of
// an association are each other's inverse.
#include <cstdint>

#include "repository/my_entity.h"

class MyObjType;

// Role codes of a link-type side.
enum MyRole : uint8_t {
  myRole_None = 0,
  myRole_IndifferentWhole = 1,
  myRole_Whole = 2,
  myRole_Caring = 3,
  myRole_Indifferent = 4,
  myRole_IndifferentPart = 11,
  myRole_PartOf = 12,
};

class OXU_REP_API MyLinkType : public MyNamedEntity {
 public:
  MyLinkType();
  MyLinkType(MyModel* model, int32_t id, WideString name);
  // Leaves its side-1 type's list and takes the inverse with it, so either direction deletes
  // the pair once.
  ~MyLinkType() override;

  bool CanDelete(bool report) override;
  void SynchronizeInverseLinkType();
  void DeriveMissingAttributes();
  // Makes the two link types each other's inverse.
  static void Pair(MyLinkType* a, MyLinkType* b);

  struct Side {
    MyObjType* type = nullptr;
    uint8_t cardinality = 0;
    uint8_t role = 0;
    uint8_t ordered = 0;
    // The place of the direction that starts at the type among the type's link types; -1 last.
    int32_t place = -1;
  };
  // A pair made under the identifiers (0: new ones), from side 1 to side 2; null when the
  // identifiers are taken.
  static MyLinkType* MakePair(MyModel& model, int32_t id, int32_t inverseId, const WideString& name,
                              const WideString& inverseName, const WideString& description, const Side& side1,
                              const Side& side2);
  // What makes the pair again under its identifiers, each direction in its place among its
  // class's link types, as one text: what the undo history keeps of a pair of a tool's classes
  // made or deleted while no link of it exists.
  WideString PairRecord() const;
  static MyLinkType* MakePairFromRecord(MyModel& model, int32_t id, int32_t inverseId, std::u16string_view record);
  // No object holds a link of the pair: it can go without ending the recorded history.
  bool PairUnused() const;
  static void DeleteUnusedPair(MyLinkType* linkType);

  MyObjType* SideObjectType1 = nullptr;
  uint8_t Cardinality1 = 0;
  uint8_t Indifferent1 = 0;
  MyObjType* SideObjectType2 = nullptr;
  uint8_t Cardinality2 = 0;
  uint8_t Indifferent2 = 0;
  MyLinkType* InverseLinkType = nullptr;
  uint8_t DoNotExportWithPartner1 = 0;
  uint8_t Role1 = 0;
  uint8_t Role2 = 0;
  uint8_t DoNotExportWithPartner2 = 0;
  uint8_t Ordered1 = 0;
  uint8_t Ordered2 = 0;
  uint8_t DeleteWithPartner1 = 0;
  uint8_t DeleteWithPartner2 = 0;

 private:
  struct Direction {
    MyLinkType* linkType;
    const Side& side;
  };
  // Each direction among the link types of the type it starts at, in its place.
  static void PlaceDirections(const Direction& first, const Direction& second);
  void DeriveFromRole();
  void DeriveRoles();
  bool HasLinkInstances() const;

  bool leavesHistory_ = false;
};

// -1 or 1: which direction of a pair stores the links where only one may; the two directions
// always get opposite answers.
OXU_REP_API int CompareLinkDirection(const MyLinkType* linkType);
// Whether data files carry the links of the pair on this direction: on the ordered side when
// only one side keeps an order, so that the order comes back; otherwise where
// CompareLinkDirection puts them.
OXU_REP_API bool IsStoringDirection(const MyLinkType& linkType);
