#pragma once
// A diagram type's diagram on a project of the default tool, with a "Domain" box in which the
// test draws class boxes and the lines between them. The dialogs of the domain editing are
// built by main's procedures and answered as the dialog engine would: the test types into
// their controls and raises their events; the metamodel is read through the repository.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "diagram_types/default_tool_project.h"

namespace main_testing {

class DomainTest : public DefaultToolTest {
 protected:
  void SetUp() override;

  // A class box in the domain box whose Name shows the name; the class is made too when named.
  int32_t classBox(const std::string& name);
  // A line of the default tool's line type between two boxes, drawn with its palette line.
  int32_t drawLine(const std::string& typeId, int32_t start, int32_t end);
  // The element is the active element of the current diagram.
  void activate(int32_t element) const;
  void setText(int32_t element, const std::string& compartTypeId, const std::string& text) const;
  std::string textOf(int32_t element, const std::string& compartTypeId) const;
  // A procedure of main that takes an element by address.
  void runOn(const char* procedure, int32_t element);
  // A dialog event of the source, then the handler of main run without arguments.
  void handle(const char* handler, int32_t source, const std::string& info = "FocusLost");

  // The first form, 0 when none; its direct components with the id.
  static int32_t form();
  static std::vector<int32_t> componentsWithId(int32_t container, const std::string& id);
  // The rows of a table, deleted rows included, each as its cell values.
  static std::vector<std::vector<std::string>> tableRows(int32_t table);
  // The same, each cut to the cells its columns show: a row may keep more than it shows.
  static std::vector<std::vector<std::string>> shownTableRows(int32_t table);
  static int32_t addRow(int32_t table, const std::vector<std::string>& cells);

  // The metamodel, read through the repository.
  static bool hasClass(const std::string& name);
  static std::string superClassOf(const std::string& name);
  // "<attribute>:<base type>" of the attributes the class declares itself.
  static std::set<std::string> attributesOf(const std::string& name);
  struct Role {
    std::string partner;
    std::string inverse;
    int cardinality1 = 0;
    int cardinality2 = 0;
    int kind1 = 0;
    int kind2 = 0;
    bool ordered1 = false;
    bool ordered2 = false;
  };
  // The class's own link type of that name; an empty partner when there is none.
  static Role roleOf(const std::string& className, const std::string& role);

  int32_t typeDiagram = 0;
  int32_t domain = 0;
};

}  // namespace main_testing
