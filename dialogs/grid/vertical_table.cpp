/*
 * Keeps a matrix of widget pointers, cells_, in step with the rows and columns of a QTableWidget,
 * and places, enables and shows those widgets as the selection and the view change. A change of
 * the current cell reaches currentCellMoved, which records it, refreshes the controls, notifies
 * the derived class and moves the focus. Insertions and deletions set restructuring_ meanwhile, so
 * that Qt's signals about a half-changed table are ignored. Scrolling, resizing and showing end in
 * updateCellControls, while keys and focus changes of the table and its controls pass through
 * eventFilter.
 */
#include "vertical_table.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "cell_delegate.h"
#include "cell_painting.h"
#include "state/debug_log.h"

namespace formara {
namespace {

constexpr int kCheckBoxSize = 13;

// Callers pass null for an empty cell and use the control once this answers true, so cellKindOf
// has to report null as Empty or Label.
bool isWindowedCellControl(const QWidget* control) {
  const CellKind kind = cellKindOf(control);
  return kind != CellKind::Empty && kind != CellKind::Label;
}

// Where an entry at the index stands after the entry at `from` moved to `to`.
int indexAfterMove(int index, int from, int to) {
  // Moving 1 to 3 turns index 1 into 3, 2 into 1 and 3 into 2, while 0 and 4 stay. Moving 3 to 1
  // turns 3 into 1, 1 into 2 and 2 into 3. An index of -1, no row, comes back unchanged.
  if (index == from) return to;
  if (from < index && index <= to) return index - 1;
  if (to <= index && index < from) return index + 1;
  return index;
}

// Moves the entry at `from` to `to`, the entries between closing up.
template <typename Entries>
void moveEntry(Entries& entries, int from, int to) {
  const auto at = [&entries](int index) { return entries.begin() + index; };
  // With a b c d, moving 1 to 3 gives a c d b, and moving 3 to 1 gives a d b c. Equal indexes
  // match neither line and change nothing.
  if (from < to) std::rotate(at(from), at(from + 1), at(to + 1));
  if (to < from) std::rotate(at(to), at(from), at(from + 1));
}

}  // namespace

VerticalTable::VerticalTable(QWidget* parent) : QTableWidget(parent) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab is handled in eventFilter, which moves between the cell controls; Qt's own cell-to-cell
  // Tab would compete with it.
  setTabKeyNavigation(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setFixedWidth(kMarkerWidth);
  verticalHeader()->setDefaultSectionSize(kDataRowHeight);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  connect(this, &QTableWidget::currentCellChanged, this,
          [this](int row, int column) { currentCellMoved(row, column); });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { updateCellControls(); });
  for (QHeaderView* header : {verticalHeader(), horizontalHeader()}) {
    connect(header, &QHeaderView::sectionMoved, this,
            [this, header](int, int from, int to) { sectionDragged(*header, from, to); });
  }
  // The row marker depends on where the focus is in the whole application, not just on events of
  // this table.
  connect(qApp, &QApplication::focusChanged, this, [this] { updateRowMarker(); });
  setItemDelegate(new CellDelegate(*this));
  installEventFilter(this);
}

VerticalTable::~VerticalTable() {
  // The derived table's state is gone by now: nothing may be notified any more.
  destroying_ = true;
  disconnect(this, nullptr, this, nullptr);
  // The base destructors may still shift the focus, and that signal must not reach a
  // half-destroyed table.
  disconnect(qApp, nullptr, this, nullptr);
}

// Null means either an empty cell or indexes out of range; callers that need the difference must
// check the range themselves.
QWidget* VerticalTable::cellControl(int dataRow, int dataColumn) const {
  if (dataRow < 0 || dataRow >= dataRowCount() || dataColumn < 0 || dataColumn >= dataColumnCount()) return nullptr;
  return cells_[dataRow][dataColumn];
}

std::optional<CellPosition> VerticalTable::locateControl(const QWidget* control) const {
  for (int row = 0; row < dataRowCount(); ++row) {
    const auto& cells = cells_[row];
    const auto found = std::find(cells.begin(), cells.end(), control);
    // Empty cells hold null, so without the test on control a null argument would be found in the
    // first empty cell.
    if (control && found != cells.end()) return CellPosition{row, static_cast<int>(found - cells.begin())};
  }
  return std::nullopt;
}

