#pragma once
// What the import steps share while they read an exchange file.
#include <cstdint>
#include <string_view>

#include "repository/my_id_list.h"

class MyImportProcess;
class MyModel;
class MyObjType;
struct MyTextUnit;

namespace exchange {

// The kinds of exchange file, by root.
enum ImportFileKind : uint8_t { kOfflineCopyFile = 0, kExchangeFile = 1, kReturnedFile = 2 };

// True when the root is the one the kind expects; otherwise the message for the root found is
// shown.
bool CheckImportFileRoot(std::u16string_view rootName, uint8_t kind);

struct ImportedValues {
  MyIdList values;  // property type -> heap text
  MyIdList links;   // link type -> partner identifier in the file
};

// Reads the P and L children of one O element up to its end tag. Types are found by full name
// (exchange files, whose identifiers are another project's) or by identifier (files of this
// project). False after a reported failure.
bool GetImportedValues(MyModel& model, MyObjType& objectType, MyImportProcess& process, bool byName,
                       ImportedValues& read);

}  // namespace exchange
