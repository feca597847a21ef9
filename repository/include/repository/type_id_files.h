#pragma once
// The type-identifier sources "type_ids.h" and "type_ids.cpp": one identifier variable per
// property type, object type and link type of a metamodel, and GetTypeIdentifiers, which fills
// them by name through the repository interface. The texts are 7-bit, with CR LF line ends.
#include <string>
#include <string_view>

#include "repository/export.h"

class MyModel;

struct TypeIdTexts {
  std::string header;  // type_ids.h
  std::string source;  // type_ids.cpp
};

// Variable names that the metamodel's names would give twice are made unique ("_2", "_3");
// each clash is written to the message log.
OXU_REP_API TypeIdTexts MakeTypeIdTexts(const MyModel& model);
// Writes both files into the folder, replacing earlier ones; when either cannot be written,
// neither is changed.
OXU_REP_API bool WriteTypeIdFiles(const MyModel& model, std::u16string_view folder);
