#pragma once
// A project made from a tool folder written from a table, opened or created through the head
// library, which loads the test build of main. Procedures of that main can also be called
// directly with cursors of this program, whose runtime session is kept equal to main's.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fake_main_window.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/loader.h"
#include "platform/testing/recording_ui.h"
#include "t7/var.h"

namespace main_testing {

// A row of the tool's element types, of the class (NodeType, EdgeType or PortType) and on no
// diagram type of its own.
inline main_test_kit::ElemTypeRow elemType(const char* className, const char* id, std::vector<std::string> supertypes = {},
                                           std::map<std::string, std::string> attributes = {}) {
  return {className, id, "", std::move(supertypes), std::move(attributes)};
}

inline main_test_kit::ElemTypeRow nodeType(const char* id, std::vector<std::string> supertypes = {},
                                           std::map<std::string, std::string> attributes = {}) {
  return elemType("NodeType", id, std::move(supertypes), std::move(attributes));
}

class MainProjectTest : public head::testing::MainWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The tool definition the project is made from; the tool metamodel alone by default.
  virtual main_test_kit::ToolTable toolTable() const { return {}; }
  // Makes the folder the tool folder the project is made from: written from toolTable().
  virtual void makeToolFolder(const std::filesystem::path& folder) const;

  void createProject(const std::string& name);
  void openProject(const std::string& name);
  // Runs one call of the main library with the events created so far, and walks the chain.
  void callMain();
  // The same call through the loaded main's entry alone: what it queued stays on the chain.
  static void callLibMain();
  // An event of the class with its links; a zero partner is left unlinked.
  static int32_t eventOf(const std::string& eventClass, const std::map<std::string, int32_t>& links);
  // The event handed to the loaded main's entry, which dispatches it; the chain is not walked.
  static int32_t dispatchEvent(const std::string& eventClass, const std::map<std::string, int32_t>& links);
  // Deletes every event object, so that a call sees only the events the test creates.
  static void removeEvents();

  // A procedure of the loaded main. As in a call by name, main starts a new session, so that
  // what the test changed in the repository is seen; this program's session follows it.
  template <typename Function>
  Function procedure(const std::string& name) {
    syncSessions();
    return platform::moduleFunction<Function>(loadedMain(), ("T7_Func_" + name).c_str());
  }
  // A cursor of the class on the object (null for 0).
  static t7::T7_Var_2 cursorOn(const std::string& className, int32_t object);

  static platform::testing::RecordingUi& ui() { return platform::testing::testUi(); }
  // The texts of the boxes shown so far, as UTF-8.
  static std::vector<std::string> boxTexts();
  static std::string traceText();
  // The lines of the last traced call of the procedure or function, from its header to its return
  // note, each without the indentation of the header; empty when the trace has no such call.
  static std::vector<std::string> lastTracedCall(const std::string& name);
  // The step lines of that call at its own level, in order, each as "<step> : <words>"; the
  // header and end lines and the lines of the procedures it called are left out.
  static std::vector<std::string> tracedSteps(const std::string& name);
  // A procedure and the step lines expected of its last call, at its own level.
  struct TracedSteps {
    std::string procedure;
    std::vector<std::string> steps;
  };
  static void expectTracedSteps(const std::vector<TracedSteps>& expected);

 private:
  static void* loadedMain();
  static void syncSessions();
};

// A tool with the project diagram "Demo", its project opened, and no event object left.
class OpenedProjectTest : public MainProjectTest {
 protected:
  main_test_kit::ToolTable toolTable() const override { return main_test_kit::projectDiagramTool("Demo"); }
  void SetUp() override;
};

}  // namespace main_testing
