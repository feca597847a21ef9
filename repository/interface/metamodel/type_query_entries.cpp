// What object types, property types and link types are.
#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "interface/session/session.h"
#include "interface/type_lists.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"
#include "repository/my_wide_string_list.h"
#include "repository/oxu_rep.h"
#include "repository/value_check.h"

namespace repif {

namespace {

// Answers lookups about object, property and link types, finding each type by id on every call and
// keeping no state here. The exported functions wrap their work in Guarded, passing their own name
// and a neutral result, and many share a helper in the unnamed namespace that does the reading.
// Attributes come back through pointers, where a 1 or 0 result says whether the id was known,
// while id lists come back as new lists that are empty for an unknown type. Put skips a null
// target, so a caller can leave out numeric outputs it does not want.
template <typename T>
void Put(T* target, T value) {
  if (target != nullptr) *target = value;
}

// 0 stands for "none", so a type without a supertype and a link type without an inverse are both
// reported as 0.
int32_t IdOf(const MyEntity* entity) { return entity != nullptr ? entity->id() : 0; }

// A new list from the object type, empty for an unknown one.
template <typename Make>
OxuIdList* ListOfType(int32_t typeId, Make make) {
  MyObjType* type = ObjTypeOf(typeId);
  // make runs only for a known type, so the lambdas passed in may take a reference without a null
  // check of their own.
  return NewIdList(type != nullptr ? make(*type) : std::vector<int32_t>());
}

// Fills a list the caller supplies instead of creating one. A result of 0 means the type was
// unknown or the list was null, and nothing was added.
template <typename Append>
int32_t AppendToCallersList(int32_t typeId, OxuIdList* list, Append append) {
  const MyObjType* type = ObjTypeOf(typeId);
  if (type == nullptr || list == nullptr) return 0;
  // The ids are gathered in a local vector first, so if append throws, the caller's list has not
  // been half filled.
  std::vector<int32_t> ids;
  append(*type, ids);
  for (const int32_t id : ids) list->Add(id);
  return 1;
}

// Shared by GetObjectTypeAttributes1 and GetObjectTypeAttributes. When the result is 0 no output
// has been written, so callers must test it before reading them.
int32_t ObjectTypeAttributes(int32_t typeId, BSTR* fullName, BSTR* description, int32_t* extendsId) {
  const MyObjType* type = ObjTypeOf(typeId);
  if (type == nullptr) return 0;
  AssignResult(fullName, type->FullName());
  AssignResult(description, type->Description);
  // Writes 0 for a type at the top of its hierarchy. The return value of 1 is what tells this
  // apart from an unknown id.
  Put(extendsId, IdOf(type->superType()));
  return 1;
}

// Shared by three exported functions, so a change here shows in all of them. An unknown id returns
// 0 and leaves the outputs as they were.
int32_t PropertyTypeAttributes(int32_t id, uint8_t* baseType, uint8_t* cardinality, BSTR* defaultValue) {
  const MyPropType* type = PropTypeOf(id);
  if (type == nullptr) return 0;
  Put(baseType, type->baseType);
  Put(cardinality, type->cardinality);
  // The null test lets GetPropertyTypeAttributesMain leave out the default value by passing
  // nullptr.
  if (defaultValue != nullptr) AssignResult(defaultValue, type->DefaultValue);
  return 1;
}

// Folds two failures into one: an unknown id and a property type of another base type both give
// null, so callers need a single test.
const MyPropType* EnumerationOf(int32_t id) {
  const MyPropType* type = PropTypeOf(id);
  return type != nullptr && type->baseType == myBase_Enumeration ? type : nullptr;
}

// Carries the optional outputs of the link type queries; a member left null is not wanted. The
// exported functions fill it by position, and neighbouring members share the type uint8_t*, so
// reordering them here would still compile but send values to the wrong caller variables.
struct LinkSides {
  int32_t* sideType1 = nullptr;
  uint8_t* cardinality1 = nullptr;
  uint8_t* role1 = nullptr;
  uint8_t* ordered1 = nullptr;
  int32_t* sideType2 = nullptr;
  uint8_t* cardinality2 = nullptr;
  uint8_t* role2 = nullptr;
  uint8_t* ordered2 = nullptr;
  int32_t* inverseId = nullptr;
};

// One reader for all four GetLinkTypeAttributes variants, which differ only in the members of out
// they set. An unknown id returns 0 before anything is written.
int32_t LinkTypeAttributes(int32_t id, const LinkSides& out) {
  const MyLinkType* type = LinkTypeOf(id);
  if (type == nullptr) return 0;
  // A side without an object type is written as 0 through IdOf, and so is a missing inverse below.
  Put(out.sideType1, IdOf(type->SideObjectType1));
  Put(out.cardinality1, type->Cardinality1);
  Put(out.role1, type->Role1);
  Put(out.ordered1, type->Ordered1);
  Put(out.sideType2, IdOf(type->SideObjectType2));
  Put(out.cardinality2, type->Cardinality2);
  Put(out.role2, type->Role2);
  Put(out.ordered2, type->Ordered2);
  Put(out.inverseId, IdOf(type->InverseLinkType));
  return 1;
}

}  // namespace

}  // namespace repif

