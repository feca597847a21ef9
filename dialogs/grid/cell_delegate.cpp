/*
 * Draws a cell's background, then the content of a control that exists but is hidden. The control
 * remains the source of what is painted: paint asks the table for it, then takes its icon or has
 * paintedText read its text. A visible control is left to draw itself.
 */
#include "cell_delegate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "cell_combo_box.h"
#include "cell_painting.h"
#include "vertical_table.h"

namespace formara {
namespace {

QString comboText(const QComboBox& combo) {
  // A combo box still waiting for its edit field holds its text itself, so currentText() would
  // miss it.
  const auto* cell = qobject_cast<const CellComboBox*>(&combo);
  return cell ? cell->shownText() : combo.currentText();
}

}  // namespace

CellDelegate::CellDelegate(VerticalTable& table) : QStyledItemDelegate(&table), table_(table) {}

QString CellDelegate::paintedText(const QWidget* control, int cellWidth) const {
  const QFontMetrics metrics = table_.fontMetrics();
  switch (cellKindOf(control)) {
    case CellKind::Label:
      // The 6 matches the 3 pixels that paint insets on the left and right: a cell 100 wide leaves
      // 94 for text.
      return truncateText(metrics, static_cast<const QLabel*>(control)->text(), cellWidth - 6);
    case CellKind::Edit:
      return truncateText(metrics, static_cast<const QLineEdit*>(control)->text(), cellWidth - 6);
    case CellKind::ComboBox:
      return truncateText(metrics, comboText(*static_cast<const QComboBox*>(control)), cellWidth - 7);
    default:
      return {};
  }
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const bool selected = index.row() == table_.selectedDataRow();
  const QPalette& palette = option.palette;
  painter->fillRect(option.rect, selected ? palette.highlight() : QBrush(Qt::white));
  const QWidget* control = table_.cellControl(index.row(), index.column());
  if (!control || control->isVisible()) return;
  if (cellKindOf(control) == CellKind::ImageButton) {
    const QIcon icon = static_cast<const QAbstractButton*>(control)->icon();
    // An icon larger than the cell is capped in each dimension: 32x32 in a cell of 100x20 gives
    // 32x20.
    const QSize size = static_cast<const QAbstractButton*>(control)->iconSize().boundedTo(option.rect.size());
    icon.paint(painter, QRect(option.rect.center() - QPoint(size.width() / 2, size.height() / 2), size));
    return;
  }
  painter->save();
  painter->setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
  painter->drawText(option.rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    paintedText(control, option.rect.width()));
  painter->restore();
}

}  // namespace formara
