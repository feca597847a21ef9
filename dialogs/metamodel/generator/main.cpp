// dialog_metamodel_gen <table> <output folder>
// Turns the dialog classes of the tool-metamodel table into the dialog engine's identifier
// table (include/metamodel/ids.h, registry_data.cpp) and its accessor classes
// (include/metamodel/accessors.h, accessors_first.cpp, accessors_second.cpp). A faulty line or
// a gap in the dialog metamodel stops the build with a message.

#include "dialog_model.h"
#include "emit_accessors.h"
#include "emit_registry.h"
#include "files.h"
#include "parse.h"

#include <filesystem>
#include <iostream>

namespace format = toolmm::format;
namespace gen = metamodel::gen;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: dialog_metamodel_gen <table> <output folder>\n";
    return 2;
  }
  try {
    auto table = format::parseTable(format::readFile(argv[1]));
    auto classes = gen::dialogModel(table);
    const std::filesystem::path out = argv[2];
    format::writeFile(out / "include/metamodel/ids.h", gen::idsHeader(classes));
    format::writeFile(out / "registry_data.cpp", gen::registrySource(classes));
    format::writeFile(out / "include/metamodel/accessors.h", gen::accessorsHeader(classes));
    format::writeFile(out / "accessors_first.cpp", gen::accessorsSource(classes, gen::Half::First));
    format::writeFile(out / "accessors_second.cpp", gen::accessorsSource(classes, gen::Half::Second));
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
