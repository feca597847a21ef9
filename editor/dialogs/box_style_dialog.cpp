/*
 * Edits the style of a box, free comment or pin on a copy of the symbol held in a preview diagram.
 * The constructor reads the symbol's style into record_ and its picture settings into members,
 * builds the controls from these, and only then creates the copy. Afterwards each control changes
 * the record or a picture member first and then pushes it to the copy. Changes of colour, switches
 * or picture just repaint the preview, while a new shape or size also lays it out again. Handlers
 * that could run while the controls are being filled test Constructing(), because previewBox_ is
 * still null at that time.
 */
#include "dialogs/box_style_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <optional>

#include "platform/ui_services.h"
#include "platform/whole_number.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/session.h"

namespace {

// These are the upper limits passed to the spin boxes for the border's width and for its dash and
// break lengths.
constexpr int32_t kWidestPen = 10;
constexpr int32_t kLongestDash = 30;
// A box is drawn at least 12 wide and high; a side above 32767 no picture of the diagram holds.
constexpr platform::WholeNumberRange kDefaultSideRange{12, 32767};
// The picture style counts from 0 and the placement from 1. As indexes, kIconized fits
// styleButtons_ directly, while kBottomRight needs one taken off for placeButtons_.
constexpr int32_t kIconized = 2;
constexpr int32_t kBottomRight = 3;
// The bits of the check boxes, in their order; a click keeps none of the others.
constexpr std::array<int32_t, 5> kStyleBits{kStyleShadow, kStyle3D, kStyleMultiple, kStyleNoBorder,
                                            kStyleNoBackground};

// The order is part of the data: an entry's index plus one is the shape code stored in the record,
// so "Rectangle" is 1 and "Ellipse" is 5. Inserting or moving an entry would change what existing
// codes select.
const QStringList kBoxShapes{"Rectangle", "RoundRectangle", "Parallelogram", "Arrow",          "Ellipse",
                             "Hexagon",   "Trapeze",        "DownwardTrapeze", "Diamond",      "Triangle",
                             "Note",      "InArrow",        "OutArrow",        "Octagon",      "LittleMan",
                             "Package",   "Activity_State", "BigArrow",        "BlackLine",    "Component",
                             "Vert.Cylinder", "Hor.Cylinder", "Vert.BlackLine", "SandGlass"};

StyledKind KindOf(const GEAbstractBox& symbol) {
  if (symbol.IsPin()) return StyledKind::Pin;
  if (symbol.IsFreeComment()) return StyledKind::FreeComment;
  return StyledKind::Box;
}

// Blanks around the number are dropped before it is read. No value comes back for a text the range
// does not admit, such as "11", and the callers decide whether that is passed over or reported.
std::optional<int32_t> SideIn(const QLineEdit& field) {
  return platform::wholeNumberIn(field.text().trimmed().toStdString(), kDefaultSideRange);
}

}  // namespace

TBoxStyleDialog::TBoxStyleDialog(QWidget* owner, GEDiagram& diagram, GEAbstractBox& symbol, GESession& session)
    : TSymbolStyleDialog(owner, diagram, session, KindOf(symbol), "Box Style", 701, 465) {
  setObjectName("BoxStyleDialog");
  // The record and the picture members must be filled before the groups are built, since the
  // controls take their initial state from them.
  symbol.GetShape().GetStyle(record_);
  picture_ = symbol.Picture;
  pictureStyle_ = symbol.PicStyle;
  picturePosition_ = symbol.PicPosition;

  // The tab needs its layout first: each of the three build methods adds its group through
  // tab.layout().
  new QHBoxLayout(&ShapeTab());
  BuildShapeGroup(ShapeTab());
  BuildIconGroup(ShapeTab());
  BuildSizeGroup(ShapeTab());
  // Setting the text fires textChanged, and so DefWidthChange, which returns early because
  // construction is not over.
  defWidth_->setText(QString::number(symbol.DW));
  defHeight_->setText(QString::number(symbol.DH));
  UpdatePictureControls();

  previewBox_ = &CreatePreviewBox(symbol);
  FinishPreview(*previewBox_, symbol);
  // This comes last, when the preview box exists and the handlers may use it.
  EndConstruction();
}

