/*
 * Lets the user try out a line's routing, pen and end shapes on a preview line. The constructor
 * reads the edited line's styles into records, builds the controls from those records, and only
 * then creates the preview line. A pen or shape control changes its record, and the whole record
 * is then set on the preview line and repainted. Line type and direction go to the preview line
 * directly and also refresh the preview diagram. The edited line itself is only read here.
 */
#include "dialogs/line_style_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/session.h"

namespace {

constexpr int32_t kWidestPen = 10;
constexpr int32_t kLongestDash = 30;
constexpr int32_t kLowTypeBits = 127;

const CodeTable kLineTypes{{"Rectilinear", 1}, {"LineSegment", 2}, {"Polyline", 16}, {"Spline", 4}};
const CodeTable kDirections{{"any", 0}, {"up", 1}, {"down", 2}, {"left", 4}, {"right", 8}};

void FillCodes(QComboBox& box, const CodeTable& table) {
  for (const CodeText& entry : table) box.addItem(entry.text, entry.code);
}

// The item of the code; `fallback` for a code without one.
int IndexOfCode(const QComboBox& box, int32_t code, int fallback) {
  const int found = box.findData(code);
  return found < 0 ? fallback : found;
}

GEBox& PlaceBox(GEDiagram& diagram, int32_t x, int32_t y, int32_t size) {
  GEBox& box = *diagram.CreateBox(nullptr);
  box.SetPosition(x, y);
  box.SetSize(size, size);
  return box;
}

}  // namespace

TLineStyleDialog::TLineStyleDialog(QWidget* owner, GEDiagram& diagram, GELine& line, GESession& session)
    : TSymbolStyleDialog(owner, diagram, session, StyledKind::Line, "Line Style", 700, 464) {
  setObjectName("LineStyleDialog");
  line.GetShape().GetStyle(record_);
  lineType_ = line.GetLineType();
  direction_ = line.GetDirection();
  // Pointers to the accessors let the same code reach a shape on two lines: the edited line here,
  // to read its style, and the preview line in ApplyEnd, to set it.
  ends_[0].shape = &GELine::GetStartShape;
  ends_[1].shape = &GELine::GetEndShape;
  ends_[2].shape = &GELine::GetMiddleShape;
  for (EndShape& end : ends_) (line.*end.shape)().GetStyle(end.record);

  // The layout must exist before BuildMainGroup runs, because that method adds its group through
  // the tab's layout. The three end groups are added after it and so stand to its right in a
  // left-to-right layout.
  auto* layout = new QHBoxLayout(&ShapeTab());
  BuildMainGroup(ShapeTab());
  BuildEndShape(ends_[0], "Start", "Start shape ", "Start");
  BuildEndShape(ends_[1], "End", "End shape ", "End");
  BuildEndShape(ends_[2], "Middle", "Middle shape ", "Middle");
  for (EndShape& end : ends_) layout->addWidget(end.group);

  GEDiagram& preview = PreviewDiagram();
  GEBox& start = PlaceBox(preview, 100, 50, 10);
  GEBox& bend = PlaceBox(preview, 210, 80, 50);
  bend.SetVisible(false);
  GEBox& end = PlaceBox(preview, 350, 150, 10);
  previewLine_ = preview.CreateLineBetween(&line, &start, &end, lineType_);
  previewLine_->SetLineType(lineType_);
  previewLine_->SetDirection(direction_);
  FinishPreview(*previewLine_, line);
  // This comes last because the handlers that test Constructing() go on to use previewLine_, which
  // is null until the preview has been built.
  EndConstruction();
}

void TLineStyleDialog::BuildMainGroup(QWidget& tab) {
  auto* group = new QGroupBox(" Symbol shape ", &tab);
  auto* form = new QFormLayout(group);
  lineTypeCode_ = new QComboBox(group);
  lineTypeCode_->setObjectName("LineTypeCode");
  FillCodes(*lineTypeCode_, kLineTypes);
  // The mask serves the lookup only: a type of 144 gives 144 & 127 = 16 and selects Polyline,
  // while lineType_ keeps 144 until the user picks an item. A code that is not in the table
  // selects item 3, Spline.
  lineTypeCode_->setCurrentIndex(IndexOfCode(*lineTypeCode_, lineType_ & kLowTypeBits, 3));
  form->addRow("Line type:", lineTypeCode_);
  QSpinBox* lineWidth = AddSpin(*form, "Line width:", "LineWidth", kWidestPen, record_.lineWidth);
  QSpinBox* dashLength = AddSpin(*form, "Line dash length:", "DashLength", kLongestDash, record_.dashLength);
  QSpinBox* breakLength = AddSpin(*form, "Line break length:", "BreakLength", kLongestDash, record_.breakLength);
  auto* lineColor = new QPushButton("Color", group);
  lineColor->setObjectName("LineColor");
  form->addRow(lineColor);
  lineDirection_ = new QComboBox(group);
  lineDirection_->setObjectName("LineDirection");
  FillCodes(*lineDirection_, kDirections);
  lineDirection_->setCurrentIndex(IndexOfCode(*lineDirection_, direction_, 0));
  form->addRow("Direction:", lineDirection_);
  // The cast relies on the constructor having given this tab a QHBoxLayout.
  static_cast<QBoxLayout*>(tab.layout())->addWidget(group);

  // The signals are connected after the boxes are filled and set, because adding the first item to
  // a combo box already changes its current index.
  connect(lineTypeCode_, &QComboBox::currentIndexChanged, this, &TLineStyleDialog::LineTypeCodeChange);
  connect(lineDirection_, &QComboBox::currentIndexChanged, this, &TLineStyleDialog::LineDirectionChange);
  ConnectMainPen(*lineWidth, *dashLength, *breakLength, [this] { ApplyMain(); });
  connect(lineColor, &QPushButton::clicked, this, [this] {
    if (PickColor("Line Color", record_.lineColor)) ApplyMain();
  });
}

