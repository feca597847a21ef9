#pragma once
// The Define Views dialog over the styled tool of StyleToolTest: the dialog's procedures of the
// loaded main run directly, as the dialog engine calls them, on the dialog objects that
// defineViews built; the user's choices are set on those objects as the engine sets them.
#include <cstdint>
#include <string>
#include <vector>

#include "support/dialog_lists.h"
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
  static int32_t listBox(const std::string& id) { return dialog_lists::listBox(id); }
  static std::vector<std::string> itemsOf(int32_t list) { return dialog_lists::itemsOf(list); }
  static void select(const std::string& listId, const std::string& value) { dialog_lists::select(listId, value); }
  // What the user typed into the name-input form's field.
  static void typeName(const std::string& name);
  static std::vector<std::string> dialogCommandsFor(const std::string& receiverId) {
    return dialog_lists::dialogCommandsFor(receiverId);
  }
};

}  // namespace main_testing
