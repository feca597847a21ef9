#pragma once
// The scroll bars of a scrolling control (a dialog window or a scroll box). The layout sets the
// scroll ranges (the content's size) and the controls inside are placed less the scroll
// position; moving a bar lays the content out again through the owner's callback.
#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>

class QScrollBar;
class QWidget;

namespace formara {

class ScrollBars final : public QObject {
  Q_OBJECT

 public:
  ScrollBars(QWidget& host, std::function<void()> scrolled);

  // The scroll bars of the control, or null when it does not scroll.
  static ScrollBars* of(const QWidget* control);

  void setRanges(QSize content) { ranges_ = content; }
  QSize ranges() const { return ranges_; }
  // Shows the bars asked for and fits them to the host's present size.
  void showBars(bool horizontal, bool vertical);
  // Shows a bar where the content is larger than the host.
  void showBarsAsNeeded();
  QPoint position() const;
  QScrollBar* horizontal() const { return horizontal_; }
  QScrollBar* vertical() const { return vertical_; }

 private:
  void fit();

  QWidget& host_;
  QScrollBar* horizontal_;
  QScrollBar* vertical_;
  QSize ranges_;
};

}  // namespace formara
