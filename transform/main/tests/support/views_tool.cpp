#include "support/views_tool.h"

#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::roleId;
using main_test_kit::setAttr;

int32_t ViewsToolTest::newView(const std::string& caption) {
  const int32_t view = createObject("View");
  setAttr(view, "caption", caption);
  return view;
}

std::vector<std::string> ViewsToolTest::viewCaptions() {
  std::vector<std::string> captions;
  for (int32_t view : objectsOf("View")) captions.push_back(attrOf(view, "caption"));
  return captions;
}

int32_t ViewsToolTest::listBox(const std::string& id) {
  for (int32_t list : objectsOf("D#ListBox"))
    if (attrOf(list, "id") == id) return list;
  return 0;
}

std::vector<std::string> ViewsToolTest::itemsOf(int32_t listBox) {
  std::vector<std::string> values;
  for (int32_t item : partnersOf(listBox, "item")) values.push_back(attrOf(item, "value"));
  return values;
}

void ViewsToolTest::select(const std::string& listId, const std::string& value) {
  const int32_t list = listBox(listId);
  for (int32_t selected : partnersOf(list, "selected")) DeleteLink(roleId("D#ListBox", "selected"), list, selected);
  if (value.empty()) return;
  for (int32_t item : partnersOf(list, "item")) {
    if (attrOf(item, "value") != value) continue;
    main_test_kit::link("D#ListBox", "selected", list, item);
    return;
  }
}

void ViewsToolTest::typeName(const std::string& name) {
  for (int32_t field : objectsOf("D#InputField"))
    if (attrOf(field, "id") == "if1") setAttr(field, "text", name);
}

std::vector<std::string> ViewsToolTest::dialogCommandsFor(const std::string& receiverId) {
  std::vector<std::string> commands;
  for (const auto& command : main_test_kit::queuedCommands()) {
    const auto receivers = partnersOf(command.id, "receiver");
    if (!receivers.empty() && attrOf(receivers.front(), "id") == receiverId)
      commands.push_back(command.className + " " + command.info);
  }
  return commands;
}

}  // namespace main_testing