GEAbstractBox& TBoxStyleDialog::CreatePreviewBox(GEAbstractBox& symbol) {
  GEDiagram& preview = PreviewDiagram();
  if (symbol.IsFreeComment()) {
    GEFreeComment& copy = *preview.CreateFreeComment(&symbol);
    copy.SetPosition(100, 50);
    return copy;
  }
  if (!symbol.IsPin()) {
    GEBox& copy = *preview.CreateBox(&symbol);
    copy.SetPosition(100, 50);
    return copy;
  }
  // A pin is created through a box's AddPin, so a carrier box is made first. It covers 150 to 300
  // across and 100 to 150 down, and the pin is set 50 right of and 5 below its corner.
  GEBox& carrier = *preview.CreateBox(nullptr);
  carrier.SetPosition(150, 100);
  carrier.SetSize(150, 50);
  preview.Refresh();
  GEPin& copy = *carrier.AddPin(&symbol);
  copy.SetPosition(200, 105);
  return copy;
}

void TBoxStyleDialog::BuildShapeGroup(QWidget& tab) {
  auto* group = new QGroupBox(" Symbol shape ", &tab);
  auto* form = new QFormLayout(group);
  boxShapeCode_ = new QComboBox(group);
  boxShapeCode_->setObjectName("BoxShapeCode");
  boxShapeCode_->addItems(kBoxShapes);
  // A code outside 1 to 24 selects no entry. The record keeps that code until the user picks a
  // shape.
  boxShapeCode_->setCurrentIndex(record_.shapeCode >= 1 && record_.shapeCode <= kBoxShapes.size() ? record_.shapeCode - 1
                                                                                                   : -1);
  form->addRow("Box type:", boxShapeCode_);
  QSpinBox* lineWidth = AddSpin(*form, "Border width:", "LineWidth", kWidestPen, record_.lineWidth);
  QSpinBox* dashLength = AddSpin(*form, "Border dash length:", "DashLength", kLongestDash, record_.dashLength);
  QSpinBox* breakLength = AddSpin(*form, "Border break length:", "BreakLength", kLongestDash, record_.breakLength);
  // The order must match kStyleBits and styleBoxes_, as one index serves all three.
  const std::array<std::pair<const char*, const char*>, 5> switches{{{"HasShadow", "Shadow"},
                                                                     {"IsStyle3D", "3D"},
                                                                     {"HasMultiple", "Multiple"},
                                                                     {"HasNoborder", "No border"},
                                                                     {"HasNobackground", "No background"}}};
  for (size_t i = 0; i < switches.size(); ++i) {
    styleBoxes_[i] = new QCheckBox(switches[i].second, group);
    styleBoxes_[i]->setObjectName(switches[i].first);
    styleBoxes_[i]->setChecked((record_.shapeStyle & kStyleBits[i]) != 0);
    form->addRow(styleBoxes_[i]);
    // The clicked signal comes from the user's clicks and not from setChecked, so filling in the
    // initial state applies nothing.
    connect(styleBoxes_[i], &QCheckBox::clicked, this, &TBoxStyleDialog::StyleBitsClick);
  }
  auto* lineColor = new QPushButton("Color", group);
  lineColor->setObjectName("LineColor");
  auto* bkgColor = new QPushButton("Backgr.", group);
  bkgColor->setObjectName("BkgColor");
  form->addRow(lineColor, bkgColor);
  tab.layout()->addWidget(group);

  // Connected after the initial index was set, so that setting does not reach the handler.
  connect(boxShapeCode_, &QComboBox::currentIndexChanged, this, &TBoxStyleDialog::BoxShapeCodeChange);
  ConnectMainPen(*lineWidth, *dashLength, *breakLength, [this] { ApplyShape(); });
  connect(lineColor, &QPushButton::clicked, this, [this] {
    // The preview is touched only when PickColor returns true.
    if (PickColor("Line Color", record_.lineColor)) ApplyShape();
  });
  connect(bkgColor, &QPushButton::clicked, this, [this] {
    if (PickColor("Background Color", record_.bkgColor)) ApplyShape();
  });
}

