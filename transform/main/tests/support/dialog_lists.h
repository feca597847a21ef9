#pragma once
// The list boxes of a dialog built by a procedure of main, found and chosen in as the dialog
// engine does it, and the commands queued for its controls.
#include <cstdint>
#include <string>
#include <vector>

namespace main_testing::dialog_lists {

// The first list box with the id, 0 when none.
int32_t listBox(const std::string& id);
// The values of the list's items, in order.
std::vector<std::string> itemsOf(int32_t listBox);
// The list's selection moved to its first item of that value; an empty value clears it.
void select(const std::string& listId, const std::string& value);
// Queued commands "D#Command <info>" whose receiver has the id.
std::vector<std::string> dialogCommandsFor(const std::string& receiverId);

}  // namespace main_testing::dialog_lists