// Both ends are inclusive, and {0, -1} makes a loop over the range run zero times. When the rows
// end above the viewport's bottom, rowAt answers -1 and the last row is taken: with 4 rows in a
// tall viewport the result is {0, 3}.
std::pair<int, int> VerticalTable::rowsInView() const {
  // A table not shown has no rows in view; its controls are placed once it shows.
  if (dataRowCount() == 0 || !isVisible() || viewport()->height() <= 0) return {0, -1};
  const int first = std::max(rowAt(0), 0);
  const int last = rowAt(viewport()->height() - 1);
  return {first, last < 0 ? dataRowCount() - 1 : last};
}

bool VerticalTable::cellInView(int dataRow, int dataColumn) const {
  if (!isVisible()) return false;
  // An empty cell in an existing row can be in view too. A column out of range passes this test
  // but gives an invalid index, and so no valid rectangle below.
  if (!cellControl(dataRow, dataColumn) && (dataRow < 0 || dataRow >= dataRowCount())) return false;
  const QRect cell = visualRect(model()->index(dataRow, dataColumn));
  return cell.isValid() && cell.height() > 0 && cell.width() > 0 && viewport()->rect().intersects(cell);
}

// Two columns of width 100 give 20 + 3 + 2 * 101 = 225; the extra 1 is added per column.
int VerticalTable::contentWidth() const {
  int width = kMarkerWidth + 3;
  for (int column = 0; column < dataColumnCount(); ++column) width += columnWidth(column) + 1;
  return width;
}

int VerticalTable::contentHeight() const {
  int height = horizontalHeader()->sizeHint().height() + 3;
  for (int row = 0; row < dataRowCount(); ++row) height += rowHeight(row) + 1;
  return height;
}

// Controls of dropped columns are deleted at once, not later as in removeCellControl, so none of
// them may be running a handler during this call. Every row of cells_ must hold one entry per
// column, because cellControl checks indexes against the column count alone.
void VerticalTable::setDataColumnCount(int count) {
  for (auto& cells : cells_) {
    for (int column = count; column < static_cast<int>(cells.size()); ++column) delete cells[column];
    cells.resize(std::max(count, 0), nullptr);
  }
  setColumnCount(std::max(count, 0));
  // A current column of 4 becomes 2 when three columns remain, and 0 when none do.
  currentColumn_ = std::clamp(currentColumn_, 0, std::max(count - 1, 0));
}

void VerticalTable::setColumnHeader(int dataColumn, const QString& caption) {
  setHorizontalHeaderItem(dataColumn, new QTableWidgetItem(caption));
  const int captionWidth = fontMetrics().horizontalAdvance(caption) + 16;
  // The column is only ever widened here: a caption 60 wide asks for 76, and a column of 100 keeps
  // its width.
  if (columnWidth(dataColumn) < captionWidth) setColumnWidth(dataColumn, captionWidth);
}

// With a null control or a cell out of range nothing happens, and the control stays as the caller
// made it. Otherwise it is hidden first, and updateCellControl decides whether it shows.
void VerticalTable::placeCellControl(int dataRow, int dataColumn, QWidget* control) {
  if (!control || dataRow < 0 || dataRow >= dataRowCount() || dataColumn < 0 || dataColumn >= dataColumnCount())
    return;
  control->hide();
  // Made in the table already, a control is spared the reparenting's font and style round.
  if (control->parentWidget() != viewport()) control->setParent(viewport());
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setFrame(false);
  if (isWindowedCellControl(control)) control->installEventFilter(this);
  cells_[dataRow][dataColumn] = control;
  updateCellControl(dataRow, dataColumn);
  viewport()->update();
}

void VerticalTable::insertRowAfter(int dataRow) {
  // An argument of -1 inserts at the top, and one past the end appends.
  const int newRow = std::clamp(dataRow + 1, 0, dataRowCount());
  const bool wasEmpty = cells_.empty();
  restructuring_ = true;
  cells_.insert(cells_.begin() + newRow, std::vector<QWidget*>(dataColumnCount(), nullptr));
  insertRow(newRow);
  addGridRows(newRow, 1);
  // The selection stays on its row, not on the new one: with row 2 selected, inserting after row 0
  // makes it row 3, while inserting after row 2 leaves it at 2.
  if (!wasEmpty && newRow <= selectedRow_) ++selectedRow_;
  restructuring_ = false;
  rowsAdded(wasEmpty);
}

