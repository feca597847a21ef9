/*
 * Builds small repositories, opens the metamodel and profile windows on them through the VL_Trovi
 * calls, and checks what those windows told the recording control to draw. The tests make their
 * classes, links and captions before opening the window, then look up boxes and lines by
 * repository identifier or title and compare shapes, nesting, line ends and texts. Choosers are
 * modal, so their answer is installed as a modal hook before the call that shows them, and the
 * hook is cleared at tear-down. The last tests drive the windows' own menus and check the active
 * symbol and the dialogs asked for.
 */
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

#include "host/trovi.h"
#include "platform/qt_ui.h"
#include "repository/oxu_rep.h"
#include "support/host_project.h"
#include "views/choosers.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using host::TMyMDIForm;

// Reads a built diagram back from the recording control.
class BuiltDiagram {
 public:
  // Keeps a reference to the control, not a copy: each lookup sees what the control holds at that
  // moment, and the control must outlive this reader.
  BuiltDiagram(RecordingControl& control, int32_t diagram) : control_(control), diagram_(diagram) {}

  // The box showing the identifier; 0 when there is none.
  int32_t boxOf(int32_t shown) const {
    for (int32_t box : control_.boxes[diagram_]) {
      if (control_.extIds[box] == shown) return box;
    }
    return 0;
  }
  // Compares the first compartment only, which is the title. Returns the first match in the
  // control's box order, or 0. An empty text is a valid search and finds a box whose title is
  // empty.
  int32_t boxWithText(const std::u16string& text) const {
    for (int32_t box : control_.boxes[diagram_]) {
      // The emptiness check has to come first: textOf reads with at(), which throws on a box that
      // has no compartments.
      if (!control_.compartments[box].empty() && textOf(box, 0) == text) return box;
    }
    return 0;
  }
  // The index counts the symbol's compartments in the order the control holds them. It serves
  // lines as well as boxes, since both keep their compartments in the same table.
  std::u16string textOf(int32_t symbol, size_t index) const {
    return control_.texts[control_.compartments[symbol].at(index)];
  }
  // Direction counts: a line drawn from end to start is not found. The result keeps the control's
  // line order, so a test can tell two lines between the same boxes apart by index.
  std::vector<int32_t> linesBetween(int32_t start, int32_t end) const {
    std::vector<int32_t> found;
    for (int32_t line : control_.lines[diagram_]) {
      if (control_.symbols[line].start == start && control_.symbols[line].end == end) found.push_back(line);
    }
    return found;
  }
  // Searches by the repository identifier a line stands for, not by the line's own id, so several
  // lines or none may come back.
  std::vector<int32_t> linesShowing(int32_t shown) const {
    std::vector<int32_t> found;
    for (int32_t line : control_.lines[diagram_]) {
      if (control_.extIds[line] == shown) found.push_back(line);
    }
    return found;
  }
  // The reference is writable although the method is const, because constness does not reach
  // through the reference member.
  RecordingControl::Symbol& symbol(int32_t id) const { return control_.symbols[id]; }

 private:
  RecordingControl& control_;
  int32_t diagram_;
};

class SpecialWindowTest : public HostProjectTest {
 protected:
  void TearDown() override {
    // The hook is set through a free function and does not end with the fixture. Clearing it first
    // keeps a test's script from answering dialogs shown later.
    platform::setModalHook({});
    HostProjectTest::TearDown();
  }

  static TMyMDIForm* openMetamodel() {
    // EXPECT and not ASSERT, since gtest's ASSERT macros can only be used in functions returning
    // void. After a failure the lookup still runs and may give null.
    EXPECT_TRUE(VL_Trovi_OpenMetaModel());
    return host::FindEditorWindow(host::kMetamodelDiagram);
  }

  static int32_t newClass(const std::u16string& name, int32_t super = 0) {
    return CreateObjectType(super, name.c_str(), u"");
  }

