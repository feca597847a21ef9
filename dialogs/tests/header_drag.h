#pragma once
// A user's drag of a table's row or column by its header: pressed in the middle of one section,
// moved into the far half of another and released there.
#include <QHeaderView>
#include <QTest>

namespace formara::testing {

inline QPoint pointInSection(const QHeaderView& header, int section, double fraction) {
  const int along = header.sectionViewportPosition(section) + static_cast<int>(fraction * header.sectionSize(section));
  return header.orientation() == Qt::Vertical ? QPoint(header.width() / 2, along) : QPoint(along, header.height() / 2);
}

inline void dragSection(QHeaderView& header, int from, int to) {
  QWidget* area = header.viewport();
  const QPoint drop = pointInSection(header, to, to > from ? 0.75 : 0.25);
  QTest::mousePress(area, Qt::LeftButton, {}, pointInSection(header, from, 0.5));
  QTest::mouseMove(area, drop);
  QTest::mouseRelease(area, Qt::LeftButton, {}, drop);
}

}  // namespace formara::testing
