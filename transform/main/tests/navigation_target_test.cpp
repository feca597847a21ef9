// The "Set navigation target" dialog run by its procedures as the dialog engine runs them: the
// dialog offers the diagrams of the element type's navigation type and opens on the current
// target; its OK handler moves the target and keeps the project diagram's navigation lines in
// step; shown offscreen, a scripted user chooses and confirms or cancels. The line procedures on
// their own: a line needs both seeds and a styled line type, and a deletion takes one line only.
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "head/command_chain.h"
#include "main_test_kit/chain_inspector.h"
#include "platform/qt_ui.h"
#include "repository/oxu_rep.h"
#include "support/navigation_tool.h"
#include "support/runtime_dialogs.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::roleId;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;
using LineEnds = std::pair<int32_t, int32_t>;
using Lines = std::vector<LineEnds>;

// The entry that stands for a diagram still to be made. Values are compared whole, so the blanks
// and hyphens at both ends are part of it.
constexpr const char* kNewDiagram = " - New diagram - ";

// Besides "Main process", the diagrams "Alpha" and "Beta" of the navigation type have their
// seeds on "Demo"; the active task "Sub" of "Main process" navigates to "Alpha" along a line
// from the seed of "Main process".
class NavigationTarget : public main_testing::NavigationTest {
 protected:
  // The base set-up comes first because everything here hangs on the diagrams, types and seeds it
  // makes. Each test then starts with one line on "Demo", from mainSeed to the seed of alpha, and
  // with a task whose target is alpha.
  void SetUp() override {
    NavigationTest::SetUp();
    alpha = processDiagram("Alpha");
    beta = processDiagram("Beta");
    task = taskNamed("Sub");
    link("Element", "target", task, alpha);
    addLine(mainSeed, seedOf(alpha));
    // Pointers left by the base set-up go first, so that the one made next is the only one and
    // "Main process" is the current diagram without doubt.
    for (int32_t pointer : objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
    link("CurrentDgrPointer", "graphDiagram", createObject("CurrentDgrPointer"), mainProcess);
    makeActive(task);
  }

  // Makes a diagram together with its seed on "Demo" and remembers the pair for seedOf. The seed
  // is a "ProcessSeed" whatever typeId says; only the diagram's own type changes. With
  // "projectDiagram" the result is a diagram the dialog must not list.
  int32_t processDiagram(const std::string& caption, const char* typeId = "Process") {
    const int32_t diagram = createObject("GraphDiagram");
    setAttr(diagram, "caption", caption);
    link("GraphDiagram", "graphDiagramType", diagram, diagramTypes.at(typeId));
    const int32_t seed = elementIn(demo, "ProcessSeed");
    link("Element", "target", seed, diagram);
    seeds[diagram] = seed;
    return diagram;
  }

  // Knows only "Main process" and what processDiagram made; at() throws for any other id. A
  // diagram made by the dialog's handler has to be looked up with seedTargeting instead.
  int32_t seedOf(int32_t diagram) const { return diagram == mainProcess ? mainSeed : seeds.at(diagram); }

  // Draws the line by plain repository links, without the procedure under test, so a test can set
  // up lines whose handling it then checks.
  int32_t addLine(int32_t start, int32_t end) const {
    const int32_t line = elementIn(demo, "Navigation", "Edge");
    link("Edge", "start", line, start);
    link("Edge", "end", line, end);
    return line;
  }

  // Replaces the selection of "Main process" instead of adding to it, so at most one element is
  // active. An element of 0 leaves an empty collection, which is how a test gets "nothing active".
  void makeActive(int32_t element) const {
    for (int32_t collection : partnersOf(mainProcess, "collection")) DeleteObjectHard(collection);
    const int32_t collection = createObject("Collection");
    link("GraphDiagram", "collection", mainProcess, collection);
    if (element != 0) link("Collection", "element", collection, element);
  }

  void openDialog() {
    procedure<void (*)()>("setNavigationTarget")();
  }

  // Takes the first box with the dialog's id, or 0 when no dialog has been built. With two dialogs
  // in the repository the earlier one would win, which is why tests that reopen the dialog delete
  // the old form first.
  static int32_t comboBox() {
    for (int32_t combo : objectsOf("D#ComboBox")) {
      if (attrOf(combo, "id") == "cb_navigate") return combo;
    }
    return 0;
  }

  // Keeps the order of the items, so a comparison with a list of texts also checks the order in
  // which the dialog offers them.
  static Texts valuesOf(const Ids& items) {
    Texts values;
    for (int32_t item : items) values.push_back(attrOf(item, "value"));
    return values;
  }

  // The user's choice as the engine writes it, then OK.
  void choose(const std::string& value) {
    const int32_t combo = comboBox();
    // The dialog opens with an entry already selected. That link has to go first, or the box would
    // hold two selections when the handler reads it.
    for (int32_t item : partnersOf(combo, "selected")) DeleteLink(roleId("D#ComboBox", "selected"), combo, item);
    for (int32_t item : partnersOf(combo, "item")) {
      // A value that no item has links nothing, so the handler then runs with an empty selection.
      if (attrOf(item, "value") == value) link("D#ComboBox", "selected", combo, item);
    }
    // The handler takes no arguments: it has to find the box, the choice and the active element in
    // the repository, so all of them must be in place before this call.
    procedure<void (*)()>("setTarget")();
  }

  // Every line of the project diagram as its two ends.
  Lines lines() const {
    // The pairs come in the order of the diagram's element links and as (start, end), so
    // comparisons check both the order of the lines and their direction.
    Lines found;
    for (int32_t element : partnersOf(demo, "element")) {
      if (classNameOf(element) != "Edge") continue;
      found.emplace_back(firstPartner(element, "start"), firstPartner(element, "end"));
    }
    return found;
  }

  // What the handler queued: the dialogs' own commands stay queued, as no engine shows them here.
  static Texts queuedByHandler() {
    Texts names;
    for (const std::string& name : queuedCommandNames()) {
      if (name != "D#Command ShowModal") names.push_back(name);
    }
    return names;
  }

  // Finds the seed from the repository alone, for diagrams that the seeds map does not hold. Only
  // the first target of each element is looked at; 0 means that no element of "Demo" leads to the
  // diagram.
  int32_t seedTargeting(int32_t diagram) const {
    for (int32_t element : partnersOf(demo, "element")) {
      if (firstPartner(element, "target") == diagram) return element;
    }
    return 0;
  }

  // Gives the line objects themselves. Two lines with equal ends look the same in lines(), and
  // only the ids tell a recreated line from one that was kept.
  Ids lineObjects() const {
    Ids found;
    for (int32_t element : partnersOf(demo, "element")) {
      if (classNameOf(element) == "Edge") found.push_back(element);
    }
    return found;
  }

  // Diagram id to the id of its seed, filled by processDiagram only. "Main process" is not in it,
  // so seedOf answers for that one separately.
  std::map<int32_t, int32_t> seeds;
  int32_t alpha = 0;
  int32_t beta = 0;
  int32_t task = 0;
};

TEST_F(NavigationTarget, TheDialogIsBuiltInOrderAndQueuedModal) {
  openDialog();
  // Opening only queues the dialog. No engine shows it in this fixture, so the form and its parts
  // stay in the repository to be inspected.
  EXPECT_EQ(queuedCommandNames(), Texts{"D#Command ShowModal"});
  const Ids forms = objectsOf("D#Form");
  ASSERT_EQ(forms.size(), 1u);
  const int32_t form = forms[0];
  EXPECT_EQ(attrOf(form, "id"), "navigation");
  EXPECT_EQ(attrOf(form, "caption"), "Set navigation target");
  const Ids parts = partnersOf(form, "component");
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(classNameOf(parts[0]), "D#Row");
  EXPECT_EQ(attrOf(parts[0], "id"), "navigate_r1");
  const Ids rowParts = partnersOf(parts[0], "component");
  ASSERT_EQ(rowParts.size(), 2u);
  EXPECT_EQ(classNameOf(rowParts[0]), "D#Label");
  EXPECT_EQ(attrOf(rowParts[0], "caption"), "Select diagram:");
  EXPECT_EQ(rowParts[1], comboBox());
  EXPECT_EQ(attrOf(comboBox(), "editable"), "false");

  const int32_t buttons = parts[1];
  EXPECT_EQ(classNameOf(buttons), "D#HorizontalBox");
  EXPECT_EQ(attrOf(buttons, "id"), "hb1");
  EXPECT_EQ(attrOf(buttons, "horizontalAlignment"), "1");
  const Ids pressed = partnersOf(buttons, "component");
  ASSERT_EQ(pressed.size(), 2u);
  // Index 0 is OK and index 1 is Cancel; each button uses one text as both caption and id.
  for (size_t index = 0; index < pressed.size(); ++index) {
    const std::string caption = index == 0 ? "OK" : "Cancel";
    EXPECT_EQ(attrOf(pressed[index], "caption"), caption);
    EXPECT_EQ(attrOf(pressed[index], "id"), caption);
    EXPECT_EQ(attrOf(pressed[index], "closeOnClick"), "true");
    EXPECT_EQ(attrOf(pressed[index], "deleteOnClick"), "true");
  }
  EXPECT_EQ(partnersOf(pressed[0], "defaultButtonForm"), Ids{form});
  EXPECT_EQ(partnersOf(pressed[1], "cancelButtonForm"), Ids{form});
  // Only OK has a handler. Cancel has none, so leaving by it closes the dialog without running a
  // procedure.
  const Ids handlers = partnersOf(pressed[0], "eventHandler");
  ASSERT_EQ(handlers.size(), 1u);
  EXPECT_EQ(attrOf(handlers[0], "eventName"), "Click");
  EXPECT_EQ(attrOf(handlers[0], "procedureName"), "setTarget");
  EXPECT_EQ(attrOf(handlers[0], "transformationName"), "");
  EXPECT_TRUE(partnersOf(pressed[1], "eventHandler").empty());
}

struct CandidateCase {
  const char* what;
  const char* activeType;  // the active element's type; none when null
  bool hasTarget;
  Texts items;
  Texts selected;
};

// The dialog opens on what OK would keep: the current target, else a new diagram.
TEST_F(NavigationTarget, TheCandidatesAreTheNavigationTypesDiagramsAndOnlyTheTargetIsSelected) {
  // A diagram of another type, with a seed like the rest. It appears in none of the expected
  // lists, since the type of the diagram decides what is offered, not its seed.
  processDiagram("Elsewhere", "projectDiagram");
  const Texts listed = {kNewDiagram, "Main process", "Alpha", "Beta"};
  // In the "Loose" row the element does have alpha as its target, yet the dialog opens on the new
  // diagram entry: without a navigation type alpha is not listed, and a target can be preselected
  // only when it is among the items.
  const CandidateCase cases[] = {
      {"target set", "Task", true, listed, {"Alpha"}},
      {"no target", "Task", false, listed, {kNewDiagram}},
      {"type without navigation type", "Loose", true, {kNewDiagram}, {kNewDiagram}},
      {"no active element", nullptr, false, {kNewDiagram}, {kNewDiagram}},
  };
  for (const CandidateCase& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t element = 0;
    if (c.activeType) {
      element = taskNamed("Other", c.activeType);
      if (c.hasTarget) link("Element", "target", element, alpha);
    }
    makeActive(element);
    // The form of the previous row must go, or comboBox() would keep finding that row's box.
    for (int32_t form : objectsOf("D#Form")) DeleteObjectHard(form);
    openDialog();
    EXPECT_EQ(valuesOf(partnersOf(comboBox(), "item")), c.items);
    EXPECT_EQ(valuesOf(partnersOf(comboBox(), "selected")), c.selected);
  }
}

TEST_F(NavigationTarget, AnotherDiagramTakesTheTargetAndTheLine) {
  openDialog();
  choose("Beta");
  // Comparing the whole list shows that the link to alpha is gone, not merely that beta was added.
  EXPECT_EQ(partnersOf(task, "target"), Ids{beta});
  EXPECT_EQ(lines(), (Lines{{mainSeed, seedOf(beta)}}));
  EXPECT_EQ(attrOf(lineObjects().at(0), "id"), "theNewEdge");
  // One refresh for the whole move: taking the old line away queues nothing, and drawing the new
  // one queues the single "OkCmd".
  EXPECT_EQ(queuedByHandler(), Texts{"OkCmd"});
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(NavigationTarget, TheSameTargetAgainRecreatesItsLine) {
  const Ids before = lineObjects();
  openDialog();
  choose("Alpha");
  EXPECT_EQ(partnersOf(task, "target"), Ids{alpha});
  EXPECT_EQ(lines(), (Lines{{mainSeed, seedOf(alpha)}}));
  // The ends are the same as before, so the changed object id is the only sign that the old line
  // was deleted and another drawn.
  EXPECT_NE(lineObjects(), before);
  EXPECT_EQ(attrOf(lineObjects().at(0), "id"), "theNewEdge");
}

TEST_F(NavigationTarget, ANewDiagramTwiceLeavesTheFirstWithItsSeed) {
  openDialog();
  choose(kNewDiagram);
  const int32_t first = firstPartner(task, "target");
  ASSERT_NE(first, alpha);
  // The new diagram is named after the task, whose name is "Sub".
  EXPECT_EQ(attrOf(first, "caption"), "Sub");
  EXPECT_EQ(firstPartner(first, "graphDiagramType"), diagramTypes.at("Process"));
  EXPECT_EQ(queuedByHandler(), Texts{"OkCmd"});
  // The handler made this seed, so seeds has no entry for it and seedOf would throw.
  const int32_t firstSeed = seedTargeting(first);
  ASSERT_NE(firstSeed, 0);
  EXPECT_EQ(lines(), (Lines{{mainSeed, firstSeed}}));

  for (int32_t form : objectsOf("D#Form")) DeleteObjectHard(form);
  openDialog();
  EXPECT_EQ(valuesOf(partnersOf(comboBox(), "selected")), Texts{"Sub"});
  choose(kNewDiagram);
  const int32_t second = firstPartner(task, "target");
  // The first new diagram already bears the caption "Sub" and has the right type, but the entry
  // for a new diagram must still make another one and not reuse it.
  EXPECT_NE(second, first);
  EXPECT_EQ(attrOf(second, "caption"), "Sub");
  EXPECT_EQ(partnersOf(task, "target"), Ids{second});
  EXPECT_EQ(ObjectExists(first), 1);
  // The first diagram loses the target and its line, but stays reachable through its seed on the
  // project diagram.
  EXPECT_EQ(seedTargeting(first), firstSeed);
  EXPECT_EQ(lines(), (Lines{{mainSeed, seedTargeting(second)}}));
}

// Without the seed of the element's diagram no line can be found or drawn; the target moves.
TEST_F(NavigationTarget, WithoutTheElementsDiagramSeedOnlyTheTargetMoves) {
  // Taken while the seed still exists. The line object outlives the seed, so the later check
  // compares the number of lines and not their ends.
  const Lines before = lines();
  DeleteObjectHard(mainSeed);
  openDialog();
  choose("Beta");
  EXPECT_EQ(partnersOf(task, "target"), Ids{beta});
  EXPECT_EQ(lineObjects().size(), before.size());
  // The refresh comes with a drawn line, so a target that moves without one queues nothing.
  EXPECT_TRUE(queuedByHandler().empty());
}

struct KeptCase {
  const char* what;
  const char* choice;
  bool withoutNavigationType;
};

// A choice that cannot be carried out leaves the old target and its line as they were.
TEST_F(NavigationTarget, AChoiceThatCannotBeCarriedOutKeepsTheTarget) {
  // The rows share one repository, and the last one removes a link that is not put back. A row
  // added after it would run without the navigation type as well.
  const KeptCase cases[] = {
      {"a caption no listed diagram has", "Vanished", false},
      {"no choice at all", "", false},
      {"a new diagram for a type without navigation type", kNewDiagram, true},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.withoutNavigationType) {
      DeleteLink(roleId("ElemType", "navigation_target"), types.at("Task"), diagramTypes.at("Process"));
    }
    // Read anew for each row, before the dialog opens, so that each row is compared with its own
    // starting state.
    const Lines before = lines();
    for (int32_t form : objectsOf("D#Form")) DeleteObjectHard(form);
    openDialog();
    choose(c.choice);
    EXPECT_EQ(partnersOf(task, "target"), Ids{alpha});
    EXPECT_EQ(lines(), before);
    EXPECT_TRUE(queuedByHandler().empty());
  }
  // "Demo", "Main process", alpha and beta: no row made a diagram on the way to failing.
  EXPECT_EQ(objectsOf("GraphDiagram").size(), 4u);
  EXPECT_TRUE(ui().messages().empty());
}

// Of two diagrams with the chosen caption, the one the dialog listed becomes the target.
TEST_F(NavigationTarget, ASharedCaptionTakesTheListedDiagram) {
  // The diagram of the wrong type is made first, so a search by caption alone could come upon it
  // before the listed one.
  processDiagram("Gamma", "projectDiagram");
  const int32_t gamma = processDiagram("Gamma");
  openDialog();
  choose("Gamma");
  EXPECT_EQ(partnersOf(task, "target"), Ids{gamma});
  EXPECT_EQ(lines(), (Lines{{mainSeed, seedOf(gamma)}}));
}

TEST_F(NavigationTarget, ComboBoxesAreFoundByIdInAnyForm) {
  using ById = T7_Var_2 (*)(std::string);
  // A box without an id. It is the first of the three boxes, and the empty id searched for below
  // finds it.
  const int32_t unnamed = createObject("D#ComboBox");
  openDialog();
  openDialog();
  const Ids combos = objectsOf("D#ComboBox");
  ASSERT_EQ(combos.size(), 3u);
  // combos[1] belongs to the first dialog opened and combos[2] to the second: of two boxes with
  // the same id the earlier is returned.
  EXPECT_EQ(procedure<ById>("getComboBoxById")("cb_navigate").getCurrentObjID(), combos[1]);
  EXPECT_EQ(procedure<ById>("getComboBoxById")("").getCurrentObjID(), unnamed);
  // Ids are compared with case, and a miss gives a null cursor, not a failure.
  EXPECT_EQ(procedure<ById>("getComboBoxById")("CB_navigate").getCurrentObjID(), 0);
}

// The line procedures on their own.
class NavigationLines : public NavigationTarget {
 protected:
  // Hides the fixture's addLine and goes through the procedure under test. Tests that want a line
  // drawn directly have to write NavigationTarget::addLine.
  void addLine(int32_t start, int32_t end) {
    procedure<void (*)(T7_Var_2, T7_Var_2)>("addLineBetweenSeeds")(cursorOn("Element", start),
                                                                      cursorOn("Element", end));
  }
  void deleteLine(int32_t start, int32_t end) {
    procedure<void (*)(T7_Var_2, T7_Var_2)>("deleteLineBetweenSeeds")(cursorOn("Element", start),
                                                                         cursorOn("Element", end));
  }
};

TEST_F(NavigationLines, ALineNeedsBothSeedsAndAStyledFirstLineType) {
  const Ids before = lineObjects();
  // An id of 0 gives a null cursor, which stands for a diagram that has no seed.
  addLine(mainSeed, 0);
  addLine(0, seedOf(beta));
  EXPECT_EQ(lineObjects(), before) << "no line without an end";
  EXPECT_TRUE(queuedByHandler().empty());

  // A later line type with a style does not stand in for the first.
  const int32_t styled = createObject("EdgeType");
  // Linked after "Navigation", so "Navigation" is still the first line type of the project diagram
  // and the styled type comes second.
  link("ElemType", "graphDiagramType", styled, diagramTypes.at("projectDiagram"));
  link("ElemType", "elemStyle", styled, createObject("EdgeStyle"));
  for (int32_t style : partnersOf(types.at("Navigation"), "elemStyle")) {
    DeleteLink(roleId("ElemType", "elemStyle"), types.at("Navigation"), style);
  }
  // Both seeds exist this time, so the missing style of the first line type is all that can stop
  // the line.
  addLine(mainSeed, seedOf(beta));
  EXPECT_EQ(lineObjects(), before);
  EXPECT_TRUE(queuedByHandler().empty());
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(NavigationLines, ALineJoinsTheSeedsAndRefreshesTheProjectDiagram) {
  addLine(seedOf(alpha), seedOf(beta));
  const Ids made = lineObjects();
  // made[0] is the line from the set-up and made[1] the new one, as elements keep the order in
  // which they were linked.
  ASSERT_EQ(made.size(), 2u);
  const int32_t line = made[1];
  EXPECT_EQ(attrOf(line, "id"), "theNewEdge");
  EXPECT_EQ(firstPartner(line, "start"), seedOf(alpha));
  EXPECT_EQ(firstPartner(line, "end"), seedOf(beta));
  EXPECT_EQ(firstPartner(line, "elemType"), types.at("Navigation"));
  EXPECT_EQ(firstPartner(line, "elemStyle"), main_test_kit::objectsById("ElemStyle").at("LineStyle"));
  ASSERT_EQ(main_test_kit::queuedCommands().size(), 1u);
  // The refresh goes to the project diagram, where the line is, although "Main process" is the
  // current diagram.
  EXPECT_EQ(main_test_kit::queuedCommands().at(0).graphDiagram, demo);
}

TEST_F(NavigationLines, ADeletionTakesTheFirstLineBetweenTheSeedsOnly) {
  const int32_t first = lineObjects().at(0);
  // The same two seeds the other way round. A deletion that ignored direction could take this line
  // for the one asked for.
  NavigationTarget::addLine(seedOf(alpha), mainSeed);
  const int32_t second = NavigationTarget::addLine(mainSeed, seedOf(alpha));
  deleteLine(mainSeed, seedOf(alpha));
  EXPECT_EQ(ObjectExists(first), 0);
  EXPECT_EQ(ObjectExists(second), 1);
  // The reversed line and the later duplicate remain; only the oldest line from mainSeed to
  // alpha's seed went.
  EXPECT_EQ(lines(), (Lines{{seedOf(alpha), mainSeed}, {mainSeed, seedOf(alpha)}}));
  deleteLine(mainSeed, seedOf(beta));
  EXPECT_EQ(lines().size(), 2u) << "no line to that seed";
  // Deleting a line queues no refresh of its own. In a change of target the refresh comes from the
  // line drawn afterwards.
  EXPECT_TRUE(main_test_kit::queuedCommands().empty());
}

// The dialog shown by the dialog engine of the runtime folder, where the user picks "Beta" and
// leaves by a button.
struct Leaving {
  // The text on the button, compared with the shown dialog's buttons to find the one to click.
  const char* button;
  bool moves;
};

// GoogleTest finds this by argument lookup and prints the button's name for a failing case instead
// of the bytes of the struct.
void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.button; }

class NavigationTargetShown : public main_testing::RuntimeDialogsTest<NavigationTarget>, public ::testing::WithParamInterface<Leaving> {};

TEST_P(NavigationTargetShown, TheUsersChoiceMovesTargetAndLineOnOkOnly) {
  const Leaving leaving = GetParam();
  Texts titles;
  Texts offered;
  // Must be set before the chain is walked, because the hook acts as the user once the dialog is
  // up. It writes into the locals above by reference.
  platform::setModalHook([&](QDialog& dialog) {
    titles.push_back(dialog.windowTitle().toStdString());
    auto* combo = dialog.findChild<QComboBox*>();
    // ASSERT_NE returns from the lambda only. The test itself goes on, and the empty "offered"
    // then fails the check further down.
    ASSERT_NE(combo, nullptr);
    // Read before the choice is changed, so this is the entry the dialog opened on.
    offered.push_back(combo->currentText().toStdString());
    combo->setCurrentIndex(combo->findText("Beta"));
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == leaving.button) button->click();
    }
  });
  const Lines before = lines();
  openDialog();
  // openDialog has only queued the command; this is where the dialog is shown, the hook runs and
  // the handler of OK is called.
  walkChain();
  EXPECT_EQ(titles, Texts{"Set navigation target"});
  EXPECT_EQ(offered, Texts{"Alpha"}) << "the dialog opens on the current target";
  EXPECT_EQ(partnersOf(task, "target"), Ids{leaving.moves ? beta : alpha});
  const Lines moved = {{mainSeed, seedOf(beta)}};
  EXPECT_EQ(lines(), leaving.moves ? moved : before);
  // Whichever button is used, nothing of the dialog may stay in the repository.
  for (const char* dialogClass : {"D#Form", "D#Component", "D#Item", "D#Event"}) {
    EXPECT_EQ(objectCount(dialogClass), 0) << dialogClass;
  }
  EXPECT_TRUE(ui().messages().empty());
}

// "Beta" is picked in both cases, so the Cancel case shows that a changed selection alone moves
// nothing.
INSTANTIATE_TEST_SUITE_P(Buttons, NavigationTargetShown,
                         ::testing::Values(Leaving{"OK", true}, Leaving{"Cancel", false}));

}  // namespace