  // Answers the next chooser by selecting the row (none for -1) and pressing the button.
  static void chooseRow(int row, const char* button = "OK") {
    // Row and button are captured by value because the lambda runs after this method has returned.
    // The button is a bare pointer, so pass a string literal. Call this before the action that
    // shows the chooser; the hook stays until it is replaced or cleared.
    platform::setModalHook([row, button](QDialog& dialog) {
      auto* list = dialog.findChild<QListWidget*>();
      ASSERT_NE(list, nullptr);
      if (row >= 0) list->setCurrentRow(row);
      // The button is found by its object name, not by its caption.
      dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
  }
};

TEST_F(SpecialWindowTest, TheMetamodelWindowShowsEveryClassWithItsInstances) {
  const int32_t target = newClass(u"Target");
  // Two instances, so that the second compartment must read "inst.2" further down.
  CreateObject(target);
  CreateObject(target);
  TMyMDIForm* window = openMetamodel();
  ASSERT_NE(window, nullptr);
  RecordingControl& control = controlOf(window);
  const BuiltDiagram diagram(control, window->EditorDiagram);

  EXPECT_EQ(window->windowTitle().toStdString(), "Metamodel Demo");
  EXPECT_TRUE(window->IconBar()->isHidden());
  EXPECT_EQ(control.refreshed, std::vector<int32_t>{window->EditorDiagram});
  const int32_t box = diagram.boxOf(target);
  ASSERT_NE(box, 0);
  EXPECT_EQ(diagram.textOf(box, 0), u"Target");
  EXPECT_EQ(diagram.textOf(box, 1), u"inst.2");
  const RecordingControl::Symbol& look = diagram.symbol(box);
  EXPECT_EQ(look.shapeCodes.at(1), 2);
  EXPECT_EQ(look.colours.at(1), std::make_pair(0xD4D4D4, 0xC0C0C0));
  EXPECT_EQ(look.size, std::make_pair(80, 20));
  // A compartment is a symbol with an id of its own: the same id leads to its name, and to its
  // adornments and alignment among the symbols.
  const int32_t title = control.compartments[box][0];
  EXPECT_EQ(control.names[title], u"Target");
  EXPECT_EQ(diagram.symbol(title).adornments.at(5), 1);
  EXPECT_EQ(diagram.symbol(title).alignment, 1);
  // The compartment's name is the bare "inst."; the count appears only in its text.
  EXPECT_EQ(control.names[control.compartments[box][1]], u"inst.");
  EXPECT_EQ(diagram.symbol(control.compartments[box][1]).alignment, 0);
  // Every class of the metamodel has a box.
  const int32_t tool = classId("GraphDiagram");
  EXPECT_NE(diagram.boxOf(tool), 0);
  // Opening it again brings the same window forward.
  EXPECT_EQ(openMetamodel(), window);
}

// A class in a package is nested in that package's box, and a package in its outer package's box.
// A class without a package is grouped by the part of its name before "#": "Pre#One" and "Pre#Two"
// share one box titled "Pre".
TEST_F(SpecialWindowTest, ClassesSitInTheirPackageChainOrPrefixBox) {
  const int32_t outer = CreatePackage(u"Outer", u"", 0);
  const int32_t inner = CreatePackage(u"Inner", u"", 0);
  ASSERT_EQ(SetPackage(inner, outer), 1);
  const int32_t inside = newClass(u"Inside");
  SetPackage(inside, inner);
  const int32_t alsoInside = newClass(u"AlsoInside");
  SetPackage(alsoInside, inner);
  const int32_t one = newClass(u"Pre#One");
  const int32_t two = newClass(u"Pre#Two");
  // The prefix is empty here, so the class must stay at the top level, with father 0, and no box
  // with an empty title may appear.
  const int32_t lone = newClass(u"#Lone");
  TMyMDIForm* window = openMetamodel();
  const BuiltDiagram diagram(controlOf(window), window->EditorDiagram);

  const int32_t innerBox = diagram.boxOf(inner);
  const int32_t outerBox = diagram.boxOf(outer);
  ASSERT_NE(innerBox, 0);
  ASSERT_NE(outerBox, 0);
  EXPECT_EQ(diagram.symbol(diagram.boxOf(inside)).father, innerBox);
  EXPECT_EQ(diagram.symbol(diagram.boxOf(alsoInside)).father, innerBox);
  EXPECT_EQ(diagram.symbol(innerBox).father, outerBox);
  EXPECT_EQ(diagram.symbol(outerBox).father, 0);
  // Looks for the name within the title, so further text around it does not fail the test.
  EXPECT_NE(diagram.textOf(innerBox, 0).find(u"Inner"), std::u16string::npos);
  EXPECT_EQ(diagram.symbol(innerBox).colours.at(1), std::make_pair(0xE4E4E4, 0xC0C0C0));

  const int32_t prefixBox = diagram.boxWithText(u"Pre");
  ASSERT_NE(prefixBox, 0);
  EXPECT_EQ(diagram.symbol(diagram.boxOf(one)).father, prefixBox);
  EXPECT_EQ(diagram.symbol(diagram.boxOf(two)).father, prefixBox);
  EXPECT_EQ(diagram.symbol(diagram.boxOf(lone)).father, 0);
  EXPECT_EQ(diagram.boxWithText(u""), 0);
}

TEST_F(SpecialWindowTest, GeneralizationsAndEachAssociationOnceAtItsOwnClass) {
  const int32_t base = newClass(u"Base");
  const int32_t derived = newClass(u"Derived", base);
  const int32_t target = newClass(u"Target");
  const int32_t owns = CreateLinkType(u"owns", u"", u"ownedBy", base, 2, 2, 0, target, 1, 0, 0);
  ASSERT_NE(owns, 0);
  // Creating the link type gives back one identifier only; the inverse has to be asked for, as
  // either of the two may be the one drawn.
  const int32_t ownedBy = GetInverseLinkTypeId(owns);
  TMyMDIForm* window = openMetamodel();
  RecordingControl& control = controlOf(window);
  const BuiltDiagram diagram(control, window->EditorDiagram);
  const int32_t baseBox = diagram.boxOf(base);
  const int32_t derivedBox = diagram.boxOf(derived);
  const int32_t targetBox = diagram.boxOf(target);

  // A generalization line starts at the superclass and ends at the subclass. In the shape codes, 3
  // is the line's start and 4 its end, as the composition checks below show.
  const std::vector<int32_t> generalization = diagram.linesBetween(baseBox, derivedBox);
  ASSERT_EQ(generalization.size(), 1u);
  const RecordingControl::Symbol& arrow = diagram.symbol(generalization[0]);
  EXPECT_EQ(arrow.shapeCodes.at(3), 11);
  EXPECT_EQ(arrow.shapeCodes.at(4), 1);
  EXPECT_EQ(arrow.dashes.at(3), std::make_pair(3, 4));

  // The pair is drawn once, from the side with the smaller identifier, and not again at the
  // subclass that inherits it.
  const int32_t drawn = std::min(owns, ownedBy);
  // Adds up both directions, so a second line fails the test whichever identifier it was drawn
  // under.
  EXPECT_EQ(diagram.linesShowing(owns).size() + diagram.linesShowing(ownedBy).size(), 1u);
  ASSERT_EQ(diagram.linesShowing(drawn).size(), 1u);
  const int32_t line = diagram.linesShowing(drawn)[0];
  EXPECT_EQ(diagram.linesBetween(derivedBox, targetBox), std::vector<int32_t>{});
  // The test does not assume which identifier is smaller, so the checks below are mirrored. With
  // owns 40 and ownedBy 41, the line starts at Base, its diamond is at 3 and its first text is
  // "owns>". With the numbers swapped it starts at Target, the diamond is at 4 and the first text
  // is "ownedBy>".
  const bool fromBase = drawn == owns;
  EXPECT_EQ(diagram.symbol(line).start, fromBase ? baseBox : targetBox);
  EXPECT_EQ(diagram.symbol(line).end, fromBase ? targetBox : baseBox);
  EXPECT_EQ(diagram.symbol(line).dashes.at(1), std::make_pair(2, 4));
  // The owning side of the composition gets the diamond.
  EXPECT_EQ(diagram.symbol(line).shapeCodes.at(fromBase ? 3 : 4), 10);
  EXPECT_EQ(diagram.symbol(line).shapeCodes.at(fromBase ? 4 : 3), 1);
  EXPECT_EQ(diagram.textOf(line, 0), fromBase ? u"owns>" : u"ownedBy>");
  EXPECT_EQ(diagram.textOf(line, 1), fromBase ? u"ownedBy>" : u"owns>");
  const int32_t roleText = control.compartments[line][0];
  EXPECT_EQ(diagram.symbol(roleText).adjustment, 9);
  EXPECT_EQ(diagram.symbol(control.compartments[line][1]).adjustment, 6);
  EXPECT_EQ(control.fonts[roleText], std::make_pair(8, 186));
  EXPECT_EQ(diagram.symbol(roleText).face, u"Arial");
}

class ProfileTest : public SpecialWindowTest {
 protected:
  // Extends the base tool, which already supplies Class and Association, with what a profile can
  // show besides: a second node type, a port type, a pair whose ends differ and two styles.
  ToolTable toolTable() const override {
    ToolTable table = HostProjectTest::toolTable();
    table.elemTypes.push_back({"NodeType", "Package", "classDiagram", {}, {}});
    table.elemTypes.push_back({"PortType", "Port", "classDiagram", {}, {}});
    table.pairs.push_back({"Association", "Class", "Package"});
    table.styles.push_back({"Class", "Plain"});
    table.styles.push_back({"Class", "Bold"});
    return table;
  }

  TMyMDIForm* openProfile() {
    // The chooser lists the diagram types in repository order.
    const std::vector<int32_t> types = objectsOf("GraphDiagramType");
    // The position in the repository list is the row to select: a type found third gives row 2.
    const auto at = std::find(types.begin(), types.end(), classDiagramType) - types.begin();
    chooseRow(static_cast<int>(at));
    EXPECT_TRUE(VL_Trovi_OpenProfile());
    return host::FindEditorWindow(host::kProfileDiagram);
  }
};

TEST_F(ProfileTest, TheProfileShowsTypesStylesPairsParentsAndPortNodes) {
  const int32_t classType = tool.elemTypes["Class"];
  const int32_t packageType = tool.elemTypes["Package"];
  const int32_t association = tool.elemTypes["Association"];
  const int32_t port = tool.elemTypes["Port"];
  setAttr(classType, "caption", "Class");
  // Parent type and stereotype both lead from Class to Package on purpose, so two separate lines
  // must appear between the same two boxes.
  link("NodeType", "parentType", classType, packageType);
  link("PortType", "nodeType", port, classType);
  link("ElemType", "stereoType", classType, packageType);
  for (const char* caption : {"Plain", "Bold"}) setAttr(tool.styles[caption], "caption", caption);
  TMyMDIForm* window = openProfile();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(), "Profile Demo");
  const BuiltDiagram diagram(controlOf(window), window->EditorDiagram);

  const int32_t classBox = diagram.boxOf(classType);
  const int32_t packageBox = diagram.boxOf(packageType);
  const int32_t associationBox = diagram.boxOf(association);
  const int32_t portBox = diagram.boxOf(port);
  EXPECT_EQ(diagram.symbol(classBox).shapeCodes.at(1), 6);
  EXPECT_EQ(diagram.symbol(associationBox).shapeCodes.at(1), 4);
  EXPECT_EQ(diagram.symbol(portBox).shapeCodes.at(1), 9);
  EXPECT_EQ(diagram.symbol(portBox).size, std::make_pair(60, 20));
  EXPECT_EQ(diagram.textOf(classBox, 0), u"Class");
  EXPECT_EQ(diagram.textOf(classBox, 1), u"inst.0");

  for (const char* caption : {"Plain", "Bold"}) {
    SCOPED_TRACE(caption);
    const int32_t styleBox = diagram.boxOf(tool.styles[caption]);
    ASSERT_NE(styleBox, 0);
    EXPECT_EQ(diagram.textOf(styleBox, 0), platform::fromUtf8(caption));
    EXPECT_EQ(diagram.symbol(styleBox).colours.at(1), std::make_pair(0xA0FFC0, 0xC0C0C0));
    // Each style hangs on its element type by a single line that starts at the type.
    const std::vector<int32_t> owned = diagram.linesBetween(classBox, styleBox);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(diagram.symbol(owned[0]).lineType, 16);
    EXPECT_EQ(diagram.symbol(owned[0]).dashes.at(1), std::make_pair(2, 4));
  }

  // A pair has a small box of its own that joins three lines: one from the association, one coming
  // in from the start type Class, and one going out to the end type Package.
  const int32_t pair = partnersOf(association, "pair").at(0);
  const int32_t pairBox = diagram.boxOf(pair);
  EXPECT_EQ(diagram.symbol(pairBox).shapeCodes.at(1), 18);
  EXPECT_EQ(diagram.symbol(pairBox).size, std::make_pair(30, 15));
  EXPECT_EQ(diagram.linesBetween(associationBox, pairBox).size(), 1u);
  ASSERT_EQ(diagram.linesBetween(classBox, pairBox).size(), 1u);
  EXPECT_EQ(diagram.symbol(diagram.linesBetween(classBox, pairBox)[0]).shapeCodes.at(4), 2);
  EXPECT_EQ(diagram.linesBetween(pairBox, packageBox).size(), 1u);

  const std::vector<int32_t> toPackage = diagram.linesBetween(classBox, packageBox);
  ASSERT_EQ(toPackage.size(), 2u);  // the parent type and the stereotype
  // The two lines are told apart by drawing order: the parent type comes first, the stereotype
  // second.
  EXPECT_EQ(diagram.symbol(toPackage[0]).lineType, 4);
  EXPECT_EQ(diagram.symbol(toPackage[0]).widths.at(3), 2);
  EXPECT_EQ(diagram.symbol(toPackage[1]).shapeCodes.at(4), 4);
  const std::vector<int32_t> toNode = diagram.linesBetween(portBox, classBox);
  ASSERT_EQ(toNode.size(), 1u);
  EXPECT_EQ(diagram.symbol(toNode[0]).shapeCodes.at(4), 15);
}

// Confirming with no row selected counts as no choice and gives 0. Cancel discards even a selected
// row, so the open call reports false and no window exists afterwards.
TEST_F(ProfileTest, OkWithoutAChoiceOrCancelOpensNothing) {
  chooseRow(-1);
  EXPECT_EQ(host::ChooseProfileDiagramType(), 0);
  chooseRow(0, "Cancel");
  EXPECT_FALSE(VL_Trovi_OpenProfile());
  EXPECT_EQ(host::FindEditorWindow(host::kProfileDiagram), nullptr);
}

TEST_F(ProfileTest, SavingAndReconfiguringLeaveTheSpecialWindowsAlone) {
  TMyMDIForm* ordinary = open(classes);
  TMyMDIForm* metamodel = openMetamodel();
  TMyMDIForm* profile = openProfile();
  // The box counts are taken before saving and reconfiguring, so a rebuild that dropped or doubled
  // boxes would show in the comparison at the end.
  const size_t metamodelBoxes = controlOf(metamodel).boxes[metamodel->EditorDiagram].size();
  const size_t profileBoxes = controlOf(profile).boxes[profile->EditorDiagram].size();

  EXPECT_EQ(VL_Trovi_SaveAllEditors(0), 1);
  EXPECT_EQ(VL_Trovi_AfterConfiguration(0), 1);

  // The windows are expected in the order they were opened, so this also fails if one was closed
  // and made anew at another place.
  EXPECT_EQ(host::EditorWindows(), (std::vector<TMyMDIForm*>{ordinary, metamodel, profile}));
  EXPECT_TRUE(metamodel->IconBar()->isHidden());
  EXPECT_TRUE(profile->IconBar()->isHidden());
  EXPECT_EQ(controlOf(metamodel).boxes[metamodel->EditorDiagram].size(), metamodelBoxes);
  EXPECT_EQ(controlOf(profile).boxes[profile->EditorDiagram].size(), profileBoxes);
}

TEST_F(SpecialWindowTest, FindClassMakesTheChosenBoxActive) {
  newClass(u"Zeta");
  TMyMDIForm* window = openMetamodel();
  RecordingControl& control = controlOf(window);
  const BuiltDiagram diagram(control, window->EditorDiagram);
  const std::vector<int32_t>& boxes = control.boxes[window->EditorDiagram];
  const int32_t zeta = diagram.boxWithText(u"Zeta");
  // The dialog lists the classes in the control's box order, so a box's position is also its row.
  // The hook checks the text at that row before selecting it.
  const int row = static_cast<int>(std::find(boxes.begin(), boxes.end(), zeta) - boxes.begin());
  platform::setModalHook([row](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Choose Class");
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ClassList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->item(row)->text().toStdString(), "Zeta");
    list->setCurrentRow(row);
    dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
  });

