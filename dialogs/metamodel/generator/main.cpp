// dialog_metamodel_gen <table> <output folder>
// Turns the dialog classes of the tool-metamodel table into the dialog engine's identifier
// table (include/metamodel/ids.h, registry_data.cpp) and its accessor classes
// (include/metamodel/accessors.h, accessors_first.cpp, accessors_second.cpp). A faulty line or
// a gap in the dialog metamodel stops the build with a message.

#include "dialog_model.h"
#include "emit_accessors.h"
#include "emit_registry.h"
#include "parse.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: dialog_metamodel_gen <table> <output folder>\n";
    return 2;
  }
  try {
    auto table = toolmm::format::parseTable(readFile(argv[1]));
    auto classes = metamodel::gen::dialogModel(table);
    std::filesystem::path out = argv[2];
    writeFile(out / "include/metamodel/ids.h", metamodel::gen::idsHeader(classes));
    writeFile(out / "registry_data.cpp", metamodel::gen::registrySource(classes));
    writeFile(out / "include/metamodel/accessors.h", metamodel::gen::accessorsHeader(classes));
    writeFile(out / "accessors_first.cpp", metamodel::gen::accessorsSource(classes, metamodel::gen::Half::First));
    writeFile(out / "accessors_second.cpp", metamodel::gen::accessorsSource(classes, metamodel::gen::Half::Second));
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