// A table of thousands of rows is filled in one step: row by row, every insertion would move
// the selection and touch the selected row's controls again.
void VerticalTable::appendRows(int count) {
  if (count <= 0) return;
  const int first = dataRowCount();
  restructuring_ = true;
  cells_.resize(cells_.size() + count, std::vector<QWidget*>(dataColumnCount(), nullptr));
  setRowCount(first + count);
  addGridRows(first, count);
  restructuring_ = false;
  rowsAdded(first == 0);
}

void VerticalTable::addGridRows(int firstRow, int count) {
  for (int row = firstRow; row < firstRow + count; ++row) {
    setRowHeight(row, kDataRowHeight);
    setVerticalHeaderItem(row, new QTableWidgetItem(QString()));
  }
}

// The first rows of an empty table select row 0 and report a change from -1 to 0. Later additions
// send no notification, even if the selected index has shifted, since the selected row is still
// the same one.
void VerticalTable::rowsAdded(bool wasEmpty) {
  if (wasEmpty) {
    if (deleteButton_) deleteButton_->setEnabled(true);
    selectedRow_ = 0;
    moveSelectionTo(0, currentColumn_);
    notifySelectedRow(-1, 0);
  } else {
    moveSelectionTo(selectedRow_, currentColumn_);
  }
  updateCellControls();
}

void VerticalTable::deleteRow(int dataRow) {
  if (dataRow < 0 || dataRow >= dataRowCount()) return;
  const int oldSelected = selectedRow_;
  // A control may be deleting its own row from one of its handlers: it goes later.
  for (int column = 0; column < dataColumnCount(); ++column) removeCellControl(dataRow, column);
  // removeRow may move Qt's current cell; the flag keeps currentCellMoved from recording it before
  // the new selection is worked out below.
  restructuring_ = true;
  cells_.erase(cells_.begin() + dataRow);
  removeRow(dataRow);
  restructuring_ = false;
  if (cells_.empty()) {
    selectedRow_ = -1;
    if (deleteButton_) deleteButton_->setEnabled(false);
  } else {
    // The selection goes to the place of the deleted row, whichever row was selected before. Of
    // five rows, deleting row 1 selects the former row 2, now at index 1; deleting row 4 selects
    // row 3.
    selectedRow_ = std::min(dataRow, dataRowCount() - 1);
    moveSelectionTo(selectedRow_, currentColumn_);
  }
  updateCellControls();
  // The row on screen at the selected index is another one now, even when the index stays.
  notifySelectedRow(oldSelected, selectedRow_);
}

void VerticalTable::removeCellControl(int dataRow, int dataColumn) {
  QWidget* control = cellControl(dataRow, dataColumn);
  if (!control) return;
  // The cell is emptied before the control is hidden, so that focus events caused by hiding no
  // longer find it through locateControl. The filter comes off because the control lives on until
  // the event loop frees it.
  cells_[dataRow][dataColumn] = nullptr;
  control->hide();
  control->removeEventFilter(this);
  control->deleteLater();
  viewport()->update();
}

// The pointer is a QPointer and becomes null by itself when the button is destroyed. The button's
// state is set right away, since rowsAdded and deleteRow change it only when the table stops or
// starts being empty.
void VerticalTable::setDeleteButton(QWidget* button) {
  deleteButton_ = button;
  if (button) button->setEnabled(!cells_.empty());
}

// An index past the end selects the last row; a negative one does nothing. Unlike moveSelectionTo,
// this goes through currentCellMoved and so notifies the derived class and moves the focus.
void VerticalTable::selectDataRow(int dataRow) {
  const int row = std::min(dataRow, dataRowCount() - 1);
  if (row >= 0) setCurrentCell(row, currentColumn_);
}

void VerticalTable::selectDataColumn(int dataColumn) {
  if (selectedRow_ >= 0 && dataColumn >= 0 && dataColumn < dataColumnCount()) setCurrentCell(selectedRow_, dataColumn);
}

void VerticalTable::selectedRowChanged(int, int) {}

void VerticalTable::rowMoved(int, int) {}

void VerticalTable::columnMoved(int, int) {}

