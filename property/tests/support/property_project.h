#pragma once
// The property dialog's metamodel and property diagrams built into the connected project, as
// a tool's metamodel and its transformations would make them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/wide_string.h"

namespace property::testing {

// Builds every class, attribute and role the dialog binds. The one name given as `renamed`
// ("Class" or "Class.member") gets another spelling, so the dialog misses just that name.
// Classes that exist already (PropertyDgrCmd in a tool's metamodel) are extended.
void buildPropertyMetamodel(std::u16string_view renamed = {});

int32_t createObjectOf(std::u16string_view className);
void link(int32_t object, std::u16string_view className, std::u16string_view role, int32_t partner);
int32_t partnerCount(int32_t object, std::u16string_view className, std::u16string_view role);
void setText(int32_t object, std::u16string_view className, std::u16string_view attribute, std::u16string_view value);
// Empty when the object has no value.
WideString textOf(int32_t object, std::u16string_view className, std::u16string_view attribute);
bool hasValue(int32_t object, std::u16string_view className, std::u16string_view attribute);
int32_t instanceCount(std::u16string_view className);

// A property diagram and the parts of its rows.
struct RowParts {
  int32_t row = 0;
  int32_t nameField = 0;
  int32_t inputField = 0;
  int32_t checkBox = 0;
  int32_t menu = 0;
};

class DiagramBuilder {
 public:
  explicit DiagramBuilder(std::u16string_view caption);
  // The diagram's caption stays unset.
  DiagramBuilder();

  int32_t diagram() const { return diagram_; }
  RowParts labelRow(std::u16string_view name);
  RowParts editRow(std::u16string_view name, std::u16string_view value);
  RowParts memoRow(std::u16string_view name, std::u16string_view value);
  RowParts menuRow(std::u16string_view name, std::u16string_view value, const std::vector<WideString>& items);
  RowParts checkBoxRow(std::u16string_view name, bool checked);
  // A bare row; the parts are added with the functions below.
  RowParts row();

  static int32_t addNameField(int32_t row, std::u16string_view name);
  static int32_t addInputField(int32_t row, std::u16string_view value);
  static int32_t addCheckBox(int32_t row, bool checked);
  static int32_t addMenu(int32_t row, const std::vector<WideString>& items);
  static void setSingle(int32_t row, std::u16string_view single);

 private:
  int32_t diagram_;
};

// A PropertyDgrCmd linked to the diagram (0: to none).
int32_t createPropertyCommand(int32_t diagram);

}  // namespace property::testing
