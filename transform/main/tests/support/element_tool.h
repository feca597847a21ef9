#pragma once
// An opened project whose tool draws boxes and lines on the project diagram "Demo", which is
// the current diagram. The element events of the loaded main are run directly, so that the
// commands they queue stay on the chain for inspection.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/main_project.h"

namespace main_testing {

class ElementToolTest : public OpenedProjectTest {
 protected:
  main_test_kit::ToolTable toolTable() const override;
  void SetUp() override;

  // The node and edge types of the tool; a test adds rows before SetUp runs.
  virtual void addTypes(main_test_kit::ToolTable& table) const = 0;

  int32_t type(const std::string& id) const { return types.at(id); }
  // The palette box made for a node type's own row.
  int32_t paletteItemOf(const std::string& typeId) const;
  int32_t addPaletteLine(const std::vector<std::string>& edgeTypes) const;
  void addContainerType(const std::string& nodeType, const std::string& containerType) const;

  // Elements made directly in the diagram, bypassing every constraint.
  int32_t nodeOf(const std::string& typeId, int32_t container = 0) const;
  int32_t edgeOf(const std::string& typeId, int32_t start, int32_t end) const;

  // A handler of the loaded main, run with a single event of the class.
  void runEvent(const std::string& eventClass, const std::map<std::string, int32_t>& links);

  // Hands the queued commands to the editor host, and forgets what it recorded.
  static void walkChain();

  // The diagram's elements of the type, in creation order.
  std::vector<int32_t> elementsOf(const std::string& typeId) const;
  static int32_t partnerOf(int32_t object, const std::string& role);
  static std::string called(const char* procedure, int32_t object) {
    return std::string(procedure) + " " + std::to_string(object);
  }

  int32_t diagram = 0;
  std::map<std::string, int32_t> types;
};

}  // namespace main_testing
