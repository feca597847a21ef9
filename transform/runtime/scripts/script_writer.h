#pragma once
// The statements of a transformation script for a selection of the repository, in seven
// sections: classes, generalizations, attributes, associations and compositions, objects,
// attribute values, links.
#include <string>

#include "scripts/export_selection.h"

namespace t7::scripts {

struct WrittenScript {
  std::string statements;
  std::string declarations;
};

// forImport false escapes double quotes and backslashes in values (the form meant for
// compiling); true writes values as they are (the form the script reader reads).
WrittenScript writeScript(const ExportSelection& selection, bool forImport);

}  // namespace t7::scripts
