/*
 * Plays a user's work on the diagram window: draws, deletes, cuts and pastes symbols, and fills in
 * the forms that a double click opens. The form steps wait in a modal hook that is set before the
 * double click and removed after it. Undo and redo are checked by comparing what the model holds
 * with what the window shows. Messages about classes get their answers queued before the deletion
 * that raises them.
 */
#include "support/editing_road.h"

#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>

#include <cmath>
#include <set>

#include "host/trovi.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "support/attribute_table_clicks.h"
#include "repository/oxu_rep.h"
#include "window/diagram_window.h"

namespace host_testing {

using host::TMyMDIForm;
using main_test_kit::partnersOf;

namespace {

// The row whose name cell shows the name, the user clicking the name cells until one does; -1
// when none does.
int clickedNameRow(QTableWidget& table, const QString& name) {
  // The clicks go from the top and stop at the first match, so that row is the last one clicked
  // when the caller presses a button; of equal names the uppermost wins.
  for (int row = 0; row < table.rowCount(); ++row) {
    const QLineEdit* field = clickedCell<QLineEdit>(table, row, 0);
    if (field != nullptr && field->text() == name) return row;
  }
  return -1;
}

}  // namespace

void EditingRoadTest::enlarge(TMyMDIForm* window) {
  window->resize(1200, 1100);
  QApplication::sendPostedEvents();
}

TMyMDIForm* EditingRoadTest::reopened(TMyMDIForm* window) {
  // The id is read first, because closing may delete the window; a deferred deletion is carried
  // out at once, so the passed pointer must not be used again.
  const int32_t diagram = window->DiagramId;
  window->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto* opened = static_cast<TMyMDIForm*>(VL_Trovi_OpenEditor(0, diagram, 0));
  QApplication::sendPostedEvents();
  if (opened != nullptr) enlarge(opened);
  return opened;
}

// Each event starts from the state the one before left after its redo, so the order of the events
// matters.
void EditingRoadTest::doUndoAndRedo(TMyMDIForm* window, const std::vector<AnsweredEvent>& events) {
  for (const AnsweredEvent& event : events) {
    SCOPED_TRACE(event.name);
    const DiagramTexts before = heldInModel(window);
    event.act();
    const DiagramTexts after = heldInModel(window);
    EXPECT_EQ(after != before, event.changesTheModel);
    EXPECT_EQ(shownInWindow(window), after) << "done";
    chooseFromDiagramMenu(window, "Undo1");
    // After an event that leaves the model alone, Undo may reach back to an earlier step, so only
    // the agreement of window and model is expected; Redo must lead back in either case.
    if (event.changesTheModel) {
      EXPECT_EQ(heldInModel(window), before) << "undone";
    }
    EXPECT_EQ(shownInWindow(window), heldInModel(window)) << "undone";
    chooseFromDiagramMenu(window, "Redo1");
    EXPECT_EQ(heldInModel(window), after) << "redone";
    EXPECT_EQ(shownInWindow(window), after) << "redone";
    EXPECT_TRUE(platform::testing::testUi().messages().empty());
  }
}

// Direction counts, and each end must have exactly one partner: an edge from 3 to 7 is not found
// for 7 and 3. Zero stands for no such edge.
int32_t EditingRoadTest::edgeBetween(TMyMDIForm* window, int32_t start, int32_t end) {
  for (const int32_t edge : edgesHeldIn(window)) {
    if (partnersOf(edge, "start") == std::vector<int32_t>{start} && partnersOf(edge, "end") == std::vector<int32_t>{end}) {
      return edge;
    }
  }
  return 0;
}

void EditingRoadTest::cut(TMyMDIForm* window, QRect around, QPoint at, const char* item) {
  // QRect's bottomRight lies one short of left plus width and top plus height: a rectangle at
  // (10,10) of 50 by 40 is dragged to (59,49).
  drag(window, around.topLeft(), around.bottomRight());
  click(window, at, Qt::RightButton);
  choosePopUpItem(window, item);
}

void EditingRoadTest::paste(TMyMDIForm* window, QPoint at) {
  click(window, at, Qt::RightButton);
  choosePopUpItem(window, "Paste");
}

TMyMDIForm* EditingRoadTest::startWithTwoDomainsAndAClass() {
  TMyMDIForm* window =
      startTasksTool(std::filesystem::current_path() / std::to_string(++toolsStarted_) / "Tools" / "Tasks");
  if (window == nullptr) return nullptr;
  enlarge(window);
  drawBox(window, paletteButton(window, "Domain"), kFirstDomainAt);
  drawBox(window, paletteButton(window, "Domain"), kSecondDomainAt);
  drawBox(window, paletteButton(window, "Domain Class"), kClassAt);
  return window;
}

void EditingRoadTest::deleteBox(TMyMDIForm* window, int32_t element) {
  click(window, centreOfElement(window, element), Qt::LeftButton);
  pressKey(window, Qt::Key_Delete);
}

// Walks the line, taking each passed segment off the length left: for (0,0), (100,0), (100,100)
// and 0.75, left is 150, then 50 on the second segment, giving (100,50). Needs at least one point.
QPoint EditingRoadTest::pointAlong(const std::vector<GPoint>& points, double fraction) {
  double length = 0;
  for (size_t index = 1; index < points.size(); ++index) length += std::hypot(points[index].x - points[index - 1].x, points[index].y - points[index - 1].y);
  double left = length * fraction;
  for (size_t index = 1; index < points.size(); ++index) {
    const QPointF from(points[index - 1].x, points[index - 1].y), to(points[index].x, points[index].y);
    const double segment = std::hypot(to.x() - from.x(), to.y() - from.y());
    // A segment between coinciding points is skipped, since it would divide by zero; when rounding
    // leaves a remnant past the last segment, the last point is returned.
    if (left <= segment && segment > 0) return (from + (to - from) * (left / segment)).toPoint();
    left -= segment;
  }
  return {points.back().x, points.back().y};
}

void EditingRoadTest::deleteLine(TMyMDIForm* window, int32_t element) {
  click(window, pointAlong(pointsOf(window, element), 0.25), Qt::LeftButton);
  pressKey(window, Qt::Key_Delete);
}

void EditingRoadTest::deleteSymbolOf(TMyMDIForm* window, int32_t element) {
  if (lineOf(window, element) != 0) {
    deleteLine(window, element);
  } else {
    deleteBox(window, element);
  }
}

void EditingRoadTest::nameClass(TMyMDIForm* window, QPoint at, const QString& name) {
  platform::setModalHook([&name](QDialog& form) {
    const auto* attributes = form.findChild<QTableWidget*>();
    for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
      // Cells being edited are line edits too; without this test the class name would overwrite an
      // attribute.
      if (attributes == nullptr || !attributes->isAncestorOf(field)) typeInto(field, name);
    }
    clickButton(form, "Close");
  });
  doubleClick(window, at);
  platform::setModalHook({});
}

