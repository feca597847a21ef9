#include "engine_fixture.h"

#include <QApplication>
#include <fstream>

#include "commands/dialog_commands.h"
#include "forms/dialog_form.h"
#include "platform/qt_ui.h"
#include "state/debug_log.h"
#include "state/open_dialogs.h"

namespace formara::testing {

void EngineTest::SetUp() {
  ToolProjectTest::SetUp();
  setHost(&host);
}

void EngineTest::TearDown() {
  writeDebugLines();  // what the case traced stays in its own folder
  // Windows the case's commands opened and left open go with it: a later case must not get
  // their focus and activation events.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<DialogForm*>(widget) != nullptr) delete widget;
  }
  platform::setModalHook({});
  openDialogs().clear();
  currentDialogForm() = metamodel::Form();
  setHost(nullptr);
  ToolProjectTest::TearDown();
}

bool EngineTest::execute(const std::u16string& info, const metamodel::Component& receiver) {
  lastCommand = metamodel::Command::create();
  lastCommand.setInfo(info);
  if (receiver.isNotId(0)) lastCommand.receiver().add(receiver);
  const int32_t outer = host.head;
  host.head = lastCommand.id();
  const bool result = executeDialogCommand();
  host.head = outer;
  return result;
}

bool EngineTest::execute(const std::u16string& info) { return execute(info, metamodel::Component()); }

metamodel::Form EngineTest::makeForm() { return metamodel::Form::create(); }

void EngineTest::addHandler(const metamodel::Component& component, const std::u16string& eventName,
                            const std::u16string& procedure) {
  const metamodel::EventHandler handler = metamodel::EventHandler::create();
  handler.setEventName(eventName);
  handler.setProcedureName(procedure);
  component.eventHandler().add(handler);
}

std::vector<std::string> EngineTest::debugLines() {
  writeDebugLines();  // as the idle event loop would
  std::ifstream file("my_debug.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

void onModal(std::function<void(QDialog&)> action) { platform::setModalHook(std::move(action)); }

}  // namespace formara::testing
