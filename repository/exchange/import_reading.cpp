/*
 * Checks the root of an exchange file and reads the values and links of one object element into
 * two lists. GetImportedValues takes units from the import process up to the object's end tag and
 * hands each P or L to ReadElement, which resolves the type and stores the text or partner.
 * Reading starts at the current position of the process, so the object's start tag must already be
 * consumed.
 */
#include "exchange/import_reading.h"

#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"
#include "repository/xml_reader.h"
#include "xml/data_reading.h"

namespace exchange {

namespace {

constexpr std::u16string_view kWhere = u"GetImportedValues::Object";

MyNamedEntity* PropertyType(MyModel& model, MyObjType& objectType, MyImportProcess& process, bool byName,
                            const MyTextUnit& unit) {
  if (byName) {
    return LocateImportType(&model, 1, &process, myCat_PropType, AttributeValue(unit, u"N"), 0,
                            AttributeValue(unit, u"T"));
  }
  // By identifier, a type that exists in the model still counts as unknown unless the object type
  // uses it.
  const int32_t id = repxml::NumberIn(AttributeValue(unit, u"T"));
  return objectType.UsesPropertyType(id) ? model.GetTypeById(myCat_PropType, id) : nullptr;
}

// By name, the link type of the object's type or of one of its super types.
MyNamedEntity* LinkType(MyModel& model, MyObjType& objectType, MyImportProcess& process, bool byName,
                        const MyTextUnit& unit) {
  if (!byName) {
    const int32_t id = repxml::NumberIn(AttributeValue(unit, u"T"));
    return objectType.UsesLinkType(id) ? model.GetTypeById(myCat_LinkType, id) : nullptr;
  }
  // The object's own type is tried before its super types, so the nearest match wins.
  for (const MyObjType* side = &objectType; side != nullptr; side = side->superType()) {
    if (MyNamedEntity* found = LocateImportType(&model, 1, &process, myCat_LinkType, AttributeValue(unit, u"N"),
                                                side->id(), AttributeValue(unit, u"T"))) {
      return found;
    }
  }
  return nullptr;
}

bool ReadElement(MyModel& model, MyObjType& objectType, MyImportProcess& process, bool byName, const MyTextUnit& unit,
                 ImportedValues& read) {
  if (unit.kind != MyTextUnit::CompleteElement) return false;
  if (unit.name == u"P") {
    const MyNamedEntity* type = PropertyType(model, objectType, process, byName, unit);
    if (type == nullptr) return false;
    // An empty property is accepted but leaves no entry in the list; a value that cannot be stored
    // fails the whole object.
    return unit.text.empty() || StoreValueInList(&read.values, type->id(), unit.text) == 1;
  }
  const MyNamedEntity* type = LinkType(model, objectType, process, byName, unit);
  const int32_t partner = repxml::NumberIn(unit.text);
  return type != nullptr && partner != 0 && read.links.Add1(type->id(), partner) == 1;
}

}  // namespace

bool CheckImportFileRoot(std::u16string_view rootName, uint8_t kind) {
  static constexpr std::u16string_view kRoots[] = {u"RUV_Data_For_Working_Offline", u"RUV_Data_Exchange",
                                                   u"RUV_Return_Data"};
  static constexpr std::u16string_view kOnlyIn[] = {u"Error - this file can be imported only in Load mode.",
                                                    u"Error - this file can be imported only in Add mode.",
                                                    u"Error - this file can be imported only in Merge mode."};
  // The kind is an index here, so both arrays must keep the order of ImportFileKind. A returned
  // file opened with kind 0 fails this test, matches at i = 2 below and gets the Merge mode
  // message.
  if (kind < 3 && rootName == kRoots[kind]) return true;
  for (int i = 0; i < 3; ++i) {
    if (rootName == kRoots[i]) {
      MXXW(kOnlyIn[i]);
      return false;
    }
  }
  MXXW(u"Error - old or inappropriate import file.");
  return false;
}

bool GetImportedValues(MyModel& model, MyObjType& objectType, MyImportProcess& process, bool byName,
                       ImportedValues& read) {
  for (;;) {
    MyTextUnitPtr unit = NextXMLUnit(process);
    if (!unit) return repxml::ReportEarlyEnd(kWhere);
    if (unit->kind == MyTextUnit::EndTag && unit->name == u"O") return true;
    if (unit->name != u"P" && unit->name != u"L") {
      SkipInXMLString(process, unit->kind, unit->name);
      continue;
    }
    if (!ReadElement(model, objectType, process, byName, *unit, read)) {
      // Nothing of a half-read object reaches the caller. The process still stands inside the O
      // element, so a caller that wants to go on must skip to its end, as ReturnedFile::ReadUnit
      // does.
      read.values.Clear();
      read.links.Clear();
      return repxml::ReportDamage(kWhere, *unit);
    }
  }
}

}  // namespace exchange
