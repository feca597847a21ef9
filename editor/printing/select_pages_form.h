#pragma once
// "Select pages to print": the page grid, optionally over the diagram drawn small, where the
// user chooses pages by clicking and dragging; a crossed-out page is not printed.
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstdint>
#include <vector>

#include "plano/page_printing.h"

class GEDiagram;
class QLabel;
class QPushButton;
struct PaintSettings;

// The size of one grid cell: the available area shared out, at least 10 by 15 pixels (15 by
// 10 in landscape) unless the largest area cannot hold that, shaped 2 : 3 (3 : 2), at least 2.
QSize PageCellSize(int32_t columns, int32_t rows, QSize available, QSize largest, bool landscape);

class TSelectPagesForm final : public QDialog {
 public:
  TSelectPagesForm(QWidget* owner, int32_t columns, int32_t rows, const TPageSetupRecord& record,
                   std::vector<uint8_t>& selection, GEDiagram& diagram, const PaintSettings& settings);

  int32_t Columns() const { return columns_; }
  int32_t Rows() const { return rows_; }
  int32_t SelectedCount() const { return selected_; }
  QSize CellSize() const { return cell_; }
  // Whether page (column, row) from 0 shows as chosen, a drag included.
  bool ShownSelected(int32_t column, int32_t row) const;

 private:
  class Grid;
  friend class Grid;
  struct Rect {
    int32_t c1 = -1, r1 = -1, c2 = -1, r2 = -1;
    bool Contains(int32_t c, int32_t r) const { return c1 >= 0 && c >= c1 && c <= c2 && r >= r1 && r <= r2; }
  };

  uint8_t& Cell(int32_t c, int32_t r) { return selection_[size_t(r) * size_t(columns_) + size_t(c)]; }
  bool CellAt(QPoint point, int32_t& c, int32_t& r) const;
  void Press(QPoint point);
  void Move(QPoint point);
  void Release(QPoint point);
  void Leave();
  void UpdateDragRect(int32_t c, int32_t r);
  void SetAll(uint8_t value);
  void ShowHideBtnClick();
  void OKClick();
  void CountChanged();
  QImage Background() const;

  int32_t columns_;
  int32_t rows_;
  std::vector<uint8_t>& selection_;
  GEDiagram& diagram_;
  const PaintSettings& settings_;
  GERect area_;  // the diagram's part under the grid
  QSize cell_;
  int32_t selected_ = 0;
  bool showDiagram_ = false;
  bool dragging_ = false;
  int32_t anchorC_ = 0, anchorR_ = 0;
  uint8_t paintValue_ = 0;
  Rect drag_;
  QPoint last_{-1, -1};
  Grid* PaintBox1 = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* ShowHideBtn = nullptr;
  QPushButton* OKBtn = nullptr;
  mutable QImage background_;
};