void VerticalTable::setRowsMovable(bool movable) { verticalHeader()->setSectionsMovable(movable); }

void VerticalTable::setColumnsMovable(bool movable) { horizontalHeader()->setSectionsMovable(movable); }

// The header's own order is put back and the data moved instead: data row and column i are
// always the i-th on screen.
void VerticalTable::sectionDragged(QHeaderView& header, int from, int to) {
  {
    // Putting the section back would emit sectionMoved again and re-enter this method. The blocker
    // ends before the data moves, because the view needs the header's signals for the new heights
    // and widths.
    const QSignalBlocker quiet(header);
    header.moveSection(to, from);
  }
  if (&header == verticalHeader()) {
    moveDataRow(from, to);
  } else {
    moveDataColumn(from, to);
  }
}

void VerticalTable::moveDataRow(int from, int to) {
  const int count = dataRowCount();
  if (from == to || from < 0 || to < 0 || from >= count || to >= count) return;
  moveEntry(cells_, from, to);
  // The marker goes with the selected row; every row keeps the height it had.
  const int first = std::min(from, to), last = std::max(from, to);
  std::vector<int> heights;
  for (int row = first; row <= last; ++row) {
    heights.push_back(rowHeight(row));
    setVerticalHeaderItem(row, new QTableWidgetItem(QString()));
  }
  // The heights are numbered from the first affected row: for a move from 4 to 2 they hold rows 2
  // to 4, and entry 2 goes to entry 0.
  moveEntry(heights, from - first, to - first);
  for (int row = first; row <= last; ++row) setRowHeight(row, heights[row - first]);
  // The header items of the affected rows have just been replaced by blank ones, so the old marker
  // position is forgotten and updateRowMarker writes the marker anew.
  markedRow_ = -1;
  selectedRow_ = indexAfterMove(selectedRow_, from, to);
  moveSelectionTo(selectedRow_, currentColumn_);
  updateCellControls();
  if (!destroying_) rowMoved(from, to);
}

void VerticalTable::moveDataColumn(int from, int to) {
  const int count = dataColumnCount();
  if (from == to || from < 0 || to < 0 || from >= count || to >= count) return;
  for (auto& cells : cells_) moveEntry(cells, from, to);
  const int first = std::min(from, to), last = std::max(from, to);
  std::vector<QTableWidgetItem*> captions;
  std::vector<int> widths;
  for (int column = first; column <= last; ++column) {
    // Taking the items out hands them over to this method; setting a header item deletes the one
    // in its place, which could otherwise be a caption still to be put back.
    captions.push_back(takeHorizontalHeaderItem(column));
    widths.push_back(columnWidth(column));
  }
  moveEntry(captions, from - first, to - first);
  moveEntry(widths, from - first, to - first);
  for (int column = first; column <= last; ++column) {
    setHorizontalHeaderItem(column, captions[column - first]);
    setColumnWidth(column, widths[column - first]);
  }
  currentColumn_ = indexAfterMove(currentColumn_, from, to);
  if (selectedRow_ >= 0) moveSelectionTo(selectedRow_, currentColumn_);
  updateCellControls();
  if (!destroying_) columnMoved(from, to);
}

void VerticalTable::notifySelectedRow(int oldDataRow, int newDataRow) {
  if (!destroying_) selectedRowChanged(oldDataRow, newDataRow);
}

// Moves Qt's current cell without the effects of currentCellMoved. The flag is cleared at the end,
// not restored, so callers must have finished their own restructuring first.
void VerticalTable::moveSelectionTo(int dataRow, int dataColumn) {
  restructuring_ = true;
  setCurrentCell(dataRow, dataColumn);
  restructuring_ = false;
}

void VerticalTable::currentCellMoved(int row, int column) {
  if (restructuring_ || destroying_ || row < 0) return;
  if (row == selectedRow_ && column == currentColumn_) return;
  debugLine("Select cell: " + std::to_string(row + 1) + " " + std::to_string(column + 1) + "//" +
            std::to_string(selectedRow_ + 1) + " " + std::to_string(currentColumn_ + 1));
  const int oldRow = selectedRow_;
  selectedRow_ = row;
  currentColumn_ = column;
  // The new indexes must be recorded before this call, which shows the controls of the selected
  // row. The focus comes last, as a hidden or disabled control cannot take it, and the control is
  // looked up after the notification, which may have changed the cell.
  updateCellControls();
  if (oldRow != row) notifySelectedRow(oldRow, row);
  QWidget* control = cellControl(row, column);
  if (isWindowedCellControl(control) && control->isVisible() && control->isEnabled() && isVisible())
    control->setFocus(Qt::OtherFocusReason);
}

