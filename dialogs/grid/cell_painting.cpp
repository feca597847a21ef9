/*
 * Sorts cell controls by widget class and works out from that, the row's selection and its being
 * in view whether a control shows and can be used. cellControlState builds on cellKindOf, so a new
 * kind needs a place in both. truncateText is independent of them and shortens a text by measuring
 * it.
 */
#include "cell_painting.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace formara {

CellKind cellKindOf(const QWidget* control) {
  if (!control) return CellKind::Empty;
  if (qobject_cast<const QLabel*>(control)) return CellKind::Label;
  if (qobject_cast<const QLineEdit*>(control)) return CellKind::Edit;
  if (qobject_cast<const QComboBox*>(control)) return CellKind::ComboBox;
  if (qobject_cast<const QCheckBox*>(control)) return CellKind::CheckBox;
  if (qobject_cast<const QPushButton*>(control)) return CellKind::PushButton;
  // Must follow the check box and push button tests, since both classes are QAbstractButtons too.
  if (qobject_cast<const QAbstractButton*>(control)) return CellKind::ImageButton;
  return CellKind::Empty;
}

CellControlState cellControlState(const QWidget* control, bool selectedRow, bool inView) {
  switch (cellKindOf(control)) {
    case CellKind::Empty:
    case CellKind::Label:
      return {};
    case CellKind::Edit:
    case CellKind::ComboBox:
    case CellKind::ImageButton:
      return {selectedRow && inView, control->isEnabled(), false};
    case CellKind::PushButton:
      return {inView, true, selectedRow};
    case CellKind::CheckBox: {
      // A plain QCheckBox counts as editable; only a GridCheckBox can forbid it.
      const auto* box = dynamic_cast<const GridCheckBox*>(control);
      const bool editAllowed = !box || box->editAllowed();
      return {inView, selectedRow && inView && editAllowed, true};
    }
  }
  return {};
}

QString truncateText(const QFontMetrics& metrics, const QString& text, int maxWidth) {
  if (text.isEmpty() || metrics.horizontalAdvance(text) <= maxWidth) return text;
  const QString ellipsis = QStringLiteral("...");
  if (metrics.horizontalAdvance(ellipsis) > maxWidth) return {};
  // The longest prefix that still fits with "...", found by halving so that a cell text of any
  // length costs a few measurements only.
  qsizetype fits = 0, tooLong = text.size();
  // The prefix of length fits goes with "..." into maxWidth, the one of length tooLong does not.
  // Five characters with room for three go 0/5, 2/5, 3/5, 3/4 and end with 3.
  while (tooLong - fits > 1) {
    const qsizetype middle = (fits + tooLong) / 2;
    if (metrics.horizontalAdvance(text.left(middle) + ellipsis) <= maxWidth) fits = middle;
    else tooLong = middle;
  }
  return text.left(fits) + ellipsis;
}

}  // namespace formara
