// The test build of the main library records the calls of the handlers that later work
// supplies, so that the dispatch can be seen. One of them fails on request: an
// OKStyleDialogEvent whose info is "throw" makes a Project object and then throws.
#include <stdexcept>

#include "entry/tool_names.h"
#include "seams/pending.h"
#include "support/call_log.h"
#include "t7/var.h"

using namespace t7main;
using head::testing::recordCall;
using t7::T7_Var_2;

namespace {

std::string infoOfFirst(const toolmm::Name& eventClass) {
  T7_Var_2 event(nm(eventClass));
  if (!event.setFirstToRoot(nm(eventClass))) return {};
  return event.getAttrString(nm(attr::Event_info));
}

}  // namespace

extern "C" {

void T7_Func_OKStyleDialogEvent() {
  recordCall("OKStyleDialogEvent");
  if (infoOfFirst(cls::OKStyleDialogEvent) != "throw") return;
  T7_Var_2 project(nm(cls::Project));
  project.addObj(nm(cls::Project));
  throw std::runtime_error("OKStyleDialogEvent failed");
}

}  // extern "C"