  // The command is taken by its position in the menu; an item inserted before it shifts the index.
  window->MetamodelMenu->actions().at(2)->trigger();

  EXPECT_EQ(control.activeSymbol, zeta);
  EXPECT_EQ(control.scrolledTo, std::vector<int32_t>{zeta});
}

TEST_F(ProfileTest, TypeAppearanceNeedsAPrototypeOfTheActiveSymbol) {
  TMyMDIForm* window = openProfile();
  RecordingControl& control = controlOf(window);
  const BuiltDiagram diagram(control, window->EditorDiagram);
  QAction* appearance = window->ProfileMenu->actions().at(0);
  EXPECT_EQ(appearance->text().toStdString(), "Type appearance");

  // The menu is never popped up here, so the signal that opening it would send is emitted by hand.
  // It is repeated after each change so that the item's state is worked out anew.
  emit window->ProfileMenu->aboutToShow();
  EXPECT_FALSE(appearance->isEnabled());
  const int32_t style = tool.styles["Plain"];
  control.activeSymbol = diagram.boxOf(style);
  emit window->ProfileMenu->aboutToShow();
  EXPECT_FALSE(appearance->isEnabled());
  // The prototype is registered under the style's repository identifier, not under its box. 4242
  // is an arbitrary symbol id, chosen to be recognized when the style dialog is asked for it.
  window->Prototypes.Add(host::PrototypeKind::Box, style, 4242);
  emit window->ProfileMenu->aboutToShow();
  EXPECT_TRUE(appearance->isEnabled());
  appearance->trigger();
  EXPECT_EQ(control.styleDialogs, std::vector<int32_t>{4242});
}

}  // namespace
}  // namespace host_testing
