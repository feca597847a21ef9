/*
 * Recognises a root element and weeds out entities the model does not hold.
 */
#include "xml/read_support.h"

#include "repository/my_model.h"
#include "repository/xml_reader.h"

namespace repxml {

bool IsRootElement(const MyTextUnit& unit, std::u16string_view rootName) {
  return (unit.kind == MyTextUnit::StartTag || unit.kind == MyTextUnit::CompleteElement) && unit.name == rootName;
}

MyNamedEntity* KeepIfRegistered(MyModel& model, int8_t category, MyNamedEntity* entity) {
  if (!entity || model.GetTypeById(category, entity->id()) == entity) return entity;
  // After null the caller must drop its pointer: an entity of the matching category is deleted.
  if (entity->category() != category) return nullptr;
  delete entity;
  return nullptr;
}

}  // namespace repxml
