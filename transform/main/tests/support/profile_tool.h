#pragma once
// A tool with a profile over the stereotype tool of StereotypeToolTest: in ChoiceItem order, a
// plain value of "note"'s "Text", the element stereotype "Entity" of "Class" (tag type "Author",
// node style "Entity look") and the line stereotype "Uses" of "Flow" (edge style "Uses look"),
// both giving the compartment style "Shared look", a style of "class"'s "Name". The profile
// procedures of the loaded main run directly, as tool data and the dialog engine call them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/dialog_lists.h"
#include "support/stereotype_tool.h"

namespace main_testing {

class ProfileToolTest : public StereotypeToolTest {
 protected:
  void SetUp() override;

  void run(const char* procedure) { this->procedure<void (*)()>(procedure)(); }
  void runOn(const char* procedure, int32_t element);
  // The profile file's full path and text, its line ends as "\n"; the empty text when there
  // is none.
  static std::string profilePath();
  static std::string profileText();
  static void writeProfile(const std::string& text);
  // The elements become the current diagram's selection, the first the active element.
  void selectElements(const std::vector<int32_t>& elements);
  // The views-window state of the current diagram; empty without an active view.
  std::string viewsWindowState() const;
  // The attributes of the object with a value, by name.
  static std::map<std::string, std::string> attributesOf(int32_t object);

  int32_t plainValue = 0;
  int32_t entity = 0;
  int32_t uses = 0;
  int32_t author = 0;
  int32_t entityLook = 0;
  int32_t usesLook = 0;
  int32_t sharedLook = 0;
  int32_t collection = 0;
};

}  // namespace main_testing
