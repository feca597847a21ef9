// The children of View, Package, PropertyType, ObjectType and LinkType elements.
#include "xml/metamodel_elements.h"

#include <functional>

#include "platform/vcl.h"
#include "repository/messages.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"
#include "repository/my_wide_string_list.h"
#include "repository/xml_reader.h"
#include "xml/read_support.h"

namespace repxml {

namespace {

using platform::StrToIntDef;

// Enumerations are lists a user picks from; a position beyond this is taken for damage rather
// than grown into millions of empty items.
constexpr int32_t kMaxEnumPosition = 100000;

// What a child handler answers.
enum class Child { Taken, Refused };
using ChildHandler = std::function<Child(const MyTextUnit&)>;

// What sets one element reader apart from the next in the shared loop of readChildren. With
// completeChildrenOnly set, a child that has a start tag of its own refuses the whole element;
// only object types leave it unset and step over such contents.
struct ElementRules {
  std::u16string_view messagePrefix;  // "ObjType" in "ObjType: Import error at |%s|"
  bool completeChildrenOnly;
};

// Returns false in every case, so a caller can report the unit and give up in one return
// statement.
bool refuse(const ElementRules& rules, const MyTextUnit& unit) {
  MXXW(WideString(rules.messagePrefix) + u": Import error at |%s|", TextUnitAsString(unit));
  return false;
}

// The common loop of every element reader: children up to the end tag, the shared children
// first, then the class's own.
bool readChildren(MetamodelReading& reading, MyNamedEntity& entity, const ElementRules& rules,
                  const ChildHandler& handleOwnChild) {
  for (;;) {
    MyTextUnitPtr unit = NextXMLUnit(reading.process);
    if (!unit) {
      MXXW(WideString(rules.messagePrefix) + u": Unexpected end of import text");
      return false;
    }
    // The end tag's name is not compared: the first end tag met here closes the element. Contents
    // of a nested child therefore have to be consumed before the next round, or the child's end
    // tag would end its parent too early.
    if (unit->kind == MyTextUnit::EndTag) return true;
    // Tested before the unit is handed on, so a refused child has changed nothing in the entity.
    // What earlier children set stays set.
    if (rules.completeChildrenOnly && unit->kind != MyTextUnit::CompleteElement) return refuse(rules, *unit);
    // A result of 1 means the child is dealt with and the own handler is not asked, 0 passes it on
    // to that handler, and -1 refuses the element.
    const int common = ProcessUnitFromXMLString(reading, entity, *unit);
    if (common < 0) return refuse(rules, *unit);
    if (common == 0 && handleOwnChild(*unit) == Child::Refused) return refuse(rules, *unit);
  }
}

// A reference names its entity by the first attribute (identifier) and the second (name),
// whatever they are called.
template <typename T>
T* resolveReference(MetamodelReading& reading, const MyTextUnit& unit, int8_t category) {
  const WideString idText(unit.attributes[0].second);
  const WideString name(unit.attributes[1].second);
  MyNamedEntity* entity = LocateImportType(&reading.model, 0, &reading.process, category, name, 0, idText);
  // The cast is unchecked: T has to be the class that belongs to the category passed in, as with
  // MyView and myCat_View.
  return static_cast<T*>(KeepIfRegistered(reading.model, category, entity));
}

// The fallback stands in for text that is no number. Callers pass 1 for cardinalities and 0 for
// the other fields.
uint8_t byteOf(const MyTextUnit& unit, int32_t fallback) { return static_cast<uint8_t>(StrToIntDef(unit.text, fallback)); }

// Views have no children beyond the shared ones, so other complete children are accepted and
// ignored.
bool readView(MetamodelReading& reading, MyView& view) {
  return readChildren(reading, view, {u"View", true}, [](const MyTextUnit&) { return Child::Taken; });
}

// A view reference that does not resolve refuses the package, while children of unknown names are
// passed over.
bool readPackage(MetamodelReading& reading, MyPackage& package) {
  return readChildren(reading, package, {u"Package", true}, [&](const MyTextUnit& unit) {
    if (unit.name != u"View") return Child::Taken;
    MyView* view = resolveReference<MyView>(reading, unit, myCat_View);
    if (!view) return Child::Refused;
    package.views.push_back(view);
    return Child::Taken;
  });
}

// Positions in the file count from 1 and may come in any order, since gaps are filled with empty
// items of value 0. With position 3 on an empty list, three items are added and the one at index 2
// then gets the text and the value.
Child readEnumItem(MyPropType& propType, const MyTextUnit& unit) {
  // A position that is no number becomes 0 and is refused below, whereas an unreadable value is
  // simply taken as 0.
  const int32_t position = StrToIntDef(unit.attributes[0].second, 0);
  const int32_t value = StrToIntDef(unit.attributes[1].second, 0);
  if (position <= 0 || position > kMaxEnumPosition) return Child::Refused;
  // Needed apart from the filling loop: when enough items exist already that loop adds nothing,
  // yet Replace still goes through itemNames.
  if (!propType.itemNames) propType.itemNames = std::make_unique<MyWideStringList>();
  while (propType.ItemCount() < position) propType.AddItem(u"", 0);
  propType.itemNames->Replace(position - 1, unit.text);
  propType.itemValues[position - 1] = value;
  return Child::Taken;
}

// A property type's cardinality is always written; one that no element gave reads as "0..1".
void defaultCardinality(uint8_t& cardinality) {
  // An explicit 0 in the file ends up here as well, because it cannot be told from a missing
  // element.
  if (cardinality == 0) cardinality = myCard_ZeroOrOne;
}

bool readPropType(MetamodelReading& reading, MyPropType& propType) {
  const bool read = readChildren(reading, propType, {u"PropType", true}, [&](const MyTextUnit& unit) {
    if (unit.name == u"BaseType") {
      propType.baseType = byteOf(unit, 0);
    } else if (unit.name == u"Cardinality") {
      propType.cardinality = byteOf(unit, 1);
    } else if (unit.name == u"DefaultValue") {
      propType.DefaultValue = unit.text;
    } else if (unit.name == u"EnumItem") {
      return readEnumItem(propType, unit);
    }
    return Child::Taken;
  });
  // Done after a failed read too: the metamodel reader goes on after a refused element, so the
  // property type can stay in the model and needs a cardinality there.
  defaultCardinality(propType.cardinality);
  return read;
}

// A super type that is the type itself or one of its subtypes would close a loop that every
// walk up the chain would follow forever.
Child setSuperType(MyObjType& objType, MyObjType* super) {
  // The null test has to come first, as the last test calls through super. If B already extends A,
  // reading an Extends of B inside A finds that B leads back to A and is refused.
  if (!super || super == &objType || super->ExtendsExtends(&objType)) return Child::Refused;
  objType.SetAsExtensionOf(super);
  return Child::Taken;
}

bool readObjType(MetamodelReading& reading, MyObjType& objType) {
  // Children with contents are let through here and skipped up to their own end tag, which
  // readChildren would otherwise take for the end of the object type.
  return readChildren(reading, objType, {u"ObjType", false}, [&](const MyTextUnit& unit) {
    if (unit.name == u"Extends") return setSuperType(objType, resolveReference<MyObjType>(reading, unit, myCat_ObjType));
    if (unit.name == u"PropertyType") {
      MyPropType* propType = resolveReference<MyPropType>(reading, unit, myCat_PropType);
      if (!propType) return Child::Refused;
      objType.AddPropType(propType);
    } else if (unit.name == u"AbstractType") {
      // Any number other than 0 makes the type abstract; text that is no number counts as 0.
      objType.AbstractType = StrToIntDef(unit.text, 0) != 0;
    }
    // Link types attach themselves to their side-1 type when their own element is read.
    if (unit.kind == MyTextUnit::StartTag) SkipInXMLString(reading.process, unit.kind, unit.name);
    return Child::Taken;
  });
}

// Pairs only link types that are free for each other: a link type paired twice would leave its
// first partner pointing at a pair it no longer belongs to.
void pairInverse(MetamodelReading& reading, MyLinkType& linkType, const MyTextUnit& unit) {
  // Of two partners new to the model, the one read first finds no inverse yet and is left unpaired
  // without an error; the second then finds the first and pairs both. If 5 comes before 6, the
  // pairing happens while 6 is read.
  if (linkType.InverseLinkType) return;
  // The file's identifier has to be translated before the lookup, because a merge gives created
  // entities new identifiers.
  const int32_t inverseId = reading.process.NewIdOf(StrToIntDef(unit.attributes[0].second, 0));
  auto* inverse = static_cast<MyLinkType*>(reading.model.GetTypeById(myCat_LinkType, inverseId));
  if (inverse && inverse != &linkType && !inverse->InverseLinkType) MyLinkType::Pair(&linkType, inverse);
}

Child setSide1(MetamodelReading& reading, MyLinkType& linkType, const MyTextUnit& unit) {
  MyObjType* side = resolveReference<MyObjType>(reading, unit, myCat_ObjType);
  if (!side) return Child::Refused;
  // A side that is already set is kept, even if the file names another type. The reference must
  // resolve all the same.
  if (!linkType.SideObjectType1) {
    linkType.SideObjectType1 = side;
    // Keeps the object type's list in step with the pointer; the rollback takes the link type out
    // of that list again when it resets side 1.
    side->AddLinkType(&linkType);
  }
  return Child::Taken;
}

Child setSide2(MetamodelReading& reading, MyLinkType& linkType, const MyTextUnit& unit) {
  MyObjType* side = resolveReference<MyObjType>(reading, unit, myCat_ObjType);
  if (!side) return Child::Refused;
  // Only the pointer is set: unlike side 1, the object type gets no entry for the link type here.
  if (!linkType.SideObjectType2) linkType.SideObjectType2 = side;
  return Child::Taken;
}

// Finds the field that an element name stands for, or null for a name not in the table, which
// readLinkType then ignores. The cardinalities are left to readLinkType because their fallback is
// 1 instead of 0.
uint8_t* linkTypeByteField(MyLinkType& linkType, std::u16string_view name) {
  struct Field {
    std::u16string_view name;
    uint8_t MyLinkType::*field;
  };
  static constexpr Field kFields[] = {
      {u"Indifferent1", &MyLinkType::Indifferent1},
      {u"Indifferent2", &MyLinkType::Indifferent2},
      {u"Role1", &MyLinkType::Role1},
      {u"Role2", &MyLinkType::Role2},
      {u"Ordered1", &MyLinkType::Ordered1},
      {u"Ordered2", &MyLinkType::Ordered2},
      {u"DoNotExportWithPartner1", &MyLinkType::DoNotExportWithPartner1},
      {u"DoNotExportWithPartner2", &MyLinkType::DoNotExportWithPartner2},
      {u"DeleteWithPartner1", &MyLinkType::DeleteWithPartner1},
      {u"DeleteWithPartner2", &MyLinkType::DeleteWithPartner2},
  };
  for (const Field& f : kFields) {
    if (f.name == name) return &(linkType.*f.field);
  }
  return nullptr;
}

bool readLinkType(MetamodelReading& reading, MyLinkType& linkType) {
  const bool read = readChildren(reading, linkType, {u"LinkType", true}, [&](const MyTextUnit& unit) {
    if (unit.name == u"InverseLinkType") {
      pairInverse(reading, linkType, unit);
    } else if (unit.name == u"SideObjectType1") {
      // An object type that does not resolve refuses the link type, whereas a missing inverse
      // above does not.
      return setSide1(reading, linkType, unit);
    } else if (unit.name == u"SideObjectType2") {
      return setSide2(reading, linkType, unit);
    } else if (unit.name == u"Cardinality1") {
      linkType.Cardinality1 = byteOf(unit, 1);
    } else if (unit.name == u"Cardinality2") {
      linkType.Cardinality2 = byteOf(unit, 1);
    } else if (uint8_t* field = linkTypeByteField(linkType, unit.name)) {
      *field = byteOf(unit, 0);
    }
    return Child::Taken;
  });
  // Both steps work on the link type as a whole, so they wait for its end tag and are left out
  // after a refusal. Derivation runs before synchronization, so what it fills in is in place by
  // then.
  if (read) {
    linkType.DeriveMissingAttributes();
    linkType.SynchronizeInverseLinkType();
  }
  return read;
}

}  // namespace

// Names must match exactly. Callers take 0 as "no entity" and skip such an element with its
// contents, so an unknown element does not stop a read.
int8_t MetamodelCategoryOf(std::u16string_view elementName) {
  if (elementName == u"View") return myCat_View;
  if (elementName == u"Package") return myCat_Package;
  if (elementName == u"PropertyType") return myCat_PropType;
  if (elementName == u"ObjectType") return myCat_ObjType;
  if (elementName == u"LinkType") return myCat_LinkType;
  return 0;
}

MyNamedEntity* FindOrCreateEntity(MyModel& model, int8_t category, const WideString& idText, const WideString& name) {
  return KeepIfRegistered(model, category, FindOrCreateImportType(&model, category, idText, name));
}

int ProcessUnitFromXMLString(MetamodelReading& reading, MyNamedEntity& entity, const MyTextUnit& unit) {
  if (unit.name == u"Description") {
    entity.Description = unit.text;
  } else if (unit.name == u"VisibleName") {
    entity.VisibleName = unit.text;
  } else if (unit.name == u"Package") {
    // As a child, Package names the owner, also when the entity is itself a package. If X lies in
    // Y, a Package child naming X inside Y gives -1, because X already belongs to Y.
    MyPackage* package = resolveReference<MyPackage>(reading, unit, myCat_Package);
    // Packages must not end up inside themselves: full names would never end.
    if (!package || package == &entity || package->BelongsBelongsTo(entity.id())) return -1;
    entity.SetPackage(package);
  } else {
    // Leaves the unit untouched for the class's own handler.
    return 0;
  }
  return 1;
}

bool GetFromXMLString(MetamodelReading& reading, MyNamedEntity& entity) {
  // The casts are unchecked and rest on category() telling the entity's real class.
  switch (entity.category()) {
    case myCat_View: return readView(reading, static_cast<MyView&>(entity));
    case myCat_Package: return readPackage(reading, static_cast<MyPackage&>(entity));
    case myCat_PropType: return readPropType(reading, static_cast<MyPropType&>(entity));
    case myCat_ObjType: return readObjType(reading, static_cast<MyObjType&>(entity));
    case myCat_LinkType: return readLinkType(reading, static_cast<MyLinkType&>(entity));
    default: return false;
  }
}

}  // namespace repxml
