/*
 * Builds a tool folder and a project in the current directory, connects the repository and drives
 * main through the head library or by direct calls. Events are repository objects: a test creates
 * them, then main is called and finds them there. Direct calls need a project opened or created
 * first, because that loads main, and they bring the sessions of both programs level beforehand.
 * The trace functions cut the last call of a procedure out of main's trace text and reduce it to
 * the steps of that call alone.
 */
#include "support/main_project.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <gtest/gtest.h>

#include "head/command_chain.h"
#include "head/lifecycle.h"
#include "platform/testing/open_files.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "support/engine_recorder.h"
#include "t7/session_entries.h"

namespace main_testing {

using t7::T7_Var_2;

void MainProjectTest::SetUp() {
  MainWindowTest::SetUp();
  const std::filesystem::path here = std::filesystem::current_path();
  SetSoftwareRootForTesting(platform::fromUtf8(here.string()));
  makeToolFolder(here / "Tool");
  main_test_kit::copyToolIntoProject(here / "Tool", here / "Project");
  // The folder is written and copied before this, as the connection needs the finished project. On
  // failure the function returns here, before the paths of main are filled in.
  ASSERT_EQ(ConnectRepository4(platform::fromUtf8((here / "Project").string()).c_str()), 1);
  main.tool = MAIN_TEST_MODULE_DIR;
  main.runtime = (here / "no-runtime-libraries").string();
  main.repository = (here / "Project").string();
}

void MainProjectTest::TearDown() {
  SaveRequest(12);
  // Comes after the save request, which needs the repository still connected.
  DisconnectRepository4();
  SetSoftwareRootForTesting(u"");
  // The script is shared by the whole program, so it is emptied for the next test.
  head::testing::editorHostScript() = {};
  MainWindowTest::TearDown();
}

void MainProjectTest::makeToolFolder(const std::filesystem::path& folder) const {
  main_test_kit::writeToolFolder(folder, toolTable());
}

void MainProjectTest::createProject(const std::string& name) {
  main.name = name;
  VL_Mavo_CreateProject();
}

void MainProjectTest::openProject(const std::string& name) {
  main.name = name;
  VL_Mavo_OpenProject();
}

void MainProjectTest::callMain() { VL_Mavo_CallTransformationMain(); }

void MainProjectTest::callLibMain() { platform::moduleFunction<void (*)()>(loadedMain(), "T7_LibMain")(); }

int32_t MainProjectTest::eventOf(const std::string& eventClass, const std::map<std::string, int32_t>& links) {
  const int32_t event = main_test_kit::createObject(eventClass);
  // The links are made in alphabetical order of the roles, the order of the map.
  for (const auto& [role, partner] : links) {
    if (partner != 0) main_test_kit::link(eventClass, role, event, partner);
  }
  return event;
}

int32_t MainProjectTest::dispatchEvent(const std::string& eventClass, const std::map<std::string, int32_t>& links) {
  const int32_t event = eventOf(eventClass, links);
  callLibMain();
  return event;
}

void MainProjectTest::removeEvents() {
  for (int32_t event : main_test_kit::objectsOf("Event")) DeleteObjectHard(event);
}

T7_Var_2 MainProjectTest::cursorOn(const std::string& className, int32_t object) {
  T7_Var_2 cursor(className);
  // A class without objects gives a null cursor too, just as object 0 does.
  if (object == 0 || !cursor.setFirstToRoot(className)) {
    cursor.setNull();
    return cursor;
  }
  while (cursor.getCurrentObjID() != object && cursor.next()) {
  }
  return cursor;
}

std::vector<std::string> MainProjectTest::boxTexts() {
  std::vector<std::string> texts;
  for (const auto& message : ui().messages()) texts.push_back(platform::toUtf8(message.text));
  return texts;
}

// Main stays loaded for the process: its trace is the file it holds open, wherever that lies.
std::string MainProjectTest::traceText() { return platform::testing::openFileText("T7_trace.txt"); }

std::vector<std::string> MainProjectTest::lastTracedCall(const std::string& name) {
  const std::string text = traceText();
  // The line end is part of the search text, so a longer name that merely starts with this one
  // does not match.
  const size_t procedureHeader = text.rfind(" : procedure " + name + "\r\n");
  const size_t functionHeader = text.rfind(" : function " + name + "\r\n");
  // A failed search gives npos, the largest value, so taking the maximum is right only when both
  // headers were found.
  const size_t header = procedureHeader == std::string::npos   ? functionHeader
                        : functionHeader == std::string::npos ? procedureHeader
                                                              : std::max(procedureHeader, functionHeader);
  const std::string returnNote = "Return from  " + name + " ";
  // For a procedure that calls itself, the last header belongs to the call begun last, so the
  // first return note after it is the matching one.
  const size_t end = header == std::string::npos ? header : text.find(returnNote, header);
  if (end == std::string::npos) return {};
  // The header's number stands right-aligned in four columns after the indentation, three blanks
  // a level; a return note before it leaves its own blank on that line.
  size_t numberStart = header;
  while (numberStart > 0 && std::isdigit(static_cast<unsigned char>(text[numberStart - 1]))) --numberStart;
  size_t blanksStart = numberStart;
  while (blanksStart > 0 && text[blanksStart - 1] == ' ') --blanksStart;
  // A header has step 0, one digit, so three blanks align it in its four columns.
  const size_t alignment = 4 - std::min<size_t>(header - numberStart, 4);
  // The division drops a blank left by a return note. One level deep there are 3 + 3 blanks, or 7
  // after a note: (6 - 3) / 3 * 3 and (7 - 3) / 3 * 3 both give 3.
  const size_t indentation = (numberStart - blanksStart - alignment) / 3 * 3;
  const size_t lineStart = numberStart - alignment - indentation;
  std::vector<std::string> lines;
  const std::string call = text.substr(lineStart, end + returnNote.size() - lineStart);
  for (size_t start = 0; start < call.size();) {
    // The last line has no line end; find then gives npos and the size of the text is taken.
    const size_t lineEnd = std::min(call.find("\r\n", start), call.size());
    const std::string line = call.substr(start, lineEnd - start);
    // Takes away no more than the blanks the line has, so a line indented less than the header
    // keeps its words.
    lines.push_back(line.substr(std::min({indentation, line.find_first_not_of(' '), line.size()})));
    start = lineEnd + 2;
  }
  return lines;
}

namespace {

// "<step> : <words>" of a line whose first four columns hold the step right-aligned; empty for
// any other line and for the header and end lines, whose step is 0.
std::string stepOf(const std::string& line) {
  // The separator must stand in column 4. A step of a called procedure is three columns further
  // in, with its separator in column 7, and is rejected here.
  if (line.size() < 7 || line.compare(4, 3, " : ") != 0) return "";
  // In "  12 : words" the first non-blank is at 2, so 4 - 2 characters are taken and the result is
  // "12 : words".
  const std::string number = line.substr(line.find_first_not_of(' '), 4 - line.find_first_not_of(' '));
  if (number.empty() || number == "0" ||
      !std::all_of(number.begin(), number.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return "";
  return number + line.substr(4);
}

}  // namespace

std::vector<std::string> MainProjectTest::tracedSteps(const std::string& name) {
  const std::string childReturn = "   Return from  ";
  std::vector<std::string> steps;
  for (const std::string& line : lastTracedCall(name)) {
    std::string own = line;
    // The return note of a procedure it called shares its line with the next line, which stands
    // there with the full indentation of the trace: its own next step, or the header of the next
    // procedure it calls.
    if (line.rfind(childReturn, 0) == 0) {
      // Skips the name of the returned procedure, which ends at the next blank; what follows is
      // the line that shares the note's line.
      const size_t nameEnd = line.find(' ', childReturn.size());
      own = nameEnd == std::string::npos ? "" : line.substr(nameEnd + 1);
      const size_t numberEnd = own.find(" : ");
      // Keeps the four step columns before the separator, so the full indentation falls away and
      // stepOf can read the rest like any other line. With fewer than four characters there, the
      // subtraction would wrap around.
      own = numberEnd == std::string::npos || numberEnd < 4 ? "" : own.substr(numberEnd - 4);
      // The words begin at 7: four columns for the step and three for the separator.
      const std::string words = own.size() > 7 ? own.substr(7) : "";
      if (words.rfind("procedure ", 0) == 0 || words.rfind("function ", 0) == 0) own.clear();
    }
    const std::string step = stepOf(own);
    if (!step.empty()) steps.push_back(step);
  }
  return steps;
}

void MainProjectTest::expectTracedSteps(const std::vector<TracedSteps>& expected) {
  for (const TracedSteps& call : expected) EXPECT_EQ(tracedSteps(call.procedure), call.steps) << call.procedure;
}

void* MainProjectTest::loadedMain() { return platform::loadedModule("main.so"); }

void MainProjectTest::syncSessions() {
  const auto mainSession = platform::moduleFunction<int32_t (*)()>(loadedMain(), "T7Test_currentSession");
  const auto startMainSession = platform::moduleFunction<void (*)()>(loadedMain(), "T7_StartSession");
  // Main always starts a session, even when the numbers are already equal, so that it sees the
  // latest changes. After that, whichever side is behind starts sessions until it has caught up;
  // neither number is ever set back.
  startMainSession();
  while (mainSession() < T7_Var_2::currentSession()) startMainSession();
  while (T7_Var_2::currentSession() < mainSession()) T7_Var_2::beginSession();
}

void OpenedProjectTest::SetUp() {
  MainProjectTest::SetUp();
  openProject("Demo");
  removeEvents();
}

}  // namespace main_testing
