// Lines of a tool's type diagram that could not stand for the generalization their type makes: a
// second superclass of a class, a ring of superclasses or of supertypes, a class not yet named.
// Drawn, or made by a line end dragged onto another box, such a line is refused with a message
// that says why, and the refusal is no step: the window, the model and the tool's metamodel stay
// as they were, one Undo takes back the edit before it and one Redo brings that edit again.
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/editing_road.h"
#include "support/project_snapshot.h"
#include "support/walked_state.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using main_test_kit::attrOf;
using main_test_kit::partnersOf;

// Classes "A", "B" and "C" in the first domain and a class never named in the second; the box
// types "Task", "Goal" and "Review" above them.
constexpr QPoint kClassA{150, 500};
constexpr QPoint kClassB{350, 500};
constexpr QPoint kClassC{250, 700};
constexpr QPoint kUnnamedClass{650, 500};
constexpr QPoint kTaskType{150, 120};
constexpr QPoint kGoalType{450, 120};
constexpr QPoint kReviewType{750, 120};
// Two lines between the same boxes are drawn this far apart, so that each can be clicked.
constexpr QPoint kLinesApart{0, 10};

// A line drawn with the palette button from the box at one place to the box at the other.
struct GeneralizationLine {
  const char* button;
  QPoint from;
  QPoint to;
};

GeneralizationLine superclassLine(QPoint from, QPoint to) { return {"Domain SubclassOf", from, to}; }
GeneralizationLine subtypeLine(QPoint from, QPoint to) { return {"SubType", from, to}; }

// What the project holds of the diagram and of the tool: the symbols and texts the model holds,
// the tool's metamodel, and the supertypes of the types the boxes define.
struct TypeDiagramState {
  WalkedState walked;
  DiagramTexts supertypes;
  bool operator==(const TypeDiagramState&) const = default;
};

