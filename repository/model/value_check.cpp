/*
 * Checks property values typed as text and converts them between that text and the form that is
 * stored. CheckValueOfBaseType judges a text without changing it, NormalizePropertyValue rewrites
 * it in place to the stored form, and FormatPropertyValue turns stored booleans, dates and
 * enumeration values back into text. The property type's base type picks the rule in each of them.
 * Dates tie the three together: the layout written by StoredDateTime is recognised by its length
 * and read back by fixed positions.
 */
#include "repository/value_check.h"

#include "model_text.h"
#include "platform/codepage.h"
#include "repository/message_table.h"
#include "repository/messages.h"
#include "repository/my_model.h"
#include "repository/my_prop_type.h"
#include "repository/my_wide_string_list.h"

using model_detail::Decimal;

namespace {

enum BooleanText { kTrue = 12102, kFalse = 12103, kYes = 12104, kNo = 12105 };

// Null for a missing model as well as an unknown id, so callers need one test. Asking for
// myCat_PropType is what makes the cast valid.
const MyPropType* PropTypeOf(MyModel* model, int32_t id) {
  return model != nullptr ? static_cast<const MyPropType*>(model->GetTypeById(myCat_PropType, id)) : nullptr;
}

bool SameTextIgnoringCase(const WideString& a, const WideString& b) {
  return platform::LowerCase(a) == platform::LowerCase(b);
}

// "1" or "0" for one of the four boolean texts, nothing for any other text.
const char16_t* BooleanStoredForm(const WideString& value) {
  if (SameTextIgnoringCase(value, MessageText(kTrue)) || SameTextIgnoringCase(value, MessageText(kYes))) return u"1";
  if (SameTextIgnoringCase(value, MessageText(kFalse)) || SameTextIgnoringCase(value, MessageText(kNo))) return u"0";
  return nullptr;
}

// The conversion of an INTEGER, FLOAT or DATE_TIME text; the error text when it fails.
bool Converts(uint8_t baseType, const WideString& value, WideString& error) {
  // Only EConvertError becomes an answer of false; another exception passes through to the caller.
  try {
    if (baseType == myBase_Integer) platform::StrToInt(value);
    else if (baseType == myBase_Float) platform::StrToFloat(value);
    else StrToLocaleDateTime(value);
    return true;
  } catch (const platform::EConvertError& e) {
    error = platform::ansiToWide(e.what());
    return false;
  }
}

// The printed form of a date reads back to the same moment unless the locale's format drops
// something (a two-digit year); then the re-printed text is what would be stored.
bool ReprintKeepsDate(const WideString& value, WideString& reprinted, platform::DateTime& reread) {
  // Throws if value is not a date, so callers run Converts first.
  const platform::DateTime first = StrToLocaleDateTime(value);
  reprinted = LocaleDateTimeToStr(first);
  reread = StrToLocaleDateTime(reprinted);
  return reread == first;
}

void Report(bool quiet, const WideString& format, const WideString& a1 = {}, const WideString& a2 = {},
            const WideString& a3 = {}) {
  // quiet holds back MXXW only; PXXW gets the text either way.
  if (!quiet) MXXW(format, a1, a2, a3);
  PXXW(format, a1, a2, a3);
}

WideString ObjectPrefix(int32_t objectId) { return objectId != 0 ? Decimal(objectId) : WideString(); }

// The answer is 0 every time, so that a check can report and fail in one return.
int ReportInvalid(int32_t objectId, const MyPropType* type, const WideString& value, const WideString& what,
                  bool quiet) {
  Report(quiet, MessageText(13126), ObjectPrefix(objectId), value, type->GetVisibleName() + what);
  return 0;
}

int CheckDateTime(int32_t objectId, const WideString& value, bool quiet) {
  WideString reprinted;
  platform::DateTime reread;
  if (ReprintKeepsDate(value, reprinted, reread)) return 1;
  if (objectId != 0) Report(quiet, u"%s", Decimal(objectId) + u":");
  Report(quiet, MessageText(13086), reprinted, value);
  Report(quiet, MessageText(13087));
  return 0;
}

// The result has 21 characters for a four-digit year, as in "1999.12.31 23:59:59 U".
// NormalizePropertyValue and FormatPropertyValue test for that length, and FieldAt relies on the
// positions, so the format can't change alone.
WideString StoredDateTime(const platform::DateTime& value) {
  return platform::FormatDateTime(u"yyyy.mm.dd hh:nn:ss U", value);
}

int NormalizeDateTime(const MyPropType* type, WideString* value) {
  WideString reprinted;
  platform::DateTime reread;
  // Where CheckDateTime refuses a date that loses something in printing, this only warns and then
  // stores the re-read moment.
  if (!ReprintKeepsDate(*value, reprinted, reread)) {
    MXXW(u"Date and time value of \"%s\" changed from \"%s\" to \"%s\".", type->GetVisibleName(), *value, reprinted);
    MXXW(MessageText(13087));
  }
  *value = StoredDateTime(reread);
  return 1;
}

const char16_t* BaseTypeName(uint8_t baseType) {
  switch (baseType) {
    case myBase_Integer: return u"INTEGER";
    case myBase_Float: return u"FLOAT";
    default: return u"DATE_TIME";
  }
}

// The year at 0 takes four characters, the other fields two: in "1999.12.31 23:59:59 U", start 5
// gives 12 and start 11 gives 23. The text must reach to start, or substr throws; the caller's
// length test sees to that.
int FieldAt(const WideString& text, size_t start, int fallback) {
  return platform::StrToIntDef(std::u16string_view(text).substr(start, start == 0 ? 4 : 2), fallback);
}

// With duplicate values the first item wins. The answer indexes itemNames too.
int32_t ItemIndexOfValue(const MyPropType* type, int32_t value) {
  for (int32_t i = 0; i < type->ItemCount(); ++i) {
    if (type->itemValues[i] == value) return i;
  }
  return -1;
}

}  // namespace

