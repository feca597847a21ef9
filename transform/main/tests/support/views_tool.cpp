/*
 * Writes views into the repository and the typed name into the dialog's input field, and reads
 * captions back, so a test can prepare and check the state around a handler's run.
 */
#include "support/views_tool.h"

#include "repository/oxu_rep.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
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

// Without a field of id "if1" nothing is set.
void ViewsToolTest::typeName(const std::string& name) {
  for (int32_t field : objectsOf("D#InputField"))
    if (attrOf(field, "id") == "if1") setAttr(field, "text", name);
}

}  // namespace main_testing
