/*
 * Inserts a tool bar before the last item of the control bar's box layout.
 */
#include "toolbar/control_bar.h"

#include <QBoxLayout>
#include <QToolBar>
#include <algorithm>

namespace host {

void placeOnControlBar(QWidget* controlBar, QToolBar* bar) {
  auto* row = qobject_cast<QBoxLayout*>(controlBar->layout());
  // In an empty row count() - 1 is -1, so the index is raised to 0.
  if (row) row->insertWidget(std::max(0, row->count() - 1), bar);
}

}  // namespace host