// Expects what a user would type: an enumeration item's name rather than its number, a boolean
// text rather than the stored digit. Base types not listed accept any value.
int CheckValueOfBaseType(int32_t objectId, const MyPropType* type, const WideString& value, bool quiet) {
  WideString error;
  switch (type->baseType) {
    case myBase_Integer:
    case myBase_Float:
    case myBase_DateTime:
      if (!Converts(type->baseType, value, error)) {
        // Object 42 gives "42: " before the error text; id 0 means no object and adds nothing.
        Report(quiet, u"%s", objectId != 0 ? Decimal(objectId) + u": " + error : error);
        return 0;
      }
      return type->baseType == myBase_DateTime ? CheckDateTime(objectId, value, quiet) : 1;
    case myBase_Boolean:
      return BooleanStoredForm(value) != nullptr ? 1 : ReportInvalid(objectId, type, value, u": BOOLEAN", quiet);
    case myBase_Enumeration:
      return type->itemNames->IndexOf(value) >= 0 ? 1
                                                 : ReportInvalid(objectId, type, value, u": " + EnumItemsAsText(type), quiet);
    default:
      return 1;
  }
}

int CheckPropertyValue(MyModel* model, int32_t propTypeId, const WideString& value) {
  const MyPropType* type = PropTypeOf(model, propTypeId);
  return type != nullptr ? CheckValueOfBaseType(0, type, value, false) : 0;
}

