#pragma once
// A scroll box: a framed area whose content the layout may make larger than the box; its bars
// then scroll the content, and a scroll lays the window out again.
#include <QFrame>

namespace formara {

class ScrollBox final : public QFrame {
  Q_OBJECT

 public:
  explicit ScrollBox(QWidget* parent);
};

}  // namespace formara
