#include "support/editing_road.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>

#include <cmath>
#include <set>

#include "main_test_kit/tool_fixture.h"
#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "window/diagram_window.h"

namespace host_testing {

using host::TMyMDIForm;
using main_test_kit::partnersOf;

void EditingRoadTest::enlarge(TMyMDIForm* window) {
  window->resize(1200, 1100);
  QApplication::sendPostedEvents();
}

void EditingRoadTest::doUndoAndRedo(TMyMDIForm* window, const std::vector<AnsweredEvent>& events) {
  for (const AnsweredEvent& event : events) {
    SCOPED_TRACE(event.name);
    const DiagramTexts before = heldInModel(window);
    event.act();
    const DiagramTexts after = heldInModel(window);
    EXPECT_EQ(after != before, event.changesTheModel);
    EXPECT_EQ(shownInWindow(window), after) << "done";
    chooseFromDiagramMenu(window, "Undo1");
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

int32_t EditingRoadTest::edgeBetween(TMyMDIForm* window, int32_t start, int32_t end) {
  for (const int32_t edge : edgesHeldIn(window)) {
    if (partnersOf(edge, "start") == std::vector<int32_t>{start} && partnersOf(edge, "end") == std::vector<int32_t>{end}) {
      return edge;
    }
  }
  return 0;
}

void EditingRoadTest::cut(TMyMDIForm* window, QRect around, QPoint at, const char* item) {
  drag(window, around.topLeft(), around.bottomRight());
  click(window, at, Qt::RightButton);
  choosePopUpItem(window, item);
}

void EditingRoadTest::paste(TMyMDIForm* window, QPoint at) {
  click(window, at, Qt::RightButton);
  choosePopUpItem(window, "Paste");
}

void EditingRoadTest::deleteBox(TMyMDIForm* window, int32_t element) {
  click(window, centreOfElement(window, element), Qt::LeftButton);
  pressKey(window, Qt::Key_Delete);
}

QPoint EditingRoadTest::pointAlong(const std::vector<GPoint>& points, double fraction) {
  double length = 0;
  for (size_t index = 1; index < points.size(); ++index) length += std::hypot(points[index].x - points[index - 1].x, points[index].y - points[index - 1].y);
  double left = length * fraction;
  for (size_t index = 1; index < points.size(); ++index) {
    const QPointF from(points[index - 1].x, points[index - 1].y), to(points[index].x, points[index].y);
    const double segment = std::hypot(to.x() - from.x(), to.y() - from.y());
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
      if (attributes == nullptr || !attributes->isAncestorOf(field)) typeInto(field, name);
    }
    clickButton(form, "Close");
  });
  doubleClick(window, at);
  platform::setModalHook({});
}

void EditingRoadTest::answeringClassDeletions(TMyMDIForm* window, int32_t element, const std::function<void()>& act) {
  size_t classes = 0;
  if (lineOf(window, element) == 0) {
    classes = partnersOf(element, "component").size() + partnersOf(element, "container").size();
  }
  answeringClassMessages(classes, act);
}

void EditingRoadTest::answeringClassDeletions(const std::vector<int32_t>& boxElements, const std::function<void()>& act) {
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
  EXPECT_EQ(platform::testing::testUi().pendingAnswers(), 0u);
  EXPECT_EQ(platform::testing::testUi().messages().size(), classes);
  platform::testing::testUi().clear();
}

}  // namespace host_testing
