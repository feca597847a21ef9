#pragma once
// The window a seeded walk works in, seen as the user sees it: which boxes and lines it shows and
// where, the part of the diagram in sight (the walk's places are the diagram's, with the diagram
// scrolled to its corner), the empty places a press or a rubber band may start at, and the
// window's menus chosen as the user chooses them.
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/editing_road.h"

class QAbstractScrollArea;

namespace host_testing {

class WalkRoadTest : public EditingRoadTest {
 protected:
  // The elements the window shows as boxes, whose type is one of the ids (any when empty).
  std::vector<int32_t> boxElements(const std::vector<std::string>& types = {}) const;
  // The boxes that stand in no other box.
  std::vector<int32_t> outerBoxElements() const;
  // The elements of the type that the window shows as lines.
  std::vector<int32_t> lineElements(const std::string& type) const;

  std::optional<BoxPlace> placeOfElement(int32_t element) const;
  std::optional<QRect> rectOfElement(int32_t element) const;
  // Whether a line's route passes nearer to the place than the distance.
  bool nearALine(QPoint place, double within) const;
  // No box takes a press at the place or a few points about it: the control's boxes take the
  // points of their edges too.
  bool clearOfBoxes(QPoint place) const;

  // The part of the diagram the window shows, less a margin where a drag scrolls the diagram;
  // the walk's places lie in it.
  QRect shownPart() const;
  // The diagram scrolled, as the user scrolls it, so that its top left corner is the window's:
  // a drag near the window's edge, a paste that reached beyond it or a box left of the corner
  // leave it elsewhere.
  void scrollToTheCorner();
  // Whether the window shows the diagram from its corner; where it cannot (a box stands left of
  // or above the corner), the walk's places are not the window's.
  bool showsTheCorner() const;

  // A click on an empty place, so that what was selected before (a rubber band's boxes and
  // lines) is no longer: a drag or a key then acts on what the next click selects alone.
  void leaveSelection();
  // The item of the window's menus chosen as the user chooses it: the menu opens first, which
  // updates its items, and a grey item cannot be chosen.
  void chooseFromMenu(const char* item);

  host::TMyMDIForm* window = nullptr;

 private:
  QAbstractScrollArea* scrolledArea() const;
  // The place of the diagram under the mouse at the point of the window, as the control reads
  // the mouse resting there.
  QPoint diagramPlaceAt(QPoint pixel) const;
};

}  // namespace host_testing