using namespace repif;

extern "C" {

OxuIdList* GetObjectTypeIdList() {
  return Guarded<OxuIdList*>("GetObjectTypeIdList", nullptr, [] {
    std::vector<int32_t> ids;
    // Without a connected model the loop is skipped and the caller gets an empty list, not a null
    // one.
    if (const MyModel* model = ConnectedModel()) {
      ids.reserve(model->objTypes().size());
      for (const MyObjType* type : model->objTypes()) ids.push_back(type->id());
    }
    return NewIdList(std::move(ids));
  });
}

int32_t GetObjectTypeAttributes1(int32_t typeId, BSTR* fullName, BSTR* description, int32_t* extendsId) {
  return Guarded("GetObjectTypeAttributes1", 0,
                 [&] { return ObjectTypeAttributes(typeId, fullName, description, extendsId); });
}

// The unnamed fourth parameter is never written, so that string keeps whatever the caller put
// there. The rest goes through the same helper as GetObjectTypeAttributes1.
int32_t GetObjectTypeAttributes(int32_t typeId, BSTR* fullName, BSTR* description, BSTR*, int32_t* extendsId) {
  return Guarded("GetObjectTypeAttributes", 0,
                 [&] { return ObjectTypeAttributes(typeId, fullName, description, extendsId); });
}

// 0 means either an unknown type or one without a supertype. A caller who must tell them apart can
// use GetObjectTypeAttributes, whose result reports whether the type exists.
int32_t GetExtendsId(int32_t typeId) {
  return Guarded("GetExtendsId", 0, [&] {
    const MyObjType* type = ObjTypeOf(typeId);
    return type != nullptr ? IdOf(type->superType()) : 0;
  });
}

OxuIdList* GetExtendsIdList(int32_t typeId) {
  return Guarded<OxuIdList*>("GetExtendsIdList", nullptr,
                             [&] { return ListOfType(typeId, [](MyObjType& type) { return SuperTypeIds(type); }); });
}

OxuIdList* GetExtensionIdList(int32_t typeId) {
  return Guarded<OxuIdList*>("GetExtensionIdList", nullptr, [&] {
    return ListOfType(typeId, [](MyObjType& type) {
      std::vector<int32_t> ids;
      // Takes just what extensions() holds and does not descend further here;
      // AddTotalExtensionIdList uses AppendAllSubtypes for the wider set.
      for (const MyObjType* subtype : type.extensions()) ids.push_back(subtype->id());
      return ids;
    });
  });
}

int32_t AddTotalExtensionIdList(int32_t typeId, OxuIdList* list) {
  return Guarded("AddTotalExtensionIdList", 0, [&] { return AppendToCallersList(typeId, list, AppendAllSubtypes); });
}

int32_t AddRealExtensionIdList(int32_t typeId, OxuIdList* list) {
  return Guarded("AddRealExtensionIdList", 0, [&] { return AppendToCallersList(typeId, list, AppendConcreteTypes); });
}

// Both ids must resolve. An unknown one also gives 0, so 0 alone does not prove that two known
// types are unrelated.
int32_t ExtendsExtends(int32_t typeId, int32_t superTypeId) {
  return Guarded("ExtendsExtends", 0, [&] {
    const MyObjType* type = ObjTypeOf(typeId);
    const MyObjType* super = ObjTypeOf(superTypeId);
    return type != nullptr && super != nullptr && type->ExtendsExtends(super) ? 1 : 0;
  });
}

OxuIdList* GetPropertyTypeIdList(int32_t objectTypeId) {
  return Guarded<OxuIdList*>("GetPropertyTypeIdList", nullptr, [&] {
    return ListOfType(objectTypeId, [](MyObjType& type) { return PropertyTypeIds(type); });
  });
}

OxuIdList* GetLinkTypeIdList(int32_t objectTypeId) {
  return Guarded<OxuIdList*>("GetLinkTypeIdList", nullptr, [&] {
    const MyModel* model = ConnectedModel();
    if (model == nullptr) return NewIdList();
    // Object type 0 asks for the link types of the model without naming a type, which LinkTypeIds
    // receives as a null type. This test has to come before ListOfType, which would look 0 up as
    // an ordinary id.
    if (objectTypeId == 0) return NewIdList(LinkTypeIds(*model, nullptr));
    return ListOfType(objectTypeId, [&](MyObjType& type) { return LinkTypeIds(*model, &type); });
  });
}

int32_t GetPropertyTypeAttributes1(int32_t id, uint8_t* baseType, uint8_t* cardinality, BSTR* defaultValue) {
  return Guarded("GetPropertyTypeAttributes1", 0,
                 [&] { return PropertyTypeAttributes(id, baseType, cardinality, defaultValue); });
}

int32_t GetPropertyTypeAttributes(int32_t id, uint8_t* baseType, uint8_t* cardinality, BSTR* defaultValue) {
  return Guarded("GetPropertyTypeAttributes", 0,
                 [&] { return PropertyTypeAttributes(id, baseType, cardinality, defaultValue); });
}

int32_t GetPropertyTypeAttributesMain(int32_t id, uint8_t* baseType, uint8_t* cardinality) {
  return Guarded("GetPropertyTypeAttributesMain", 0,
                 [&] { return PropertyTypeAttributes(id, baseType, cardinality, nullptr); });
}

uint8_t GetPropertyBaseType(int32_t id) {
  return Guarded("GetPropertyBaseType", uint8_t{0}, [&] {
    const MyPropType* type = PropTypeOf(id);
    // uint8_t{0} keeps the conditional, and with it the lambda's result, at uint8_t; a plain 0
    // would widen it to int.
    return type != nullptr ? type->baseType : uint8_t{0};
  });
}

int32_t IsPropertyMandatory(int32_t id) {
  return Guarded("IsPropertyMandatory", 0, [&] {
    const MyPropType* type = PropTypeOf(id);
    // An unknown id is answered like an optional property, with 0.
    return type != nullptr && IsMandatoryCardinality(type->cardinality) ? 1 : 0;
  });
}

int32_t CheckPropertyValue(int32_t propertyTypeId, const char16_t* value) {
  return Guarded("CheckPropertyValue", 0, [&] {
    const MyPropType* type = PropTypeOf(propertyTypeId);
    return type != nullptr ? CheckValueOfBaseType(0, type, TextOf(value), false) : 0;
  });
}

int32_t GetEnumNameNum(int32_t id) {
  return Guarded("GetEnumNameNum", 0, [&] {
    const MyPropType* type = EnumerationOf(id);
    // 0 for a property type that is not an enumeration, so a caller looping over
    // GetEnumNameByIndex from 0 up to this count does nothing.
    return type != nullptr ? type->ItemCount() : 0;
  });
}

BSTR* GetEnumNameByIndex(BSTR* result, int32_t id, int32_t index) {
  return Guarded("GetEnumNameByIndex", result, [&] {
    const MyPropType* type = EnumerationOf(id);
    // The index is handed to Items as it came, and a null answer is turned into an empty string
    // below.
    const WideString* name = type != nullptr ? type->itemNames->Items(index) : nullptr;
    return AssignResult(result, name != nullptr ? *name : WideString());
  });
}

// Searches the items in order, so the first one wins when a value occurs twice: with values 10,
// 20, 20 and names A, B, C, asking for 20 gives B. Without a match the result is an empty string.
BSTR* GetEnumNameByValue(BSTR* result, int32_t id, int32_t value) {
  return Guarded("GetEnumNameByValue", result, [&] {
    const MyPropType* type = PropTypeOf(id);
    if (type != nullptr) {
      for (int32_t i = 0; i < type->ItemCount(); ++i) {
        const WideString* name = type->itemNames->Items(i);
        // itemNames and itemValues run in parallel, with i addressing the same item in both. A
        // matching value whose name is null does not end the search.
        if (type->itemValues[static_cast<size_t>(i)] == value && name != nullptr) return AssignResult(result, *name);
      }
    }
    return AssignResult(result, {});
  });
}

// Not found is -1 here, not 0, because 0 can be an item's value. An item whose stored value is -1
// looks the same as a missing one.
int32_t GetEnumValueByName(int32_t id, const char16_t* name) {
  return Guarded("GetEnumValueByName", -1, [&] {
    const MyPropType* type = EnumerationOf(id);
    const int32_t index = type != nullptr ? type->itemNames->IndexOf(TextOf(name)) : -1;
    // The position found among the names is checked against ItemCount before it is used on the
    // values. With values 5, 7, 9, a name found at position 2 gives 9.
    return index >= 0 && index < type->ItemCount() ? type->itemValues[static_cast<size_t>(index)] : -1;
  });
}

int32_t GetInverseLinkTypeId(int32_t id) {
  return Guarded("GetInverseLinkTypeId", 0, [&] {
    const MyLinkType* type = LinkTypeOf(id);
    return type != nullptr ? IdOf(type->InverseLinkType) : 0;
  });
}

int32_t GetLinkTypeAttributes(int32_t id, int32_t* sideType2, uint8_t* cardinality2, int32_t* inverseId) {
  // The nullptr entries hold the places of side 1, the roles and the ordered flags, which Put then
  // skips.
  const LinkSides out{nullptr, nullptr, nullptr, nullptr, sideType2, cardinality2, nullptr, nullptr, inverseId};
  return Guarded("GetLinkTypeAttributes", 0, [&] { return LinkTypeAttributes(id, out); });
}

int32_t GetLinkTypeAttributes1(int32_t id, int32_t* sideType1, uint8_t* cardinality1, int32_t* sideType2,
                               uint8_t* cardinality2, int32_t* inverseId) {
  const LinkSides out{sideType1, cardinality1, nullptr, nullptr, sideType2, cardinality2, nullptr, nullptr, inverseId};
  return Guarded("GetLinkTypeAttributes1", 0, [&] { return LinkTypeAttributes(id, out); });
}

int32_t GetLinkTypeAttributes2(int32_t id, int32_t* sideType1, uint8_t* cardinality1, uint8_t* role1,
                               int32_t* sideType2, uint8_t* cardinality2, uint8_t* role2, int32_t* inverseId) {
  const LinkSides out{sideType1, cardinality1, role1, nullptr, sideType2, cardinality2, role2, nullptr, inverseId};
  return Guarded("GetLinkTypeAttributes2", 0, [&] { return LinkTypeAttributes(id, out); });
}

int32_t GetLinkTypeAttributes3(int32_t id, int32_t* sideType1, uint8_t* cardinality1, uint8_t* role1,
                               uint8_t* ordered1, int32_t* sideType2, uint8_t* cardinality2, uint8_t* role2,
                               uint8_t* ordered2, int32_t* inverseId) {
  const LinkSides out{sideType1, cardinality1, role1, ordered1, sideType2, cardinality2, role2, ordered2, inverseId};
  return Guarded("GetLinkTypeAttributes3", 0, [&] { return LinkTypeAttributes(id, out); });
}

// This and the next three functions hand out the pointer from the lookup itself where the others
// return ids or copied values.
MyPackage* GetPackageX(int32_t id) { return Guarded<MyPackage*>("GetPackageX", nullptr, [&] { return PackageOf(id); }); }

MyObjType* GetObjectTypeX(int32_t id) {
  return Guarded<MyObjType*>("GetObjectTypeX", nullptr, [&] { return ObjTypeOf(id); });
}

MyLinkType* GetLinkTypeX(int32_t id) {
  return Guarded<MyLinkType*>("GetLinkTypeX", nullptr, [&] { return LinkTypeOf(id); });
}

MyPropType* GetPropertyTypeX(int32_t id) {
  return Guarded<MyPropType*>("GetPropertyTypeX", nullptr, [&] { return PropTypeOf(id); });
}
}
