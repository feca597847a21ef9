#pragma once
// The generated C++: the name-constants header and the source that holds the table as data.

#include "constant_names.h"

#include <string>

namespace toolmm::format {

std::string namesHeader(const Constants& constants);
std::string tableSource(const Table& table);

}  // namespace toolmm::format
