/*
 * Extends the type dialog's tool with the types and compartment styles that the style editors work
 * on, and turns the command queue into readable texts. The rows are added on top of the base
 * fixture's, and SetUp then looks up the created objects by id. Tests run a procedure on an
 * element, then check the queued commands, the handlers bound to dialog components, or the styles.
 */
#include "support/style_editor_tool.h"

#include "main_test_kit/chain_inspector.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::objectsById;
using main_test_kit::partnersOf;

void StyleEditorTest::addTypes(main_test_kit::ToolTable& table) const {
  // The base rows come first because "Seed", which the compartment rows below refer to, is not
  // added here.
  TypeDialogTest::addTypes(table);
  for (const char* id : {"elemStyle_type", "stereotypeBox"}) table.elemTypes.push_back({"NodeType", id, "", {}, {}});
  for (const char* id : {"styleLine", "subStyle", "substyle_line", "stereotypeLine"}) {
    table.elemTypes.push_back({"EdgeType", id, "", {}, {}});
  }
  for (const char* id :
       {"elemStyle_type", "stereotypeBox", "styleLine", "subStyle", "substyle_line", "stereotypeLine"}) {
    // Each type's style carries the type's own id.
    table.styles.push_back({id, id});
  }
  table.compartTypes.push_back({"Seed", "Title", {{"caption", "Title"}}});
  table.compartTypes.push_back({"Seed", "Body", {{"caption", "Body"}}});
  table.compartStyles.push_back({"Title", "Title"});
  table.compartStyles.push_back({"Body", "Body"});
  // "Body" has two styles, so a test can tell a choice between styles from the single style of
  // "Title".
  table.compartStyles.push_back({"Body", "Body small"});
}

void StyleEditorTest::SetUp() {
  TypeDialogTest::SetUp();
  title = objectsById("CompartType").at("Title");
  body = objectsById("CompartType").at("Body");
  // The captions are set to the ids after the base SetUp, once the style objects exist.
  for (const char* id : {"Title", "Body", "Body small"}) main_test_kit::setAttr(compartStyle(id), "caption", id);
}

std::vector<std::string> StyleEditorTest::queued() {
  std::vector<std::string> texts;
  for (const main_test_kit::QueuedCommand& command : main_test_kit::queuedCommands()) {
    std::string text = command.className + (command.info.empty() ? "" : " " + command.info);
    // Targets are taken from the first source that has some: linked receivers, then the command's
    // elements, then its diagram. A command of class C with empty info and dialog receivers a and
    // b gives "C > a > b"; with no target at all it gives just "C".
    std::vector<int32_t> targets = partnersOf(command.id, "receiver");
    if (targets.empty()) targets = command.elements;
    if (targets.empty() && command.graphDiagram != 0) targets.push_back(command.graphDiagram);
    for (int32_t target : targets) {
      const std::string className = classNameOf(target);
      text += " > " + (className.rfind("D#", 0) == 0 ? attrOf(target, "id") : className);
    }
    texts.push_back(text);
  }
  return texts;
}

void StyleEditorTest::runOn(const char* procedure, int32_t element) {
  // The cursor is made in the session that the call starts.
  const auto run = this->procedure<void (*)(t7::T7_Var_2&)>(procedure);
  // The cursor is a named variable because the procedure takes it by non-const reference, to which
  // a temporary cannot bind.
  t7::T7_Var_2 cursor = cursorOn(classNameOf(element), element);
  run(cursor);
}

// If several handlers are bound to the same event, the first in link order is reported.
std::string StyleEditorTest::handlerOf(int32_t component, const std::string& eventName) {
  for (int32_t handler : partnersOf(component, "eventHandler")) {
    if (attrOf(handler, "eventName") == eventName) return attrOf(handler, "procedureName");
  }
  return {};
}

// An unknown id throws from at() instead of giving 0.
int32_t StyleEditorTest::compartStyle(const std::string& id) { return objectsById("CompartStyle").at(id); }

}  // namespace main_testing
