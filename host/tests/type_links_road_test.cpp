// Lines of a tool's type diagram that stand for a link, deleted through the real control as a
// user deletes them: the link goes with the line, in the model and in the window, and where the
// link is tool data, one Undo brings back both and one Redo takes both away again.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/model_and_window.h"
#include "support/editing_road.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using main_test_kit::partnersOf;

// How the user deletes the line once it is selected.
struct LineDeletion {
  const char* name;
  bool byPopUp;
};

const LineDeletion kLineDeletions[] = {{"the Delete key", false}, {"the pop-up item Delete", true}};

// A line that stands for a link, drawn twice between the same boxes.
struct TwinLinesCase {
  const char* button;
  bool betweenClasses;  // between the classes Order and Line, else between two boxes
  bool typesRoles;
  // Whether the metamodel holds the link that the lines stand for.
  std::function<bool(TMyMDIForm*)> linked;
};

class TypeLinksRoadTest : public EditingRoadTest {
 protected:
  static constexpr QPoint kStartAt{150, 120};
  static constexpr QPoint kEndAt{450, 120};
  static constexpr QPoint kDomainAt{300, 450};
  static constexpr QPoint kFirstClassAt{200, 420};
  static constexpr QPoint kSecondClassAt{400, 420};

  // Where the user clicks a straight line between the two places to select it: a third of its
  // way, clear of its ends.
  static QPoint onLineBetween(QPoint from, QPoint to) { return from + (to - from) / 3; }

  // The element of the line drawn with the palette button between the boxes at the places; 0
  // when none was drawn.
  static int32_t lineElementBetween(TMyMDIForm* window, const QString& button, QPoint from, QPoint to) {
    const int32_t symbol = drawLine(window, button, from, to);
    return symbol == 0 ? 0 : window->Control().GESymbolGetExtId(symbol);
  }

  static std::vector<int32_t> definedTypeAt(TMyMDIForm* window, QPoint at) {
    return partnersOf(elementAt(window, at), "target_type");
  }

  // The classes of the boxes at the places named in the "Class" form their double click opens.
  static void nameClasses(TMyMDIForm* window, const std::vector<std::pair<QPoint, QString>>& classes) {
    for (const auto& [at, name] : classes) nameClass(window, at, name);
  }

  // How far apart the places are from which two lines between the same boxes are drawn.
  static constexpr QPoint kApart{0, 8};

  // The line drawn between the places that stands for a link, with its roles typed where it
  // takes them; the element, 0 when none was drawn.
  static int32_t standingLine(TMyMDIForm* window, const TwinLinesCase& line, QPoint from, QPoint to) {
    // The form of an association opens as it is drawn, and is closed as it shows.
    platform::setModalHook([](QDialog& form) { clickButton(form, "Close"); });
    const int32_t element = lineElementBetween(window, line.button, from, to);
    platform::setModalHook({});
    if (element != 0 && line.typesRoles) typeRoles(window, pointAlong(pointsOf(window, element), 0.25));
    return element;
  }

  // The line at the place selected and deleted.
  static void deleteLineAt(TMyMDIForm* window, QPoint onLine, const LineDeletion& deletion) {
    click(window, onLine, Qt::LeftButton);
    if (!deletion.byPopUp) {
      pressKey(window, Qt::Key_Delete);
      return;
    }
    click(window, onLine, Qt::RightButton);
    choosePopUpItem(window, "Delete");
  }

  // A new tool's type diagram with a domain holding the classes "Order" and "Line"; null when
  // one of them was not drawn.
  TMyMDIForm* domainWithOrderAndLine() {
    TMyMDIForm* typeDiagram = startTasksTool(std::filesystem::current_path() / "Tools" / "Tasks");
    if (typeDiagram == nullptr || drawBox(typeDiagram, paletteButton(typeDiagram, "Domain"), kDomainAt) == 0) return nullptr;
    for (const QPoint at : {kFirstClassAt, kSecondClassAt}) {
      if (drawBox(typeDiagram, paletteButton(typeDiagram, "Domain Class"), at) == 0) return nullptr;
    }
    nameClasses(typeDiagram, {{kFirstClassAt, "Order"}, {kSecondClassAt, "Line"}});
    return typeDiagram;
  }

  static void expectShownAsHeld(TMyMDIForm* window, const char* when) {
    EXPECT_EQ(shownInWindow(window), heldInModel(window)) << when;
  }
};