void TBoxStyleDialog::BuildIconGroup(QWidget& tab) {
  auto* group = new QGroupBox(" Icon ", &tab);
  auto* layout = new QGridLayout(group);
  auto* select = new QPushButton("Select", group);
  select->setObjectName("SelectPictureButton");
  removePicture_ = new QPushButton("Remove", group);
  removePicture_->setObjectName("RemovePictureButton");
  layout->addWidget(select, 0, 0);
  layout->addWidget(removePicture_, 0, 1);
  const std::array<std::pair<const char*, const char*>, 3> styles{{{"MaximizedOnFront", "Maximized on front"},
                                                                   {"MaximizedOnBackground", "Maximized on background"},
                                                                   {"Iconized", "Iconized"}}};
  auto* styleGroup = new QButtonGroup(group);
  for (size_t i = 0; i < styles.size(); ++i) {
    styleButtons_[i] = new QRadioButton(styles[i].second, group);
    styleButtons_[i]->setObjectName(styles[i].first);
    // The button's index is the picture style itself, both here and as the id that
    // PictureStyleClick receives.
    styleButtons_[i]->setChecked(pictureStyle_ == int32_t(i));
    styleGroup->addButton(styleButtons_[i], int(i));
    layout->addWidget(styleButtons_[i], int(i) + 1, 0);
  }
  iconPlaces_ = new QGroupBox("Placement ", group);
  iconPlaces_->setObjectName("IconPlaces");
  auto* places = new QGridLayout(iconPlaces_);
  // Laid out as their names say: corners and the centre.
  const std::array<std::tuple<const char*, int, int>, 5> corners{
      {{"TopLeft", 0, 0}, {"TopRight", 0, 2}, {"BottomRight", 2, 2}, {"BottomLeft", 2, 0}, {"Center", 1, 1}}};
  auto* placeGroup = new QButtonGroup(iconPlaces_);
  for (size_t i = 0; i < corners.size(); ++i) {
    const auto& [name, row, column] = corners[i];
    placeButtons_[i] = new QRadioButton(iconPlaces_);
    placeButtons_[i]->setObjectName(name);
    // Placement ids run from 1 to 5. A symbol whose position is 0 therefore starts with no
    // placement checked.
    placeButtons_[i]->setChecked(picturePosition_ == int32_t(i) + 1);
    placeGroup->addButton(placeButtons_[i], int(i) + 1);
    places->addWidget(placeButtons_[i], row, column);
  }
  // The placement box spans the three rows of style buttons, in the column beside them.
  layout->addWidget(iconPlaces_, 1, 1, 3, 1);
  tab.layout()->addWidget(group);

  connect(select, &QPushButton::clicked, this, &TBoxStyleDialog::SelectPictureButtonClick);
  connect(removePicture_, &QPushButton::clicked, this, &TBoxStyleDialog::RemovePictureButtonClick);
  connect(styleGroup, &QButtonGroup::idClicked, this, &TBoxStyleDialog::PictureStyleClick);
  connect(placeGroup, &QButtonGroup::idClicked, this, &TBoxStyleDialog::PlacementClick);
}

void TBoxStyleDialog::BuildSizeGroup(QWidget& tab) {
  auto* group = new QGroupBox("Default size", &tab);
  auto* form = new QFormLayout(group);
  defWidth_ = new QLineEdit(group);
  defWidth_->setObjectName("DefWidth");
  defHeight_ = new QLineEdit(group);
  defHeight_->setObjectName("DefHeight");
  form->addRow("Width:", defWidth_);
  form->addRow("Height", defHeight_);
  tab.layout()->addWidget(group);
  // The width follows every keystroke that leaves a side it takes, the height only the leaving
  // of its field; a field left with a text it does not take is refused.
  connect(defWidth_, &QLineEdit::textChanged, this, &TBoxStyleDialog::DefWidthChange);
  connect(defWidth_, &QLineEdit::editingFinished, this, [this] { DefSideExit(*defWidth_, "Width"); });
  connect(defHeight_, &QLineEdit::editingFinished, this, [this] { DefSideExit(*defHeight_, "Height"); });
}

// Sends the whole record to the copy and repaints without a new layout, which is enough for pens,
// colours and switches. BoxShapeCodeChange sets the style itself because it needs the layout as
// well.
void TBoxStyleDialog::ApplyShape() {
  previewBox_->GetShape().SetStyle(record_);
  RepaintPreview();
}

void TBoxStyleDialog::StyleBitsClick() {
  if (Constructing()) return;
  record_.shapeStyle = 0;
  for (size_t i = 0; i < styleBoxes_.size(); ++i) {
    if (styleBoxes_[i]->isChecked()) record_.shapeStyle |= kStyleBits[i];
  }
  ApplyShape();
}

void TBoxStyleDialog::BoxShapeCodeChange(int item) {
  // The combo box reports -1 when nothing is selected, which would otherwise become shape code 0.
  if (Constructing() || item < 0) return;
  record_.shapeCode = item + 1;
  previewBox_->GetShape().SetStyle(record_);
  RearrangePreview();
}

void TBoxStyleDialog::SelectPictureButtonClick() {
  WideString file;
  int32_t width = 0, height = 0;
  // If no picture is chosen, the method leaves here with the old picture, style and placement
  // intact, since the new name went into a local string.
  if (!ChoosePicture(picture_, file, width, height)) return;
  picture_ = file;
  Session().SetSymbolPicture(*previewBox_, file);
  // A newly chosen picture starts as an icon at the bottom right, whatever was set before. The
  // members are assigned directly because checking the buttons from code does not emit idClicked.
  pictureStyle_ = kIconized;
  picturePosition_ = kBottomRight;
  styleButtons_[kIconized]->setChecked(true);
  placeButtons_[kBottomRight - 1]->setChecked(true);
  // Must follow the assignments above: it enables the controls from picture_ and the placements
  // from pictureStyle_.
  UpdatePictureControls();
  previewBox_->PicWidth = width;
  previewBox_->PicHeight = height;
  RepaintPreview();
}

