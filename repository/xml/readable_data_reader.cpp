// Reading the readable form of the data (Object, Property, Link; root RUV_Repository).
#include <array>

#include "platform/vcl.h"
#include "repository/data_xml.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"
#include "repository/xml_reader.h"
#include "xml/data_reading.h"
#include "xml/read_support.h"

namespace {

using repxml::NumberIn;

constexpr std::u16string_view kRoot = u"RUV_Repository";
constexpr std::u16string_view kWhere = u"OpenProject";
constexpr std::u16string_view kObjectWhere = u"LoadObject";

// Walks the file level by level: run takes the root's elements, readObject and readObjectContent
// one object, readEach the children of a property or link. Each level reads into its own unit,
// because NextXMLUnit clears the unit it is given while the outer levels still use theirs.
class ReadableDataReader {
 public:
  explicit ReadableDataReader(repxml::DataReading& reading) : r_(reading) {}

  bool run() {
    MyTextUnitPtr root = NextXMLUnit(r_.process);
    if (!root) return repxml::ReportEarlyEnd(kWhere);
    if (!repxml::IsRootElement(*root, kRoot)) {
      MXXW(MessageText(13074), u"data");
      return false;
    }
    // A root written as a start tag directly followed by its end tag also arrives as
    // CompleteElement. No end tag is left to wait for, and the data simply holds no objects.
    if (root->kind == MyTextUnit::CompleteElement) return true;
    MyTextUnit& unit = units_[0];
    for (;;) {
      if (!NextXMLUnit(r_.process, unit)) return repxml::ReportEarlyEnd(kWhere);
      if (unit.kind == MyTextUnit::EndTag && unit.name == kRoot) return true;
      if (repxml::IsName(unit.name, u"Object")) {
        if (!readObject(unit)) return false;
      } else {
        if (unit.name != u"DeletedObjects") PXXW(u"Unknown data entity skipped: \"%s\".", TextUnitAsString(unit));
        // The result can go unused: when the text ends inside the skipped element, the next
        // NextXMLUnit fails and the early end is reported there.
        SkipInXMLString(r_.process, unit.kind, unit.name);
      }
    }
  }

 private:
  // Attributes are taken by position, whatever their names: a first value of 7 and a second of 3
  // mean object 7 of type 3.
  bool readObject(const MyTextUnit& unit) {
    auto* type = static_cast<MyObjType*>(types_.Get(myCat_ObjType, NumberIn(unit.attributes[1].second)));
    if (!type) return repxml::ReportDamage(kWhere, unit);
    const int32_t id = NumberIn(unit.attributes[0].second);
    // The object may exist already, for instance as the partner of a link read earlier. That is
    // accepted as long as it does not yet count as read.
    MyObject* object = r_.model.GetObjectById(0, id);
    if (object && object->read()) {
      MXXW(u"Duplicate object: %s/%s.", unit.attributes[0].second, type->FullName());
      return repxml::ReportDamage(kWhere, unit);
    }
    if (object) {
      if (!repxml::TakeElementType(r_, *object, *type)) return repxml::ReportDamage(kWhere, unit);
    } else {
      object = ImportPartnerObject(r_.model, r_.process, id, type);
    }
    if (!object) return repxml::ReportDamage(kWhere, unit);
    r_.changes.MarkRead(*object);
    // An element without content must stay out of readObjectContent, which would take the next
    // Object for a child of this one and skip it.
    if (unit.kind == MyTextUnit::StartTag && !readObjectContent(*object)) return false;
    type->loaded = true;
    return true;
  }

  bool readObjectContent(MyObject& object) {
    MyTextUnit& unit = units_[1];
    for (;;) {
      if (!NextXMLUnit(r_.process, unit)) return repxml::ReportEarlyEnd(kObjectWhere);
      // Properties, links and skipped elements consume their own end tags, so the one seen here
      // closes the object; its name is not compared.
      if (unit.kind == MyTextUnit::EndTag) return true;
      if (unit.kind != MyTextUnit::StartTag) continue;
      if (repxml::IsName(unit.name, u"Property")) {
        if (!readProperty(object, unit)) return false;
      } else if (repxml::IsName(unit.name, u"Link")) {
        if (!readLink(object, unit)) return false;
      } else {
        SkipInXMLString(r_.process, unit.kind, unit.name);
      }
    }
  }

  // The children of a Property or Link: complete elements of one name up to the end tag.
  template <size_t N, typename Take>
  bool readEach(const char16_t (&childName)[N], Take take) {
    MyTextUnit& unit = units_[2];
    for (;;) {
      if (!NextXMLUnit(r_.process, unit)) return repxml::ReportEarlyEnd(kObjectWhere);
      if (unit.kind == MyTextUnit::EndTag) return true;
      // Stricter than the levels above, which skip unknown elements: a different child here fails
      // the whole run.
      if (unit.kind != MyTextUnit::CompleteElement || !repxml::IsName(unit.name, childName))
        return repxml::ReportDamage(kObjectWhere, unit);
      take(unit);
    }
  }

  bool readProperty(MyObject& object, const MyTextUnit& unit) {
    auto* propType = static_cast<MyPropType*>(types_.Get(myCat_PropType, NumberIn(unit.attributes[0].second)));
    if (!propType) return repxml::ReportDamage(kObjectWhere, unit);
    return readEach(u"Value", [&](const MyTextUnit& value) {
      if (!value.text.empty()) r_.changes.AddValue(object, propType, value.text);
    });
  }

  bool readLink(MyObject& object, const MyTextUnit& unit) {
    auto* linkType = static_cast<MyLinkType*>(types_.Get(myCat_LinkType, NumberIn(unit.attributes[0].second)));
    if (!linkType) return repxml::ReportDamage(kObjectWhere, unit);
    return readEach(u"Partner", [&](const MyTextUnit& partner) {
      // The partner's own element may come later in the file, so the partner is requested by
      // identifier with the type the link expects.
      MyObject* other = ImportPartnerObject(r_.model, r_.process, NumberIn(partner.text), linkType->SideObjectType2);
      r_.changes.AddLink(object, 0, linkType, other);
    });
  }

  repxml::DataReading& r_;
  // The units read: the root's elements, an object's and those of a property or link; kept for
  // their room.
  std::array<MyTextUnit, 3> units_;
  // Initialised from r_, so it has to stay declared below it.
  repxml::TypeLookup types_{r_.model};
};

}  // namespace

bool GetDataFromXMLString(MyModel& model, std::u16string_view text, DataFileCheck check) {
  MyImportProcess process(text, MyImportProcess::KeepIdsMode);
  repxml::DataRollback changes(model);
  repxml::DataReading reading{model, process, changes, check};
  // One failure, even in the last object, makes the whole run false, and Restore is then called on
  // the changes of all objects read before it.
  const bool read = ReadableDataReader(reading).run();
  if (!read) changes.Restore();
  return read;
}