// A "SubType" line makes the type of the box at its start a subtype of the type of the box at its
// end; deleted, the line takes the link along, Undo brings back both and Redo takes both again.
TEST_F(TypeLinksRoadTest, ADeletedSubTypeLineTakesItsSubtypeLinkAlongAndUndoBringsBothBack) {
  TMyMDIForm* typeDiagram = startTasksTool(std::filesystem::current_path() / "Tools" / "Tasks");
  ASSERT_NE(typeDiagram, nullptr);
  for (const QPoint at : {kStartAt, kEndAt}) ASSERT_NE(drawBox(typeDiagram, paletteButton(typeDiagram, "Box"), at), 0);
  const std::vector<int32_t> subtype = definedTypeAt(typeDiagram, kStartAt);
  const std::vector<int32_t> supertype = definedTypeAt(typeDiagram, kEndAt);
  ASSERT_EQ(subtype.size(), 1u);
  ASSERT_EQ(supertype.size(), 1u);
  for (const LineDeletion& deletion : kLineDeletions) {
    SCOPED_TRACE(deletion.name);
    const int32_t line = lineElementBetween(typeDiagram, "SubType", kStartAt, kEndAt);
    ASSERT_NE(line, 0);
    ASSERT_EQ(partnersOf(subtype.front(), "supertype"), supertype);
    deleteLineAt(typeDiagram, onLineBetween(kStartAt, kEndAt), deletion);
    EXPECT_EQ(ObjectExists(line), 0);
    EXPECT_EQ(partnersOf(subtype.front(), "supertype"), std::vector<int32_t>{});
    expectShownAsHeld(typeDiagram, "deleted");
    chooseFromDiagramMenu(typeDiagram, "Undo1");
    EXPECT_EQ(ObjectExists(line), 1);
    EXPECT_EQ(partnersOf(subtype.front(), "supertype"), supertype);
    expectShownAsHeld(typeDiagram, "undone");
    chooseFromDiagramMenu(typeDiagram, "Redo1");
    EXPECT_EQ(ObjectExists(line), 0);
    EXPECT_EQ(partnersOf(subtype.front(), "supertype"), std::vector<int32_t>{});
    expectShownAsHeld(typeDiagram, "redone");
    EXPECT_TRUE(platform::testing::testUi().messages().empty());
  }
}

// Lines between classes in a domain stand for links of the domain metamodel: a superclass, or a
// pair of roles typed into "Association". Deleting the line takes the link away; Undo and Redo of
// the step that made the link, and of the deletion, take and bring the line and the link together.
struct DomainLineCase {
  const char* button;
  bool typesRoles;
  // Whether the metamodel holds the link of the line from class "Order" to class "Line".
  std::function<bool()> linked;
};

TEST_F(TypeLinksRoadTest, ADeletedDomainLineTakesItsMetamodelLinkAlong) {
  const auto orderHasLines = [] {
    const int32_t lines = GetLinkTypeIdByName(GetObjectTypeIdByName(u"Order"), u"lines");
    return lines != 0 && GetInverseLinkTypeId(lines) == GetLinkTypeIdByName(GetObjectTypeIdByName(u"Line"), u"order");
  };
  const DomainLineCase cases[] = {
      {"Domain SubclassOf", false,
       [] { return GetExtendsId(GetObjectTypeIdByName(u"Order")) == GetObjectTypeIdByName(u"Line"); }},
      {"Domain Composition", true, orderHasLines},
      {"Domain Association", true, orderHasLines},
  };
  TMyMDIForm* typeDiagram = domainWithOrderAndLine();
  ASSERT_NE(typeDiagram, nullptr);
  ASSERT_NE(GetObjectTypeIdByName(u"Line"), 0);
  const QPoint onLine = onLineBetween(kFirstClassAt, kSecondClassAt);
  for (const DomainLineCase& line : cases) {
    SCOPED_TRACE(line.button);
    // The form of an association opens as it is drawn, and is closed as it shows.
    platform::setModalHook([](QDialog& form) { clickButton(form, "Close"); });
    const int32_t element = lineElementBetween(typeDiagram, line.button, kFirstClassAt, kSecondClassAt);
    platform::setModalHook({});
    ASSERT_NE(element, 0);
    if (line.typesRoles) typeRoles(typeDiagram, onLine);
    ASSERT_TRUE(line.linked());
    chooseFromDiagramMenu(typeDiagram, "Undo1");
    EXPECT_FALSE(line.linked()) << "the step that made the link undone";
    expectShownAsHeld(typeDiagram, "made and undone");
    chooseFromDiagramMenu(typeDiagram, "Redo1");
    EXPECT_TRUE(line.linked()) << "the step that made the link redone";
    deleteLineAt(typeDiagram, onLine, kLineDeletions[0]);
    EXPECT_EQ(ObjectExists(element), 0);
    EXPECT_FALSE(line.linked());
    expectShownAsHeld(typeDiagram, "deleted");
    chooseFromDiagramMenu(typeDiagram, "Undo1");
    EXPECT_NE(ObjectExists(element), 0);
    EXPECT_TRUE(line.linked()) << "the deletion undone";
    expectShownAsHeld(typeDiagram, "deleted and undone");
    chooseFromDiagramMenu(typeDiagram, "Redo1");
    EXPECT_EQ(ObjectExists(element), 0);
    EXPECT_FALSE(line.linked()) << "the deletion redone";
    expectShownAsHeld(typeDiagram, "deleted again");
    EXPECT_TRUE(platform::testing::testUi().messages().empty());
  }
}

