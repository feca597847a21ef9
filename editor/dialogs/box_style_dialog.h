#pragma once
// "Box Style": outline, pen, switches and colours of a box, free comment or pin, its picture and
// where it sits, its default size and its compartments, tried on a copy of the symbol.
#include <array>

#include "dialogs/symbol_style_dialog.h"

class GEAbstractBox;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

class TBoxStyleDialog final : public TSymbolStyleDialog {
 public:
  TBoxStyleDialog(QWidget* owner, GEDiagram& diagram, GEAbstractBox& symbol, GESession& session);

  GEAbstractBox& PreviewBox() const { return *previewBox_; }

 private:
  void BuildShapeGroup(QWidget& tab);
  void BuildIconGroup(QWidget& tab);
  void BuildSizeGroup(QWidget& tab);
  GEAbstractBox& CreatePreviewBox(GEAbstractBox& symbol);
  void ApplyShape();
  void StyleBitsClick();
  void BoxShapeCodeChange(int item);
  void SelectPictureButtonClick();
  void RemovePictureButtonClick();
  void PictureStyleClick(int32_t style);
  void PlacementClick(int32_t position);
  void UpdatePictureControls();
  void ApplyPictureStyle();
  void DefWidthChange();
  void DefSideExit(QLineEdit& field, const char* side);
  void ResizePreview(int32_t width, int32_t height);
  void RearrangePreview() override;

  GEAbstractBox* previewBox_ = nullptr;
  WideString picture_;
  int32_t pictureStyle_ = 0;
  int32_t picturePosition_ = 0;
  QComboBox* boxShapeCode_ = nullptr;
  // Shadow, 3D, multiple, no border, no background.
  std::array<QCheckBox*, 5> styleBoxes_{};
  QPushButton* removePicture_ = nullptr;
  // Maximized on front, maximized on background, iconized.
  std::array<QRadioButton*, 3> styleButtons_{};
  // Top left, top right, bottom right, bottom left, centre.
  std::array<QRadioButton*, 5> placeButtons_{};
  QGroupBox* iconPlaces_ = nullptr;
  QLineEdit* defWidth_ = nullptr;
  QLineEdit* defHeight_ = nullptr;
};
