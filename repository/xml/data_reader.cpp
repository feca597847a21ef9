// Reading the project's data file in the compact form (O, P, L); the readable form is handed on.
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
using repxml::ObjectLabel;

constexpr std::u16string_view kWhere = u"Load Project Data";
constexpr std::u16string_view kObjectWhere = u"LoadObject";
// A property that every object type once had; values of it are dropped quietly.
constexpr int32_t kRetiredPropertyType = 3;

bool isCompactRoot(const MyTextUnit& unit) {
  for (std::u16string_view root :
       {u"RUV_Data_Saved", u"RUV_Project_Data", u"RUV_Data_For_Working_Offline", u"RUV_Data_Exchange"}) {
    if (repxml::IsRootElement(unit, root)) return true;
  }
  return false;
}

// Whether objects of a type may hold a property or link type. The elements of one object ask
// about a few types over and over, and the metamodel does not change while data is read, so the
// answers are kept, one per type identifier's slot.
template <typename T>
struct TypeUse {
  int32_t id = 0;
  // A slot not used yet has a null objectType, so it can't match an object that has a type, even
  // for identifier 0.
  const MyObjType* objectType = nullptr;
  T* type = nullptr;
  bool allowed = false;
};
template <typename T>
using TypeUses = std::array<TypeUse<T>, 16>;

// Reads the units under the root one after another: run hands each to readUnit, which sends
// objects on to readObject, and that reads their values and links through readObjectContent. A
// false answer stops the read and travels up to the caller, who takes the changes back.
class CompactDataReader {
 public:
  explicit CompactDataReader(repxml::DataReading& reading) : r_(reading) {}

  bool run(MyTextUnit& root) {
    // A root without content has no end tag of its own to come, so the loop would run to the end
    // of the text and report an early end.
    if (root.kind == MyTextUnit::CompleteElement) return true;
    for (;;) {
      if (!NextXMLUnit(r_.process, element_)) return repxml::ReportEarlyEnd(kWhere);
      if (element_.kind == MyTextUnit::EndTag && element_.name == root.name) return finish();
      if (!readUnit(element_)) return false;
    }
  }

 private:
  bool finish() {
    // Counted are unknown elements under the root and objects with at least one refused link; an
    // object with three refused links adds 1, not 3.
    if (incorrectObjects_ > 0) {
      MXXW(u"Warning! About %s incorrect objects detected. Project data do not correspond to metamodel. See LOG file "
           u"for details.",
           platform::IntToStr(incorrectObjects_));
    }
    return true;
  }

  bool readUnit(const MyTextUnit& unit) {
    const auto& attributes = unit.attributes;
    if (repxml::IsName(unit.name, u"O")) return readObject(unit);
    if (unit.name == u"D") {
      r_.model.RegisterOldIdentifier(myCat_Object, NumberIn(attributes[0].second));
    } else if (unit.name == u"Project") {
      if (unit.text != r_.model.projectName &&
          !QXXW(u"A copy of project \"%s\" will be loaded. Continue?", unit.text)) {
        MXXW(MessageText(13074), u"data");
        return false;
      }
    } else if (unit.name == u"Interval") {
      // Identifiers are positive: a negative bound is a damaged file, and the new identifiers
      // counted from it would run past the smallest number.
      const int32_t start = NumberIn(attributes[0].second), end = NumberIn(attributes[1].second);
      if (start < 0 || end < 0) return repxml::ReportDamage(kWhere, unit);
      r_.model.SetInterval(start, end);
    } else if (unit.name != u"ProjectType") {
      PXXW(u"Unknown data entity skipped: |%s|", TextUnitAsString(unit));
      SkipInXMLString(r_.process, unit.kind, unit.name);
      ++incorrectObjects_;
    }
    return true;
  }

  bool readObject(const MyTextUnit& unit) {
    // Attributes are taken by position: the identifier first, the type second. The type name that
    // the exchange form writes third is not looked at.
    const int32_t id = NumberIn(unit.attributes[0].second);
    auto* type = static_cast<MyObjType*>(types_.Get(myCat_ObjType, NumberIn(unit.attributes[1].second)));
    if (!type) {
      PXXW(u"Object %s of unknown type (id %s) removed.", unit.attributes[0].second, unit.attributes[1].second);
      SkipInXMLString(r_.process, unit.kind, unit.name);
      return true;
    }
    // The object may be there already, made as the partner of a link read earlier, so its own type
    // still has to be settled in the next step.
    MyObject* object = ImportPartnerObject(r_.model, r_.process, id, type);
    if (!object) return repxml::ReportDamage(kWhere, unit);
    if (!repxml::TakeElementType(r_, *object, *type)) return repxml::ReportDamage(kWhere, unit);
    type->loaded = true;
    r_.changes.MarkRead(*object);
    // Only a start tag has content to follow; reading on after a complete element would take the
    // next object for this one's content.
    if (unit.kind != MyTextUnit::StartTag) return true;
    const int read = readObjectContent(*object);
    if (read < 0) return repxml::ReportDamage(kWhere, unit);
    if (read == 0) ++incorrectObjects_;
    return true;
  }