// Two lines between the same two boxes stand for one link: deleting one leaves the link to the
// other, and the last one takes it. Undo and Redo of each deletion take and bring the line and
// what it leaves or takes together.
TEST_F(TypeLinksRoadTest, ALinkStaysWhileAnotherLineStandsForIt) {
  const auto orderHasLines = [](TMyMDIForm*) {
    const int32_t lines = GetLinkTypeIdByName(GetObjectTypeIdByName(u"Order"), u"lines");
    return lines != 0 && GetInverseLinkTypeId(lines) == GetLinkTypeIdByName(GetObjectTypeIdByName(u"Line"), u"order");
  };
  const TwinLinesCase cases[] = {
      {"SubType", false, false,
       [](TMyMDIForm* window) {
         const std::vector<int32_t> subtype = definedTypeAt(window, kStartAt);
         return subtype.size() == 1 && partnersOf(subtype.front(), "supertype") == definedTypeAt(window, kEndAt);
       }},
      {"Domain SubclassOf", true, false,
       [](TMyMDIForm*) { return GetExtendsId(GetObjectTypeIdByName(u"Order")) == GetObjectTypeIdByName(u"Line"); }},
      {"Domain Composition", true, true, orderHasLines},
      {"Domain Association", true, true, orderHasLines},
  };
  TMyMDIForm* typeDiagram = domainWithOrderAndLine();
  ASSERT_NE(typeDiagram, nullptr);
  for (const QPoint at : {kStartAt, kEndAt}) ASSERT_NE(drawBox(typeDiagram, paletteButton(typeDiagram, "Box"), at), 0);
  for (const TwinLinesCase& twins : cases) {
    SCOPED_TRACE(twins.button);
    const QPoint from = twins.betweenClasses ? kFirstClassAt : kStartAt;
    const QPoint to = twins.betweenClasses ? kSecondClassAt : kEndAt;
    const int32_t first = standingLine(typeDiagram, twins, from - kApart, to - kApart);
    const int32_t second = standingLine(typeDiagram, twins, from + kApart, to + kApart);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    ASSERT_TRUE(twins.linked(typeDiagram));
    deleteLine(typeDiagram, first);
    EXPECT_EQ(ObjectExists(first), 0);
    EXPECT_TRUE(twins.linked(typeDiagram)) << "the other line stands for the link";
    expectShownAsHeld(typeDiagram, "one deleted");
    chooseFromDiagramMenu(typeDiagram, "Undo1");
    EXPECT_NE(ObjectExists(first), 0);
    EXPECT_TRUE(twins.linked(typeDiagram)) << "the deletion of one undone";
    expectShownAsHeld(typeDiagram, "the deletion of one undone");
    chooseFromDiagramMenu(typeDiagram, "Redo1");
    EXPECT_TRUE(twins.linked(typeDiagram)) << "the deletion of one redone";
    deleteLine(typeDiagram, second);
    EXPECT_EQ(ObjectExists(second), 0);
    EXPECT_FALSE(twins.linked(typeDiagram)) << "the last line takes the link";
    expectShownAsHeld(typeDiagram, "both deleted");
    for (const char* undo : {"the last deletion undone", "both deletions undone"}) {
      chooseFromDiagramMenu(typeDiagram, "Undo1");
      EXPECT_TRUE(twins.linked(typeDiagram)) << undo;
      expectShownAsHeld(typeDiagram, undo);
    }
    EXPECT_NE(ObjectExists(first), 0);
    chooseFromDiagramMenu(typeDiagram, "Redo1");
    EXPECT_TRUE(twins.linked(typeDiagram)) << "the first deletion redone";
    chooseFromDiagramMenu(typeDiagram, "Redo1");
    EXPECT_FALSE(twins.linked(typeDiagram)) << "both deletions redone";
    EXPECT_EQ(ObjectExists(second), 0);
    expectShownAsHeld(typeDiagram, "both deletions redone");
    EXPECT_TRUE(platform::testing::testUi().messages().empty());
  }
}

