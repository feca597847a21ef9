#pragma once
// Small checks shared by the readers of the file formats.
#include <cstdint>
#include <string_view>

class MyModel;
class MyNamedEntity;
struct MyTextUnit;

namespace repxml {

// A root is a start tag or an empty element of that name.
bool IsRootElement(const MyTextUnit& unit, std::u16string_view rootName);

// The entity when the model holds it under its identifier. An entity made under an identifier
// that another entity already holds could not be registered: it is discarded and none answered.
MyNamedEntity* KeepIfRegistered(MyModel& model, int8_t category, MyNamedEntity* entity);

}  // namespace repxml
