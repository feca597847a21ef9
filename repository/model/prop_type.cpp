#include "repository/my_prop_type.h"

#include "model_text.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_wide_string_list.h"


MyPropType::MyPropType() : MyNamedEntity(myCat_PropType), itemNames(std::make_unique<MyWideStringList>()) {}

MyPropType::MyPropType(MyModel* model, int32_t id, WideString name)
    : MyNamedEntity(model, myCat_PropType, std::move(name)), itemNames(std::make_unique<MyWideStringList>()) {
  RegisterWithModel(id);
}

MyPropType::~MyPropType() {
  if (model() == nullptr || model()->IsDestroying()) return;
  // Recorded values of this type could no longer be replayed.
  model()->ForgetChanges();
  for (MyObjType* objType : model()->objTypes()) {
    while (objType->UsesPropertyTypeDirectly(id())) objType->RemovePropType(id());
  }
  LeaveModel();
}

void MyPropType::AddItem(const WideString& name, int32_t value) {
  itemNames->Add(name);
  itemValues.push_back(value);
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

bool MyNamedEntity::RefusedForPropTypeUse(bool report, int32_t message, bool (MyNamedEntity::*uses)(int32_t)) {
  for (MyPropType* propType : model()->propTypes()) {
    if (!(propType->*uses)(id())) continue;
    if (report) MXXW(MessageText(message), FullName(), propType->FullName());
    return true;
  }
  return false;
}
