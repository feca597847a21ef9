#pragma once
// The grid behind every table of a dialog: rows of live cell controls of which only the selected
// row shows its editing controls (the other rows are painted), with the row bookkeeping, the row
// selection and the keys that move the user between cells. It knows nothing of the repository.
#include <QPointer>
#include <QHeaderView>
#include <QTableWidget>
#include <optional>
#include <vector>

namespace formara {

struct CellPosition {
  int dataRow;
  int dataColumn;
};

class VerticalTable : public QTableWidget {
  Q_OBJECT
 public:
  static constexpr int kDataRowHeight = 23;
  static constexpr int kMarkerWidth = 20;

  explicit VerticalTable(QWidget* parent);
  ~VerticalTable() override;

  int dataRowCount() const { return static_cast<int>(cells_.size()); }
  int dataColumnCount() const { return columnCount(); }
  int selectedDataRow() const { return selectedRow_; }
  int currentDataColumn() const { return currentColumn_; }
  QWidget* cellControl(int dataRow, int dataColumn) const;
  std::optional<CellPosition> locateControl(const QWidget* control) const;
  bool cellInView(int dataRow, int dataColumn) const;
  int contentWidth() const;
  int contentHeight() const;

  void setDataColumnCount(int count);
  void setColumnHeader(int dataColumn, const QString& caption);
  // The table becomes the control's parent and decides when it shows. Controls made with
  // cellParent() as their parent are placed quicker.
  void placeCellControl(int dataRow, int dataColumn, QWidget* control);
  QWidget* cellParent() const { return viewport(); }
  void insertRowAfter(int dataRow);
  // The same as inserting the rows one by one after the last, in one step.
  void appendRows(int count);
  // Destroys the row's controls; the row below (or the new last row) becomes the selected one.
  void deleteRow(int dataRow);
  void setDeleteButton(QWidget* button);
  QWidget* deleteButton() const { return deleteButton_; }
  // Takes the control out of its cell; it is freed once the events in progress are handled.
  void removeCellControl(int dataRow, int dataColumn);
  void selectDataRow(int dataRow);
  void selectDataColumn(int dataColumn);
  // Whether the user may drag rows (by the marker column) and columns (by their captions).
  void setRowsMovable(bool movable);
  void setColumnsMovable(bool movable);
  // Moves a data row or column with its controls to another index, as a drag does; the
  // selection stays on the row and column it was on.
  void moveDataRow(int from, int to);
  void moveDataColumn(int from, int to);

 protected:
  // -1 stands for no row. Never sent while the table is being destroyed.
  virtual void selectedRowChanged(int oldDataRow, int newDataRow);
  // A row or column has moved with its controls from one data index to another.
  virtual void rowMoved(int fromDataRow, int toDataRow);
  virtual void columnMoved(int fromDataColumn, int toDataColumn);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void currentCellMoved(int row, int column);
  void sectionDragged(QHeaderView& header, int from, int to);
  void moveSelectionTo(int dataRow, int dataColumn);
  void addGridRows(int firstRow, int count);
  void rowsAdded(bool wasEmpty);
  void notifySelectedRow(int oldDataRow, int newDataRow);
  void updateCellControls();
  void updateCellControl(int dataRow, int dataColumn);
  void placeInCell(QWidget* control, int dataRow, int dataColumn);
  void updateRowMarker();
  void logFocus(bool table, bool entered) const;
  bool cellControlKey(QWidget* control, int key);
  bool tableTab();
  QWidget* nextFocusableControl(CellPosition from, bool backwards) const;
  std::pair<int, int> rowsInView() const;

  std::vector<std::vector<QWidget*>> cells_;
  QPointer<QWidget> deleteButton_;
  int selectedRow_ = -1;
  int currentColumn_ = 0;
  int markedRow_ = -1;
  std::pair<int, int> lastRowsInView_{0, -1};
  bool restructuring_ = false;
  bool destroying_ = false;
};

}  // namespace formara
