// The system representation: the project's content replaced by "ExportResult.txt", whose
// "SystemDgr" diagram type becomes the project diagram type, over three chained calls. The
// user is asked first, the file is checked first, the windows of every diagram close, and the
// running command chain goes on undisturbed.
#include <algorithm>
#include <filesystem>

#include "import_export/export_project.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"

namespace main_export_testing {
namespace {

using main_test_kit::attrOf;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;

// The tests write this script to "ExportResult.txt", queue the answers and run "makeSystemRep" by
// its name. They then compare three things: the box texts in their order, the recorded editor
// calls and the content of the repository. The script carries a diagram type and a person that
// must arrive, and chain objects that must not. In the runs that succeed, the question is the
// first box and the outcome messages follow it.
const Texts kSystemScript = {
    "addObj pp_1:GraphDiagramType;",
    "setAttr pp_1.id=\"SystemDgr\";",
    "setAttr pp_1.caption=\"System\";",
    "addObj pp_2:Person;",
    "setAttr pp_2.name=\"Ann\";",
    // The chain of the exporting project, which must not reach this one's.
    "addObj pp_3:ExecTransfCmd;",
    "setAttr pp_3.info=\"makeSystemRep\";",
    "addObj pp_4:FirstCmdPtr;",
    "addLink pp_4.command.pp_3;",
    "addObj pp_5:ExecTransfEvent;",
};

// The tests queue this text with their Yes or No, so the answer is tied to the question and not to
// some other box.
const std::u16string kQuestion = u"The content of the project will be replaced by \"ExportResult.txt\". Go on?";

class SystemRepresentation : public ExportProject {
 protected:
  // The order matters: opening the diagram may itself record calls, so the record is cleared last
  // and then holds just those of the run under test.
  void SetUp() override {
    ExportProject::SetUp();
    makeModelObjects();
    openSpecificationDiagram();
    head::testing::clearRecordedCalls();
  }
};

TEST_F(SystemRepresentation, AGoodFileReplacesTheContentAndMakesItsSystemDiagramTheProjectDiagram) {
  writeExportResult(scriptOf(kSystemScript));
  // The ids are noted before the run, because these diagrams are gone when the close calls are
  // checked.
  const Ids diagrams = objectsOf("GraphDiagram");
  ui().answerMessage(platform::ButtonYes, kQuestion);
  // The chain as the transformations record it, after the first and the last call.
  ui().answerMessage(platform::ButtonOk);
  // Together with the Yes and the OK above, these make the four boxes counted below.
  ui().answerMessage(platform::ButtonOk);
  ui().answerMessage(platform::ButtonOk);
  runByName("makeSystemRep");
  ASSERT_EQ(boxTexts().size(), 4u);
  // The three are pp_3, pp_4 and pp_5. The link between pp_4 and pp_3 has to be passed over with
  // them, since its ends do not exist.
  EXPECT_EQ(boxTexts()[2], "3 command, event and chain objects of \"ExportResult.txt\" were not made.");

  Texts closed;
  for (int32_t diagram : diagrams) closed.push_back("VL_Trovi_CloseEditor " + std::to_string(diagram));
  Texts calls = head::testing::recordedCalls();
  // rfind() with position 0 tests whether the text starts with the name. Other recorded calls are
  // dropped, so the comparison covers the closed windows and their order.
  calls.erase(std::remove_if(calls.begin(), calls.end(),
                             [](const std::string& call) { return call.rfind("VL_Trovi_CloseEditor", 0) != 0; }),
              calls.end());
  EXPECT_EQ(calls, closed) << "every diagram's window is closed before its diagram goes";

  const Ids types = objectsOf("GraphDiagramType");
  ASSERT_EQ(types.size(), 1u) << "the tool definition went with the rest";
  // The id changes from "SystemDgr" to "projectDiagram", while the caption from the file stays.
  EXPECT_EQ(attrOf(types[0], "id"), "projectDiagram");
  EXPECT_EQ(attrOf(types[0], "caption"), "System");
  const Ids projectDiagrams = objectsOf("GraphDiagram");
  ASSERT_EQ(projectDiagrams.size(), 1u);
  EXPECT_EQ(attrOf(projectDiagrams[0], "caption"), "Project");
  EXPECT_EQ(partnersOf(projectDiagrams[0], "graphDiagramType"), types);
  const Ids projects = partnersOf(projectDiagrams[0], "project");
  ASSERT_EQ(projects.size(), 1u);
  EXPECT_EQ(attrOf(projects[0], "name"), "Project");
  EXPECT_EQ(objectsOf("CurrentDgrPointer").size(), 1u);
  // The current diagram pointer has to lead to the new project diagram, as the diagrams from
  // before the run no longer exist.
  EXPECT_EQ(partnersOf(objectsOf("CurrentDgrPointer")[0], "graphDiagram"), projectDiagrams);
  const Ids persons = objectsOf("Person");
  ASSERT_EQ(persons.size(), 1u);
  EXPECT_EQ(attrOf(persons[0], "name"), "Ann");
  for (const char* chainClass : {"Command", "Event", "FirstCmdPtr"}) {
    // The running chain may still have objects of its own here, so the check looks for the file's
    // "info" text and does not demand empty classes.
    for (int32_t object : objectsOf(chainClass)) EXPECT_NE(attrOf(object, "info"), "makeSystemRep") << chainClass;
  }
  // The pointer from the file must not come in beside the project's own one.
  EXPECT_LE(objectsOf("FirstCmdPtr").size(), 1u);
}

// A line ending on itself, which no project holds, is left out of the new content.
TEST_F(SystemRepresentation, ALineClosingARingOfLinesOnLinesIsLeftOut) {
  Texts script = kSystemScript;
  // pp_7 starts at the box pp_6 and ends on itself, the smallest possible ring.
  for (const char* statement : {"addObj pp_6:Node;", "addObj pp_7:Edge;", "addLink pp_7.start.pp_6;",
                                "addLink pp_7.end.pp_7;"}) {
    script.push_back(statement);
  }
  writeExportResult(scriptOf(script));
  ui().answerMessage(platform::ButtonYes, kQuestion);
  // With the Yes before them these are five boxes, one more than for the plain script: the message
  // about the line comes fourth.
  for (int box = 0; box < 4; ++box) ui().answerMessage(platform::ButtonOk);
  runByName("makeSystemRep");
  ASSERT_EQ(boxTexts().size(), 5u);
  EXPECT_EQ(boxTexts()[3], "Left out 1 line closing a ring of lines ending on lines.");
  // The old content is gone, so the counts are absolute: no line is left and the box stays.
  EXPECT_TRUE(objectsOf("Edge").empty());
  EXPECT_EQ(objectsOf("Node").size(), 1u);
}

TEST_F(SystemRepresentation, NoOrAFileThatDoesNotReadChangesNothing) {
  writeExportResult(scriptOf(kSystemScript));
  const RepositoryState before = repositoryState();
  // A No ends the run after the question, with no further box and no window closed.
  ui().answerMessage(platform::ButtonNo, kQuestion);
  runByName("makeSystemRep");
  EXPECT_EQ(boxTexts().size(), 1u);
  EXPECT_EQ(repositoryState(), before);
  EXPECT_TRUE(head::testing::recordedCalls().empty());

  Texts broken = kSystemScript;
  // pp_2 is a Person, which has no role "wheel", so the file fails the check although all the
  // statements before it are good.
  broken.push_back("addLink pp_2.wheel.pp_1;");
  writeExportResult(scriptOf(broken));
  ui().answerMessage(platform::ButtonOk, u"unknown role \"wheel\" of class \"Person\"");
  runByName("makeSystemRep");
  // The count includes the box of the first run, so the broken file brought just its error
  // message.
  EXPECT_EQ(boxTexts().size(), 2u) << "no question for a file that does not read";
  EXPECT_EQ(repositoryState(), before);

  std::filesystem::remove("ExportResult.txt");
  ui().answerMessage(platform::ButtonOk, u"File not found - ");
  runByName("makeSystemRep");
  EXPECT_EQ(repositoryState(), before);
  // Nothing was recorded over all three runs, so no window was closed for a replacement that did
  // not take place.
  EXPECT_TRUE(head::testing::recordedCalls().empty());
}

TEST_F(SystemRepresentation, TheChainIsShownCommandByCommand) {
  const auto printCommands = [this] { procedure<void (*)()>("printCommands")(); };
  // Pointers left by the fixture are removed, so the first call finds no chain at all and shows
  // "!!!".
  for (int32_t pointer : objectsOf("FirstCmdPtr")) DeleteObjectHard(pointer);
  ui().answerMessage(platform::ButtonOk);
  printCommands();
  EXPECT_EQ(boxTexts().back(), "!!!");
  const int32_t pointer = main_test_kit::createObject("FirstCmdPtr");
  ui().answerMessage(platform::ButtonOk);
  printCommands();
  // A pointer without a command is an empty chain, which shows an empty text and not the "!!!" of
  // a missing pointer.
  EXPECT_EQ(boxTexts().back(), "");
  const int32_t first = main_test_kit::createObject("ExecTransfCmd");
  const int32_t second = main_test_kit::createObject("CloseDgrCmd");
  main_test_kit::setAttr(first, "info", "A");
  main_test_kit::setAttr(second, "info", "B");
  // The chain runs from the pointer over "command" to the first command and from there over
  // "next". The output follows these links, one line for each command with its "info" text.
  main_test_kit::link("FirstCmdPtr", "command", pointer, first);
  main_test_kit::link("Command", "next", first, second);
  ui().answerMessage(platform::ButtonOk);
  printCommands();
  EXPECT_EQ(boxTexts().back(), "* A\n* B\n");
}

}  // namespace
}  // namespace main_export_testing
