/*
 * Draws the outline as a child frame that is found again by its object name, so no pointer to it
 * is kept and the control owns it as its parent.
 */
#include "outline.h"

#include <QFrame>

namespace formara {
namespace {

const QString kOutlineName = QStringLiteral("outline");

QFrame* outlineOf(const QWidget& control) {
  // Direct children only, so that the outline of a nested control is not mistaken for this one's.
  return control.findChild<QFrame*>(kOutlineName, Qt::FindDirectChildrenOnly);
}

}  // namespace

void applyOutline(QWidget& control, bool hasColor, int32_t color, int inset) {
  QFrame* outline = outlineOf(control);
  if (!hasColor || color == kNoColor) {
    delete outline;
    return;
  }
  if (outline == nullptr) {
    outline = new QFrame(&control);
    outline->setObjectName(kOutlineName);
    outline->setFrameShape(QFrame::Box);
    outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline->setEnabled(false);
    outline->show();
  }
  const auto value = static_cast<uint32_t>(color);
  // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255, written as #0080ff.
  const QColor pen(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
  outline->setStyleSheet(QStringLiteral("QFrame#outline { border: 1px solid %1; background: transparent; }").arg(pen.name()));
  resizeOutline(control, inset);
}

void resizeOutline(QWidget& control, int inset) {
  if (QFrame* outline = outlineOf(control)) outline->setGeometry(0, 0, control.width() - inset, control.height() - inset);
}

}  // namespace formara
