// Merging a package export file into the model under new identifiers.
#include "platform/vcl.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/metamodel_xml.h"
#include "repository/my_model.h"
#include "repository/xml_reader.h"
#include "xml/metamodel_elements.h"
#include "xml/metamodel_rollback.h"
#include "xml/read_support.h"

namespace {

constexpr std::u16string_view kRoot = u"RUV_MetamodelExport";
// Negative, because 0 is a valid count for a file that adds nothing.
constexpr int32_t kRefused = -1;

int32_t unexpectedEnd() {
  MXXW(u"ImportPackages - metamodel unusable: unexpected end of import text.");
  return kRefused;
}

int32_t importError(const MyTextUnit& unit) {
  MXXW(u"ImportPackages - metamodel unusable: import error at\r\n %s", TextUnitAsString(unit));
  return kRefused;
}

// The default case serves object types; link types do not get here, as existing ones are updated
// instead of skipped.
void reportDuplicate(int8_t category, const WideString& name) {
  switch (category) {
    case myCat_View: MXXW(u"Duplicate view \"%s\" skipped.", name); break;
    case myCat_Package: MXXW(MessageText(13115), name); break;
    case myCat_PropType: MXXW(MessageText(13116), name); break;
    default: MXXW(MessageText(13117), name); break;
  }
}

// Goes through the file once. Identifiers of the file are mapped to those of the model as entities
// come by, and later references are translated with that mapping, so an entity has to be mapped
// before others refer to it.
class PackageMerge {
 public:
  PackageMerge(MyModel& model, MyImportProcess& process) : model_(model), process_(process), reading_{model, process} {}

  int32_t run() {
    MyTextUnitPtr root = NextXMLUnit(process_);
    if (!root) return unexpectedEnd();
    if (!repxml::IsRootElement(*root, kRoot)) {
      MXXW(MessageText(13074), u"import");
      return kRefused;
    }
    if (root->kind == MyTextUnit::CompleteElement) return 0;
    for (;;) {
      MyTextUnitPtr unit = NextXMLUnit(process_);
      if (!unit) return unexpectedEnd();
      if (unit->kind == MyTextUnit::EndTag) {
        // The count covers created entities and updated link types, not skipped duplicates.
        if (unit->name == kRoot) return counted_;
        continue;
      }
      const int8_t category = repxml::MetamodelCategoryOf(unit->name);
      if (category == 0) {
        SkipInXMLString(process_, unit->kind, unit->name);
        continue;
      }
      const bool merged = category == myCat_LinkType ? mergeLinkType(*unit) : mergeEntity(*unit, category);
      // An entity that cannot be created or mapped ends the whole merge, and the caller then rolls
      // back.
      if (!merged) return importError(*unit);
    }
  }

 private:
  // Views, packages, property types and object types that the model already has are skipped.
  bool mergeEntity(const MyTextUnit& unit, int8_t category) {
    const WideString idText = AttributeValue(unit, u"Id");
    const WideString name = AttributeValue(unit, u"Name");
    if (MyNamedEntity* existing = LocateImportType(&model_, 1, &process_, category, name, 0, idText)) {
      // A skipped entity still needs its mapping: if the file's 12 is the model's 40, a later
      // reference to 12 has to reach 40.
      if (!process_.MapId(platform::StrToIntDef(idText, 0), existing->id())) return false;
      reportDuplicate(category, name);
      SkipInXMLString(process_, unit.kind, unit.name);
      return true;
    }
    return createAndRead(unit, category, idText, name);
  }

  // Link types are found by name and side-1 type and updated from the file, or created.
  bool mergeLinkType(const MyTextUnit& unit) {
    const WideString idText = AttributeValue(unit, u"Id");
    const WideString name = AttributeValue(unit, u"Name");
    // The lookup below compares within the model, so the file's side-1 identifier is translated
    // first. This works because object types stand before link types in the export.
    const int32_t side1 = process_.NewIdOf(platform::StrToIntDef(AttributeValue(unit, u"SideObjectType1"), 0));
    if (MyNamedEntity* existing = LocateImportType(&model_, 1, &process_, myCat_LinkType, name, side1, idText)) {
      read(unit, *existing);
      return true;
    }
    return createAndRead(unit, myCat_LinkType, idText, name);
  }

  bool createAndRead(const MyTextUnit& unit, int8_t category, const WideString& idText, const WideString& name) {
    // The file's identifier is not handed on, since in this model it may belong to another entity.
    // MapId ties it to the new one before the children are read.
    MyNamedEntity* created = repxml::FindOrCreateEntity(model_, category, u"0", name);
    if (!created || !process_.MapId(platform::StrToIntDef(idText, 0), created->id())) return false;
    read(unit, *created);
    return true;
  }

  void read(const MyTextUnit& unit, MyNamedEntity& entity) {
    // Counted before reading, so an element whose reader gives up counts too. Such a refusal has
    // been reported and does not stop the merge.
    ++counted_;
    if (unit.kind == MyTextUnit::StartTag) repxml::GetFromXMLString(reading_, entity);
  }

  MyModel& model_;
  MyImportProcess& process_;
  repxml::MetamodelReading reading_;
  int32_t counted_ = 0;
};

}  // namespace

int32_t ImportPackagesFromXMLString(MyModel& model, std::u16string_view text) {
  MyImportProcess process(text, MyImportProcess::NewIdsMode);
  // Must exist before run() makes its first change, or created entities would be recorded as
  // existing ones.
  repxml::MetamodelRollback rollback(model);
  const int32_t counted = PackageMerge(model, process).run();
  if (counted < 0) rollback.restore();
  return counted;
}
