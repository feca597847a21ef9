// tool_metamodel_gen <table> <names header> <table source>
// Turns the tool-metamodel table into the name-constants header and the table's data. A
// faulty line or two names that make the same constant stop the build with a message.

#include "constant_names.h"
#include "emit.h"
#include "parse.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const char* path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tool_metamodel_gen <table> <names header> <table source>\n";
    return 2;
  }
  try {
    auto table = toolmm::format::parseTable(readFile(argv[1]));
    writeFile(argv[2], toolmm::format::namesHeader(toolmm::format::constantsOf(table.view())));
    writeFile(argv[3], toolmm::format::tableSource(table.view()));
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
