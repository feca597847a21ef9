#pragma once
// A project whose project diagram "Demo" holds the seed of the diagram "Main process", whose
// tasks navigate to diagrams of its own type and whose loose boxes navigate nowhere; the project
// diagram type's seed type and line type have styles. Main's procedures run directly, so that
// what they queue stays on the chain for inspection.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/main_project.h"

namespace main_testing {

class NavigationTest : public OpenedProjectTest {
 protected:
  using Ids = std::vector<int32_t>;
  using Names = std::vector<std::string>;

  main_test_kit::ToolTable toolTable() const override;
  void SetUp() override;

  static int32_t diagramCaptioned(const std::string& caption);
  int32_t elementIn(int32_t diagram, const std::string& typeId, const std::string& className = "Node") const;
  // A compartment per type id, in order; an empty id gives a compartment without type.
  int32_t elementWithCompartments(const std::vector<std::string>& typeIds, const std::string& typeId = "Task") const;
  int32_t taskNamed(const std::string& name, const std::string& typeId = "Task") const;

  static void doubleClick(int32_t element);
  // Hands the queued commands to the editor host.
  static void walkChain();
  static int32_t firstPartner(int32_t object, const std::string& role);
  // "<class> <diagram>" per queued command.
  static Names queued();
  static std::string opened(int32_t diagram) { return "ActiveDgrCmd " + std::to_string(diagram); }

  std::map<std::string, int32_t> types;
  std::map<std::string, int32_t> diagramTypes;
  std::map<std::string, int32_t> compartTypes;
  int32_t demo = 0;
  int32_t mainProcess = 0;
  int32_t captionStyle = 0;
  int32_t mainSeed = 0;
};

}  // namespace main_testing
