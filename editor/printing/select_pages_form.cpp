/*
 * Lets the user pick pages on a grid of cells, one per page, and writes the choice into the
 * caller's vector as 0 or 1. The constructor fixes the cell size and builds the controls; mouse
 * events on the grid then go to Press, Move, Release and Leave. A drag stays provisional in drag_
 * and paintValue_, which ShownSelected lays over the stored choice, until Release commits it. The
 * selected_ count follows the stored choice and decides whether OK is enabled. The background
 * image is cached and drawn anew after the diagram is shown or hidden.
 */
#include "printing/select_pages_form.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/format.h"
#include "platform/qt_ui.h"
#include "plano/diagram.h"
#include "plano/paint_back_ends.h"

namespace {

// The designed client area, and what the buttons and the status line take of it.
constexpr QSize kDesignedClient(381, 187);
constexpr int32_t kButtonWidth = 100;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kCaptionButtonsWidth = 160;

// Room kept outside the grid: 142 by 54 pixels, which leaves 239 by 133 of the designed area.
QSize Extra() { return {kButtonWidth + 42, 2 * kLineHeight + 24}; }

// Four columns and two rows in 239 by 133 give 59 by 66; the width is then cut to 44 for the 2 : 3
// shape. Columns and rows must be above zero, as both are divisors.
QSize PortraitCell(int32_t columns, int32_t rows, QSize available, QSize largest) {
  int32_t w = std::max(available.width() / columns, 10);
  int32_t h = std::max(available.height() / rows, 15);
  // When even the smallest cells do not fit the largest area, the minimum gives way: 100 columns
  // in 882 pixels get 8 each.
  if (int64_t(columns) * 10 > largest.width()) w = largest.width() / columns;
  if (int64_t(rows) * 15 > largest.height()) h = largest.height() / rows;
  // The divisions round up, so after the width is cut here the next test cannot hold; at most one
  // side shrinks.
  if (3 * (w - 1) >= 2 * h) w = (2 * h + 2) / 3;
  if (2 * (h - 1) >= 3 * w) h = (3 * w + 1) / 2;
  return {std::max(w, 2), std::max(h, 2)};
}

}  // namespace

QSize PageCellSize(int32_t columns, int32_t rows, QSize available, QSize largest, bool landscape) {
  if (!landscape) return PortraitCell(columns, rows, available, largest);
  // Swapping the axes going in and coming out lets one routine serve both shapes; four columns and
  // two rows in 239 by 133 give 59 by 40.
  return PortraitCell(rows, columns, available.transposed(), largest.transposed()).transposed();
}

// The grid of pages; it draws the cached background and the crosses over it.
class TSelectPagesForm::Grid final : public QWidget {
 public:
  explicit Grid(TSelectPagesForm& form) : QWidget(&form), form_(form) {
    setObjectName("PaintBox1");
    // Without tracking, moves would arrive only while a button is held, and the page number would
    // not follow the pointer.
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, form_.Background());
    // White under XOR inverts what lies below, so the crosses show on blank paper and on the
    // drawing alike.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    const QSize cell = form_.cell_;
    for (int32_t c = 0; c < form_.columns_; ++c) {
      for (int32_t r = 0; r < form_.rows_; ++r) {
        if (form_.ShownSelected(c, r)) continue;
        const int32_t x = c * cell.width(), y = r * cell.height();
        painter.drawLine(x + 1, y + 1, x + cell.width() - 1, y + cell.height() - 1);
        painter.drawLine(x + 1, y + cell.height() - 1, x + cell.width() - 1, y + 1);
      }
    }
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) form_.Press(event->position().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* event) override { form_.Move(event->position().toPoint()); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) form_.Release(event->position().toPoint());
  }
  void leaveEvent(QEvent*) override { form_.Leave(); }

 private:
  TSelectPagesForm& form_;
};

