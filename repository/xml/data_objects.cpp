// The objects that identifiers of a data file stand for, and filling objects from collected
// values and links.
#include "platform/vcl.h"
#include "repository/data_xml.h"
#include "repository/messages.h"
#include "repository/my_entity.h"
#include "repository/my_id_list.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"
#include "repository/xml_reader.h"

namespace {

// An object the model could not register (its identifier is taken, or none was left) is not
// handed out.
// A registered object has just joined the end of its type's instance list.
MyObject* newObject(MyModel& model, int32_t id, MyObjType* type) {
  auto* object = new MyObject(&model, id, type, 1);
  // The type must not be null here; callers check that. Testing the count first keeps the index
  // from becoming -1.
  const int32_t count = type->GetInstanceNum();
  if (object->id() != 0 && count > 0 && type->GetInstanceByIndex(count - 1) == object) return object;
  delete object;
  return nullptr;
}

MyObject* newRecordedObject(MyModel& model, MyImportProcess& process, int32_t oldId, MyObjType* type) {
  // Identifier 0 leaves the choice to the model. If the pair cannot be recorded the object is
  // deleted, since later references to oldId could not find it.
  MyObject* created = newObject(model, 0, type);
  if (created && !process.MapId(oldId, created->id())) {
    delete created;
    return nullptr;
  }
  return created;
}

bool isOfTypeOrSubtype(const MyObject& object, const MyObjType* type) {
  return object.type() == type || (object.type() && object.type()->ExtendsExtends(type));
}

bool createdByThisImport(const MyImportProcess& process, int32_t id) {
  const MyIdList* created = process.newIdList();
  return created && created->IndexOf(id) >= 0;
}

// A partner the file names by an identifier this model already uses for a read object of the
// same type: packages of class definitions and diagram types keep that object; everything else
// gets a new one.
MyObject* kavuPartner(MyModel& model, MyImportProcess& process, int32_t oldId, MyObjType* type) {
  if (process.mode() != MyImportProcess::NewIdsMode) return ImportPartnerObject(model, process, oldId, type);
  // Checked first, so that a repeated reference to an old identifier leads to the object already
  // chosen for it.
  if (const int32_t newId = process.NewIdOf(oldId)) return model.GetObjectById(0, newId);
  MyObject* same = model.GetObjectById(0, oldId);
  // An equal identifier may be a coincidence. If this import gave old 17 the new identifier 501
  // and the file then names its own 501, the object found is the former 17 and must not be taken.
  if (same && same->read() && type && isOfTypeOrSubtype(*same, type) && !createdByThisImport(process, oldId)) {
    const WideString typeName = same->type()->Name();
    const WideString idText = platform::IntToStr(oldId);
    const MyPackage* classDomain = nullptr;
    for (const MyPackage* package : model.packages()) {
      if (package->Name() == u"ClassDomain") {
        classDomain = package;
        break;
      }
    }
    // Without the null test a type that has no package would match a model that has no
    // ClassDomain.
    if (classDomain && same->type()->package() == classDomain) {
      PXXW(u"Warning! (3) Package ClassDomain: Duplicate-by-id object skipped in import:\r\n %s (id=%s).", typeName,
           idText);
      // Maps the identifier to itself, so later references return at the lookup above without
      // another warning.
      process.MapId(oldId, oldId);
      return same;
    }
    if (typeName == u"diagram type") {
      PXXW(u"Warning! (3) Type diagram type: Duplicate-by-id object skipped in import:\r\n %s (id=%s).", typeName,
           idText);
      return same;
    }
    PXXW(u"Warning! (2) Duplicate-by-id object generated new id in import:\r\n %s (id=%s).", typeName, idText);
  }
  return type ? newRecordedObject(model, process, oldId, type) : nullptr;
}

using PartnerRule = MyObject* (*)(MyModel&, MyImportProcess&, int32_t, MyObjType*);
using ValueAdder = void (*)(MyObject&, MyPropType*, WideString&);

// Callers choose how a value is stored and how a partner is found. In values, Id names a property
// type and the text is its value; in links, Id names a link type and Value is the partner's
// identifier in the file. Entries whose type the model does not know are passed over, as are empty
// values.
int fillObject(MyObject& object, MyImportProcess& process, const MyIdList& values, const MyIdList& links,
               ValueAdder addValue, PartnerRule partnerOf) {
  MyModel& model = *object.model();
  object.SetRead(true);
  for (int32_t i = 0; i < values.Count(); ++i) {
    // A local variable is needed because addValue takes a non-const reference.
    WideString value = values.ValueText(i);
    auto* propType = static_cast<MyPropType*>(model.GetTypeById(myCat_PropType, values.Id(i)));
    if (propType && !value.empty()) addValue(object, propType, value);
  }
  for (int32_t i = 0; i < links.Count(); ++i) {
    auto* linkType = static_cast<MyLinkType*>(model.GetTypeById(myCat_LinkType, links.Id(i)));
    if (!linkType) continue;
    // The partner may be null, or an object created just now that has not been filled yet.
    object.AddLink(1, linkType, partnerOf(model, process, links.Value(i), linkType->SideObjectType2));
  }
  return 1;
}

void addStored(MyObject& object, MyPropType* propType, WideString& value) { object.AddPropertyNX(propType, value); }
void addNormalised(MyObject& object, MyPropType* propType, WideString& value) { object.AddProperty(propType, value); }

}  // namespace

// When renumbering, the first reference to old 17 creates an object under a new identifier, say
// 501, and records the pair; the next one finds 501. Otherwise 17 finds or creates an object
// numbered 17. With a null type nothing is created, and an unknown identifier gives null.
MyObject* ImportPartnerObject(MyModel& model, MyImportProcess& process, int32_t id, MyObjType* type) {
  if (id == 0) return nullptr;
  if (process.mode() == MyImportProcess::NewIdsMode) {
    if (const int32_t newId = process.NewIdOf(id)) return model.GetObjectById(0, newId);
    return type ? newRecordedObject(model, process, id, type) : nullptr;
  }
  if (MyObject* existing = model.GetObjectById(0, id)) return existing;
  return type ? newObject(model, id, type) : nullptr;
}

int AddFromXMLString(MyObject& object, MyImportProcess& process, const MyIdList& values, const MyIdList& links) {
  return fillObject(object, process, values, links, addStored, ImportPartnerObject);
}

// Differs from AddFromXMLString just in how values are stored.
int MergeFromXMLString(MyObject& object, MyImportProcess& process, const MyIdList& values, const MyIdList& links) {
  return fillObject(object, process, values, links, addNormalised, ImportPartnerObject);
}

// Differs from AddFromXMLString just in the partner rule, which when renumbering may keep an
// object the model already holds.
int AddFromXMLStringKAVU(MyObject& object, MyImportProcess& process, const MyIdList& values, const MyIdList& links) {
  return fillObject(object, process, values, links, addStored, kavuPartner);
}