void TBoxStyleDialog::RemovePictureButtonClick() {
  // Only the picture's name is cleared. The style and placement members keep their values while
  // their buttons are disabled.
  picture_.clear();
  UpdatePictureControls();
  previewBox_->SetPicture(u"");
  RepaintPreview();
}

void TBoxStyleDialog::PictureStyleClick(int32_t style) {
  pictureStyle_ = style;
  // An icon needs a place, so position 0 is turned into bottom right. A placement chosen earlier
  // is kept.
  if (style == kIconized && picturePosition_ == 0) {
    picturePosition_ = kBottomRight;
    placeButtons_[kBottomRight - 1]->setChecked(true);
  }
  UpdatePictureControls();
  ApplyPictureStyle();
}

void TBoxStyleDialog::PlacementClick(int32_t position) {
  picturePosition_ = position;
  ApplyPictureStyle();
}

void TBoxStyleDialog::ApplyPictureStyle() {
  // Style and placement are always passed together, so changing one sends the other's current
  // value along.
  previewBox_->SetPictureStyle(pictureStyle_, picturePosition_, 0, 0, 0, 0);
  RepaintPreview();
}

// Placements mean something only for an iconized picture.
void TBoxStyleDialog::UpdatePictureControls() {
  const bool hasPicture = !picture_.empty();
  removePicture_->setEnabled(hasPicture);
  for (QRadioButton* button : styleButtons_) button->setEnabled(hasPicture);
  iconPlaces_->setEnabled(hasPicture);
  // The placement buttons need both conditions: with a maximized picture the group stays enabled,
  // but its buttons do not.
  for (QRadioButton* button : placeButtons_) button->setEnabled(hasPicture && pictureStyle_ == kIconized);
}

void TBoxStyleDialog::DefWidthChange() {
  if (Constructing()) return;
  // Typing 150 passes through "1", which is below 12 and is ignored, then "15", which resizes the
  // preview to 15, and then "150". No message appears during typing; that is left to DefSideExit.
  if (const auto width = SideIn(*defWidth_)) ResizePreview(*width, previewBox_->DH);
}

// The preview takes the side; a text it does not take is refused, and the field shows the side
// the preview keeps again.
void TBoxStyleDialog::DefSideExit(QLineEdit& field, const char* side) {
  // One method serves both fields. The address of the field tells which side is meant, and the
  // other side is taken from the preview box.
  const bool width = &field == defWidth_;
  const auto value = SideIn(field);
  if (value) return ResizePreview(width ? *value : previewBox_->DW, width ? previewBox_->DH : *value);
  // The refused text is copied before setText replaces it, as the message quotes it. For the
  // width, setText also runs DefWidthChange, with the side the preview already has.
  const std::string refused = field.text().toStdString();
  field.setText(QString::number(width ? previewBox_->DW : previewBox_->DH));
  platform::showMessage(Session().GetCaptionText(),
                        platform::fromUtf8(platform::wholeNumberRefusal(side, refused, kDefaultSideRange)),
                        platform::MessageIcon::Warning);
}

void TBoxStyleDialog::ResizePreview(int32_t width, int32_t height) {
  // The size is set before the layout runs, so that RearrangePreview works with the new sides.
  previewBox_->SetSize(width, height);
  RearrangePreview();
}

// The layout grows a box about its centre, which would push a box grown by its size or by its
// compartments past the top and left of the preview, where nothing scrolls to it. The preview box
// keeps its corner instead and grows to the right and downwards, so its corner stays in view
// whatever its size. A pin stays where the layout puts it on its box's border.
void TBoxStyleDialog::RearrangePreview() {
  // The corner is noted before the base class lays the preview out, since that pass may move the
  // box.
  const int32_t left = previewBox_->X;
  const int32_t top = previewBox_->Y;
  TSymbolStyleDialog::RearrangePreview();
  // A second pass is needed only when a box or free comment has moved. For example, a corner at
  // 100, 50 that came back as 80, 40 is put back to 100, 50 and the layout runs again from there.
  if (previewBox_->IsPin() || (previewBox_->X == left && previewBox_->Y == top)) return;
  previewBox_->SetPosition(left, top);
  // The base version is named explicitly; a plain call would enter this override again.
  TSymbolStyleDialog::RearrangePreview();
}
