#pragma once
// What the readers of data files share while they read one text.
#include <cstdint>
#include <string_view>

#include "platform/wide_string.h"
#include "xml/data_rollback.h"

class MyImportProcess;
class MyModel;
class MyObjType;
class MyObject;
struct MyTextUnit;

namespace repxml {

struct DataReading {
  MyModel& model;
  MyImportProcess& process;
  DataRollback& changes;
};

// Message 13134 ("(%s) Warning! Project may be damaged. Import data may not correspond to
// metamodel: ...") for the unit, and 13135 for a text that ended early; both answer false.
bool ReportDamage(std::u16string_view where, const MyTextUnit& unit);
bool ReportEarlyEnd(std::u16string_view where);

// How log lines name an object: its type's full name and its identifier in double quotes.
WideString ObjectLabel(const MyObject& object);

// The number an attribute or a text holds, 0 when it holds none.
int32_t NumberIn(std::u16string_view text);

}  // namespace repxml
