// The dispatcher through the head library: which handler each event class reaches, the dialog
// events, and what happens when a handler fails.
#include <algorithm>

#include "head/command_chain.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/main_project.h"

using head::testing::clearRecordedCalls;
using head::testing::recordedCalls;
using main_test_kit::classId;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::setAttr;

namespace {

class Dispatch : public main_testing::OpenedProjectTest {
 protected:
  // The record is cleared after the base set-up, so nothing recorded while the project was being
  // opened can enter the exact comparisons the tests make.
  void SetUp() override {
    OpenedProjectTest::SetUp();
    clearRecordedCalls();
  }

  // With an empty info the attribute is not written at all, so such an event carries no info value
  // of its own.
  static int32_t createEvent(const std::string& className, const std::string& info) {
    const int32_t event = createObject(className);
    if (!info.empty()) setAttr(event, "info", info);
    return event;
  }

  // The calls recorded by the handlers and the editor host, without their object numbers.
  static std::vector<std::string> callNames() {
    std::vector<std::string> names;
    // A record such as "VL_Trovi_OpenEditor 12" is cut at its first blank. A record without a
    // blank, such as "record_procedure", stays whole, because find then returns npos and substr
    // takes everything.
    for (const std::string& call : recordedCalls()) names.push_back(call.substr(0, call.find(' ')));
    return names;
  }
};

// One dispatch: the event to create, the calls expected from it in order, and whether the event
// object still exists once the dispatcher has returned.
struct Row {
  const char* eventClass;
  const char* info;
  std::vector<std::string> calls;
  bool eventStays;
};

// All rows run in one opened project, so what a row changes in the repository is still there for
// the rows after it. The order of the table is therefore part of the test: the rows that create
// and open projects stand near its end.
TEST_F(Dispatch, EachRowReachesItsHandler) {
  const Row rows[] = {
      {"CloseActiveDiagramEvent", "", {}, true},
      {"PasteGraphClipboardEvent", "", {}, true},
      {"DeleteCollectionEvent", "", {}, false},
      {"CopyCutCollectionEvent", "", {}, true},
      {"CopyCollectionEvent", "", {}, true},
      {"MoveLineStartPointEvent", "", {}, false},
      {"MoveLineEndPointEvent", "", {}, false},
      {"L2ClickEvent", "", {}, false},
      {"LClickEvent", "", {}, true},
      {"RClickEvent", "", {}, false},
      {"NewLineEvent", "", {}, false},
      {"NewBoxEvent", "", {}, false},
      {"NewPinEvent", "", {}, true},
      {"MicroButtonSelectEvent", "", {}, true},
      {"PopUpElemSelectEvent", "", {}, false},
      {"ToolSelectEvent", "", {}, false},
      {"ToolElemSelectEvent", "", {}, true},
      {"Event", "OKButtonClick", {}, true},
      {"ExecTransfEvent", "record_procedure", {"record_procedure"}, false},
      {"ChangeParentEvent", "", {}, false},
      {"CloseDgrEvent", "", {}, true},
      {"OKStyleDialogEvent", "", {}, false},
      {"OkPropertyEvent", "", {}, true},
      {"CancelPropertyEvent", "", {}, true},
      // The new project's diagram opens through a command run in a call of its own, whose event
      // takes the place of the project's.
      {"CreateProjectEvent", "Demo", {"VL_Trovi_OpenEditor"}, false},
      {"OpenProjectEvent", "", {"VL_Trovi_OpenEditor"}, true},
      {"OpenDgrEvent", "", {}, false},
      // A class below a listed one matches no row.
      {"SpecialNewBoxEvent", "", {}, true},
  };
  // The class has to exist before the loop, since the last row creates an object of it. It is
  // placed below NewBoxEvent, whose own event is deleted by its handler; the derived event has to
  // survive, which shows that the class is matched exactly.
  CreateObjectType(classId("NewBoxEvent"), u"SpecialNewBoxEvent", u"");
  // One answer is enough for the whole table, as a single row is expected to open a message box.
  ui().answerMessage(platform::ButtonOk);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.eventClass) + " " + row.info);
    const int32_t event = createEvent(row.eventClass, row.info);
    callMain();
    EXPECT_EQ(callNames(), row.calls);
    // The number taken at creation is asked for again after the call; a handler that finishes with
    // its event deletes it, so existence tells the two kinds of rows apart.
    EXPECT_EQ(ObjectExists(event) != 0, row.eventStays);
    // Events marked as staying would otherwise still be waiting when the next row makes its call,
    // and the record would mix the calls of two rows.
    removeEvents();
    clearRecordedCalls();
  }
  // The boxes are compared only after the loop, so a box opened by any other row would show up
  // here as an extra text.
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"RClick Error, NoCurrentDgrPointerError."})
      << "only the right click needs a current diagram";
}

