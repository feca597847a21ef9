#pragma once
// Texts are measured in the dialog window's font; the height of "Some Text" stands for one line.
#include <QFontMetrics>
#include <QWidget>

#include "platform/qt_ui.h"

namespace formara {

inline int textWidth(const QWidget& window, const WideString& text) {
  return QFontMetrics(window.font()).horizontalAdvance(platform::toQString(text));
}
inline int textHeight(const QWidget& window) { return QFontMetrics(window.font()).height(); }

}  // namespace formara