void VerticalTable::updateCellControls() {
  const auto inView = rowsInView();
  auto touch = [this](int first, int last) {
    for (int row = std::max(first, 0); row <= std::min(last, dataRowCount() - 1); ++row)
      for (int column = 0; column < dataColumnCount(); ++column) updateCellControl(row, column);
  };
  // Rows that were in view are visited again so that those scrolled out get hidden. After a scroll
  // from rows 0 to 9 to rows 5 to 14, both ranges and the selected row are updated and the rest of
  // a long table is left alone. The clamping in touch covers a remembered range whose rows were
  // deleted since.
  touch(lastRowsInView_.first, lastRowsInView_.second);
  touch(inView.first, inView.second);
  touch(selectedRow_, selectedRow_);
  lastRowsInView_ = inView;
  updateRowMarker();
  viewport()->update();
}

void VerticalTable::updateCellControl(int dataRow, int dataColumn) {
  QWidget* control = cellControl(dataRow, dataColumn);
  if (!isWindowedCellControl(control)) return;
  const bool inView = cellInView(dataRow, dataColumn);
  const CellControlState state = cellControlState(control, dataRow == selectedRow_, inView);
  if (state.enabledChanges) control->setEnabled(state.enabled);
  // Placed before it is shown, so that it does not appear at its former position first.
  if (state.visible) placeInCell(control, dataRow, dataColumn);
  control->setVisible(state.visible);
}

void VerticalTable::placeInCell(QWidget* control, int dataRow, int dataColumn) {
  const QRect cell = visualRect(model()->index(dataRow, dataColumn));
  switch (cellKindOf(control)) {
    case CellKind::Edit:
      control->setGeometry(cell.left() + 3, cell.top() + 1, cell.width() - 6, cell.height() - 2);
      break;
    case CellKind::ComboBox:
      control->setGeometry(cell.left() + 1, cell.top() + 1, cell.width() - 2, cell.height() - 2);
      break;
    case CellKind::CheckBox:
      // The box is centred: in a cell rectangle of 100 by 22 it starts 43 from the left and 4 from
      // the top.
      control->setGeometry(cell.left() + (cell.width() - kCheckBoxSize) / 2,
                           cell.top() + (cell.height() - kCheckBoxSize) / 2, kCheckBoxSize, kCheckBoxSize);
      break;
    default:
      control->setGeometry(cell.adjusted(1, 1, -1, -1));
      break;
  }
}

// The selected row shows an up-down arrow while the table itself has the focus, a right arrow
// while a child of the viewport has it, and nothing otherwise. The previous row is blanked only if
// it still exists, and an unchanged marker is not written again.
void VerticalTable::updateRowMarker() {
  if (destroying_) return;
  const QWidget* focused = QApplication::focusWidget();
  QString marker;
  if (focused == this) marker = QString(QChar(0x2195));
  else if (focused && focused->parentWidget() == viewport()) marker = QString(QChar(0x2192));
  if (markedRow_ >= 0 && markedRow_ < dataRowCount() && markedRow_ != selectedRow_)
    setVerticalHeaderItem(markedRow_, new QTableWidgetItem(QString()));
  markedRow_ = selectedRow_;
  if (selectedRow_ < 0) return;
  const QTableWidgetItem* shown = verticalHeaderItem(selectedRow_);
  if (!shown || shown->text() != marker) setVerticalHeaderItem(selectedRow_, new QTableWidgetItem(marker));
}

bool VerticalTable::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Of the table's own keys only Tab is taken over, and only if tableTab found a control to
    // enter; other keys go on to the table.
    if (watched == this) return key == Qt::Key_Tab && tableTab();
    if (auto* control = qobject_cast<QWidget*>(watched)) return cellControlKey(control, key);
  }
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
    logFocus(watched == this, event->type() == QEvent::FocusIn);
  if (event->type() == QEvent::FocusIn && watched != this) {
    // A control that gets the focus by a click or from outside makes its cell the current one. One
    // already taken out of its cell is not found and changes nothing.
    if (const auto position = locateControl(static_cast<QWidget*>(watched)))
      setCurrentCell(position->dataRow, position->dataColumn);
  }
  return QTableWidget::eventFilter(watched, event);
}