TEST_F(Dispatch, NoEventChangesNothingAndSetsTheSwitches) {
  // The switches live inside main.so and are reached by their exported names. Both are set to
  // false before the call, so finding them true afterwards can only be the work of the call
  // itself. The pointers are asserted first because they are dereferenced right after.
  auto* logging = platform::moduleFunction<bool*>(platform::loadedModule("main.so"), "elemVar__is_logging_on_");
  auto* needToCall = platform::moduleFunction<bool*>(platform::loadedModule("main.so"), "elemVar__needToCallIt_");
  ASSERT_NE(logging, nullptr);
  ASSERT_NE(needToCall, nullptr);
  *logging = *needToCall = false;
  const int32_t objects = objectCount("GraphDiagram") + objectCount("Command");
  callMain();
  EXPECT_TRUE(*logging);
  EXPECT_TRUE(*needToCall);
  EXPECT_EQ(objectCount("GraphDiagram") + objectCount("Command"), objects);
  EXPECT_TRUE(recordedCalls().empty());
}

// Only "Click" with a linked button runs a procedure, the one named in the button's transf_name.
// "Change" with the same button, and "Click" without a source, run nothing.
TEST_F(Dispatch, DialogEventsRunTheirButtonOrAreDeleted) {
  const struct {
    const char* info;
    bool withButton;
    bool runsButton;
  } cases[] = {{"Click", true, true}, {"Change", true, false}, {"Click", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.info) + (c.withButton ? " with a button" : " without a source"));
    createEvent("Event", "");  // an event that no row takes
    const int32_t dialogEvent = createEvent("D#Event", c.info);
    if (c.withButton) {
      const int32_t button = createObject("D#Button");
      setAttr(button, "transf_name", "record_procedure");
      // The button is reached from the event through the "source" role. The third case makes
      // neither button nor link, so there is no procedure name to find.
      link("D#Event", "source", dialogEvent, button);
    }
    callMain();
    EXPECT_EQ(callNames(), c.runsButton ? std::vector<std::string>{"record_procedure"} : std::vector<std::string>{});
    // One flag covers both results: an event that ran its button still exists after the call, and
    // one that ran nothing has been deleted.
    EXPECT_EQ(ObjectExists(dialogEvent) != 0, c.runsButton);
    removeEvents();
    clearRecordedCalls();
  }
}

// The exception must not leave callMain, as nothing here catches it. It has to appear instead as
// one message box and as a trace line marked with "!!!".
TEST_F(Dispatch, AThrowingHandlerKeepsItsWorkAndIsReported) {
  createEvent("ExecTransfEvent", "throwing_procedure");
  ui().answerMessage(platform::ButtonOk, u"throwing_procedure failed");
  callMain();
  EXPECT_EQ(callNames(), std::vector<std::string>{"throwing_procedure"});
  EXPECT_EQ(objectCount("Project"), 1) << "the work done before the exception stays";
  EXPECT_NE(traceText().find("!!! throwing_procedure failed"), std::string::npos);
  EXPECT_EQ(ui().messages().size(), 1u);
}

// A double click on an element without type reads through the missing type.
TEST_F(Dispatch, ANullUseIsShownOnceByTheRuntime) {
  // The node is created without an elemType link, which is the missing type. The same event
  // without any element is deleted in the table test; here it survives because the call breaks off
  // first.
  const int32_t event = createEvent("L2ClickEvent", "");
  link("L2ClickEvent", "element", event, createObject("Node"));
  ui().answerMessage(platform::ButtonOk, u"Attempt to use unexisting object");
  callMain();
  EXPECT_EQ(ui().messages().size(), 1u);
  EXPECT_TRUE(ObjectExists(event)) << "the call ended before the event was deleted";
}

