/*
 * Reads and changes the list boxes of a built dialog directly in the repository, where a list has
 * links to its items and to the selected ones. The lookup by id serves the selection, and the
 * command filter reads the queue without running it.
 */
#include "support/dialog_lists.h"

#include "main_test_kit/chain_inspector.h"
#include "main_test_kit/tool_fixture.h"
#include "repository/oxu_rep.h"

namespace main_testing::dialog_lists {

using main_test_kit::attrOf;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::roleId;

int32_t listBox(const std::string& id) {
  for (int32_t list : objectsOf("D#ListBox"))
    if (attrOf(list, "id") == id) return list;
  return 0;
}

std::vector<std::string> itemsOf(int32_t listBox) {
  std::vector<std::string> values;
  for (int32_t item : partnersOf(listBox, "item")) values.push_back(attrOf(item, "value"));
  return values;
}

void select(const std::string& listId, const std::string& value) {
  const int32_t list = listBox(listId);
  // The old selection goes first, so at most one item is selected afterwards; a value that no item
  // has leaves the list without selection.
  for (int32_t selected : partnersOf(list, "selected")) DeleteLink(roleId("D#ListBox", "selected"), list, selected);
  if (value.empty()) return;
  for (int32_t item : partnersOf(list, "item")) {
    if (attrOf(item, "value") != value) continue;
    main_test_kit::link("D#ListBox", "selected", list, item);
    return;
  }
}

std::vector<std::string> dialogCommandsFor(const std::string& receiverId) {
  std::vector<std::string> commands;
  for (const auto& command : main_test_kit::queuedCommands()) {
    // A command without receiver is passed over.
    const auto receivers = partnersOf(command.id, "receiver");
    if (!receivers.empty() && attrOf(receivers.front(), "id") == receiverId)
      commands.push_back(command.className + " " + command.info);
  }
  return commands;
}

}  // namespace main_testing::dialog_lists