// The focus moves of the table and its cell controls, in the debug log.
void VerticalTable::logFocus(bool table, bool entered) const {
  // The flag tells whether the table itself has the focus, also in the lines about cell controls.
  const std::string focused = QApplication::focusWidget() == this ? "1" : "0";
  if (table) {
    debugLine(entered ? "OnEnter" : "OnExit");
    debugLine(" Focused=" + focused);
  } else if (entered) {
    debugLine("CEnter" + focused);
  } else {
    debugLine("CExit");
    debugLine(" Focused=" + focused);
  }
}

// Answers true when the key is used up. Up and Down change the row but stay with a combo box,
// which needs them for its list; in the first or last row they are used up without effect.
bool VerticalTable::cellControlKey(QWidget* control, int key) {
  debugLine("CKeyDown");
  const auto position = locateControl(control);
  if (!position) return false;
  const bool list = qobject_cast<QComboBox*>(control) != nullptr;
  if (key == Qt::Key_Up && !list) {
    if (position->dataRow > 0) selectDataRow(position->dataRow - 1);
    return true;
  }
  if (key == Qt::Key_Down && !list) {
    if (position->dataRow + 1 < dataRowCount()) selectDataRow(position->dataRow + 1);
    return true;
  }
  if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
  debugLine(key == Qt::Key_Tab ? "TAB" : "SHIFT+TAB");
  QWidget* next = nextFocusableControl(*position, key == Qt::Key_Backtab);
  if (!next) return false;  // past the table's last or first control: the dialog's own Tab order
  const auto target = locateControl(next);
  // Selecting the cell first lets the target row's controls be shown and enabled, so that the
  // focus can go there. The target is found for certain, since next came out of cells_.
  setCurrentCell(target->dataRow, target->dataColumn);
  next->setFocus(key == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// Enters the first windowed control of the selected row. With no selected row or no such control
// the answer is false, and Tab acts as usual.
bool VerticalTable::tableTab() {
  if (selectedRow_ < 0) return false;
  for (int column = 0; column < dataColumnCount(); ++column) {
    if (!isWindowedCellControl(cellControl(selectedRow_, column))) continue;
    scrollTo(model()->index(selectedRow_, column));
    setCurrentCell(selectedRow_, column);
    cellControl(selectedRow_, column)->setFocus(Qt::TabFocusReason);
    return true;
  }
  return false;
}

// The next cell control that can take the focus, across rows: to the right (left when going
// backwards), then on into the following (previous) row.
QWidget* VerticalTable::nextFocusableControl(CellPosition from, bool backwards) const {
  const int columns = dataColumnCount();
  const int step = backwards ? -1 : 1;
  // Cells are numbered row by row. With 3 columns, going forwards from row 1, column 2 gives 1 * 3
  // + 2 + 1 = 6, which is row 2, column 0; going backwards from row 1, column 0 gives 2, which is
  // row 0, column 2.
  for (int index = from.dataRow * columns + from.dataColumn + step; index >= 0 && index < dataRowCount() * columns;
       index += step) {
    QWidget* control = cells_[index / columns][index % columns];
    // Disabled controls are passed over, except check boxes, which count as a stop even while
    // disabled.
    if (isWindowedCellControl(control) && control->focusPolicy() != Qt::NoFocus &&
        (control->isEnabled() || cellKindOf(control) == CellKind::CheckBox))
      return control;
  }
  return nullptr;
}

void VerticalTable::scrollContentsBy(int dx, int dy) {
  // The base class scrolls first, because the controls are placed from the cells' new rectangles.
  QTableWidget::scrollContentsBy(dx, dy);
  updateCellControls();
}

void VerticalTable::showEvent(QShowEvent* event) {
  QTableWidget::showEvent(event);
  // While the table was hidden rowsInView gave an empty range, so this is where the rows in view
  // get their controls placed.
  updateCellControls();
}

void VerticalTable::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  updateCellControls();
}

}  // namespace formara
