/*
 * Edits a page setup record in a dialog: printing mode, colors, units, frame options and margins.
 * The constructor builds the controls, fills them from the record and reads the page size and
 * orientation from the printer. Margins live as text in the edit fields, in the unit held by
 * centimetres_, and pass through ParseMargins when they are needed as numbers. Changing the unit
 * rewrites that text, and an orientation change turns the margins with the page. OK checks a copy
 * of the record and stores it only when the margins leave room for content.
 */
#include "printing/set_page_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/format.h"
#include "platform/qt_ui.h"
#include "platform/ui_services.h"
#include "printing/page_layout.h"
#include "printing/page_units.h"

namespace {

QButtonGroup* RadioGroup(QWidget* parent, QLayout* into, const QString& name, const QString& caption,
                         const QStringList& items) {
  auto* box = new QGroupBox(caption, parent);
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  group->setObjectName(name);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], box);
    button->setObjectName(name + QString::number(i));
    // The id is the item's position, which the form later reads with checkedId; reordering the
    // captions would change what a saved setting means.
    group->addButton(button, i);
    layout->addWidget(button);
  }
  into->addWidget(box);
  return group;
}

// The index follows the order of the edit fields in margins_: left, top, right, bottom. Loops that
// pair the two rely on it.
int16_t& MarginAt(TPageSetupRecord& r, size_t index) {
  switch (index) {
    case 0: return r.leftMargin;
    case 1: return r.topMargin;
    case 2: return r.rightMargin;
    default: return r.bottomMargin;
  }
}

}  // namespace

TSetPageForm::TSetPageForm(QWidget* owner, TPageSetupRecord* record, PrintDevice& device)
    : QDialog(owner), record_(record), device_(device) {
  setWindowTitle("Page Information");
  BuildControls();
  // A mode above 3 has no button and shows as Normal.
  PrintingModes->button(record->printingMode <= 3 ? record->printingMode : 0)->setChecked(true);
  ColorOptions->button(record->colorMode == 3 ? 1 : 0)->setChecked(true);
  centimetres_ = record->units == 1;
  Units->button(centimetres_ ? 1 : 0)->setChecked(true);
  const uint8_t options[] = {record->frame, record->pageNumber, record->date, record->time, record->title};
  for (size_t i = 0; i < frameOptions_.size(); ++i) frameOptions_[i]->setChecked(options[i] != 0);
  // A box that stays unchecked sends no signal, so the title field's state is set by a direct
  // call.
  frmTitleClick();
  // Must come before ReadPrinter, which parses these fields if the printer's orientation differs
  // from the record's.
  ShowMargins(centimetres_);
  ReadPrinter();
  constructing_ = false;
}

