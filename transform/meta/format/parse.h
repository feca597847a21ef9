#pragma once
// Reading the text form of the tool-metamodel table (data/tool_metamodel.table describes the
// line forms). Only syntax is checked here; what the entries mean is checked by findProblems.

#include "dialog.h"
#include "tool_metamodel/table.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace toolmm::format {

class ParseError : public std::runtime_error {
 public:
  ParseError(int line, const std::string& message);
  int line() const { return line_; }

 private:
  int line_;
};

// The entries of a parsed table; their names point into the text it keeps.
class ParsedTable {
 public:
  explicit ParsedTable(std::string text);
  Table view() const { return {packages, classes, attributes, links}; }
  const std::string& text() const { return *text_; }

  std::vector<PackageEntry> packages;
  std::vector<ClassEntry> classes;
  std::vector<AttributeEntry> attributes;
  std::vector<LinkPair> links;
  DialogAnnotations dialog;

 private:
  std::unique_ptr<const std::string> text_;
};

// Throws ParseError naming the first faulty line (counted from 1).
ParsedTable parseTable(std::string text);

}  // namespace toolmm::format
