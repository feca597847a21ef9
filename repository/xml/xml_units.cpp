// What the readers of the file formats use on top of the unit stream.
#include <initializer_list>

#include "repository/messages.h"
#include "repository/xml_reader.h"

// NextXMLUnit(process, unit) lives in xml_usual_units.cpp, beside the read it keeps inline.
MyTextUnitPtr NextXMLUnit(MyImportProcess& process) {
  MyTextUnitPtr unit = NewTextUnit();
  if (!NextXMLUnit(process, *unit)) return nullptr;
  return unit;
}

bool SkipInXMLString(MyImportProcess& process, uint8_t kind, std::u16string_view elementName) {
  if (kind != MyTextUnit::StartTag) return true;
  // A stray end tag lowers the depth like any other, as files of other writers expect.
  int depth = 0;
  while (MyTextUnitPtr unit = NextXMLUnit(process)) {
    if (unit->kind == MyTextUnit::StartTag) {
      ++depth;
    } else if (unit->kind == MyTextUnit::EndTag) {
      if (depth == 0 && unit->name == elementName) return true;
      --depth;
    }
  }
  MXXW(u"SkipInXMLString: Unexpected end of import text when searching for </%s>.", WideString(elementName));
  return false;
}

WideString AttributeValue(const MyTextUnit& unit, std::u16string_view attributeName) {
  for (const auto& [name, value] : unit.attributes) {
    if (name == attributeName) return WideString(value);
  }
  return {};
}

WideString TextUnitAsString(const MyTextUnit& unit) {
  WideString shown = u"type=";
  auto add = [&shown](std::initializer_list<std::u16string_view> parts) {
    for (std::u16string_view part : parts) shown += part;
  };
  if (unit.kind == MyTextUnit::EndTag) {
    add({u"3 </", unit.name, u">"});
    return shown;
  }
  shown += static_cast<char16_t>(u'0' + unit.kind);
  add({u" <", unit.name});
  for (const auto& [name, value] : unit.attributes) {
    if (!name.empty()) add({u" ", name, u"=\"", value, u"\""});
  }
  shown += u">";
  if (unit.kind == MyTextUnit::CompleteElement) add({unit.text, u"</", unit.name, u">"});
  return shown;
}
