/*
 * Finds elements, lines and free places in one diagram window, and scrolls, clicks and uses its
 * menu as a user would. The queries read the window afresh at each call, so a result holds only
 * until the diagram changes. Viewport pixels and diagram places agree once scrollToTheCorner has
 * brought the diagram's origin to the viewport's corner, and leaveSelection counts on that.
 */
#include "support/walk_road.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "support/walked_state.h"
#include "window/diagram_window.h"

namespace host_testing {

namespace {

// Projects the place onto each stretch and clamps the foot to its ends: for (0, 0) to (10, 0) the
// place (13, 4) gives t = 1.3, cut to 1, and the distance 5. Fewer than two points give 1e9, so
// such a route is near nothing.
double distanceToRoute(QPoint place, const std::vector<GPoint>& points) {
  double nearest = 1e9;
  for (size_t index = 1; index < points.size(); ++index) {
    const QPointF a(points[index - 1].x, points[index - 1].y), b(points[index].x, points[index].y), p(place);
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    // The length is a squared one, as the projection needs; two equal points make it 0, which must
    // not be divided by.
    const double t = length == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0);
    const QPointF foot = a + t * ab;
    nearest = std::min(nearest, std::hypot(foot.x() - p.x(), foot.y() - p.y()));
  }
  return nearest;
}

}  // namespace

std::vector<int32_t> WalkRoadTest::boxElements(const std::vector<std::string>& types) const {
  std::vector<int32_t> found;
  for (const int32_t element : elementsOf(window, boxes(window))) {
    if (types.empty() || std::find(types.begin(), types.end(), walkedTypeOf(element)) != types.end()) {
      found.push_back(element);
    }
  }
  return found;
}

std::vector<int32_t> WalkRoadTest::outerBoxElements() const {
  std::vector<int32_t> found;
  for (const int32_t box : boxes(window)) {
    if (window->Control().GESymbolGetFather(box) == 0) found.push_back(elementsOf(window, {box}).front());
  }
  return found;
}

std::vector<int32_t> WalkRoadTest::lineElements(const std::string& type) const {
  std::vector<int32_t> found;
  for (const int32_t edge : edgesHeldIn(window)) {
    // An edge can be held without a line showing it, and such edges are left out.
    if (walkedTypeOf(edge) == type && lineOf(window, edge) != 0) found.push_back(edge);
  }
  return found;
}

std::optional<BoxPlace> WalkRoadTest::placeOfElement(int32_t element) const {
  for (const int32_t box : boxes(window)) {
    if (elementsOf(window, {box}).front() == element) return placeOf(window, box);
  }
  return std::nullopt;
}

std::optional<QRect> WalkRoadTest::rectOfElement(int32_t element) const {
  const std::optional<BoxPlace> place = placeOfElement(element);
  if (!place) return std::nullopt;
  return QRect(place->x, place->y, place->width, place->height);
}

bool WalkRoadTest::nearALine(QPoint place, double within) const {
  for (const int32_t edge : edgesHeldIn(window)) {
    if (lineOf(window, edge) != 0 && distanceToRoute(place, pointsOf(window, edge)) < within) return true;
  }
  return false;
}

bool WalkRoadTest::clearOfBoxes(QPoint place) const {
  for (const int32_t box : boxes(window)) {
    const BoxPlace at = placeOf(window, box);
    // The margin of 5 keeps clicks off the border: a box at (100, 100) of 50 by 30 rules out x
    // from 95 to 154 and y from 95 to 134.
    if (QRect(at.x, at.y, at.width, at.height).adjusted(-5, -5, 5, 5).contains(place)) return false;
  }
  return true;
}

QAbstractScrollArea* WalkRoadTest::scrolledArea() const {
  QWidget* control = window->Control().widget();
  auto* area = qobject_cast<QAbstractScrollArea*>(control);
  return area != nullptr ? area : control->findChild<QAbstractScrollArea*>();
}

QRect WalkRoadTest::shownPart() const {
  QAbstractScrollArea* area = scrolledArea();
  return area == nullptr ? QRect() : area->viewport()->rect().adjusted(0, 0, -60, -60);
}

QPoint WalkRoadTest::diagramPlaceAt(QPoint pixel) const {
  QWidget* viewport = scrolledArea()->viewport();
  // A move with no button pressed makes the control take note of the position without changing the
  // diagram, and it is then read back as a diagram place. A scrolled area must exist.
  QMouseEvent rest(QEvent::MouseMove, QPointF(pixel), QPointF(viewport->mapToGlobal(pixel)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &rest);
  return {window->Control().GEGetMousePositionX(), window->Control().GEGetMousePositionY()};
}

void WalkRoadTest::scrollToTheCorner() {
  QAbstractScrollArea* area = scrolledArea();
  if (area == nullptr) return;
  // If the corner shows x = 30 with the bar at 100, the bar goes to 70. The second pass measures
  // again after the events are handled and corrects what is left.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const QPoint corner = diagramPlaceAt({0, 0});
    if (corner.isNull()) return;
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() - corner.x());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - corner.y());
    QApplication::sendPostedEvents();
  }
}

bool WalkRoadTest::showsTheCorner() const { return diagramPlaceAt({0, 0}).isNull(); }

// Tries places 30 apart and clicks the first that is clear of boxes and at least 20 from every
// line. When none is free nothing is clicked and the selection stays.
void WalkRoadTest::leaveSelection() {
  const QRect shown = shownPart();
  for (int y = shown.top() + 20; y < shown.bottom(); y += 30) {
    for (int x = shown.left() + 20; x < shown.right(); x += 30) {
      if (!clearOfBoxes({x, y}) || nearALine({x, y}, 20)) continue;
      click(window, {x, y}, Qt::LeftButton);
      return;
    }
  }
}

void WalkRoadTest::chooseFromMenu(const char* item) {
  QAction* action = window->MenuItem(item);
  ASSERT_NE(action, nullptr) << item;
  for (QObject* owner : action->associatedObjects()) {
    // The menu is never really opened here, so the signal is sent by hand to let its handlers
    // bring the item up to date before isEnabled is asked.
    if (auto* menu = qobject_cast<QMenu*>(owner)) emit menu->aboutToShow();
  }
  ASSERT_TRUE(action->isEnabled()) << "the menu item " << item << " is grey";
  action->trigger();
  QApplication::sendPostedEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace host_testing