DiagramTexts supertypesOfShownTypes(TMyMDIForm* window) {
  DiagramTexts texts;
  for (const int32_t element : partnersOf(window->DiagramId, "element")) {
    for (const int32_t type : partnersOf(element, "target_type")) {
      for (const int32_t supertype : partnersOf(type, "supertype")) {
        texts.push_back(attrOf(type, "caption") + " < " + attrOf(supertype, "caption"));
      }
    }
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

class SubclassLinesRoadTest : public EditingRoadTest {
 protected:
  // A new tool's type diagram with the classes and box types; null when one was not made.
  TMyMDIForm* classesAndBoxTypes() {
    TMyMDIForm* typeDiagram = startTasksTool(std::filesystem::current_path() / "Tools" / "Tasks");
    if (typeDiagram == nullptr) return nullptr;
    enlarge(typeDiagram);
    for (const QPoint at : {kFirstDomainAt, kSecondDomainAt}) {
      if (drawBox(typeDiagram, paletteButton(typeDiagram, "Domain"), at) == 0) return nullptr;
    }
    for (const QPoint at : {kClassA, kClassB, kClassC, kUnnamedClass}) {
      if (drawBox(typeDiagram, paletteButton(typeDiagram, "Domain Class"), at) == 0) return nullptr;
    }
    nameClass(typeDiagram, kClassA, "A");
    nameClass(typeDiagram, kClassB, "B");
    nameClass(typeDiagram, kClassC, "C");
    defineBoxType(typeDiagram, kTaskType, "Task", "1");
    defineBoxType(typeDiagram, kGoalType, "Goal", "2");
    defineBoxType(typeDiagram, kReviewType, "Review", "3");
    return platform::testing::testUi().messages().empty() ? typeDiagram : nullptr;
  }

  static TypeDiagramState stateOf(TMyMDIForm* window) {
    return {walkedStateOf(window, false), supertypesOfShownTypes(window)};
  }

  // The window shows what the model holds, which is the state expected, and every line between
  // classes or box types stands for its link and every such link has its line.
  static void expectState(TMyMDIForm* window, const TypeDiagramState& expected, const char* when) {
    const TypeDiagramState held = stateOf(window);
    EXPECT_TRUE(held.walked == expected.walked) << when << ":" << differencesBetween(expected.walked, held.walked);
    EXPECT_EQ(held.supertypes, expected.supertypes) << when;
    EXPECT_EQ(shownInWindow(window), held.walked.symbols) << when << ": the window shows what the model holds";
    EXPECT_EQ(typeLinkRuleBreaches(window), DiagramTexts{}) << when;
  }

  // Each line drawn, standing for its link; the states before each and after the last, or none
  // when a line was not drawn.
  static std::vector<TypeDiagramState> drawStanding(TMyMDIForm* window, const std::vector<GeneralizationLine>& lines,
                                                    std::vector<int32_t>& elements) {
    std::vector<TypeDiagramState> states{stateOf(window)};
    for (const GeneralizationLine& line : lines) {
      const int32_t symbol = drawLine(window, line.button, line.from, line.to);
      if (symbol == 0) return {};
      elements.push_back(window->Control().GESymbolGetExtId(symbol));
      states.push_back(stateOf(window));
      expectState(window, states.back(), "a line drawn");
    }
    EXPECT_TRUE(platform::testing::testUi().messages().empty());
    return states;
  }

  // The refusal changed nothing and was no step: Undo takes back the last line drawn before it,
  // Redo brings it again, and the lines drawn are undone for the next case.
  static void expectNoStepThenUndoAll(TMyMDIForm* window, const std::vector<TypeDiagramState>& states) {
    expectState(window, states.back(), "refused");
    chooseFromDiagramMenu(window, "Undo1");
    expectState(window, states[states.size() - 2], "the line before the refusal undone");
    chooseFromDiagramMenu(window, "Redo1");
    expectState(window, states.back(), "the line before the refusal redone");
    for (size_t state = states.size() - 1; state > 0; --state) {
      chooseFromDiagramMenu(window, "Undo1");
      expectState(window, states[state - 1], "the lines drawn undone");
    }
  }

  // The act shows the message, and only it.
  static void expectRefusal(const std::string& message, const std::function<void()>& act) {
    platform::testing::testUi().answerMessage(platform::ButtonOk, platform::fromUtf8(message));
    act();
    EXPECT_EQ(platform::testing::testUi().pendingAnswers(), 0u);
    const auto& shown = platform::testing::testUi().messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(platform::toUtf8(shown.front().text), message);
    platform::testing::testUi().clear();
  }
};

struct RefusedLineCase {
  const char* name;
  std::vector<GeneralizationLine> standing;
  GeneralizationLine refused;
  const char* message;
};

void PrintTo(const RefusedLineCase& line, std::ostream* out) { *out << line.name; }

const RefusedLineCase kRefusedLines[] = {
    {"a second superclass",
     {superclassLine(kClassA, kClassB)},
     superclassLine(kClassA, kClassC),
     "Class \"A\" has the superclass \"B\" already: a class has one superclass."},
    {"a superclass above the one the class has",
     {superclassLine(kClassA, kClassB), superclassLine(kClassB, kClassC)},
     superclassLine(kClassA, kClassC),
     "Class \"A\" has the superclass \"B\" already: a class has one superclass."},
    {"a ring of two classes",
     {superclassLine(kClassB + kLinesApart, kClassA + kLinesApart)},
     superclassLine(kClassA, kClassB),
     "Class \"A\" cannot be a subclass of \"B\", which is a subclass of \"A\"."},
    {"a ring of three classes",
     {superclassLine(kClassA, kClassB), superclassLine(kClassB, kClassC)},
     superclassLine(kClassC + kLinesApart, kClassA + kLinesApart),
     "Class \"C\" cannot be a subclass of \"A\", which is a subclass of \"C\"."},
    {"from a class never named",
     {superclassLine(kClassA, kClassB)},
     superclassLine(kUnnamedClass, kClassB),
     "The class at the line's start has no name yet: name it before it takes a superclass."},
    {"to a class never named",
     {superclassLine(kClassB, kClassC)},
     superclassLine(kClassA, kUnnamedClass),
     "The class at the line's end has no name yet: name it before it becomes a superclass."},
    {"a class as its own superclass",
     {superclassLine(kClassA, kClassB)},
     superclassLine(kClassC - QPoint(20, 0), kClassC + QPoint(20, 0)),
     "Class \"C\" cannot be its own superclass."},
    {"a box type as its own supertype",
     {subtypeLine(kTaskType, kGoalType)},
     subtypeLine(kReviewType - QPoint(20, 0), kReviewType + QPoint(20, 0)),
     "The type \"Review\" cannot be its own supertype."},
    {"a ring of two box types",
     {subtypeLine(kTaskType, kGoalType)},
     subtypeLine(kGoalType + kLinesApart, kTaskType + kLinesApart),
     "The type \"Goal\" cannot be a subtype of \"Task\", which is a subtype of \"Goal\"."},
    {"a ring of three box types",
     {subtypeLine(kTaskType, kGoalType), subtypeLine(kGoalType, kReviewType)},
     subtypeLine(kReviewType + kLinesApart, kTaskType + kLinesApart),
     "The type \"Review\" cannot be a subtype of \"Task\", which is a subtype of \"Review\"."},
};

class RefusedGeneralizationLineRoadTest : public SubclassLinesRoadTest,
                                          public ::testing::WithParamInterface<RefusedLineCase> {};

TEST_P(RefusedGeneralizationLineRoadTest, IsRefusedWithItsReasonAndIsNoStep) {
  const RefusedLineCase& line = GetParam();
  TMyMDIForm* typeDiagram = classesAndBoxTypes();
  ASSERT_NE(typeDiagram, nullptr);
  std::vector<int32_t> elements;
  const std::vector<TypeDiagramState> states = drawStanding(typeDiagram, line.standing, elements);
  ASSERT_EQ(states.size(), line.standing.size() + 1);
  expectRefusal(line.message,
                [&] { EXPECT_EQ(drawLine(typeDiagram, line.refused.button, line.refused.from, line.refused.to), 0); });
  expectNoStepThenUndoAll(typeDiagram, states);
}

INSTANTIATE_TEST_SUITE_P(Lines, RefusedGeneralizationLineRoadTest, ::testing::ValuesIn(kRefusedLines));

// The last line drawn has its start or its end dragged onto the box at the place.
struct RefusedDropCase {
  const char* name;
  std::vector<GeneralizationLine> standing;
  bool start;
  QPoint onto;
  const char* message;
};

void PrintTo(const RefusedDropCase& drop, std::ostream* out) { *out << drop.name; }

const RefusedDropCase kRefusedDrops[] = {
    {"the end of one of two lines of a superclass onto another class",
     {superclassLine(kClassA - kLinesApart, kClassB - kLinesApart),
      superclassLine(kClassA + kLinesApart, kClassB + kLinesApart)},
     false,
     kClassC,
     "Class \"A\" has the superclass \"B\" already: a class has one superclass."},
    {"a start onto a class that the end's class is a superclass of",
     {superclassLine(kClassB - kLinesApart, kClassA - kLinesApart), superclassLine(kClassC, kClassB + kLinesApart)},
     true,
     kClassA,
     "Class \"A\" cannot be a subclass of \"B\", which is a subclass of \"A\"."},
    {"an end onto a class never named",
     {superclassLine(kClassA, kClassB)},
     false,
     kUnnamedClass,
     "The class at the line's end has no name yet: name it before it becomes a superclass."},
    {"a start onto a class never named",
     {superclassLine(kClassA, kClassB)},
     true,
     kUnnamedClass,
     "The class at the line's start has no name yet: name it before it takes a superclass."},
    {"the end of a SubType line onto a box type that would close a ring",
     {subtypeLine(kTaskType, kGoalType), subtypeLine(kGoalType, kReviewType)},
     false,
     kTaskType,
     "The type \"Goal\" cannot be a subtype of \"Task\", which is a subtype of \"Goal\"."},
};

class RefusedGeneralizationDropRoadTest : public SubclassLinesRoadTest,
                                          public ::testing::WithParamInterface<RefusedDropCase> {};

TEST_P(RefusedGeneralizationDropRoadTest, IsRefusedWithItsReasonAndIsNoStep) {
  const RefusedDropCase& drop = GetParam();
  TMyMDIForm* typeDiagram = classesAndBoxTypes();
  ASSERT_NE(typeDiagram, nullptr);
  std::vector<int32_t> elements;
  const std::vector<TypeDiagramState> states = drawStanding(typeDiagram, drop.standing, elements);
  ASSERT_EQ(states.size(), drop.standing.size() + 1);
  expectRefusal(drop.message, [&] { dragEnd(typeDiagram, elements.back(), drop.start, drop.onto); });
  EXPECT_EQ(ObjectExists(elements.back()), 1) << "the dragged line stays";
  expectNoStepThenUndoAll(typeDiagram, states);
}

INSTANTIATE_TEST_SUITE_P(LineEnds, RefusedGeneralizationDropRoadTest, ::testing::ValuesIn(kRefusedDrops));

// The only line of a superclass takes its link along to the class its end or its start is dropped
// on, as one step that Undo takes back and Redo brings again.
TEST_F(SubclassLinesRoadTest, TheOnlyLineOfASuperclassTakesItAlongToTheClassItIsDroppedOn) {
  const auto superclassOf = [](const char16_t* name) { return GetExtendsId(GetObjectTypeIdByName(name)); };
  TMyMDIForm* typeDiagram = classesAndBoxTypes();
  ASSERT_NE(typeDiagram, nullptr);
  const int32_t classB = GetObjectTypeIdByName(u"B");
  const int32_t classC = GetObjectTypeIdByName(u"C");
  ASSERT_NE(classB, 0);
  for (const bool start : {false, true}) {
    SCOPED_TRACE(start ? "the start" : "the end");
    std::vector<int32_t> elements;
    const std::vector<TypeDiagramState> states =
        drawStanding(typeDiagram, {superclassLine(kClassA, kClassB)}, elements);
    ASSERT_EQ(states.size(), 2u);
    dragEnd(typeDiagram, elements.back(), start, kClassC);
    EXPECT_TRUE(platform::testing::testUi().messages().empty());
    EXPECT_EQ(superclassOf(u"A"), start ? 0 : classC);
    EXPECT_EQ(superclassOf(u"C"), start ? classB : 0);
    const TypeDiagramState dropped = stateOf(typeDiagram);
    expectState(typeDiagram, dropped, "dropped");
    chooseFromDiagramMenu(typeDiagram, "Undo1");
    expectState(typeDiagram, states.back(), "the drop undone");
    chooseFromDiagramMenu(typeDiagram, "Redo1");
    expectState(typeDiagram, dropped, "the drop redone");
    chooseFromDiagramMenu(typeDiagram, "Undo1");
    chooseFromDiagramMenu(typeDiagram, "Undo1");
    expectState(typeDiagram, states.front(), "the drop and the line undone");
  }
}

// A line of roles from or to a class never named: the roles typed into its "Association" form are
// refused with a message that says why, and the line stays as it was drawn, standing for no pair.
struct UnnamedRolesCase {
  const char* button;
  QPoint from;
  QPoint to;
  const char* message;
};

TEST_F(SubclassLinesRoadTest, RolesOfALineOfAClassNeverNamedAreRefused) {
  const UnnamedRolesCase cases[] = {
      {"Domain Association", kUnnamedClass, kClassA,
       "The class at the line's start has no name yet: name it before it takes a role."},
      {"Domain Composition", kClassA, kUnnamedClass,
       "The class at the line's end has no name yet: name it before it takes a role."},
  };
  TMyMDIForm* typeDiagram = classesAndBoxTypes();
  ASSERT_NE(typeDiagram, nullptr);
  for (const UnnamedRolesCase& line : cases) {
    SCOPED_TRACE(line.button);
    const TypeDiagramState before = stateOf(typeDiagram);
    // The form of a new line opens as it is drawn, and is closed as it shows.
    platform::setModalHook([](QDialog& form) { clickButton(form, "Close"); });
    const int32_t symbol = drawLine(typeDiagram, line.button, line.from, line.to);
    platform::setModalHook({});
    ASSERT_NE(symbol, 0);
    const TypeDiagramState drawn = stateOf(typeDiagram);
    EXPECT_TRUE(platform::testing::testUi().messages().empty());
    expectRefusal(line.message, [&] {
      platform::setModalHook([](QDialog& form) {
        const QList<QLineEdit*> roles = form.findChildren<QLineEdit*>();
        ASSERT_EQ(roles.size(), 2);
        typeInto(roles[0], "whole");
        typeInto(roles[1], "parts");
        clickButton(form, "Close");
      });
      doubleClick(typeDiagram, pointAlong(pointsOf(typeDiagram, typeDiagram->Control().GESymbolGetExtId(symbol)), 0.25));
      platform::setModalHook({});
    });
    expectState(typeDiagram, drawn, "the roles refused");
    chooseFromDiagramMenu(typeDiagram, "Undo1");
    expectState(typeDiagram, before, "the line undone");
    chooseFromDiagramMenu(typeDiagram, "Redo1");
    expectState(typeDiagram, drawn, "the line redone");
  }
}

}  // namespace
}  // namespace host_testing
