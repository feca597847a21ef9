// tool_metamodel_gen <table> <names header> <table source>
// Turns the tool-metamodel table into the name-constants header and the table's data. A
// faulty line or two names that make the same constant stop the build with a message.

#include "constant_names.h"
#include "emit.h"
#include "files.h"
#include "parse.h"

#include <iostream>

namespace format = toolmm::format;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tool_metamodel_gen <table> <names header> <table source>\n";
    return 2;
  }
  try {
    auto table = format::parseTable(format::readFile(argv[1]));
    format::writeFile(argv[2], format::namesHeader(format::constantsOf(table.view())));
    format::writeFile(argv[3], format::tableSource(table.view()));
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
