#pragma once
// The generated identifier table: the records' header and the source that defines the records
// and lists their fields with the names they are looked up by.

#include "dialog_model.h"

#include <string>
#include <vector>

namespace metamodel::gen {

std::string idsHeader(const std::vector<DialogClass>& classes);
std::string registrySource(const std::vector<DialogClass>& classes);

}  // namespace metamodel::gen