// The info text selects the diagnostic: "0" shows the boxes "1" and "3", while "=" shows only
// "test end".
TEST_F(Dispatch, KeyDownDiagnostics) {
  createEvent("KeyDownEvent", "0");
  ui().answerMessage(platform::ButtonOk);
  ui().answerMessage(platform::ButtonOk);
  callMain();
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"1", "3"}));
  // Both the shown boxes and the first event have to go before the second half, or the next
  // comparison would include "1" and "3" and the old event would still be there to dispatch.
  ui().clear();

  removeEvents();
  const int32_t event = createEvent("KeyDownEvent", "=");
  // Counted before the call, so a compartment that the diagnostic makes and fails to remove would
  // raise the number.
  const int32_t compartments = objectCount("Compartment");
  ui().answerMessage(platform::ButtonOk, u"test end");
  callMain();
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"test end"}) << "a live cursor runs the ring silently";
  EXPECT_EQ(objectCount("Compartment"), compartments) << "the diagnostic's compartment is deleted again";
  EXPECT_TRUE(ObjectExists(event));
}

TEST_F(Dispatch, ThePointerRingShowsItsCountsForANullCursor) {
  using Ring = void (*)(t7::T7_Var_2, int32_t);
  const auto ring = procedure<Ring>("pointer_nulification_test2");
  // One answer for each of the eight boxes expected from the ring; object number 0 makes the
  // cursor null.
  for (int i = 0; i < 8; ++i) ui().answerMessage(platform::ButtonOk);
  ring(cursorOn("Compartment", 0), 5);
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"5", "aha", "5", "aha", "aha", "5", "aha", "aha"}))
      << "test2 and test3 show the count, test ends the ring with it, test2's last two test0 follow";
  ui().clear();
  ui().answerMessage(platform::ButtonOk);
  // Called on its own with a null cursor, the procedure shows its count once for 3 and shows
  // nothing for 0, so a single answer serves both calls.
  procedure<Ring>("pointer_nulification_test")(cursorOn("Compartment", 0), 3);
  procedure<Ring>("pointer_nulification_test")(cursorOn("Compartment", 0), 0);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"3"});
}

TEST_F(Dispatch, DisplayInstanceShowsTheObjectAsText) {
  const int32_t project = createObject("Project");
  setAttr(project, "name", "Shown");
  const auto display = procedure<void (*)(t7::T7_Var_2)>("display_instance");
  const auto asText = procedure<std::string (*)(t7::T7_Var_2)>("instance_to_string");
  // The expected box text is produced by instance_to_string itself, so the two assertions first
  // tie it to the class and the attribute value. Without them, two equally wrong texts would still
  // match.
  const std::string projectText = asText(cursorOn("Project", project));
  ASSERT_NE(projectText.find(":Project"), std::string::npos);
  ASSERT_NE(projectText.find("name : String = Shown"), std::string::npos);
  ui().answerMessage(platform::ButtonOk);
  ui().answerMessage(platform::ButtonOk);
  display(cursorOn("Project", project));
  display(cursorOn("Project", 0));
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{projectText, "null"}));
}

TEST_F(Dispatch, ExecTransfReportsAMissingEventOrProcedure) {
  ui().answerMessage(platform::ButtonOk, u"ExecTransf Error, NoEventError.");
  // Called directly, with no event created by the test, the procedure reports the missing event.
  procedure<void (*)()>("ExecTransf")();
  const int32_t event = createEvent("ExecTransfEvent", "");
  ui().answerMessage(platform::ButtonOk, u"ExecTransf Error, UnknownTransformationError.");
  // Without an info there is no procedure to look up. The event is deleted all the same, and the
  // final count of two includes the message of the direct call above.
  callMain();
  EXPECT_FALSE(ObjectExists(event));
  EXPECT_EQ(ui().messages().size(), 2u);
}

TEST_F(Dispatch, AQueuedProcedureRunsAfterTheCommandsBeforeIt) {
  const int32_t diagram = main_test_kit::objectsOf("GraphDiagram").front();
  // Both calls only queue a command; VL_Mavo_Continue then works through the queue.
  procedure<void (*)(t7::T7_Var_2)>("activeDgrCmd")(cursorOn("GraphDiagram", diagram));
  procedure<void (*)(std::string, t7::T7_Var_2)>("execTransfCmd")("record_procedure", cursorOn("GraphDiagram", diagram));
  VL_Mavo_Continue();
  // The full records are compared here, not just the names, so the diagram number is checked too.
  // The order of the vector proves that the editor was opened before the procedure ran.
  EXPECT_EQ(recordedCalls(),
            (std::vector<std::string>{"VL_Trovi_OpenEditor " + std::to_string(diagram), "record_procedure"}));
}

}  // namespace
