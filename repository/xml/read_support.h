#pragma once
// Small checks shared by the readers of the file formats.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class MyModel;
class MyNamedEntity;
struct MyTextUnit;

namespace repxml {

// Whether a unit's name is the one given. Its length is known when compiling, which turns the
// comparison into a few loads instead of a loop over characters.
template <size_t N>
bool IsName(std::u16string_view name, const char16_t (&expected)[N]) {
  return name.size() == N - 1 && std::memcmp(name.data(), expected, (N - 1) * sizeof(char16_t)) == 0;
}

// A root is a start tag or an empty element of that name.
bool IsRootElement(const MyTextUnit& unit, std::u16string_view rootName);

// The entity when the model holds it under its identifier. An entity made under an identifier
// that another entity already holds could not be registered: it is discarded and none answered.
MyNamedEntity* KeepIfRegistered(MyModel& model, int8_t category, MyNamedEntity* entity);

}  // namespace repxml
