#pragma once
// Paints the cells whose controls do not show: the texts of edits, combo boxes and labels, and
// the pictures of image buttons, fitted to their cells.
#include <QStyledItemDelegate>

namespace formara {

class VerticalTable;

class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(VerticalTable& table);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  QString paintedText(const QWidget* control, int cellWidth) const;

  VerticalTable& table_;
};

}  // namespace formara
