// Metamodel editing: packages, object types, property types and renaming of any type.
#include <limits>

#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "interface/metamodel/metamodel_editing.h"
#include "interface/session/session.h"
#include "model/model_text.h"
#include "repository/message_table.h"
#include "repository/my_change_log.h"
#include "repository/my_heap.h"
#include "repository/messages.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"
#include "repository/my_wide_string_list.h"
#include "repository/oxu_rep.h"

namespace repif {

namespace {

// A super-type chain this long, counted from the new super type upwards, is refused like a loop.
constexpr int32_t kChainLimit = 32;

// Leaves counting to the caller. Any nonzero readOnly sets the flag.
void UpdatePackageText(MyPackage& package, const char16_t* name, const char16_t* description, uint8_t readOnly) {
  package.Rename(TextOf(name));
  package.Description = TextOf(description);
  package.readOnly = readOnly != 0;
}

// Only what the entity's own check allows, which explains a refusal.
template <typename Entity>
int32_t DeleteChecked(Entity* entity) {
  // No object is asked to let go of anything before the delete, so this relies wholly on CanDelete
  // refusing an entity that is still needed.
  if (entity == nullptr || !entity->CanDelete(true)) return 0;
  return DeleteEntity(entity, [](MyModel&, Entity&) {});
}

// Walks from the proposed super type upwards and answers true on meeting the type itself, which
// also covers a type made its own super type. The count starts at 1 for the proposed super type,
// so a chain of 31 types passes and the 32nd is refused. The limit also ends the walk if the chain
// above already runs in a circle. A null super type never loops.
bool WouldLoop(const MyObjType& type, const MyObjType* super) {
  int32_t length = 1;
  for (const MyObjType* level = super; level != nullptr; level = level->superType(), ++length) {
    if (level == &type || length >= kChainLimit) return true;
  }
  return false;
}

int32_t UpdateObjectTypeTo(int32_t extendsTypeId, MyObjType& type, const char16_t* name, const char16_t* description) {
  MyObjType* super = extendsTypeId != 0 ? ObjTypeOf(extendsTypeId) : nullptr;
  // Checked before the first change, so a refused update leaves name, description and super type
  // as they were.
  if (WouldLoop(type, super)) {
    MXXW(MessageText(13054), type.FullName());
    return 0;
  }
  type.Rename(TextOf(name));
  type.Description = TextOf(description);
  // Has to be read before SetAsExtensionOf replaces it; the record needs the former super type to
  // go back to.
  const MyObjType* former = type.superType();
  type.SetAsExtensionOf(super);
  // A generalization of a tool's classes is taken back with the step of the line that made it.
  if (MyChangeLog* log = type.model()->changeLog(); log != nullptr && former != super) {
    // Carries the new super type and then the former one, with 0 for none: taking a type from
    // super type 7 to the top records 0 and 7. An update that keeps the super type records nothing
    // here.
    log->Record({MyChangeKind::SuperTypeSet, false, type.id(), super != nullptr ? super->id() : 0,
                 former != nullptr ? former->id() : 0, 0, 0});
  }
  return Counted(*type.model(), 1);
}

// Shared by creation and update so that both set the same four fields. The name, the change count
// and the log are left to the callers.
void SetPropertyType(MyPropType& type, const char16_t* description, uint8_t baseType, uint8_t cardinality,
                     const char16_t* defaultValue) {
  type.Description = TextOf(description);
  type.baseType = baseType;
  type.cardinality = cardinality;
  type.DefaultValue = TextOf(defaultValue);
}

int32_t NewPropertyType(const char16_t* name, const char16_t* description, uint8_t baseType, uint8_t cardinality,
                        const char16_t* defaultValue) {
  MyModel* model = ConnectedModel();
  if (model == nullptr) return 0;
  auto* type = new MyPropType(model, 0, TextOf(name));
  SetPropertyType(*type, description, baseType, cardinality, defaultValue);
  // An attribute made for a tool's class goes with the step that made the class.
  if (MyChangeLog* log = model->changeLog(); log != nullptr && type->id() != 0) {
    // Stored after SetPropertyType, so the record is made from the filled property type. The
    // object type is 0 because the new property type belongs to no class yet; attaching it is a
    // record of its own.
    log->Record({MyChangeKind::PropTypeCreated, false, 0, type->id(), model->heap().Store(type->Record()),
                 model->ListPlaceOf(*type), 0});
  }
  return Counted(*model, type->id());
}

int32_t UpdatePropertyTypeTo(int32_t id, const char16_t* name, const char16_t* description, uint8_t baseType,
                             uint8_t cardinality, const char16_t* defaultValue) {
  return WithEntity(PropTypeOf(id), 0, [&](MyPropType& type) {
    type.Rename(TextOf(name));
    SetPropertyType(type, description, baseType, cardinality, defaultValue);
    return Counted(*type.model(), 1);
  });
}

// Answers 0 for an added item and -1 for a refusal, which is a property type that is no
// enumeration or a name already in the list. A negative value asks for the next free number above
// the largest: items 0 and 5 give 6, and an empty list gives 0 because the search starts at -1.
int32_t AddEnumItem(MyPropType& type, const WideString& name, int32_t value) {
  constexpr int32_t kRefused = -1;
  if (type.baseType != myBase_Enumeration || type.itemNames->IndexOf(name) >= 0) return kRefused;
  if (value < 0) {
    int32_t largest = -1;
    for (const int32_t item : type.itemValues) largest = std::max(largest, item);
    // One more would overflow the signed integer. The item is refused even if smaller numbers are
    // free, as with items 0 and 2147483647, because gaps are not searched.
    if (largest == std::numeric_limits<int32_t>::max()) return kRefused;
    value = largest + 1;
  }
  type.AddItem(name, value);
  return Counted(*type.model(), 0);
}

// The first object of the type or a subtype that holds a value of the property type.
const MyObject* HolderOfValue(const MyObjType& type, int32_t propTypeId) {
  // Uses the total instance count, which takes in the subtypes, because their objects can hold
  // values of an attribute attached to this type.
  const int32_t total = type.GetTotalInstanceNum();
  for (int32_t i = 0; i < total; ++i) {
    const MyObject* object = type.GetTotalInstanceByIndex(i);
    if (object != nullptr && object->HasPropertyValue(propTypeId)) return object;
  }
  return nullptr;
}

// Objects keep no value of a property type that is gone.
void RemoveValuesOf(MyModel& model, MyPropType& propType) {
  // Needs the property type still alive, as each object is handed it to drop the value. Objects
  // without a value are left untouched.
  for (const MyObjType* type : model.objTypes()) {
    for (int32_t i = 0; i < type->GetInstanceNum(); ++i) {
      MyObject* object = type->GetInstanceByIndex(i);
      if (object->HasPropertyValue(propType.id())) object->RemoveProperty(&propType);
    }
  }
}

// A type or package placed in a package, or at the top, goes back with its step.
void RecordPlace(const MyNamedEntity& entity, const MyPackage* package) {
  // Must run before the entity is moved, since the former package is read from the entity itself.
  // Moving from package 4 to the top records 0 and 4; an entity that stays where it is records
  // nothing.
  const MyPackage* former = entity.package();
  MyChangeLog* log = entity.model()->changeLog();
  if (log == nullptr || former == package) return;
  log->Record({MyChangeKind::PackageSet, false, entity.id(), package != nullptr ? package->id() : 0,
               former != nullptr ? former->id() : 0, 0, 0});
}

// What makes the package again under its identifier: name, description and read-only flag.
void RecordPackage(MyChangeKind kind, const MyPackage& package) {
  // Reads the package as it stands, so a creation must set the description and flag first and a
  // deletion must call this before the package is destroyed.
  MyModel& model = *package.model();
  MyChangeLog* log = model.changeLog();
  if (log == nullptr) return;
  const WideString record =
      model_detail::JoinedFields({package.Name(), package.Description, package.readOnly ? u"1" : u"0"});
  log->Record({kind, false, package.id(), 0, model.heap().Store(record), model.ListPlaceOf(package), 0});
}

// An attribute attached to a tool's class or taken off it goes and comes back with its step.
void RecordAttachment(MyObjType& type, MyChangeKind kind, int32_t propTypeId, int32_t index) {
  // The index is the property type's place in the class's list while attached. Callers therefore
  // read it after adding but before removing, so that an undo can restore the order.
  if (MyChangeLog* log = type.model()->changeLog()) log->Record({kind, false, type.id(), propTypeId, 0, index, 0});
}

// Creates a registered entity with nothing but a name and counts the change, so callers must not
// count it again. It writes no record to the change log; callers that want one add it after
// filling in the rest. Null means there is no connected model or no identifier was given.
template <typename Entity>
Entity* NewNamed(const char16_t* name) {
  MyModel* model = ConnectedModel();
  if (model == nullptr) return nullptr;
  auto* entity = new Entity(model, 0, TextOf(name));
  // Without an identifier left the entity was never registered: nothing is created.
  if (entity->id() == 0) {
    delete entity;
    return nullptr;
  }
  return Counted(*model, entity);
}

}  // namespace

}  // namespace repif

