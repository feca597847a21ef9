#include "xml/data_reading.h"

#include "platform/vcl.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/xml_reader.h"

namespace repxml {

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

int32_t NumberIn(std::u16string_view text) { return platform::StrToIntDef(text, 0); }

}  // namespace repxml
