// Replaying recorded changes of objects, values and links. The model may have changed since the
// change was recorded (changes made while recording was off), so every step takes the model as
// it finds it.
#include "repository/my_change_log.h"

#include <algorithm>
#include <vector>

#include "repository/my_heap.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"
#include "model_text.h"

MyChangeLog::~MyChangeLog() = default;

MyUnrecordedChanges::MyUnrecordedChanges(MyModel& model) : model_(model) { ++model_.unrecorded_; }

MyUnrecordedChanges::~MyUnrecordedChanges() { --model_.unrecorded_; }

class MyChangeReplay {
 public:
  explicit MyChangeReplay(MyModel& model) : model_(model) {}

  // Whether the change, made in the direction, would take a type, a member or a super type
  // whose values, links or objects the data hold now: data made while the history was not
  // recording, which no replay of it takes back.
  bool TakesHeldData(const MyChange& change, bool forward) const {
    switch (change.kind) {
      case MyChangeKind::ObjectTypeCreated:
      case MyChangeKind::ObjectTypeDeleted: {
        if (forward == (change.kind == MyChangeKind::ObjectTypeCreated)) return false;
        const MyObjType* type = ObjType(change.object);
        return type != nullptr && !type->Unused();
      }
      case MyChangeKind::PropTypeAttached:
      case MyChangeKind::PropTypeDetached: {
        if (forward == (change.kind == MyChangeKind::PropTypeAttached)) return false;
        const MyObjType* type = ObjType(change.object);
        return type != nullptr && type->UsesPropertyTypeDirectly(change.type) && type->ReallyUsesPropertyType(change.type);
      }
      case MyChangeKind::PropTypeCreated:
      case MyChangeKind::PropTypeDeleted: {
        if (forward == (change.kind == MyChangeKind::PropTypeCreated)) return false;
        const MyPropType* propType = PropType(change.type);
        return propType != nullptr && !propType->Unused();
      }
      case MyChangeKind::LinkTypePairCreated:
      case MyChangeKind::LinkTypePairDeleted: {
        if (forward == (change.kind == MyChangeKind::LinkTypePairCreated)) return false;
        const MyLinkType* linkType = LinkType(change.object);
        return linkType != nullptr && !linkType->PairUnused();
      }
      case MyChangeKind::SuperTypeSet: return LosesHeldMembers(change.object, forward ? change.type : change.other);
      case MyChangeKind::PackageCreated:
      case MyChangeKind::PackageDeleted: {
        if (forward == (change.kind == MyChangeKind::PackageCreated)) return false;
        const MyPackage* package = Package(change.object);
        return package != nullptr && !PackageEmpty(*package);
      }
      default: return false;
    }
  }

  void Apply(const MyChange& change, bool forward) {
    switch (change.kind) {
      case MyChangeKind::ObjectCreated: return forward ? Create(change) : Destroy(change);
      case MyChangeKind::ObjectDestroyed: return forward ? Destroy(change) : Create(change);
      case MyChangeKind::ValueAdded: return forward ? AddValue(change) : RemoveValue(change);
      case MyChangeKind::ValueRemoved: return forward ? RemoveValue(change) : AddValue(change);
      case MyChangeKind::LinkAdded: return forward ? Link(change) : Unlink(change);
      case MyChangeKind::LinkRemoved: return forward ? Unlink(change) : Link(change);
      case MyChangeKind::TypeExtended:
        return forward ? Retype(change.object, change.type, change.position)
                       : Retype(change.object, change.other, change.otherPosition);
      case MyChangeKind::ReadSet: return SetRead(change.object, forward ? change.flag : !change.flag);
      case MyChangeKind::ObjectTypeCreated:
        return forward ? CreateObjType(change) : MyObjType::DeleteUnused(ObjType(change.object));
      case MyChangeKind::ObjectTypeDeleted:
        return forward ? MyObjType::DeleteUnused(ObjType(change.object)) : CreateObjType(change);
      case MyChangeKind::SuperTypeSet: return SetSuperType(change.object, forward ? change.type : change.other);
      case MyChangeKind::LinkTypePairCreated: return forward ? MakeLinkTypePair(change) : DropLinkTypePair(change);
      case MyChangeKind::LinkTypePairDeleted: return forward ? DropLinkTypePair(change) : MakeLinkTypePair(change);
      case MyChangeKind::PropTypeCreated:
        return forward ? MakePropType(change) : MyPropType::DeleteUnused(PropType(change.type));
      case MyChangeKind::PropTypeDeleted:
        return forward ? MyPropType::DeleteUnused(PropType(change.type)) : MakePropType(change);
      case MyChangeKind::PackageCreated: return forward ? MakePackage(change) : DropPackage(change);
      case MyChangeKind::PackageDeleted: return forward ? DropPackage(change) : MakePackage(change);
      case MyChangeKind::PackageSet: return Place(change.object, forward ? change.type : change.other);
      case MyChangeKind::PropTypeAttached: return forward ? Attach(change) : Detach(change);
      case MyChangeKind::PropTypeDetached: return forward ? Detach(change) : Attach(change);
    }
  }