// The selection must already hold columns times rows entries and outlive the dialog: it is kept by
// reference, and SetAll fills it without resizing.
TSelectPagesForm::TSelectPagesForm(QWidget* owner, int32_t columns, int32_t rows, const TPageSetupRecord& record,
                                   std::vector<uint8_t>& selection, GEDiagram& diagram, const PaintSettings& settings)
    : QDialog(owner), columns_(columns), rows_(rows), selection_(selection), diagram_(diagram), settings_(settings) {
  setWindowTitle("Select pages to print");
  const GERect& d = record.diagramRect;
  // Whole pages from the diagram's top left corner, so that each cell stands for exactly one page.
  area_ = {d.left, d.top, d.left + columns * record.pageWidthInDiagram, d.top + rows * record.pageHeightInDiagram};
  const QSize available = kDesignedClient - Extra();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize largest = (screen ? screen->availableGeometry().size() : QSize(1024, 768)) - Extra();
  cell_ = PageCellSize(columns, rows, available, largest, record.orientation == 1);

  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  PaintBox1 = new Grid(*this);
  PaintBox1->setFixedSize(columns * cell_.width(), rows * cell_.height());
  left->addStretch();
  left->addWidget(PaintBox1, 0, Qt::AlignCenter);
  left->addStretch();
  status_ = new QLabel(this);
  status_->setObjectName("StatusText");
  status_->setAlignment(Qt::AlignCenter);
  left->addWidget(status_);
  layout->addLayout(left, 1);
  auto* buttons = new QVBoxLayout;
  const auto button = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setFixedWidth(kButtonWidth);
    buttons->addWidget(b);
    return b;
  };
  ShowHideBtn = button("ShowHideBtn", "Show diagram");
  QPushButton* all = button("SelectAllBtn", "Select all");
  QPushButton* none = button("DeselectAllBtn", "Deselect all");
  buttons->addStretch();
  OKBtn = button("OKBtn", "&OK");
  OKBtn->setDefault(true);
  QPushButton* cancel = button("CancelBtn", "&Cancel");
  layout->addLayout(buttons);
  connect(ShowHideBtn, &QPushButton::clicked, this, [this] { ShowHideBtnClick(); });
  connect(all, &QPushButton::clicked, this, [this] { SetAll(1); });
  connect(none, &QPushButton::clicked, this, [this] { SetAll(0); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Every page to start with: a one-page diagram prints with a plain OK.
  SetAll(1);
  // Wide enough for its caption beside the title bar's buttons.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + kCaptionButtonsWidth);
}

bool TSelectPagesForm::ShownSelected(int32_t c, int32_t r) const {
  const uint8_t state = selection_[size_t(r) * size_t(columns_) + size_t(c)];
  return (drag_.Contains(c, r) ? paintValue_ : state) != 0;
}

QImage TSelectPagesForm::Background() const {
  const QSize size(columns_ * cell_.width(), rows_ * cell_.height());
  // The grid keeps the size set in the constructor, so only a null image fails this test.
  if (background_.size() == size) return background_;
  background_ = QImage(size, QImage::Format_RGB32);
  background_.fill(Qt::white);
  QPainter painter(&background_);
  // An empty area would give a zero scale divisor.
  if (showDiagram_ && area_.right > area_.left && area_.bottom > area_.top) {
    QPainterBackEnd backEnd(painter);
    GEPainter preview(backEnd, kPaintOverview, settings_);
    preview.SetOrigin(area_.left, area_.top);
    preview.SetScaleMultipliers(size.width(), size.height());
    preview.SetScaleDivisors(area_.right - area_.left, area_.bottom - area_.top);
    preview.SetClipRect(area_.left, area_.top, area_.right, area_.bottom);
    diagram_.PaintSimplified(preview, area_.bottom);
  }
  painter.setPen(Qt::white);
  painter.drawLine(0, 0, size.width() - 1, 0);
  painter.drawLine(0, 0, 0, size.height() - 1);
  painter.setPen(Qt::darkGray);
  painter.drawLine(size.width() - 1, 0, size.width() - 1, size.height() - 1);
  painter.drawLine(0, size.height() - 1, size.width() - 1, size.height() - 1);
  // XOR with 192 turns white into 63 and black into 192, so the lines between pages stay visible
  // on both.
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QColor(192, 192, 192));
  for (int32_t c = 1; c < columns_; ++c) painter.drawLine(c * cell_.width(), 0, c * cell_.width(), size.height());
  for (int32_t r = 1; r < rows_; ++r) painter.drawLine(0, r * cell_.height(), size.width(), r * cell_.height());
  return background_;
}