// A SubType line's end moved to another box makes its start's type a subtype of that box's type;
// the link it stood for before stays while another line stands for it, and goes with the move of
// the last one.
TEST_F(TypeLinksRoadTest, AMovedSubTypeLineLeavesTheLinkAnotherLineStandsFor) {
  TMyMDIForm* typeDiagram = startTasksTool(std::filesystem::current_path() / "Tools" / "Tasks");
  ASSERT_NE(typeDiagram, nullptr);
  enlarge(typeDiagram);
  for (const QPoint at : {kFirstBoxAt, kSecondBoxAt, kThirdBoxAt}) {
    ASSERT_NE(drawBox(typeDiagram, paletteButton(typeDiagram, "Box"), at), 0);
  }
  const std::vector<int32_t> subtype = definedTypeAt(typeDiagram, kFirstBoxAt);
  const std::vector<int32_t> second = definedTypeAt(typeDiagram, kSecondBoxAt);
  const std::vector<int32_t> third = definedTypeAt(typeDiagram, kThirdBoxAt);
  ASSERT_EQ(subtype.size(), 1u);
  const auto supertypes = [&subtype] {
    std::vector<int32_t> held = partnersOf(subtype.front(), "supertype");
    std::sort(held.begin(), held.end());
    return held;
  };
  std::vector<int32_t> both{second.front(), third.front()};
  std::sort(both.begin(), both.end());
  const int32_t moved = lineElementBetween(typeDiagram, "SubType", kFirstBoxAt - kApart, kSecondBoxAt - kApart);
  const int32_t staying = lineElementBetween(typeDiagram, "SubType", kFirstBoxAt + kApart, kSecondBoxAt + kApart);
  ASSERT_NE(staying, 0);
  dragEnd(typeDiagram, moved, false, kThirdBoxAt);
  EXPECT_EQ(partnersOf(moved, "end"), std::vector<int32_t>{elementAt(typeDiagram, kThirdBoxAt)});
  EXPECT_EQ(supertypes(), both) << "the staying line stands for the first link";
  expectShownAsHeld(typeDiagram, "moved");
  chooseFromDiagramMenu(typeDiagram, "Undo1");
  EXPECT_EQ(supertypes(), second) << "undone";
  expectShownAsHeld(typeDiagram, "undone");
  chooseFromDiagramMenu(typeDiagram, "Redo1");
  EXPECT_EQ(supertypes(), both) << "redone";
  dragEnd(typeDiagram, staying, false, kThirdBoxAt);
  EXPECT_EQ(supertypes(), third) << "no line stands for the first link";
  expectShownAsHeld(typeDiagram, "both moved");
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// A class copied and then the other one: the clipboard lets the first copy go without its type's
// delete procedure, which would show the tool's message for a class deleted and take a copied
// line's link out of the tool as for the original. Copy shows nothing and changes no class.
TEST_F(TypeLinksRoadTest, ACopyLeavesTheClipboardWithoutItsTypesDeleteProcedure) {
  TMyMDIForm* typeDiagram = domainWithOrderAndLine();
  ASSERT_NE(typeDiagram, nullptr);
  const int32_t clipboard = main_test_kit::objectsOf("GraphClipboard").front();
  for (const QPoint at : {kFirstClassAt, kSecondClassAt, kFirstClassAt}) {
    click(typeDiagram, at, Qt::LeftButton);
    click(typeDiagram, at, Qt::RightButton);
    choosePopUpItem(typeDiagram, "Copy");
    EXPECT_EQ(partnersOf(clipboard, "element").size(), 1u);
  }
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  EXPECT_NE(GetObjectTypeIdByName(u"Order"), 0);
  EXPECT_NE(GetObjectTypeIdByName(u"Line"), 0);
}

}  // namespace
}  // namespace host_testing