// A failed assertion inside the steps returns only from them, so Close is still pressed; without a
// table the steps are not run. The hook is taken off either way.
void EditingRoadTest::withAttributeTable(TMyMDIForm* window, QPoint at,
                                         const std::function<void(QDialog&, QTableWidget&)>& steps) {
  platform::setModalHook([&steps](QDialog& form) {
    auto* table = form.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr) << "the form " << form.windowTitle().toStdString() << " has no attribute table";
    steps(form, *table);
    clickButton(form, "Close");
  });
  doubleClick(window, at);
  platform::setModalHook({});
}

void EditingRoadTest::typeRoles(TMyMDIForm* window, QPoint onLine) {
  platform::setModalHook([](QDialog& form) {
    const QList<QLineEdit*> roles = form.findChildren<QLineEdit*>();
    // The roles are told apart only by their order among the form's children, so exactly two
    // fields are required.
    ASSERT_EQ(roles.size(), 2);
    typeInto(roles[0], "order");
    typeInto(roles[1], "lines");
    clickButton(form, "Close");
  });
  doubleClick(window, onLine);
  platform::setModalHook({});
}

void EditingRoadTest::addClassAttribute(TMyMDIForm* window, QPoint at, const QString& name, const QString& type) {
  withAttributeTable(window, at, [&](QDialog& form, QTableWidget& table) { addAttributeRow(form, table, name, type); });
}