bool TSelectPagesForm::CellAt(QPoint point, int32_t& c, int32_t& r) const {
  // Division rounds towards zero, so without this test -5 would land in cell 0.
  c = point.x() < 0 ? -1 : point.x() / cell_.width();
  r = point.y() < 0 ? -1 : point.y() / cell_.height();
  return c >= 0 && r >= 0 && c < columns_ && r < rows_;
}

void TSelectPagesForm::Press(QPoint point) {
  int32_t c = 0, r = 0;
  if (!CellAt(point, c, r)) return;
  dragging_ = true;
  anchorC_ = c;
  anchorR_ = r;
  // The first cell sets the value for the whole drag: starting on a chosen page deselects,
  // starting on a crossed one selects.
  paintValue_ = Cell(c, r) ? 0 : 1;
  drag_ = {c, r, c, r};
  PaintBox1->update();
}

void TSelectPagesForm::Move(QPoint point) {
  int32_t c = 0, r = 0;
  const bool inGrid = CellAt(point, c, r);
  if (QPoint(c, r) == last_) return;
  last_ = QPoint(c, r);
  status_->setText(inGrid ? platform::toQString(platform::Format(u"Page: %li - %li", {c + 1, r + 1})) : QString());
  if (!dragging_) return;
  UpdateDragRect(c, r);
  PaintBox1->update();
}

void TSelectPagesForm::Release(QPoint point) {
  if (!dragging_) return;
  dragging_ = false;
  int32_t c = 0, r = 0;
  // The result can be ignored: outside the grid UpdateDragRect empties the rectangle, and the
  // release changes nothing.
  CellAt(point, c, r);
  UpdateDragRect(c, r);
  for (int32_t column = 0; column < columns_; ++column) {
    for (int32_t row = 0; row < rows_; ++row) {
      // Cells that already hold the value are skipped, or selected_ would count them twice.
      if (!drag_.Contains(column, row) || Cell(column, row) == paintValue_) continue;
      Cell(column, row) = paintValue_;
      selected_ += paintValue_ ? 1 : -1;
    }
  }
  drag_ = {};
  CountChanged();
}

void TSelectPagesForm::Leave() {
  if (last_ == QPoint(-1, -1)) return;
  status_->clear();
  // dragging_ stays set, so coming back resumes from the same anchor.
  if (dragging_) UpdateDragRect(-1, -1);
  last_ = QPoint(-1, -1);
  PaintBox1->update();
}

void TSelectPagesForm::UpdateDragRect(int32_t c, int32_t r) {
  if (c < 0 || r < 0 || c >= columns_ || r >= rows_) {
    drag_ = {};
    return;
  }
  // A drag may run in any direction: from (3, 2) to (1, 4) gives columns 1 to 3 and rows 2 to 4.
  drag_ = {std::min(anchorC_, c), std::min(anchorR_, r), std::max(anchorC_, c), std::max(anchorR_, r)};
}

void TSelectPagesForm::SetAll(uint8_t value) {
  std::fill(selection_.begin(), selection_.end(), value);
  selected_ = value ? columns_ * rows_ : 0;
  CountChanged();
}

void TSelectPagesForm::CountChanged() {
  OKBtn->setEnabled(selected_ != 0);
  PaintBox1->update();
}

void TSelectPagesForm::ShowHideBtnClick() {
  showDiagram_ = !showDiagram_;
  ShowHideBtn->setText(showDiagram_ ? "Hide diagram" : "Show diagram");
  // A null image has a different size, which makes Background draw anew.
  background_ = QImage();
  PaintBox1->update();
}

void TSelectPagesForm::OKClick() { selected_ != 0 ? accept() : reject(); }
