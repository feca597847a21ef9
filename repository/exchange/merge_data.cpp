/*
 * Compares a returned file with the project and either counts the differences or takes them over.
 * ReturnedFile parses the text and passes each valid object to a callback: CheckMergeData counts
 * in its callback, while MergeData creates missing objects and collects the ones to fill. Both use
 * CheckImportConflicts to recognise unchanged objects. MergeData clears and refills objects only
 * after a complete read, and restores its snapshot when reading fails.
 */
#include "exchange/merge_data.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "exchange/project_snapshot.h"
#include "platform/vcl.h"
#include "repository/data_xml.h"
#include "repository/messages.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/xml_reader.h"
#include "xml/data_reading.h"

namespace exchange {

namespace {

// Time stamps are compared as text, which follows time order because the fields run from year to
// second at fixed width. An empty stamp sorts before this one and so counts as early.
constexpr std::u16string_view kLatestUnknownOrigin = u"2000.01.01 11:00:00 U";

// Compares position by position, so equal entries in a different order count as a difference.
bool SameValues(const MyIdList& local, const MyIdList& returned) {
  if (local.Count() != returned.Count()) return false;
  for (int32_t i = 0; i < local.Count(); ++i) {
    if (local.Id(i) != returned.Id(i) || local.ValueText(i) != returned.ValueText(i)) return false;
  }
  return true;
}

// The partners of each link type whose links the files carry on this side, in their stored
// order where the link type keeps one, else sorted: an ordered run that differs only in its
// order has still changed.
std::map<int32_t, std::vector<int32_t>> StoredLinkRuns(const MyModel& model, const MyIdList& links) {
  std::map<int32_t, std::vector<int32_t>> runs;
  for (int32_t i = 0; i < links.Count(); ++i) {
    const auto* linkType = static_cast<const MyLinkType*>(model.GetTypeById(myCat_LinkType, links.Id(i)));
    // Links of unknown types or stored on the partner's side are left out of both runs, so they
    // cannot make this object look changed.
    if (linkType != nullptr && IsStoringDirection(*linkType)) runs[links.Id(i)].push_back(links.Value(i));
  }
  for (auto& [linkTypeId, partners] : runs) {
    const auto* linkType = static_cast<const MyLinkType*>(model.GetTypeById(myCat_LinkType, linkTypeId));
    // Partners 7, 5 and 5, 7 become equal here for an unordered link type but stay different for
    // an ordered one. Keys exist only for link types found above, so the lookup cannot miss.
    if (!linkType->Ordered2) std::sort(partners.begin(), partners.end());
  }
  return runs;
}

// Reads a returned file object by object: `onObject` gets each valid object's identifier, type
// and returned values and links; invalid objects are logged, counted and skipped.
class ReturnedFile {
 public:
  using ObjectStep = std::function<bool(int32_t, MyObjType&, ImportedValues&)>;

  ReturnedFile(MyModel& model, std::u16string_view text) : model_(model), process_(text, MyImportProcess::KeepIdsMode) {}

  // False means an early end, a wrong root or a callback that refused to go on; invalid objects
  // only raise the count. The origin time is set before the first callback because the conflict
  // test needs it.
  bool Read(const ObjectStep& onObject) {
    MyTextUnitPtr root = NextXMLUnit(process_);
    if (!root) return repxml::ReportEarlyEnd(kWhere);
    if (!CheckImportFileRoot(root->name, kReturnedFile)) return false;
    originTime = AttributeValue(*root, u"Time");
    // An empty root is a valid file without objects, and no end tag follows it.
    if (root->kind == MyTextUnit::CompleteElement) return true;
    for (;;) {
      MyTextUnitPtr unit = NextXMLUnit(process_);
      if (!unit) return repxml::ReportEarlyEnd(kWhere);
      if (unit->kind == MyTextUnit::EndTag && unit->name == root->name) return true;
      if (!ReadUnit(*unit, onObject)) return false;
    }
  }

  MyImportProcess& process() { return process_; }

  WideString originTime;
  // A zero start means that no interval restricts the identifiers. The interval applies to objects
  // read after the Interval element.
  int32_t intervalStart = 0, intervalEnd = 0;
  int32_t invalid = 0;

 private:
  static constexpr std::u16string_view kWhere = u"MergeData";

