/*
 * Reads an exchange text unit by unit, makes its objects in the model under new identifiers and
 * ends by starting the save. One import process serves the whole run: it supplies the units and
 * maps old identifiers to new ones, so an object and the links to it may come in either order.
 * AddData sets a rollback around the run and restores the model unless the result is 1.
 */
#include "exchange/add_data.h"

#include "exchange/import_reading.h"
#include "platform/vcl.h"
#include "repository/data_xml.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/oxu_rep.h"
#include "repository/xml_reader.h"
#include "xml/data_reading.h"
#include "xml/data_rollback.h"

namespace exchange {

namespace {

constexpr std::u16string_view kWhere = u"AddData";

class ExchangeReader {
 public:
  ExchangeReader(MyModel& model, std::u16string_view text) : model_(model), process_(text, MyImportProcess::NewIdsMode) {}

  int Run() {
    MyTextUnitPtr root = NextXMLUnit(process_);
    if (!root) return repxml::ReportEarlyEnd(kWhere);
    if (!CheckImportFileRoot(root->name, kExchangeFile)) return 0;
    // A root closed in itself holds no objects, so the run is done without a save.
    if (root->kind == MyTextUnit::CompleteElement) return 1;
    for (;;) {
      MyTextUnitPtr unit = NextXMLUnit(process_);
      if (!unit) return repxml::ReportEarlyEnd(kWhere);
      // Only the end tag of the root finishes the run, and its result is that of the save: a value
      // other than 1 makes AddData roll back.
      if (unit->kind == MyTextUnit::EndTag && unit->name == root->name) return StartSaveTransaction1(1, 0, u"Import-Add");
      if (!ReadUnit(*unit)) return 0;
    }
  }

 private:
  bool ReadUnit(const MyTextUnit& unit) {
    if (unit.name == u"O") return ReadObject(unit) || repxml::ReportDamage(kWhere, unit);
    if (unit.name == u"Project") {
      // The question comes only when the names differ. Declining ends the run with 0, so objects
      // added before it are rolled back too.
      return unit.text == model_.projectName || QXXW(u"Data from project \"%s\" will be added. Continue?", unit.text);
    }
    if (unit.name != u"ProjectType") SkipInXMLString(process_, unit.kind, unit.name);
    return true;
  }

  bool ReadObject(const MyTextUnit& unit) {
    auto* type = static_cast<MyObjType*>(LocateImportType(&model_, 1, &process_, myCat_ObjType,
                                                          AttributeValue(unit, u"N"), 0, AttributeValue(unit, u"T")));
    if (type == nullptr) return false;
    const int32_t oldId = repxml::NumberIn(AttributeValue(unit, u"O"));
    ImportedValues read;
    // The values are collected before the object is looked up or made, so an element that can't be
    // read makes no object of its own.
    if (unit.kind == MyTextUnit::StartTag && !GetImportedValues(model_, *type, process_, true, read)) return false;
    MyObject* object = ObjectFor(oldId, *type);
    if (object == nullptr) return false;
    if (unit.kind == MyTextUnit::StartTag) AddFromXMLString(*object, process_, read.values, read.links);
    type->loaded = true;
    // This mark lets ObjectFor tell an object that had its own element from one made only as a
    // link partner.
    object->SetRead(true);
    return true;
  }

  // The object made earlier as a link's partner takes this element's type, which must be the
  // partner's type or one of its subtypes; an element naming an identifier a second time is
  // refused.
  MyObject* ObjectFor(int32_t oldId, MyObjType& type) {
    // If a link to old object 7 has already made new object 1200, element 7 finds 1200 here and
    // fills it instead of making a second object.
    if (const int32_t newId = process_.NewIdOf(oldId)) {
      MyObject* recorded = model_.GetObjectById(0, newId);
      if (recorded == nullptr) return nullptr;
      if (recorded->read()) {
        MXXW(u"AddData - duplicate object: %s/%s.", platform::IntToStr(newId), recorded->type()->Name());
        return nullptr;
      }
      if (recorded->type() == &type) return recorded;
      if (!type.ExtendsExtends(recorded->type())) {
        MXXW(u"AddData - object %s is a %s as a link partner and can't be a %s.", platform::IntToStr(oldId),
             recorded->type()->FullName(), type.FullName());
        return nullptr;
      }
      recorded->ExtendTypeTo(&type);
      return recorded;
    }
    return ImportPartnerObject(model_, process_, oldId, &type);
  }

  MyModel& model_;
  MyImportProcess process_;
};

}  // namespace

int AddData(MyModel& model, std::u16string_view text) {
  repxml::DataRollback changes(model);
  const int added = ExchangeReader(model, text).Run();
  if (added != 1) changes.Restore();
  return added;
}

}  // namespace exchange
