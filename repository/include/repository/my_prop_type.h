#pragma once
// Property types: the attributes of object types, with base type, cardinality, default value
// and, for enumerations, named items.
#include <cstdint>
#include <memory>
#include <vector>

#include "repository/my_entity.h"

class MyWideStringList;

// Base type codes; any other code behaves as text.
enum MyBaseType : uint8_t {
  myBase_Text = 0,
  myBase_Integer = 1,
  myBase_Float = 2,
  myBase_Boolean = 3,
  myBase_DateTime = 5,
  myBase_Enumeration = 7,
};

// Cardinality codes of property types and link-type sides; 0 is "not set".
enum MyCardinality : uint8_t {
  myCard_ZeroOrOne = 1,
  myCard_Many = 2,
  myCard_One = 3,
  myCard_OneOrMore = 4,
};

inline bool IsSingleCardinality(uint8_t cardinality) {
  return cardinality == myCard_ZeroOrOne || cardinality == myCard_One;
}
inline bool IsMandatoryCardinality(uint8_t cardinality) {
  return cardinality == myCard_One || cardinality == myCard_OneOrMore;
}

class OXU_REP_API MyPropType : public MyNamedEntity {
 public:
  MyPropType();
  MyPropType(MyModel* model, int32_t id, WideString name);
  // Object types that list the property type forget it.
  ~MyPropType() override;

  bool CanDelete(bool report) override;
  bool UsesObjectType(int32_t id) override { return false; }
  bool UsesLinkType(int32_t id) override { return false; }

  void AddItem(const WideString& name, int32_t value);
  // What makes the type again under its identifier, as one text, for the undo history.
  WideString Record() const;
  static MyPropType* MakeFromRecord(MyModel& model, int32_t id, std::u16string_view record);
  // No object type lists it and no object holds a value of it: it can go without ending the
  // recorded history.
  bool Unused() const;
  static void DeleteUnused(MyPropType* type);
  int32_t ItemCount() const { return static_cast<int32_t>(itemValues.size()); }

  uint8_t baseType = myBase_Text;
  uint8_t cardinality = 0;
  WideString DefaultValue;
  // Enumeration items: name i belongs to value i.
  std::unique_ptr<MyWideStringList> itemNames;
  std::vector<int32_t> itemValues;

 private:
  bool leavesHistory_ = false;
};
