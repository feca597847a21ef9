// Reading the project's metamodel file.
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/metamodel_xml.h"
#include "repository/my_model.h"
#include "repository/xml_reader.h"
#include "xml/metamodel_elements.h"
#include "xml/metamodel_rollback.h"
#include "xml/read_support.h"

namespace {

constexpr std::u16string_view kRoot = u"RUV_Metamodel";

// Marks the model's metamodel as faulty besides reporting, and returns false so that callers can
// pass the failure straight on.
bool unusable(MyModel& model, std::u16string_view format, const WideString& argument = {}) {
  model.metamodelError = true;
  MXXW(format, argument);
  return false;
}

bool unexpectedEnd(MyModel& model) { return unusable(model, u"Metamodel unusable: unexpected end of import text."); }

bool readMetamodelFile(MyModel& model, MyImportProcess& process) {
  MyTextUnitPtr root = NextXMLUnit(process);
  if (!root) return unexpectedEnd(model);
  // Another root is refused before any entity is touched, and metamodelError is left as it was.
  if (!repxml::IsRootElement(*root, kRoot)) {
    MXXW(MessageText(13074), u"metamodel");
    return false;
  }
  // A root without contents is a valid, empty metamodel.
  if (root->kind == MyTextUnit::CompleteElement) return true;
  repxml::MetamodelReading reading{model, process};
  for (;;) {
    MyTextUnitPtr unit = NextXMLUnit(process);
    if (!unit) return unexpectedEnd(model);
    // End tags left over by an element whose reader gave up are passed over.
    if (unit->kind == MyTextUnit::EndTag) {
      // Only the root's own end tag finishes the read.
      if (unit->name == kRoot) return true;
      continue;
    }
    const int8_t category = repxml::MetamodelCategoryOf(unit->name);
    if (category == 0) {
      SkipInXMLString(process, unit->kind, unit->name);
      continue;
    }
    const WideString name = AttributeValue(*unit, u"Name");
    MyNamedEntity* entity = repxml::FindOrCreateEntity(model, category, AttributeValue(*unit, u"Id"), name);
    if (!entity) return unusable(model, u"Metamodel unusable: import error at\r\n %s", TextUnitAsString(*unit));
    // An entity found by its identifier may bear an older name, so the file's name is set in
    // either case.
    entity->Rename(name);
    // An element the entity reader refused has been reported; the file goes on.
    if (unit->kind == MyTextUnit::StartTag) repxml::GetFromXMLString(reading, *entity);
  }
}

}  // namespace

bool GetMetamodelFromXMLString(MyModel& model, std::u16string_view text) {
  MyImportProcess process(text, MyImportProcess::KeepIdsMode);
  // Has to be built before the read starts, because it records the state to go back to.
  repxml::MetamodelRollback rollback(model);
  const bool read = readMetamodelFile(model, process);
  // Reached after a wrong root, an early end of text or an entity that could not be made. A single
  // refused element does not undo the read.
  if (!read) rollback.restore();
  return read;
}