  bool ReadUnit(const MyTextUnit& unit, const ObjectStep& onObject) {
    if (unit.name == u"Interval") {
      // The attributes are taken by position, start first and end second, not by name.
      intervalStart = repxml::NumberIn(unit.attributes[0].second);
      intervalEnd = repxml::NumberIn(unit.attributes[1].second);
      return true;
    }
    if (unit.name != u"O") return SkipInXMLString(process_, unit.kind, unit.name) || true;
    const int32_t id = repxml::NumberIn(AttributeValue(unit, u"O"));
    auto* type = static_cast<MyObjType*>(model_.GetTypeById(myCat_ObjType, repxml::NumberIn(AttributeValue(unit, u"T"))));
    const MyObject* local = model_.GetObjectById(0, id);
    ImportedValues read;
    // A local object under the same identifier must have the file's type or one that this type
    // extends; MergeData then moves it to the file's type.
    const bool fits =
        type != nullptr && id != 0 && (local == nullptr || local->type() == type || type->ExtendsExtends(local->type()));
    if (!fits) return Invalid(unit, u"unknown type or identifier");
    // An O without children skips this read and is passed on with empty lists. After a failure the
    // rest of the element is skipped as if from its start tag; it is only counted here, since
    // GetImportedValues has already reported it.
    if (unit.kind == MyTextUnit::StartTag && !GetImportedValues(model_, *type, process_, false, read)) {
      ++invalid;
      SkipInXMLString(process_, MyTextUnit::StartTag, u"O");
      return true;
    }
    return onObject(id, *type, read);
  }

  bool Invalid(const MyTextUnit& unit, std::u16string_view reason) {
    ++invalid;
    PXXW(u"Merge: invalid object skipped (%s): %s", reason, TextUnitAsString(unit));
    SkipInXMLString(process_, unit.kind, unit.name);
    return true;
  }

  MyModel& model_;
  MyImportProcess process_;
};

}  // namespace

uint8_t CheckImportConflicts(const MyObject& object, const ImportedValues& returned, std::u16string_view originTime,
                             int32_t intervalStart, int32_t intervalEnd) {
  const MyModel& model = *object.model();
  const bool same = SameValues(object.values(), returned.values) &&
                    StoredLinkRuns(model, object.links()) == StoredLinkRuns(model, returned.links);
  // Equality is decided first, so an unchanged object is no conflict even with an early stamp or
  // outside the interval.
  if (same) return kUnchanged;
  // Both bounds are inside: with 100 to 199, object 199 belongs to the interval and 200 does not.
  const bool outside = intervalStart != 0 && (object.id() < intervalStart || object.id() > intervalEnd);
  return originTime <= kLatestUnknownOrigin || outside ? kConflict : kChangedOffline;
}

MergeCheck CheckMergeData(MyModel& model, std::u16string_view text) {
  MergeCheck check;
  ReturnedFile file(model, text);
  int32_t conflicts = 0;
  const bool read = file.Read([&](int32_t id, MyObjType&, const ImportedValues& returned) {
    const MyObject* local = model.GetObjectById(0, id);
    if (local == nullptr) {
      ++check.toAdd;
      return true;
    }
    const uint8_t state = CheckImportConflicts(*local, returned, file.originTime, file.intervalStart, file.intervalEnd);
    if (state == kConflict) {
      ++conflicts;
      PXXW(u"Merge conflict: object %s was changed here and in the returned data.", platform::IntToStr(id));
    }
    // Conflicts count as modifications too, because MergeData takes them over: two conflicts and
    // three offline changes give toModify 5 and count 2.
    if (state != kUnchanged) ++check.toModify;
    return true;
  });
  // Invalid objects take precedence over conflicts: two invalid objects and five conflicts give
  // -2.
  if (!read) check.count = kUnreadableMergeFile;
  else check.count = file.invalid > 0 ? -file.invalid : conflicts;
  return check;
}

// Objects are cleared only once the whole file is read and then filled in the file's order:
// a link that moved offline from one object to another is then never refused for a partner
// that still holds the old one, and every taken object gets its returned links back whichever
// side of the pair was cleared.
bool MergeData(MyModel& model, std::u16string_view text) {
  // Must be taken before reading, which already creates objects and extends types.
  ProjectSnapshot snapshot(model);
  struct Taken {
    MyObject* object;
    ImportedValues returned;
  };
  std::vector<Taken> taken;
  ReturnedFile file(model, text);
  const bool read = file.Read([&](int32_t id, MyObjType& type, ImportedValues& returned) {
    MyObject* object = model.GetObjectById(0, id);
    if (object != nullptr &&
        CheckImportConflicts(*object, returned, file.originTime, file.intervalStart, file.intervalEnd) == kUnchanged)
      return true;
    if (object == nullptr) object = ImportPartnerObject(model, file.process(), id, &type);
    if (object == nullptr) return false;
    if (object->type() != &type) object->ExtendTypeTo(&type);
    // The lists are moved out because the reader's own copy ends with this callback.
    taken.push_back({object, std::move(returned)});
    return true;
  });
  if (!read) {
    // Restoring removes every object, so the pointers in taken must not be used afterwards.
    snapshot.Restore();
    return false;
  }
  for (Taken& each : taken) each.object->ClearForMerge();
  for (Taken& each : taken) MergeFromXMLString(*each.object, file.process(), each.returned.values, each.returned.links);
  return true;
}

}  // namespace exchange