using namespace repif;

extern "C" {

// A package made for a tool's class goes with the step that named the class.
int32_t CreatePackage(const char16_t* name, const char16_t* description, uint8_t readOnly) {
  return Guarded("CreatePackage", 0, [&] {
    MyPackage* package = NewNamed<MyPackage>(name);
    if (package == nullptr) return 0;
    package->Description = TextOf(description);
    package->readOnly = readOnly != 0;
    // Recorded last, so that the stored fields include the description and flag just set. NewNamed
    // has already counted the change.
    RecordPackage(MyChangeKind::PackageCreated, *package);
    return package->id();
  });
}

int32_t UpdatePackage(int32_t packageId, const char16_t* name, const char16_t* description, uint8_t readOnly) {
  return Guarded("UpdatePackage", 0, [&] {
    return WithEntity(PackageOf(packageId), 0, [&](MyPackage& package) {
      UpdatePackageText(package, name, description, readOnly);
      return Counted(*package.model(), 1);
    });
  });
}

int32_t CanDeletePackage(int32_t packageId, uint8_t report) {
  return Guarded("CanDeletePackage", 0, [&] { return CanDeleteEntity(PackageOf(packageId), report); });
}

// Empty, as it must be, the package comes back with the step's Undo, in the package it lay in.
int32_t DeletePackage(int32_t packageId) {
  return Guarded("DeletePackage", 0, [&] {
    MyPackage* package = PackageOf(packageId);
    // The check comes before the records, so a refused deletion leaves nothing in the history.
    if (package == nullptr || !package->CanDelete(true)) return 0;
    // The place is recorded before the package itself. An undo going backwards then makes the
    // package again before putting it into the one it lay in.
    RecordPlace(*package, nullptr);
    RecordPackage(MyChangeKind::PackageDeleted, *package);
    // Asks CanDelete once more, then destroys the package and counts the change.
    return DeleteChecked(package);
  });
}

// A packageId of 0 takes the type out of its package. A nonzero one that names no package is
// refused, so a wrong identifier does not move the type to the top.
int32_t SetPackage(int32_t typeId, int32_t packageId) {
  return Guarded("SetPackage", 0, [&] {
    MyPackage* package = packageId != 0 ? PackageOf(packageId) : nullptr;
    if (packageId != 0 && package == nullptr) return 0;
    return WithEntity(AnyTypeOf(typeId), 0, [&](MyNamedEntity& type) {
      // Precedes SetPackage, after which the former package could no longer be read.
      RecordPlace(type, package);
      type.SetPackage(package);
      // The category makes the cast valid. The inverse moves along, so that both directions of a
      // link type lie in the same package.
      if (type.category() == myCat_LinkType) {
        if (MyLinkType* inverse = static_cast<MyLinkType&>(type).InverseLinkType) inverse->SetPackage(package);
      }
      return Counted(*type.model(), 1);
    });
  });
}

// An unknown super type does not stop the creation: a message names the identifier, and the class
// is made without a super type and its identifier returned. An extendsTypeId of 0 asks for no
// super type and gives no message.
int32_t CreateObjectType(int32_t extendsTypeId, const char16_t* name, const char16_t* description) {
  return Guarded("CreateObjectType", 0, [&] {
    MyObjType* type = NewNamed<MyObjType>(name);
    if (type == nullptr) return 0;
    type->Description = TextOf(description);
    MyObjType* super = extendsTypeId != 0 ? ObjTypeOf(extendsTypeId) : nullptr;
    if (super != nullptr) {
      type->SetAsExtensionOf(super);
    } else if (extendsTypeId != 0) {
      MXXW(u"CreateObjectType - invalid ExtendsTypeId: %s.", Decimal(extendsTypeId));
    }
    // A class made for a tool's element is taken back with the step that named the element.
    if (MyChangeLog* log = type->model()->changeLog()) {
      // Written once the super type is settled, so the record holds the one actually set, or 0.
      log->Record({MyChangeKind::ObjectTypeCreated, false, type->id(), super != nullptr ? super->id() : 0,
                   type->model()->heap().Store(type->Name()), type->model()->ListPlaceOf(*type), 0});
    }
    return type->id();
  });
}

// The four trailing arguments are accepted and ignored.
int32_t CreateObjectType1(int32_t extendsTypeId, const char16_t* name, const char16_t* description, const char16_t*,
                          const char16_t*, int32_t, const char16_t*) {
  return CreateObjectType(extendsTypeId, name, description);
}

// The super type comes before the type being updated. Both are plain integers, so swapped
// arguments compile without a warning.
int32_t UpdateObjectType1(int32_t extendsTypeId, int32_t objectTypeId, const char16_t* name,
                          const char16_t* description) {
  return Guarded("UpdateObjectType1", 0, [&] {
    return WithEntity(ObjTypeOf(objectTypeId), 0,
                      [&](MyObjType& type) { return UpdateObjectTypeTo(extendsTypeId, type, name, description); });
  });
}

int32_t UpdateObjectType(int32_t extendsTypeId, int32_t objectTypeId, const char16_t* name,
                         const char16_t* description, const char16_t*, const char16_t*) {
  return UpdateObjectType1(extendsTypeId, objectTypeId, name, description);
}

// Both identifiers must exist, otherwise the answer is 0 and nothing is counted.
int32_t AddPropertyType(int32_t objectTypeId, int32_t propertyTypeId) {
  return Guarded("AddPropertyType", 0, [&] {
    MyPropType* propType = PropTypeOf(propertyTypeId);
    if (propType == nullptr) return 0;
    return WithEntity(ObjTypeOf(objectTypeId), 0, [&](MyObjType& type) {
      type.AddPropType(propType);
      // The index is looked up after AddPropType, when the property type has its place in the
      // list.
      RecordAttachment(type, MyChangeKind::PropTypeAttached, propertyTypeId, type.PropTypeIndexOf(propertyTypeId));
      return Counted(*type.model(), 1);
    });
  });
}

int32_t RemovePropertyType(int32_t objectTypeId, int32_t propertyTypeId) {
  return Guarded("RemovePropertyType", 0, [&] {
    if (PropTypeOf(propertyTypeId) == nullptr) return 0;
    return WithEntity(ObjTypeOf(objectTypeId), 0, [&](MyObjType& type) {
      // Read before the removal, as the place is lost afterwards. For a property type that is not
      // attached nothing is recorded, while the call still counts a change and answers 1.
      const int32_t index = type.PropTypeIndexOf(propertyTypeId);
      type.RemovePropType(propertyTypeId);
      if (index >= 0) RecordAttachment(type, MyChangeKind::PropTypeDetached, propertyTypeId, index);
      return Counted(*type.model(), 1);
    });
  });
}

int32_t CanDeleteObjectType(int32_t typeId, uint8_t report) {
  return Guarded("CanDeleteObjectType", 0, [&] { return CanDeleteEntity(ObjTypeOf(typeId), report); });
}

// A class nothing uses goes as a step of the history, its attributes let go first; one in use
// ends the history, whose recorded changes of its objects could no longer be replayed.
int32_t DeleteObjectType(int32_t typeId) {
  return Guarded("DeleteObjectType", 0, [&] {
    MyObjType* type = ObjTypeOf(typeId);
    MyChangeLog* log = type != nullptr ? type->model()->changeLog() : nullptr;
    // Without a log, or for a class that is used or may not be deleted, the plain checked deletion
    // decides. A null type also ends there and gives 0.
    if (log == nullptr || !type->Unused() || !type->CanDelete(true)) return DeleteChecked(type);
    MyModel& model = *type->model();
    // Attributes are let go from the back, so the list size after a removal is the index the
    // removed one had: of three, the last goes and leaves 2, its former index. Undone backwards,
    // they return at 0, 1 and 2 in their old order.
    while (!type->propTypes().empty()) {
      const int32_t last = type->propTypes().back()->id();
      type->RemovePropType(last);
      RecordAttachment(*type, MyChangeKind::PropTypeDetached, last, static_cast<int32_t>(type->propTypes().size()));
    }
    RecordPlace(*type, nullptr);
    // Follows the records of the attributes and the package, so an undo makes the class before it
    // restores either. It must precede DeleteUnused, because name, super type and list place are
    // read from the class.
    log->Record({MyChangeKind::ObjectTypeDeleted, false, type->id(), type->superType() != nullptr ? type->superType()->id() : 0,
                 model.heap().Store(type->Name()), model.ListPlaceOf(*type), 0});
    MyObjType::DeleteUnused(type);
    return Counted(model, 1);
  });
}

int32_t CreatePropertyType1(const char16_t* name, const char16_t* description, uint8_t baseType, uint8_t cardinality,
                            const char16_t* defaultValue) {
  return Guarded("CreatePropertyType1", 0,
                 [&] { return NewPropertyType(name, description, baseType, cardinality, defaultValue); });
}

// The last text is accepted and ignored, as in UpdatePropertyType.
int32_t CreatePropertyType(const char16_t* name, const char16_t* description, uint8_t baseType, uint8_t cardinality,
                           const char16_t* defaultValue, const char16_t*) {
  return CreatePropertyType1(name, description, baseType, cardinality, defaultValue);
}

int32_t UpdatePropertyType1(int32_t propertyTypeId, const char16_t* name, const char16_t* description,
                            uint8_t baseType, uint8_t cardinality, const char16_t* defaultValue) {
  return Guarded("UpdatePropertyType1", 0, [&] {
    return UpdatePropertyTypeTo(propertyTypeId, name, description, baseType, cardinality, defaultValue);
  });
}

int32_t UpdatePropertyType(int32_t propertyTypeId, const char16_t* name, const char16_t* description,
                           uint8_t baseType, uint8_t cardinality, const char16_t* defaultValue, const char16_t*) {
  return UpdatePropertyType1(propertyTypeId, name, description, baseType, cardinality, defaultValue);
}

// Refusals are -1 here, not 0 as in the other edits, because AddEnumItem answers 0 for success.
int32_t SetEnum(int32_t propertyTypeId, const char16_t* name, int32_t value) {
  return Guarded("SetEnum", -1, [&] {
    return WithEntity(PropTypeOf(propertyTypeId), -1,
                      [&](MyPropType& type) { return AddEnumItem(type, TextOf(name), value); });
  });
}

int32_t CanDeletePropertyType(int32_t id, uint8_t report) {
  return Guarded("CanDeletePropertyType", 0, [&] { return CanDeleteEntity(PropTypeOf(id), report); });
}

// Answers 1 when no object of the class or its subtypes holds a value, and 0 for an unknown class.
// It changes nothing; RemovePropertyType does not call it.
int32_t CanDetachPropertyType(int32_t objectTypeId, int32_t propertyTypeId, uint8_t report) {
  return Guarded("CanDetachPropertyType", 0, [&] {
    return WithEntity(ObjTypeOf(objectTypeId), 0, [&](MyObjType& type) {
      const MyObject* holder = HolderOfValue(type, propertyTypeId);
      if (holder == nullptr) return 1;
      if (report != 0) {
        // May be null, in which case the message shows the identifier in place of a name.
        const MyPropType* propType = PropTypeOf(propertyTypeId);
        MXXW(MessageText(13083), propType != nullptr ? propType->Name() : Decimal(propertyTypeId), type.Name(),
             holder->NameCandidate());
      }
      return 0;
    });
  });
}

// Recorded, the values of it go first, then every class lets it go, then the type, each a change
// of the history, so that Undo brings back the type under its identifier with its classes and
// values; unrecorded, the history ends.
int32_t DeletePropertyType(int32_t id) {
  return Guarded("DeletePropertyType", 0, [&] {
    MyPropType* propType = PropTypeOf(id);
    MyChangeLog* log = propType != nullptr ? propType->model()->changeLog() : nullptr;
    // A log that is not recording is treated like none: the values are removed and the property
    // type destroyed without records. An unknown identifier also passes through here and gives 0.
    if (log == nullptr || !log->Records()) return DeleteEntity(propType, RemoveValuesOf);
    MyModel& model = *propType->model();
    RemoveValuesOf(model, *propType);
    for (MyObjType* type : model.objTypes()) {
      // Repeats until the class no longer lists the property type, reading the index afresh before
      // each removal so that every record has the place that was true at that moment.
      for (int32_t index; (index = type->PropTypeIndexOf(id)) >= 0;) {
        type->RemovePropType(id);
        RecordAttachment(*type, MyChangeKind::PropTypeDetached, id, index);
      }
    }
    // Comes after the values and attachments, so that going backwards the property type exists
    // again before classes and objects need it. Its record is built before DeleteUnused destroys
    // it.
    log->Record({MyChangeKind::PropTypeDeleted, false, 0, id, model.heap().Store(propType->Record()),
                 model.ListPlaceOf(*propType), 0});
    MyPropType::DeleteUnused(propType);
    return Counted(model, 1);
  });
}

void RenameType(int32_t typeId, const char16_t* newName) {
  GuardedVoid("RenameType", [&] {
    MyNamedEntity* type = AnyTypeOf(typeId);
    const WideString name = TextOf(newName);
    // An unchanged name counts as no edit, so it does not cause the metamodel file to be written.
    if (type == nullptr || type->Name() == name) return;
    type->Rename(name);
    CountMetamodelChange(*type->model());
  });
}

// Counts a change without making one, for callers that have altered a type through its pointer.
// The answer is the connected model, or null when there is none.
MyModel* NotifyTypeUpdate() {
  return Guarded<MyModel*>("NotifyTypeUpdate", nullptr, [] {
    MyModel* model = ConnectedModel();
    if (model != nullptr) CountMetamodelChange(*model);
    return model;
  });
}

// Hands out the package itself instead of its identifier. Unlike CreatePackage it sets no
// description or flag and writes no record to the change log; the same holds for the three
// creators below.
MyPackage* CreatePackageX(const char16_t* name) {
  return Guarded<MyPackage*>("CreatePackageX", nullptr, [&] { return NewNamed<MyPackage>(name); });
}

MyObjType* CreateObjectTypeX(const char16_t* name) {
  return Guarded<MyObjType*>("CreateObjectTypeX", nullptr, [&] { return NewNamed<MyObjType>(name); });
}

MyPropType* CreatePropertyTypeX(const char16_t* name) {
  return Guarded<MyPropType*>("CreatePropertyTypeX", nullptr, [&] { return NewNamed<MyPropType>(name); });
}

// Only a name is given here, with no object types for the two sides and no inverse name;
// CreateLinkType is the entry that makes a full pair.
MyLinkType* CreateLinkTypeX(const char16_t* name) {
  return Guarded<MyLinkType*>("CreateLinkTypeX", nullptr, [&] { return NewNamed<MyLinkType>(name); });
}
}
