#pragma once
// "Line Style": routing type, direction and pen of a line, its start, end and middle shapes, and
// its compartments, all tried on a copy of the line between two small boxes.
#include <array>

#include "dialogs/symbol_style_dialog.h"

class GELine;
class GEShape;
class QLabel;

class TLineStyleDialog final : public TSymbolStyleDialog {
 public:
  TLineStyleDialog(QWidget* owner, GEDiagram& diagram, GELine& line, GESession& session);

  GELine& PreviewLine() const { return *previewLine_; }

 private:
  // One of the start, end and middle shapes with its controls.
  struct EndShape {
    TSymbolStyleRecord record;
    GEShape& (GELine::*shape)();
    QComboBox* code = nullptr;
    QSpinBox* width = nullptr;
    QSpinBox* totalWidth = nullptr;
    QSpinBox* totalHeight = nullptr;
    QPushButton* lineColor = nullptr;
    QPushButton* background = nullptr;
    QWidget* group = nullptr;
  };

  void BuildMainGroup(QWidget& tab);
  void BuildEndShape(EndShape& end, const char* prefix, const QString& title, const QString& colorName);
  void EnableEndShape(EndShape& end);
  void ApplyMain();
  void ApplyEnd(EndShape& end);
  void EndShapeCodeChange(EndShape& end, int item);
  void LineTypeCodeChange(int item);
  void LineDirectionChange(int item);
  void Reroute();

  GELine* previewLine_ = nullptr;
  int32_t lineType_ = 0;
  int32_t direction_ = 0;
  std::array<EndShape, 3> ends_;
  QComboBox* lineTypeCode_ = nullptr;
  QComboBox* lineDirection_ = nullptr;
};
