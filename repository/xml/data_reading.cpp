#include "xml/data_reading.h"

#include <cstdint>

#include "platform/vcl.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/xml_reader.h"

namespace repxml {

MyNamedEntity* TypeLookup::Get(int8_t category, int32_t id) {
  Answer& answer = answers_[static_cast<uint32_t>(id) % answers_.size()];
  if (answer.category != category || answer.id != id) answer = {category, id, model_.GetTypeById(category, id)};
  return answer.type;
}

bool ReportDamage(std::u16string_view where, const MyTextUnit& unit) {
  MXXW(MessageText(13134), where, TextUnitAsString(unit));
  return false;
}

bool ReportEarlyEnd(std::u16string_view where) {
  MXXW(MessageText(13135), where);
  return false;
}

WideString ObjectLabel(const MyObject& object) {
  return (object.type() ? object.type()->FullName() : WideString()) + u" \"" + platform::IntToStr(object.id()) + u"\"";
}

// Identifiers are plain decimal digits by the million; anything else takes the general
// conversion, which knows signs, blanks and hexadecimal.
int32_t NumberIn(std::u16string_view text) {
  constexpr size_t kMostDigits = 10;
  if (text.empty() || text.size() > kMostDigits) return platform::StrToIntDef(text, 0);
  int64_t value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return platform::StrToIntDef(text, 0);
    value = value * 10 + (c - u'0');
  }
  return value <= INT32_MAX ? static_cast<int32_t>(value) : 0;
}

}  // namespace repxml