  // 1 read cleanly, 0 read with corrections, -1 failed. The object is marked read already.
  int readObjectContent(MyObject& object) {
    int problems = 0;
    // Children go into child_ because the caller's unit is element_, and readObject still reports
    // that one when the content fails.
    MyTextUnit& unit = child_;
    for (;;) {
      if (!NextXMLUnit(r_.process, unit)) {
        repxml::ReportEarlyEnd(kObjectWhere);
        return -1;
      }
      // Values and links must be complete elements and others are skipped whole, so the first end
      // tag met is the object's own and its name needs no check.
      if (unit.kind == MyTextUnit::EndTag) return problems == 0 ? 1 : 0;
      const bool value = repxml::IsName(unit.name, u"P");
      if (value || repxml::IsName(unit.name, u"L")) {
        if (unit.kind != MyTextUnit::CompleteElement) {
          repxml::ReportDamage(kObjectWhere, unit);
          return -1;
        }
        if (value)
          readValue(object, unit);
        else if (!readLink(object, unit))
          ++problems;
      } else {
        SkipInXMLString(r_.process, unit.kind, unit.name);
      }
    }
  }

  template <typename T>
  const TypeUse<T>& use(TypeUses<T>& uses, int8_t category, int32_t id, MyObjType* objectType) {
    // The unsigned cast keeps the index in range for negative identifiers: -1 gives slot 15.
    // Identifiers 3, 19 and 35 share slot 3, where the latest replaces the one before, so the
    // returned reference holds only until the next call on the same array.
    TypeUse<T>& cached = uses[static_cast<uint32_t>(id) % uses.size()];
    // Whether a type is allowed depends on the object's type too, so a slot matches only when both
    // agree.
    if (cached.id != id || cached.objectType != objectType) {
      auto* type = static_cast<T*>(types_.Get(category, id));
      const bool allowed = type && (category == myCat_PropType ? objectType->UsesPropertyType(id)
                                                                : objectType->UsesLinkType(id));
      cached = {id, objectType, type, allowed};
    }
    return cached;
  }

  void readValue(MyObject& object, const MyTextUnit& unit) {
    const int32_t propTypeId = NumberIn(unit.attributes[0].second);
    const TypeUse<MyPropType>& found = use(valueUses_, myCat_PropType, propTypeId, object.type());
    MyPropType* propType = found.type;
    if (!propType) {
      PXXW(u"%s: unknown property (type id %s) \"%s\" removed.", ObjectLabel(object), unit.attributes[0].second,
           unit.text);
    } else if (!found.allowed) {
      if (propTypeId == kRetiredPropertyType)
        ++r_.model.loadCorrections;
      else
        PXXW(u"%s: can't possess property %s. Value \"%s\" removed.", ObjectLabel(object), propType->FullName(),
             unit.text);
    } else if (!unit.text.empty()) {
      r_.changes.AddValue(object, propType, unit.text);
    }
  }

  // False when the link was refused.
  bool readLink(MyObject& object, const MyTextUnit& unit) {
    // Links of an unknown or disallowed type are dropped with a log line and still answer true;
    // only a link that AddLink turns down makes the object count as incorrect.
    const int32_t linkTypeId = NumberIn(unit.attributes[0].second);
    const TypeUse<MyLinkType>& found = use(linkUses_, myCat_LinkType, linkTypeId, object.type());
    MyLinkType* linkType = found.type;
    if (!linkType) {
      PXXW(u"%s: unknown link (type id %s) to object %s removed.", ObjectLabel(object), unit.attributes[0].second,
           unit.text);
      return true;
    }
    if (!found.allowed) {
      PXXW(u"%s: can't have link %s. Value \"%s\" removed.", ObjectLabel(object), linkType->FullName(), unit.text);
      return true;
    }
    // The partner may not have been read yet; it then starts with the type of the link's second
    // side, which its own element can extend later.
    MyObject* partner = ImportPartnerObject(r_.model, r_.process, NumberIn(unit.text), linkType->SideObjectType2);
    return r_.changes.AddLink(object, 1, linkType, partner) != 0;
  }

  repxml::DataReading& r_;
  // The units read, one for the root's elements and one for an object's; kept for their room.
  MyTextUnit element_;
  MyTextUnit child_;
  int32_t incorrectObjects_ = 0;
  repxml::TypeLookup types_{r_.model};
  TypeUses<MyPropType> valueUses_;
  TypeUses<MyLinkType> linkUses_;
};

}  // namespace

bool GetDataFromXMLString1(MyModel& model, std::u16string_view text, DataFileCheck check) {
  MyImportProcess process(text, MyImportProcess::KeepIdsMode);
  MyTextUnitPtr root = NextXMLUnit(process);
  if (!root) return repxml::ReportEarlyEnd(kWhere);
  // The readable form gets the whole text again, since the root was already taken from this
  // function's own process.
  if (repxml::IsRootElement(*root, u"RUV_Repository")) return GetDataFromXMLString(model, text, check);
  if (!isCompactRoot(*root)) {
    MXXW(MessageText(13074), u"data");
    return false;
  }
  // Has to exist before the first change to the model: it keeps the identifiers and counters found
  // now, and Restore treats each object not among them as created by the read.
  repxml::DataRollback changes(model);
  repxml::DataReading reading{model, process, changes, check};
  const bool read = CompactDataReader(reading).run(*root);
  if (!read) changes.Restore();
  return read;
}
