#pragma once
// "Page Information": printing mode, colour, frame options, margins in inches or centimetres,
// the diagram title, and the printer's page size and orientation.
#include <QDialog>
#include <array>

#include "plano/page_printing.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TSetPageForm final : public QDialog {
 public:
  TSetPageForm(QWidget* owner, TPageSetupRecord* record, PrintDevice& device);

  QLineEdit* TitleText = nullptr;

 private:
  void BuildControls();
  void ReadPrinter();
  // Parses the margin edits in the unit they show into `margins`; false (with a message)
  // when one is no length.
  bool ParseMargins(bool centimetres, std::array<int16_t, 4>& margins);
  void ShowMargins(bool centimetres);
  void UnitsBtnClick();
  void frmTitleClick();
  void PrinterSetupClick();
  void OKBtnClick();

  TPageSetupRecord* record_;
  PrintDevice& device_;
  bool constructing_ = true;
  bool centimetres_ = false;
  QButtonGroup* PrintingModes = nullptr;
  QButtonGroup* ColorOptions = nullptr;
  QButtonGroup* Units = nullptr;
  std::array<QCheckBox*, 5> frameOptions_{};
  std::array<QLineEdit*, 4> margins_{};  // left, top, right, bottom
  QLabel* SizeText = nullptr;
  QLabel* OrientationText = nullptr;
};
