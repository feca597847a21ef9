/*
 * Holds what the readers of data files share: a small cache of types, two damage messages, the
 * settling of an object's type, and the reading of numbers. Numbers take a quick path for plain
 * digits, eight at a time where SSE2 is there, and fall back to the general conversion for other
 * text. Both report functions answer false, so a reader can return their result directly.
 */
#include "xml/data_reading.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/vcl.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/xml_reader.h"

namespace repxml {

MyNamedEntity* TypeLookup::lookUp(int8_t category, int32_t id) {
  Answer& answer = answers_[static_cast<uint32_t>(id) % answers_.size()];
  // A null answer is kept as well, so an unknown type is asked for once while it holds the slot.
  answer = {category, id, model_.GetTypeById(category, id)};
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

bool TakeElementType(const DataReading& reading, MyObject& object, MyObjType& type) {
  if (object.type() == &type) return true;
  const bool related = object.type() == nullptr || type.ExtendsExtends(object.type());
  if (!related && reading.check == DataFileCheck::Refuse) {
    MXXW(u"Object %s is a %s as a link partner and can't be a %s.", platform::IntToStr(object.id()),
         object.type()->FullName(), type.FullName());
    return false;
  }
  // Also reached for unrelated types when the check is not Refuse.
  object.ExtendTypeTo(&type);
  return true;
}

WideString ObjectLabel(const MyObject& object) {
  return (object.type() ? object.type()->FullName() : WideString()) + u" \"" + platform::IntToStr(object.id()) + u"\"";
}

namespace {

#if defined(__SSE2__)
// The eight characters at `digits` as a decimal number, or -1 when one of them is no digit.
int64_t eightDigits(const char16_t* digits) {
  const __m128i values =
      _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(digits)), _mm_set1_epi16(u'0'));
  // Characters below "0" or far above "9" come out negative.
  const __m128i outside = _mm_or_si128(_mm_cmpgt_epi16(values, _mm_set1_epi16(9)),
                                       _mm_cmplt_epi16(values, _mm_setzero_si128()));
  if (_mm_movemask_epi8(outside) != 0) return -1;
  // For "12345678" the pairs become 12, 34, 56 and 78, the fours 1234 and 5678, and the result
  // 1234 * 10000 + 5678. The packing to 16 bits loses nothing, as a pair is 99 at most.
  const __m128i pairs = _mm_madd_epi16(values, _mm_setr_epi16(10, 1, 10, 1, 10, 1, 10, 1));
  const __m128i fours = _mm_madd_epi16(_mm_packs_epi32(pairs, pairs), _mm_setr_epi16(100, 1, 100, 1, 0, 0, 0, 0));
  const auto high = static_cast<uint32_t>(_mm_cvtsi128_si32(fours));
  const auto low = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(fours, 4)));
  return int64_t{high} * 10000 + low;
}
#endif

}  // namespace

// Identifiers are plain decimal digits by the million; anything else takes the general
// conversion, which knows signs, blanks and hexadecimal.
int32_t NumberInText(std::u16string_view text) {
  constexpr size_t kMostDigits = 10;
  if (text.empty() || text.size() > kMostDigits) return platform::StrToIntDef(text, 0);
  int64_t value = 0;
  size_t at = 0;
#if defined(__SSE2__)
  // The load takes eight characters at once, so shorter texts must stay with the loop.
  if (text.size() >= 8) {
    value = eightDigits(text.data());
    if (value < 0) return platform::StrToIntDef(text, 0);
    at = 8;
  }
#endif
  for (; at < text.size(); ++at) {
    const char16_t c = text[at];
    if (c < u'0' || c > u'9') return platform::StrToIntDef(text, 0);
    value = value * 10 + (c - u'0');
  }
  // Ten digits fit the 64-bit value but not always the result: 2147483647 is kept, 2147483648
  // gives 0.
  return value <= INT32_MAX ? static_cast<int32_t>(value) : 0;
}

}  // namespace repxml