void EditingRoadTest::deleteFirstClassAttribute(TMyMDIForm* window, QPoint at) {
  withAttributeTable(window, at, [](QDialog& form, QTableWidget& table) {
    if (table.rowCount() == 0) return;
    ASSERT_NE(clickedCell<QLineEdit>(table, 0, 0), nullptr);
    clickButton(form, "DeleteAttribute");
    leftTable(table);
  });
}

void EditingRoadTest::deleteClassAttribute(TMyMDIForm* window, QPoint at, const QString& name) {
  withAttributeTable(window, at, [&](QDialog& form, QTableWidget& table) {
    ASSERT_GE(clickedNameRow(table, name), 0) << "no row shows " << name.toStdString();
    clickButton(form, "DeleteAttribute");
    leftTable(table);
  });
}

void EditingRoadTest::renameClassAttribute(TMyMDIForm* window, QPoint at, const QString& name, const QString& newName) {
  withAttributeTable(window, at, [&](QDialog&, QTableWidget& table) {
    const int row = clickedNameRow(table, name);
    ASSERT_GE(row, 0) << "no row shows " << name.toStdString();
    typeInto(clickedCell<QLineEdit>(table, row, 0), newName);
    leftTable(table);
  });
}

void EditingRoadTest::retypeClassAttribute(TMyMDIForm* window, QPoint at, const QString& name, const QString& type) {
  withAttributeTable(window, at, [&](QDialog&, QTableWidget& table) {
    const int row = clickedNameRow(table, name);
    ASSERT_GE(row, 0) << "no row shows " << name.toStdString();
    pickInCell(clickedCell<QComboBox>(table, row, 1), type);
    leftTable(table);
  });
}

// Counted before the act, which may remove the relations: a box expects one message for each
// component and each container, a line none.
void EditingRoadTest::answeringClassDeletions(TMyMDIForm* window, int32_t element, const std::function<void()>& act) {
  size_t classes = 0;
  if (lineOf(window, element) == 0) {
    classes = partnersOf(element, "component").size() + partnersOf(element, "container").size();
  }
  answeringClassMessages(classes, act);
}

void EditingRoadTest::answeringClassDeletions(const std::vector<int32_t>& boxElements, const std::function<void()>& act) {
  // The set counts a class once however many of the boxes hold it: for boxes 1, 2 and 7, with 7 a
  // component of both others, one message is expected.
  std::set<int32_t> classes;
  for (const int32_t element : boxElements) {
    const std::vector<int32_t> components = partnersOf(element, "component");
    classes.insert(components.begin(), components.end());
    if (!partnersOf(element, "container").empty()) classes.insert(element);
  }
  answeringClassMessages(classes.size(), act);
}

void EditingRoadTest::answeringClassMessages(size_t classes, const std::function<void()>& act) {
  for (size_t answer = 0; answer < classes; ++answer) {
    platform::testing::testUi().answerMessage(platform::ButtonOk, kClassesStay);
  }
  act();
  // No answer left over means no message too few, and the count means none too many; the record
  // must be empty on entry for it to hold.
  EXPECT_EQ(platform::testing::testUi().pendingAnswers(), 0u);
  EXPECT_EQ(platform::testing::testUi().messages().size(), classes);
  // Cleared so that doUndoAndRedo finds no messages when this ran as one of its events.
  platform::testing::testUi().clear();
}

}  // namespace host_testing