void TLineStyleDialog::BuildEndShape(EndShape& end, const char* prefix, const QString& title,
                                     const QString& colorName) {
  const QString name(prefix);
  end.group = new QGroupBox(title, &ShapeTab());
  auto* form = new QFormLayout(end.group);
  end.code = new QComboBox(end.group);
  end.code->setObjectName(name + "ShapeCode");
  end.code->addItems(LineEndShapeItems());
  end.code->setCurrentIndex(ItemOfLineEndShapeCode(end.record.shapeCode));
  form->addRow("Type:", end.code);
  end.width = AddSpin(*form, "Line width:", qPrintable(name + "LineWidth"), kWidestPen, end.record.lineWidth);
  // An end shape keeps its total width in dashLength and its total height in breakLength, the
  // fields that hold dash and break lengths in the main record.
  end.totalWidth = AddSpin(*form, "Total width:", qPrintable(name + "DLength"), kLongestDash, end.record.dashLength);
  end.totalHeight =
      AddSpin(*form, "Total height:", qPrintable(name + "BLength"), kLongestDash, end.record.breakLength);
  end.lineColor = new QPushButton("Color", end.group);
  end.lineColor->setObjectName(name + "LineColor");
  end.background = new QPushButton("Backgr.", end.group);
  end.background->setObjectName(name + "Background");
  form->addRow(end.lineColor, end.background);
  EnableEndShape(end);

  // Capturing `end` by reference is sound because it is an element of the fixed array ends_, which
  // lives as long as the dialog that serves as the connection's context.
  connect(end.code, &QComboBox::currentIndexChanged, this, [this, &end](int item) { EndShapeCodeChange(end, item); });
  // Each spin box is paired with the record field it edits, so one handler body serves all three.
  const std::array<std::pair<QSpinBox*, int32_t TSymbolStyleRecord::*>, 3> sizes{
      {{end.width, &TSymbolStyleRecord::lineWidth},
       {end.totalWidth, &TSymbolStyleRecord::dashLength},
       {end.totalHeight, &TSymbolStyleRecord::breakLength}}};
  for (const auto& size : sizes) {
    const auto field = size.second;
    connect(size.first, &QSpinBox::valueChanged, this, [this, &end, field](int value) {
      if (Constructing()) return;
      end.record.*field = value;
      ApplyEnd(end);
    });
  }
  // colorName is captured by copy, since the caller's string is a temporary that is gone when the
  // button is clicked.
  connect(end.lineColor, &QPushButton::clicked, this, [this, &end, colorName] {
    if (PickColor(colorName + " Line Color", end.record.lineColor)) ApplyEnd(end);
  });
  connect(end.background, &QPushButton::clicked, this, [this, &end, colorName] {
    if (PickColor(colorName + " Background Color", end.record.bkgColor)) ApplyEnd(end);
  });
}

// "None" has nothing to size or colour.
void TLineStyleDialog::EnableEndShape(EndShape& end) {
  // Codes of 1 or less count as no shape.
  const bool shaped = end.record.shapeCode > 1;
  for (QWidget* control : {static_cast<QWidget*>(end.width), static_cast<QWidget*>(end.totalWidth),
                           static_cast<QWidget*>(end.totalHeight), static_cast<QWidget*>(end.lineColor),
                           static_cast<QWidget*>(end.background)}) {
    control->setEnabled(shaped);
    // The two colour buttons share a form row, so Qt returns the line colour button as the label
    // of the background button. It is then set twice to the same state, which does no harm. The
    // line colour button itself has no label, hence the null test.
    if (QWidget* label = static_cast<QFormLayout*>(end.group->layout())->labelForField(control)) {
      label->setEnabled(shaped);
    }
  }
}

void TLineStyleDialog::ApplyMain() {
  previewLine_->GetShape().SetStyle(record_);
  RepaintPreview();
}

void TLineStyleDialog::ApplyEnd(EndShape& end) {
  (previewLine_->*end.shape)().SetStyle(end.record);
  RepaintPreview();
}

void TLineStyleDialog::EndShapeCodeChange(EndShape& end, int item) {
  // A combo box reports item -1 when nothing is selected, and there is no code to look up for
  // that.
  if (Constructing() || item < 0) return;
  end.record.shapeCode = LineEndShapeCodeOfItem(item);
  // The controls follow the new code at once: choosing "None" greys them but leaves their values
  // in the record, so they are still there when a shape is chosen again.
  EnableEndShape(end);
  ApplyEnd(end);
}

void TLineStyleDialog::LineTypeCodeChange(int item) {
  if (Constructing() || item < 0) return;
  // The item's code replaces the whole type, so bits above the low seven that came from the edited
  // line are dropped as soon as the user picks an item.
  lineType_ = lineTypeCode_->itemData(item).toInt();
  previewLine_->SetLineType(lineType_);
  Reroute();
}

void TLineStyleDialog::LineDirectionChange(int item) {
  if (Constructing() || item < 0) return;
  direction_ = lineDirection_->itemData(item).toInt();
  previewLine_->SetDirection(direction_);
  Reroute();
}

void TLineStyleDialog::Reroute() {
  // Type and direction affect the route and not just the pen, so the preview diagram is refreshed
  // before it is repainted. ApplyMain and ApplyEnd do without this step.
  PreviewDiagram().Refresh();
  RepaintPreview();
}
