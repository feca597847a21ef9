#pragma once
// The preview of the dialogs: a private diagram painted one unit per pixel on a colour, inside
// a raised frame.
#include <QWidget>
#include <cstdint>

class GEDiagram;
class GESession;

class DiagramPreview final : public QWidget {
 public:
  DiagramPreview(GESession& session, QWidget* parent);

  void SetDiagram(GEDiagram* diagram) { diagram_ = diagram; }
  void SetColor(int32_t color) { color_ = color; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  GESession& session_;
  GEDiagram* diagram_ = nullptr;
  int32_t color_ = -1;
};