 private:
  MyObject* Object(int32_t id) const { return model_.GetObjectById(0, id); }
  MyObjType* ObjType(int32_t id) const { return static_cast<MyObjType*>(model_.GetTypeById(myCat_ObjType, id)); }
  MyLinkType* LinkType(int32_t id) const {
    return static_cast<MyLinkType*>(model_.GetTypeById(myCat_LinkType, id));
  }

  // Back under its identifier, at its old place in its type's list; counters only rise.
  void Create(const MyChange& change) {
    MyObjType* type = ObjType(change.type);
    if (type == nullptr || Object(change.object) != nullptr) return;
    auto* object = new MyObject(&model_, change.object, type, 0);
    if (!object->IsRegistered()) {
      delete object;
      return;
    }
    object->read_ = change.flag;
    type->PlaceInstance(object, change.position);
  }

  // Its links go with it on both ends, those made while recording was off too.
  void Destroy(const MyChange& change) { delete Object(change.object); }

  void AddValue(const MyChange& change) {
    MyObject* object = Object(change.object);
    if (object == nullptr) return;
    MyIdList& values = object->values_;
    int32_t first = 0, last = -1;
    if (values.FindRange(change.type, &first, &last) == 1) {
      for (int32_t i = first; i <= last; ++i) {
        if (values.Value(i) == change.other) return;
      }
    }
    values.AddInsert1(change.type, change.other, change.position);
  }

  void RemoveValue(const MyChange& change) {
    if (MyObject* object = Object(change.object)) object->values_.RemoveIdValue(change.type, change.other);
  }

  // Both ends or none: a link restored where the partner lacks its entry gets it there too.
  void Link(const MyChange& change) {
    MyObject* object = Object(change.object);
    MyObject* partner = Object(change.other);
    MyLinkType* linkType = LinkType(change.type);
    if (object == nullptr || partner == nullptr || linkType == nullptr) return;
    if (object->AlreadyConnected(linkType, partner)) return;
    object->links_.AddInsert1(linkType->id(), partner->id(), change.position);
    if (const MyLinkType* inverse = linkType->InverseLinkType) {
      partner->links_.AddInsert1(inverse->id(), object->id(), change.otherPosition);
    }
  }

  void Unlink(const MyChange& change) {
    MyObject* object = Object(change.object);
    MyObject* partner = Object(change.other);
    MyLinkType* linkType = LinkType(change.type);
    if (object == nullptr || partner == nullptr || linkType == nullptr) return;
    object->links_.RemoveIdValue(linkType->id(), partner->id());
    if (const MyLinkType* inverse = linkType->InverseLinkType) partner->links_.RemoveIdValue(inverse->id(), object->id());
  }

  void Retype(int32_t objectId, int32_t typeId, int32_t position) {
    MyObject* object = Object(objectId);
    MyObjType* type = ObjType(typeId);
    if (object == nullptr || type == nullptr) return;
    if (object->type_ != type) {
      model_.DeRegisterIfRegistered(object);
      object->type_ = type;
      model_.RegisterEntity(object, objectId);
    }
    type->PlaceInstance(object, position);
  }

  // Back under its identifier and name in its place among the classes, below its super type
  // when that is still there.
  void CreateObjType(const MyChange& change) {
    if (model_.GetEntityById(myCat_None, change.object) != nullptr) return;
    auto* type = new MyObjType(&model_, change.object, model_.heap().TextOrEmpty(change.other));
    if (model_.GetEntityById(myCat_None, change.object) != type) {
      delete type;
      return;
    }
    model_.PlaceInList(*type, change.position);
    if (MyObjType* super = ObjType(change.type)) type->SetAsExtensionOf(super);
  }

  MyPropType* PropType(int32_t id) const {
    return static_cast<MyPropType*>(model_.GetTypeById(myCat_PropType, id));
  }

  void MakePropType(const MyChange& change) {
    if (MyPropType* type = MyPropType::MakeFromRecord(model_, change.type, model_.heap().TextOrEmpty(change.other))) {
      model_.PlaceInList(*type, change.position);
    }
  }

  void Attach(const MyChange& change) {
    MyObjType* type = ObjType(change.object);
    MyPropType* propType = PropType(change.type);
    if (type != nullptr && propType != nullptr && !type->UsesPropertyTypeDirectly(propType->id())) {
      type->PlacePropType(propType, change.position);
    }
  }

  void Detach(const MyChange& change) {
    if (MyObjType* type = ObjType(change.object)) type->RemovePropType(change.type);
  }

