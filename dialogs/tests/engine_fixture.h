#pragma once
// A connected project with the tool metamodel, the engine talking to a recording stand-in for
// the head library, and helpers that build D# objects and queue commands.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "metamodel/accessors.h"
#include "state/dialog_host.h"
#include "support/tool_project.h"

namespace formara::testing {

class RecordingHost final : public DialogHost {
 public:
  int32_t firstCommand() override { return head; }
  void enqueueCommand() override { ++enqueued; }
  bool callTransform(const char* library, const char* entry) override {
    calls.push_back(std::string(library) + (entry ? "/" + std::string(entry) : ""));
    if (transformation) transformation();
    return libraryFound;
  }
  QWidget* mainWindow() override { return owner; }
  QMdiArea* mdiArea() override { return area; }

  int32_t head = 0;
  int enqueued = 0;
  bool libraryFound = true;
  QMdiArea* area = nullptr;
  QWidget* owner = nullptr;
  std::vector<std::string> calls;
  // What the called procedure does (queue and run commands, look at the events).
  std::function<void()> transformation;
};

class EngineTest : public metamodel::testing::ToolProjectTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A command as the head of the chain, carried out; answers the entry's result.
  bool execute(const std::u16string& info, const metamodel::Component& receiver);
  bool execute(const std::u16string& info);
  metamodel::Command lastCommand;

  static metamodel::Form makeForm();
  static void addHandler(const metamodel::Component& component, const std::u16string& eventName,
                         const std::u16string& procedure);
  static std::vector<std::string> debugLines();

  RecordingHost host;
};

// Runs modal dialogs through the test: each shown dialog goes to the next action.
void onModal(std::function<void(QDialog&)> action);

}  // namespace formara::testing
