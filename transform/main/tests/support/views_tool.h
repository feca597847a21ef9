#pragma once
// The Define Views dialog over the styled tool of StyleToolTest: the dialog's procedures of the
// loaded main run directly, as the dialog engine calls them, on the dialog objects that
// defineViews built; the user's choices are set on those objects as the engine sets them.
#include <cstdint>
#include <string>
#include <vector>

#include "support/style_tool.h"

namespace main_testing {

class ViewsToolTest : public StyleToolTest {
 protected:
  void defineViews() { run("defineViews"); }
  // A handler of the loaded main without arguments.
  void run(const char* handler) { procedure<void (*)()>(handler)(); }

  static int32_t newView(const std::string& caption);
  // The captions of every view, in creation order.
  static std::vector<std::string> viewCaptions();
  // The first list box with the id, 0 when none.
  static int32_t listBox(const std::string& id);
  // The values of the list's items, in order.
  static std::vector<std::string> itemsOf(int32_t listBox);
  // The list's selection moved to its first item of that value; an empty value clears it.
  static void select(const std::string& listId, const std::string& value);
  // What the user typed into the name-input form's field.
  static void typeName(const std::string& name);
  // Queued commands "D#Command <info>" whose receiver has the id.
  static std::vector<std::string> dialogCommandsFor(const std::string& receiverId);
};

}  // namespace main_testing
