// Resolution of the types that import files name by identifier and qualified name.
#include "model_text.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_index.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"
#include "repository/xml_reader.h"

namespace {

// Steers LocateImportType once no mapped identifier answers: kFindOrCreate searches by name and
// then creates, kFindOnly stops after the search, kCreate skips the search.
enum LocateMode : char { kFindOrCreate = 0, kFindOnly = 1, kCreate = 2 };

MyNamedEntity* CreateType(MyModel* model, int8_t category, int32_t id, const WideString& name) {
  switch (category) {
    case myCat_ObjType: return new MyObjType(model, id, name);
    case myCat_LinkType: return new MyLinkType(model, id, name);
    case myCat_PropType: return new MyPropType(model, id, name);
    case myCat_Package: return new MyPackage(model, id, name);
    case myCat_View: return new MyView(model, id, name);
    default: return nullptr;
  }
}

// Limits only link types, and only when sideObjectType1Id is not 0. A link type declared on a
// super type fits a wanted subtype too, since the subtype inherits it. The identifier is looked up
// in the model as given, not through the import's identifier map.
bool SideFits(MyModel* model, const MyNamedEntity* entity, int32_t sideObjectType1Id) {
  if (entity->category() != myCat_LinkType || sideObjectType1Id == 0) return true;
  const auto* side1 = static_cast<const MyLinkType*>(entity)->SideObjectType1;
  const auto* wanted = static_cast<const MyObjType*>(model->GetTypeById(myCat_ObjType, sideObjectType1Id));
  return side1 != nullptr && wanted != nullptr && (side1 == wanted || wanted->ExtendsExtends(side1));
}

// An empty path demands an entity outside any package; it does not mean that any package will do.
bool PackageFits(const MyNamedEntity* entity, const WideString& packagePath) {
  if (packagePath.empty()) return entity->package() == nullptr;
  return entity->package() != nullptr && entity->package()->FullName() == packagePath;
}

// An entity whose own name holds "::" is filed under the part after the last one as well; it
// fits by its full name.
bool NameFits(const MyNamedEntity* entity, const WideString& qualifiedName, const WideString& packagePath,
              const WideString& shortName) {
  if (entity->Name() == shortName) return PackageFits(entity, packagePath);
  return entity->FullName() == qualifiedName;
}

MyNamedEntity* FindByName(MyModel* model, int8_t category, const WideString& qualifiedName, int32_t sideObjectType1Id) {
  WideString packagePath, shortName;
  SplitQualifiedName(qualifiedName, &packagePath, &shortName);
  if (shortName.empty()) return nullptr;
  MyIndexCursor cursor;
  const int32_t count = model->nameIndex().Lookup(cursor, shortName);
  for (int32_t i = 0; i < count; ++i) {
    // The index is searched by short name alone, so an identifier may give null for this category
    // and is then passed over.
    MyNamedEntity* entity = model->GetTypeById(category, model->nameIndex().IdAt(cursor, i));
    if (entity != nullptr && SideFits(model, entity, sideObjectType1Id) &&
        NameFits(entity, qualifiedName, packagePath, shortName)) {
      return entity;
    }
  }
  return nullptr;
}

}  // namespace

// Scans from the end, so only the last "::" splits: "A::B::C" gives "A::B" and "C", a plain "C"
// gives an empty path, and "A::" gives an empty short name, which FindByName and
// FindOrCreateImportType both turn down.
void SplitQualifiedName(const WideString& name, WideString* packagePath, WideString* shortName) {
  for (size_t i = name.size(); i-- > 1;) {
    if (name[i] == u':' && name[i - 1] == u':') {
      *packagePath = name.substr(0, i - 1);
      *shortName = name.substr(i + 1);
      return;
    }
  }
  packagePath->clear();
  *shortName = name;
}

MyNamedEntity* FindOrCreateImportType(MyModel* model, int8_t category, const WideString& idText,
                                      const WideString& qualifiedName) {
  if (category < myCat_ObjType || category > myCat_View) return nullptr;
  const int32_t id = model_detail::DecimalOrZero(idText);
  // An identifier already taken in this category wins whatever the entity is called; the qualified
  // name matters only when something has to be created.
  if (MyNamedEntity* existing = model->GetTypeById(category, id)) return existing;
  WideString packagePath, shortName;
  SplitQualifiedName(qualifiedName, &packagePath, &shortName);
  return shortName.empty() ? nullptr : CreateType(model, category, id, shortName);
}

MyNamedEntity* LocateImportType(MyModel* model, char mode, MyImportProcess* process, int8_t category,
                                const WideString& qualifiedName, int32_t sideObjectType1Id, const WideString& idText) {
  if (category > myCat_MaxNamedEntity) {
    MXXW(u"LocateImportType: Category > myCat_MaxNamedEntity");
    return nullptr;
  }
  if (process == nullptr || process->mode() != MyImportProcess::NewIdsMode) {
    return FindOrCreateImportType(model, category, idText, qualifiedName);
  }
  const int32_t oldId = model_detail::DecimalOrZero(idText);
  if (qualifiedName.empty() || oldId == 0) {
    MXXW(MessageText(13064));
    return nullptr;
  }
  // The map is asked before the names, so every later mention of an old identifier reaches the
  // entity chosen for its first one, even in kCreate mode.
  if (const int32_t mappedId = process->NewIdOf(oldId)) return model->GetTypeById(category, mappedId);
  if (mode != kCreate) {
    if (MyNamedEntity* found = FindByName(model, category, qualifiedName, sideObjectType1Id)) return found;
    if (mode == kFindOnly) return nullptr;
  }
  // Passing "0" keeps the file's own identifier out of the model. The identifier the new entity
  // really has is read back and mapped, which is what lets the lookup above find it next time.
  MyNamedEntity* created = FindOrCreateImportType(model, category, u"0", qualifiedName);
  if (created == nullptr || !process->MapId(oldId, created->id())) return nullptr;
  return created;
}
