/*
 * Creates the row controls on a content widget inside a scroll area, then measures and places
 * them. The caller adds and fills the rows before the first arrangeRows, which stores the metrics
 * and column widths that later resizes reuse. The layout functions compute the coordinates from
 * plain numbers; this code collects their input from the Qt controls and moves the controls to the
 * results.
 */
#include "view/property_diagram_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "platform/qt_ui.h"

namespace property {
namespace {

// None gives null, which addRow takes as a row without a field.
std::unique_ptr<RowField> createField(FieldKind kind, QWidget* parent) {
  switch (kind) {
    case FieldKind::Edit:
      return std::make_unique<SingleInputField>(parent);
    case FieldKind::Memo:
      return std::make_unique<NonSingleInputField>(parent);
    case FieldKind::Menu:
      return std::make_unique<MenuField>(parent);
    case FieldKind::None:
      break;
  }
  return nullptr;
}

// Reads the sizes the controls have now, so addRow must have sized them already.
layout::RowMetrics metricsOf(const PropertyRow& row, const QFont& font) {
  layout::RowMetrics metrics;
  metrics.label = {row.label->width(), row.label->height()};
  if (row.box) {
    metrics.hasCheckBox = true;
    metrics.checkBoxHeight = row.box->height();
  }
  if (row.field) {
    metrics.hasField = true;
    metrics.fieldHeight = row.field->control()->height();
    metrics.fieldPreferredWidth = row.field->preferredWidth(font);
  }
  return metrics;
}

}  // namespace

PropertyDiagramPanel::PropertyDiagramPanel(QWidget* parent) : QScrollArea(parent), content_(new QWidget) {
  // place() sizes the content itself; a resizable widget would have its size overruled by the
  // scroll area.
  setWidgetResizable(false);
  setWidget(content_);
}

PropertyDiagramPanel::~PropertyDiagramPanel() = default;

// The controls are created row by row, label, check box, field, so that Tab follows the rows.
PropertyRow PropertyDiagramPanel::addRow(FieldKind kind, bool withCheckBox, std::u16string_view labelText) {
  PropertyRow row;
  row.label = new QLabel(platform::toQString(labelText), content_);
  if (withCheckBox) {
    // Labels beside check boxes keep the toolkit's width and grow downwards to wrap.
    row.label->setWordWrap(true);
    row.box = new QCheckBox(content_);
    const int height = row.box->sizeHint().height();
    // Kept for the whole panel, as one width serves the column of check boxes.
    checkBoxWidth_ = layout::checkBoxWidthFor(height);
    row.box->resize(checkBoxWidth_, height);
  }
  // Comes after word wrap is switched on, because wrapping changes the size hint.
  row.label->resize(row.label->sizeHint());
  if (std::unique_ptr<RowField> field = createField(kind, content_)) {
    // Borrowed: fields_ owns the object, and moving the unique_ptr leaves its address unchanged.
    row.field = field.get();
    fields_.push_back(std::move(field));
  }
  rows_.push_back(row);
  return row;
}

// Once measuring has succeeded, later calls reuse the stored metrics, so rows or values changed
// after that don't alter the columns.
layout::Size PropertyDiagramPanel::arrangeRows(const QFont& font) {
  if (!measured_) measure(font);
  place();
  return layout::blockSize(columns_);
}

layout::Size PropertyDiagramPanel::frameSize() const { return {2 * frameWidth(), 2 * frameWidth()}; }

void PropertyDiagramPanel::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // Qt can resize the panel before arrangeRows has run, when there is nothing measured to place.
  if (!metrics_.empty()) place();
}

// An arrangement before any row was added measures again at the next call.
void PropertyDiagramPanel::measure(const QFont& font) {
  metrics_.clear();
  for (const PropertyRow& row : rows_) metrics_.push_back(metricsOf(row, font));
  columns_ = layout::measureColumns(metrics_, checkBoxWidth_);
  measured_ = columns_.labelWidth != 0;
}

// The content widget moves with the scroll bars, so a place on it is the place in the visible
// area plus the scroll position.
int PropertyDiagramPanel::placedOrigin(int clientExtent, int blockExtent, const QScrollBar& bar) const {
  // If blockOrigin answers -40 while the bar stands at 40, the block starts at 0 on the content
  // widget.
  return layout::blockOrigin(clientExtent, blockExtent, bar.value()) + bar.value();
}

void PropertyDiagramPanel::place() {
  const layout::Size block = layout::blockSize(columns_);
  const QSize client = viewport()->size();
  // At least the visible area, so there is room to centre, and at least the block, so the rest can
  // be scrolled to. A 500 x 300 view of a 400 x 700 block gives 500 x 700. This precedes reading
  // the bars, whose range and value can change with it.
  content_->resize(std::max(client.width(), block.width), std::max(client.height(), block.height));
  const int x0 = placedOrigin(client.width(), block.width, *horizontalScrollBar());
  const int y0 = placedOrigin(client.height(), block.height, *verticalScrollBar());
  const std::vector<layout::RowPlacement> places = layout::placeRows(metrics_, columns_, checkBoxWidth_, x0, y0);
  for (size_t i = 0; i < places.size() && i < rows_.size(); ++i) {
    const PropertyRow& row = rows_[i];
    const layout::RowPlacement& at = places[i];
    if (row.box) row.box->move(at.checkBoxLeft, at.checkBoxTop);
    row.label->move(at.labelLeft, at.labelTop);
    if (at.labelRightAligned) {
      row.label->setAlignment(Qt::AlignRight | Qt::AlignTop);
      // Overwrites the width that metricsOf read, one reason to measure just once.
      row.label->resize(at.labelWidth, row.label->height());
    }
    if (row.field) {
      QWidget* control = row.field->control();
      control->setGeometry(at.fieldLeft, at.fieldTop, at.fieldWidth, control->height());
    }
  }
}

}  // namespace property