void TSetPageForm::BuildControls() {
  auto* layout = new QGridLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  layout->addLayout(left, 0, 0);
  layout->addLayout(right, 0, 1);
  PrintingModes = RadioGroup(this, left, "PrintingModes", " Printing mode ",
                             {"Normal", "Wallpaper", "Zoomed to one page", "Zoomed to two pages"});
  ColorOptions = RadioGroup(this, left, "ColorOptions", " Color option ",
                            {"Color without background", "B/W without background"});
  Units = RadioGroup(this, left, "Units", " Units ", {"Inches", "Centimeters"});
  // idClicked comes only from a click; setChecked in code does not lead back here.
  connect(Units, &QButtonGroup::idClicked, this, [this] { UnitsBtnClick(); });

  auto* frames = new QGroupBox(" Frame options ", this);
  auto* frameLayout = new QVBoxLayout(frames);
  const char* names[] = {"frmFrame", "frmPage", "frmDate", "frmTime", "frmTitle"};
  const char* captions[] = {"Frame", "Page", "Date", "Time", "Title"};
  for (size_t i = 0; i < frameOptions_.size(); ++i) {
    frameOptions_[i] = new QCheckBox(captions[i], frames);
    frameOptions_[i]->setObjectName(names[i]);
    frameLayout->addWidget(frameOptions_[i]);
  }
  connect(frameOptions_[4], &QCheckBox::stateChanged, this, [this] { frmTitleClick(); });
  right->addWidget(frames);

  auto* marginBox = new QGroupBox(" Page margins ", this);
  auto* marginLayout = new QGridLayout(marginBox);
  const char* marginNames[] = {"LeftMarg", "TopMarg", "RightMarg", "BottomMarg"};
  const char* marginLabels[] = {"Left", "Top", "Right", "Bottom"};
  for (size_t i = 0; i < margins_.size(); ++i) {
    margins_[i] = new QLineEdit(marginBox);
    margins_[i]->setObjectName(marginNames[i]);
    // Two pairs of label and field to a row: index 2 goes to row 1, columns 0 and 1.
    marginLayout->addWidget(new QLabel(marginLabels[i], marginBox), int(i / 2), int(i % 2) * 2);
    marginLayout->addWidget(margins_[i], int(i / 2), int(i % 2) * 2 + 1);
  }
  right->addWidget(marginBox);

  auto* info = new QGroupBox(" Page information ", this);
  info->setEnabled(false);
  auto* infoLayout = new QGridLayout(info);
  SizeText = new QLabel(info);
  SizeText->setObjectName("SizeText");
  OrientationText = new QLabel(info);
  OrientationText->setObjectName("OrientationText");
  infoLayout->addWidget(new QLabel("Size:", info), 0, 0);
  infoLayout->addWidget(SizeText, 0, 1);
  infoLayout->addWidget(new QLabel("Orientation:", info), 1, 0);
  infoLayout->addWidget(OrientationText, 1, 1);
  right->addWidget(info);

  auto* titleBox = new QGroupBox(" Diagram title ", this);
  auto* titleLayout = new QVBoxLayout(titleBox);
  TitleText = new QLineEdit(titleBox);
  TitleText->setObjectName("TitleText");
  titleLayout->addWidget(TitleText);
  layout->addWidget(titleBox, 1, 0, 1, 2);

  auto* buttons = new QHBoxLayout;
  auto* printer = new QPushButton("Printer", this);
  printer->setObjectName("Button1");
  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelBtn");
  buttons->addWidget(printer);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons, 2, 0, 1, 2);
  connect(printer, &QPushButton::clicked, this, [this] { PrinterSetupClick(); });
  connect(ok, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Page size and orientation go straight into the record, while mode, colors, units and frame
// options wait for OK.
void TSetPageForm::ReadPrinter() {
  const PrinterMetrics metrics = device_.Metrics();
  // A reported resolution of zero is raised to 1.
  record_->pageWidth = PaperUnits(metrics.pixelsX, std::max(1, metrics.dpiX));
  record_->pageHeight = PaperUnits(metrics.pixelsY, std::max(1, metrics.dpiY));
  const uint8_t old = record_->orientation;
  record_->orientation = metrics.landscape ? 1 : 0;
  if (constructing_ || old != record_->orientation) {
    if (old != record_->orientation) {
      std::array<int16_t, 4> margins{};
      // Typed margins are taken first so the turn does not lose them. If one cannot be read, the
      // record's own margins are turned, and they replace the text below.
      if (ParseMargins(centimetres_, margins)) {
        for (size_t i = 0; i < margins.size(); ++i) MarginAt(*record_, i) = margins[i];
      }
      RotateMargins(*record_, device_.LandscapeRotation(), record_->orientation == 1);
    }
    OrientationText->setText(record_->orientation == 1 ? "Landscape" : "Portrait");
    ShowMargins(centimetres_);
  }
  // Outside the test, because the paper size can change while the orientation stays.
  SizeText->setText(platform::toQString(FormatPageSize(record_->pageWidth, record_->pageHeight, centimetres_)));
}

// The unit passed must be the one the text is now in. On failure the array may be partly filled,
// so callers use it only after true.
bool TSetPageForm::ParseMargins(bool centimetres, std::array<int16_t, 4>& margins) {
  for (size_t i = 0; i < margins_.size(); ++i) {
    const std::optional<int32_t> value = ParseLength(platform::fromQString(margins_[i]->text()), centimetres);
    if (!value) {
      // The sample length of 50 shows as 0.50 in inches and 1.27 in centimetres.
      platform::showMessage(windowTitle().toStdU16String(),
                            platform::Format(u"\"%s\" is not a margin: type a length such as %s.",
                                             {platform::fromQString(margins_[i]->text()), FormatLength(50, centimetres)}),
                            platform::MessageIcon::Error);
      margins_[i]->setFocus();
      return false;
    }
    // ParseLength caps its result at 32767, so the cast loses nothing.
    margins[i] = int16_t(*value);
  }
  return true;
}

void TSetPageForm::ShowMargins(bool centimetres) {
  for (size_t i = 0; i < margins_.size(); ++i) {
    margins_[i]->setText(platform::toQString(FormatLength(MarginAt(*record_, i), centimetres)));
  }
}

void TSetPageForm::UnitsBtnClick() {
  if (constructing_) return;
  const bool toCentimetres = Units->checkedId() == 1;
  if (toCentimetres == centimetres_) return;
  std::array<int16_t, 4> margins{};
  // Parsed in the old unit, before centimetres_ changes; with bad text the radio button goes back,
  // as the fields still hold the old unit.
  if (!ParseMargins(centimetres_, margins)) {
    Units->button(centimetres_ ? 1 : 0)->setChecked(true);
    return;
  }
  centimetres_ = toCentimetres;
  for (size_t i = 0; i < margins.size(); ++i) {
    // Written from the parsed values, not the record, so unsaved edits survive: "1.00" inch
    // becomes "2.54".
    margins_[i]->setText(platform::toQString(FormatLength(margins[i], centimetres_)));
  }
  SizeText->setText(platform::toQString(FormatPageSize(record_->pageWidth, record_->pageHeight, centimetres_)));
}

void TSetPageForm::frmTitleClick() { TitleText->setEnabled(frameOptions_[4]->isChecked()); }

void TSetPageForm::PrinterSetupClick() {
  if (device_.ChoosePrinter(this)) ReadPrinter();
}

void TSetPageForm::OKBtnClick() {
  std::array<int16_t, 4> margins{};
  if (!ParseMargins(centimetres_, margins)) return;
  // Working on a copy leaves the record untouched when the margins are refused.
  TPageSetupRecord trial = *record_;
  for (size_t i = 0; i < margins.size(); ++i) MarginAt(trial, i) = margins[i];
  if (ContentWidth(trial.pageWidth, trial) <= 0 || ContentHeight(trial.pageHeight, trial) <= 0) {
    platform::showMessage(windowTitle().toStdU16String(), u"These margins leave no room for the diagram on the page.",
                          platform::MessageIcon::Error);
    return;
  }
  trial.printingMode = uint8_t(PrintingModes->checkedId());
  // Button ids 0 and 1 are stored as 2 and 3, matching the constructor's test for 3.
  trial.colorMode = uint8_t(ColorOptions->checkedId() + 2);
  trial.units = centimetres_ ? 1 : 0;
  // Same order as in the constructor and as the boxes were made.
  uint8_t* options[] = {&trial.frame, &trial.pageNumber, &trial.date, &trial.time, &trial.title};
  for (size_t i = 0; i < frameOptions_.size(); ++i) *options[i] = frameOptions_[i]->isChecked() ? 1 : 0;
  *record_ = trial;
  accept();
}

