// Finding packages and types by name, and the names and packages of types.
#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "interface/session/session.h"
#include "interface/type_lists.h"
#include "repository/my_index.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/oxu_rep.h"

namespace repif {

namespace {

// Among the entities bearing the short name, the first of the category whose full name is the
// whole name: a type inside a package is found only by its qualified name.
int32_t FindGlobally(int8_t category, const WideString& name) {
  MyModel* model = ConnectedModel();
  if (model == nullptr) return 0;
  WideString packagePath, shortName;
  SplitQualifiedName(name, &packagePath, &shortName);
  MyIndexCursor cursor;
  const int32_t count = model->nameIndex().Lookup(cursor, shortName);
  for (int32_t i = 0; i < count; ++i) {
    const MyNamedEntity* entity = model->GetTypeById(category, model->nameIndex().IdAt(cursor, i));
    if (entity != nullptr && entity->FullName() == name) return entity->id();
  }
  return 0;
}

// Among the candidates (own types first), an unqualified name matches the short name and a
// qualified one the full name; so an own type hides an inherited one of the same name.
int32_t FindAmong(const std::vector<int32_t>& candidates, const WideString& name) {
  WideString packagePath, shortName;
  SplitQualifiedName(name, &packagePath, &shortName);
  for (const int32_t id : candidates) {
    const MyNamedEntity* entity = AnyTypeOf(id);
    if (entity == nullptr) continue;
    if (packagePath.empty() ? entity->Name() == shortName : entity->FullName() == name) return id;
  }
  return 0;
}

template <typename Candidates>
int32_t FindInObjectType(int8_t category, int32_t objectTypeId, const char16_t* name, Candidates candidates) {
  if (objectTypeId == 0) return FindGlobally(category, TextOf(name));
  MyObjType* type = ObjTypeOf(objectTypeId);
  return type != nullptr ? FindAmong(candidates(*type), TextOf(name)) : 0;
}

// A type of any category, or else the type of an object.
const MyNamedEntity* TypeOrObjectType(int32_t id) {
  if (const MyNamedEntity* type = AnyTypeOf(id)) return type;
  const MyObject* object = ObjectOf(id);
  return object != nullptr ? object->type() : nullptr;
}

}  // namespace

}  // namespace repif

using namespace repif;

extern "C" {

int32_t GetPackageIdByName(const char16_t* name) {
  return Guarded("GetPackageIdByName", 0, [&] { return FindGlobally(myCat_Package, TextOf(name)); });
}

int32_t GetObjectTypeIdByName(const char16_t* name) {
  return Guarded("GetObjectTypeIdByName", 0, [&] { return FindGlobally(myCat_ObjType, TextOf(name)); });
}

int32_t GetLinkTypeIdByName(int32_t objectTypeId, const char16_t* name) {
  return Guarded("GetLinkTypeIdByName", 0, [&] {
    return FindInObjectType(myCat_LinkType, objectTypeId, name,
                            [](MyObjType& type) { return LinkTypeIds(*type.model(), &type); });
  });
}

int32_t GetPropertyTypeIdByName(int32_t objectTypeId, const char16_t* name) {
  return Guarded("GetPropertyTypeIdByName", 0, [&] {
    return FindInObjectType(myCat_PropType, objectTypeId, name, [](MyObjType& type) { return PropertyTypeIds(type); });
  });
}

BSTR* GetTypeName(BSTR* result, int32_t id) {
  return Guarded("GetTypeName", result, [&] {
    const MyNamedEntity* type = TypeOrObjectType(id);
    return AssignResult(result, type != nullptr ? type->FullName() : WideString());
  });
}

BSTR* GetShortTypeName(BSTR* result, int32_t id) {
  return Guarded("GetShortTypeName", result, [&] {
    const MyNamedEntity* type = TypeOrObjectType(id);
    return AssignResult(result, type != nullptr ? type->Name() : WideString());
  });
}

int32_t GetEntityPackageId(int32_t typeId) {
  return Guarded("GetEntityPackageId", 0, [&] {
    const MyNamedEntity* type = AnyTypeOf(typeId);
    return type != nullptr && type->package() != nullptr ? type->package()->id() : 0;
  });
}

int32_t GetPackageId(int32_t typeId, BSTR* packageName) {
  return Guarded("GetPackageId", 0, [&] {
    AssignResult(packageName, {});
    const MyNamedEntity* type = AnyTypeOf(typeId);
    const MyPackage* package = type != nullptr ? type->package() : nullptr;
    if (package == nullptr) return 0;
    AssignResult(packageName, package->FullName());
    return package->id();
  });
}

int32_t GetPackageAttributes(int32_t packageId, BSTR* fullName, BSTR* description, uint8_t* readOnly) {
  return Guarded("GetPackageAttributes", 0, [&] {
    const MyPackage* package = PackageOf(packageId);
    if (package == nullptr) return 0;
    AssignResult(fullName, package->FullName());
    AssignResult(description, package->Description);
    if (readOnly != nullptr) *readOnly = package->readOnly ? 1 : 0;
    return 1;
  });
}
}
