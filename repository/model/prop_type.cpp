/*
 * Ties a property type to its model and turns it into a text record and back. The constructor that
 * takes a model registers the type, and the destructor takes it out of the object types that use
 * it before it leaves the model. Record and MakeFromRecord share one field order and must change
 * together. CanDelete and Unused only answer; the removal itself is the destructor's work, which
 * DeleteUnused reaches with the change history kept.
 */
#include "repository/my_prop_type.h"

#include "model_text.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_wide_string_list.h"


MyPropType::MyPropType() : MyNamedEntity(myCat_PropType), itemNames(std::make_unique<MyWideStringList>()) {}

MyPropType::MyPropType(MyModel* model, int32_t id, WideString name)
    : MyNamedEntity(model, myCat_PropType, std::move(name)), itemNames(std::make_unique<MyWideStringList>()) {
  RegisterWithModel(id);
}

MyPropType::~MyPropType() {
  if (model() == nullptr || model()->IsDestroying()) return;
  // Recorded values of this type could no longer be replayed.
  if (!leavesHistory_) model()->ForgetChanges();
  // One object type may need several removals, so each is asked again until it no longer uses this
  // type. This has to come before LeaveModel, as it works through the model.
  for (MyObjType* objType : model()->objTypes()) {
    while (objType->UsesPropertyTypeDirectly(id())) objType->RemovePropType(id());
  }
  LeaveModel();
}

// Names and values are parallel lists: index i in both is one item, so they must grow together.
void MyPropType::AddItem(const WideString& name, int32_t value) {
  itemNames->Add(name);
  itemValues.push_back(value);
}

// Name, description, base type, cardinality, default value and package, then each enumeration
// item's name and value.
WideString MyPropType::Record() const {
  WideString record = model_detail::JoinedFields(
      {Name(), Description, model_detail::Decimal(baseType), model_detail::Decimal(cardinality), DefaultValue,
       model_detail::Decimal(package() != nullptr ? package()->id() : 0)});
  for (int32_t i = 0; i < ItemCount(); ++i) {
    const WideString* item = itemNames->Items(i);
    record += model_detail::kFieldSeparator;
    record += model_detail::JoinedFields({item != nullptr ? *item : WideString(), model_detail::Decimal(itemValues[i])});
  }
  return record;
}

MyPropType* MyPropType::MakeFromRecord(MyModel& model, int32_t id, std::u16string_view record) {
  constexpr size_t kFixedFields = 6;
  const std::vector<std::u16string_view> fields = model_detail::SplitFields(record);
  // Two items give 10 fields, and 10 - 6 = 4 is even; 9 fields would leave a name without its
  // value. All refusals come before the constructor, so nothing is registered for a bad record.
  if (fields.size() < kFixedFields || (fields.size() - kFixedFields) % 2 != 0 ||
      model.GetEntityById(myCat_None, id) != nullptr) {
    return nullptr;
  }
  auto* type = new MyPropType(&model, id, WideString(fields[0]));
  type->Description = WideString(fields[1]);
  type->baseType = static_cast<uint8_t>(model_detail::DecimalOrZero(fields[2]));
  type->cardinality = static_cast<uint8_t>(model_detail::DecimalOrZero(fields[3]));
  type->DefaultValue = WideString(fields[4]);
  if (auto* package = static_cast<MyPackage*>(model.GetTypeById(myCat_Package, model_detail::DecimalOrZero(fields[5])))) {
    type->SetPackage(package);
  }
  for (size_t item = kFixedFields; item < fields.size(); item += 2) {
    type->AddItem(WideString(fields[item]), model_detail::DecimalOrZero(fields[item + 1]));
  }
  return type;
}

// Needs a model, which DeleteUnused checks first. Instances are searched as well as the object
// types, so a value that an object still holds keeps the type.
bool MyPropType::Unused() const {
  for (const MyObjType* objType : model()->objTypes()) {
    if (objType->UsesPropertyTypeDirectly(id())) return false;
    for (int32_t i = 0; i < objType->GetInstanceNum(); ++i) {
      if (objType->GetInstanceByIndex(i)->HasPropertyValue(id())) return false;
    }
  }
  return true;
}

void MyPropType::DeleteUnused(MyPropType* type) {
  if (type == nullptr || type->model() == nullptr || !type->Unused()) return;
  // Must be set before the delete, since the destructor reads it to decide whether to call
  // ForgetChanges.
  type->leavesHistory_ = true;
  delete type;
}

bool MyPropType::CanDelete(bool report) {
  if (!MyNamedEntity::CanDelete(report)) return false;
  for (MyObjType* objType : model()->objTypes()) {
    if (!objType->UsesPropertyType(id())) continue;
    if (report) MXXW(MessageText(13043), FullName(), objType->FullName());
    return false;
  }
  return true;
}

// True means refused, the reverse of CanDelete. The member pointer selects the kind of use asked
// about, and the first property type that answers yes ends the search, so at most one is reported.
bool MyNamedEntity::RefusedForPropTypeUse(bool report, int32_t message, bool (MyNamedEntity::*uses)(int32_t)) {
  for (MyPropType* propType : model()->propTypes()) {
    if (!(propType->*uses)(id())) continue;
    if (report) MXXW(MessageText(message), FullName(), propType->FullName());
    return true;
  }
  return false;
}