  // Both directions in their places in the model's list of link types, the lower place first,
  // so that the higher one counts the other direction.
  void MakeLinkTypePair(const MyChange& change) {
    MyLinkType* linkType =
        MyLinkType::MakePairFromRecord(model_, change.object, change.type, model_.heap().TextOrEmpty(change.other));
    if (linkType == nullptr) return;
    MyLinkType* inverse = linkType->InverseLinkType;
    if (change.otherPosition < change.position) {
      model_.PlaceInList(*inverse, change.otherPosition);
      model_.PlaceInList(*linkType, change.position);
    } else {
      model_.PlaceInList(*linkType, change.position);
      model_.PlaceInList(*inverse, change.otherPosition);
    }
  }

  void DropLinkTypePair(const MyChange& change) { MyLinkType::DeleteUnusedPair(LinkType(change.object)); }

  // The type's objects, or those of its subtypes, hold values or links of a member that the
  // type inherits now and would not inherit below the new super type.
  bool LosesHeldMembers(int32_t typeId, int32_t newSuperId) const {
    MyObjType* type = ObjType(typeId);
    if (type == nullptr || type->superType() == nullptr) return false;
    MyObjType* newSuper = newSuperId != 0 ? ObjType(newSuperId) : nullptr;
    const std::vector<MyObjType*> kept = newSuper != nullptr ? newSuper->TypeChain() : std::vector<MyObjType*>{};
    for (MyObjType* level : type->superType()->TypeChain()) {
      if (std::find(kept.begin(), kept.end(), level) != kept.end()) continue;
      for (const MyPropType* propType : level->propTypes()) {
        if (type->ReallyUsesPropertyType(propType->id())) return true;
      }
      for (const MyLinkType* linkType : level->linkTypes()) {
        if (type->ReallyUsesLinkType(linkType->id())) return true;
      }
    }
    return false;
  }

  void SetSuperType(int32_t typeId, int32_t superId) {
    MyObjType* type = ObjType(typeId);
    MyObjType* super = superId != 0 ? ObjType(superId) : nullptr;
    if (type != nullptr && (super != nullptr || superId == 0)) type->SetAsExtensionOf(super);
  }

  MyPackage* Package(int32_t id) const { return static_cast<MyPackage*>(model_.GetTypeById(myCat_Package, id)); }

  // Nothing lies in the package: a type or a package placed in it since, while nothing recorded
  // it, would lose its place.
  bool PackageEmpty(const MyPackage& package) const {
    const auto holds = [&](const auto& list) {
      return std::any_of(list.begin(), list.end(), [&](const MyNamedEntity* entity) { return entity->package() == &package; });
    };
    return !holds(model_.packages()) && !holds(model_.propTypes()) && !holds(model_.objTypes()) &&
           !holds(model_.linkTypes());
  }

  // Back under its identifier, name, description and read-only flag.
  void MakePackage(const MyChange& change) {
    if (model_.GetEntityById(myCat_None, change.object) != nullptr) return;
    const WideString record(model_.heap().TextOrEmpty(change.other));
    const std::vector<std::u16string_view> fields = model_detail::SplitFields(record);
    if (fields.size() != 3) return;
    auto* package = new MyPackage(&model_, change.object, WideString(fields[0]));
    if (model_.GetEntityById(myCat_None, change.object) != package) {
      delete package;
      return;
    }
    package->Description = WideString(fields[1]);
    package->readOnly = fields[2] == u"1";
    model_.PlaceInList(*package, change.position);
  }

  void DropPackage(const MyChange& change) {
    MyPackage* package = Package(change.object);
    if (package != nullptr && PackageEmpty(*package)) delete package;
  }

  // The type (a link type with its inverse) or package in the package, or at the top for none;
  // a package that is gone leaves it where it is.
  void Place(int32_t entityId, int32_t packageId) {
    MyEntity* entity = model_.GetEntityById(myCat_None, entityId);
    MyPackage* package = packageId != 0 ? Package(packageId) : nullptr;
    if (entity == nullptr || entity->category() > myCat_MaxNamedEntity || (packageId != 0 && package == nullptr)) return;
    auto* named = static_cast<MyNamedEntity*>(entity);
    named->SetPackage(package);
    if (named->category() == myCat_LinkType) {
      if (MyLinkType* inverse = static_cast<MyLinkType*>(named)->InverseLinkType) inverse->SetPackage(package);
    }
  }

  void SetRead(int32_t objectId, bool read) {
    if (MyObject* object = Object(objectId)) object->read_ = read;
  }

  MyModel& model_;
};

bool RevertChange(MyModel& model, const MyChange& change) {
  MyUnrecordedChanges unrecorded(model);
  MyChangeReplay replay(model);
  if (replay.TakesHeldData(change, false)) return false;
  replay.Apply(change, false);
  return true;
}

bool ReapplyChange(MyModel& model, const MyChange& change) {
  MyUnrecordedChanges unrecorded(model);
  MyChangeReplay replay(model);
  if (replay.TakesHeldData(change, true)) return false;
  replay.Apply(change, true);
  return true;
}
