#pragma once
// What the readers of data files share while they read one text.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/wide_string.h"
#include "repository/data_xml.h"
#include "xml/data_rollback.h"

class MyImportProcess;
class MyModel;
class MyNamedEntity;
class MyObjType;
class MyObject;
struct MyTextUnit;

namespace repxml {

struct DataReading {
  MyModel& model;
  MyImportProcess& process;
  DataRollback& changes;
  DataFileCheck check = DataFileCheck::Correct;
};

// Gives the object the type of its own element, which may extend the type it was made with as a
// link's partner. False when the types are unrelated and the reading refuses that (with a message
// naming the object and both types).
bool TakeElementType(const DataReading& reading, MyObject& object, MyObjType& type);

// Types by category and identifier, as the model answers them. The metamodel does not change
// while data is read and a file names the same few types over and over, so answers are kept,
// one per slot of the identifier.
class TypeLookup {
 public:
  explicit TypeLookup(const MyModel& model) : model_(model) {}
  MyNamedEntity* Get(int8_t category, int32_t id) {
    const Answer& answer = answers_[static_cast<uint32_t>(id) % answers_.size()];
    return answer.category == category && answer.id == id ? answer.type : lookUp(category, id);
  }

 private:
  MyNamedEntity* lookUp(int8_t category, int32_t id);

  struct Answer {
    int8_t category = 0;  // 0 for a slot not used yet
    int32_t id = 0;
    MyNamedEntity* type = nullptr;
  };
  const MyModel& model_;
  std::array<Answer, 16> answers_;
};

// Message 13134 ("(%s) Warning! Project may be damaged. Import data may not correspond to
// metamodel: ...") for the unit, and 13135 for a text that ended early; both answer false.
bool ReportDamage(std::u16string_view where, const MyTextUnit& unit);
bool ReportEarlyEnd(std::u16string_view where);

// How log lines name an object: its type's full name and its identifier in double quotes.
WideString ObjectLabel(const MyObject& object);

// What NumberIn answers for any text.
int32_t NumberInText(std::u16string_view text);

// The number an attribute or a text holds, 0 when it holds none. A single digit (the type
// identifiers of most files) is answered without a call.
inline int32_t NumberIn(std::u16string_view text) {
  if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') return text[0] - u'0';
  return NumberInText(text);
}

}  // namespace repxml
