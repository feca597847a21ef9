// A main transformation library for the end-to-end test of the dialog engine: its procedures
// build dialogs and queue dialog commands as a tool's dialog procedures do, and record each
// call in calls.txt in the current folder.
#include <fstream>
#include <string>

#include "head/command_chain.h"
#include "metamodel/accessors.h"
#include "metamodel/registry.h"

#define TEST_ENTRY extern "C" __attribute__((visibility("default")))

namespace {

void record(const char* call) { std::ofstream("calls.txt", std::ios::app) << call << '\n'; }

void queue(const std::u16string& info, const metamodel::Form& receiver) {
  const metamodel::Command command = metamodel::Command::create();
  command.setInfo(info);
  if (receiver.isNotId(0)) command.receiver().add(receiver.asComponent());
  VL_Mavo_EnqueueCmd();
}

// A form whose close box raises "Close" for the named procedure.
metamodel::Form formClosedBy(const std::u16string& procedure) {
  const metamodel::Form form = metamodel::Form::create();
  form.setButtonClickOnClose(false);
  const metamodel::EventHandler handler = metamodel::EventHandler::create();
  handler.setEventName(u"Close");
  handler.setProcedureName(procedure);
  form.asComponent().eventHandler().add(handler);
  return form;
}

template <typename Body>
void procedure(const char* name, Body body) {
  record(name);
  metamodel::initialize(false);
  body();
}

}  // namespace

TEST_ENTRY void T7_LibMain() { record("T7_LibMain"); }
TEST_ENTRY void T7_StartSession() {}
TEST_ENTRY void T7_EndSession() {}

TEST_ENTRY void T7_Func_OpenOuter() {
  procedure("OpenOuter", [] { queue(u"ShowModal", formClosedBy(u"CloseOuter")); });
}
TEST_ENTRY void T7_Func_OpenNested() {
  procedure("OpenNested", [] { queue(u"showmodal", formClosedBy(u"CloseNested")); });
}
// No receiver: the innermost running dialog.
TEST_ENTRY void T7_Func_CloseOuter() {
  procedure("CloseOuter", [] { queue(u"Close", metamodel::Form()); });
}
TEST_ENTRY void T7_Func_CloseNested() {
  procedure("CloseNested", [] { queue(u"Close", metamodel::Form()); });
}