int NormalizePropertyValue(MyModel* model, int32_t propTypeId, WideString* value) {
  const MyPropType* type = PropTypeOf(model, propTypeId);
  if (type == nullptr) return 0;
  WideString error;
  switch (type->baseType) {
    case myBase_Integer:
    case myBase_Float:
    case myBase_DateTime: {
      // A date already in stored form is left alone, because Converts would read it by the
      // locale's format instead.
      const bool stored = type->baseType == myBase_DateTime && value->size() == 21 && value->back() == u'U';
      if (stored) return 1;
      if (!Converts(type->baseType, *value, error)) {
        // The value is replaced even though the answer is 0, so after a failed conversion the
        // caller holds the placeholder and not the original text.
        const WideString placeholder = PlaceholderValue(model, propTypeId);
        MXXW(u"Invalid \"%s\" (" + WideString(BaseTypeName(type->baseType)) + u") set to \"%s\".\r\n Message: %s",
             type->GetVisibleName(), placeholder, error);
        *value = placeholder;
        return 0;
      }
      return type->baseType == myBase_DateTime ? NormalizeDateTime(type, value) : 1;
    }
    case myBase_Boolean:
      // Any other text stays as it is and still answers 1, which lets an already stored "1" or "0"
      // through.
      if (const char16_t* stored = BooleanStoredForm(*value)) *value = stored;
      return 1;
    case myBase_Enumeration: {
      // An unknown name answers 0 with the value untouched and no message. For a known one the
      // item's value is stored, not its index: a third item with value 10 becomes "10".
      const int32_t index = type->itemNames->IndexOf(*value);
      if (index < 0) return 0;
      *value = Decimal(type->itemValues[index]);
      return 1;
    }
    default:
      return 1;
  }
}

// An answer of 0 means the text was not rewritten, which is also the normal result for integers
// and floats.
int FormatPropertyValue(MyModel* model, int32_t propTypeId, WideString* value) {
  const MyPropType* type = PropTypeOf(model, propTypeId);
  if (type == nullptr) return 0;
  switch (type->baseType) {
    case myBase_Boolean:
      if (*value == u"1") *value = MessageText(kTrue);
      else if (*value == u"0") *value = MessageText(kFalse);
      else return 0;
      return 1;
    case myBase_DateTime: {
      if (value->size() != 21) return 0;
      platform::DateTime moment;
      moment.year = FieldAt(*value, 0, 1900);
      moment.month = FieldAt(*value, 5, 1);
      moment.day = FieldAt(*value, 8, 1);
      moment.hour = FieldAt(*value, 11, 0);
      moment.minute = FieldAt(*value, 14, 0);
      moment.second = FieldAt(*value, 17, 0);
      *value = LocaleDateTimeToStr(moment);
      return 1;
    }
    case myBase_Enumeration: {
      // Has to precede the conversion, whose fallback of 0 would show an empty value as the item
      // with value 0, if there is one.
      if (value->empty()) return 1;
      const int32_t index = ItemIndexOfValue(type, platform::StrToIntDef(*value, 0));
      if (index < 0) return 0;
      *value = *type->itemNames->Items(index);
      return 1;
    }
    default:
      return 0;
  }
}

// Booleans, dates and enumerations get a placeholder in stored form, so that FormatPropertyValue
// can show it.
WideString PlaceholderValue(MyModel* model, int32_t propTypeId) {
  const MyPropType* type = PropTypeOf(model, propTypeId);
  if (type == nullptr) return {};
  switch (type->baseType) {
    case myBase_Integer: return u"999999999";
    case myBase_Float: return u"9999999E+09";
    case myBase_Boolean: return u"0";
    case myBase_DateTime: return u"1999.12.31 23:59:59 U";
    case myBase_Enumeration:
      // front() needs an item; an enumeration without items falls through to the "Missing" text.
      if (type->ItemCount() > 0) return Decimal(type->itemValues.front());
      [[fallthrough]];
    default: return u"Missing " + type->Name();
  }
}

// Items valued 1 and 2 named Low and High give "1 - Low, 2 - High", which CheckValueOfBaseType
// adds to its refusal to show the choices.
WideString EnumItemsAsText(const MyPropType* type) {
  if (type->baseType != myBase_Enumeration) return {};
  WideString text;
  for (int32_t i = 0; i < type->ItemCount(); ++i) {
    if (i > 0) text += u", ";
    text += Decimal(type->itemValues[i]) + u" - " + *type->itemNames->Items(i);
  }
  return text;
}
