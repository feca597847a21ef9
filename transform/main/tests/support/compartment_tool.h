#pragma once
// An opened project whose tool has the node type "Box" with compartment types from a table;
// sub-types, property rows, choice items and styles are added to the repository by the test.
// The compartment procedures of the loaded main are called with ids of this repository.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/main_project.h"

namespace main_testing {

using Attributes = std::map<std::string, std::string>;
using Ids = std::vector<int32_t>;

class CompartmentToolTest : public OpenedProjectTest {
 protected:
  main_test_kit::ToolTable toolTable() const override;
  void SetUp() override;

  // Root compartment types of "Box", in link order, with their attributes.
  virtual std::vector<main_test_kit::CompartTypeRow> rootTypes() const { return {}; }

  int32_t type(const std::string& id) const { return compartTypes.at(id); }
  int32_t addSubType(int32_t parentType, const std::string& id, const Attributes& attributes = {});
  void addPropertyRow(int32_t compartType, const std::string& rowType);
  int32_t addStyle(int32_t compartType, const std::string& id);
  int32_t addChoiceItem(int32_t compartType, const std::string& value, const std::string& notation = {});

  int32_t newBox() const;
  int32_t createCompartment(int32_t parent, int32_t compartType);
  void setValue(int32_t compartment, const std::string& value);
  void deleteCompartment(int32_t compartment);

  static std::string valueOf(int32_t compartment);
  static std::string inputOf(int32_t compartment);
  static Ids rootsOf(int32_t element) { return main_test_kit::partnersOf(element, "compartment"); }
  static Ids subsOf(int32_t compartment) { return main_test_kit::partnersOf(compartment, "subCompartment"); }
  // The partner along the role, 0 when none.
  static int32_t partnerOf(int32_t object, const std::string& role);
  static std::string called(const char* procedure, int32_t object) {
    return std::string(procedure) + " " + std::to_string(object);
  }

  int32_t boxType = 0;
  std::map<std::string, int32_t> compartTypes;
};

}  // namespace main_testing
