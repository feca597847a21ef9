/*
 * Puts the rows' panel above a bottom panel with OK and Cancel, and runs the window modally. The
 * constructor gives it a provisional size; runModal replaces that with one fitted to the rows, so
 * the rows must be complete by then. Resizing re-centres the buttons, while the panel arranges its
 * own rows.
 */
#include "view/property_dialog_form.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "layout/form_geometry.h"
#include "platform/qt_ui.h"

namespace property {
namespace {

constexpr QSize kDesignSize(504, 370);
constexpr QSize kButtonSize(75, 25);

// The caption doubles as the object name, by which a button can be found from outside.
QPushButton* createButton(const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(caption));
  button->resize(kButtonSize);
  return button;
}

}  // namespace

// bottomPanel_ is declared before the buttons and so initialised first, as they need it as their
// parent.
PropertyDialogForm::PropertyDialogForm(QWidget* owner)
    : QDialog(owner), panel_(nullptr), bottomPanel_(new QWidget(this)), ok_(createButton("OK", bottomPanel_)),
      cancel_(createButton("Cancel", bottomPanel_)) {
  setWindowTitle(QStringLiteral("PropertyDialogWindow"));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  bottomPanel_->setFixedHeight(layout::bottomPanelHeight(ok_->height()));

  panel_ = new PropertyDiagramPanel(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // The stretch gives extra height to the rows; the bottom panel keeps its fixed height.
  column->addWidget(panel_, 1);
  column->addWidget(bottomPanel_);

  const layout::Size minimum =
      layout::minimumFormSize({ok_->width(), ok_->height()}, {cancel_->width(), cancel_->height()}, 0);
  setMinimumSize(minimum.width, minimum.height);
  resize(kDesignSize);
}

bool PropertyDialogForm::runModal() {
  const layout::Size block = panel_->arrangeRows(font());
  const layout::FormSize form = layout::formSizeFor(block, frameSize());
  resize(form.size.width, form.size.height);
  // A zero means no new limit, so the constructor's minimum stays in force for that direction.
  if (form.minimum.width != 0) setMinimumWidth(form.minimum.width);
  if (form.minimum.height != 0) setMinimumHeight(form.minimum.height);
  focusFirstInputRow();
  // Cancel, Escape and closing the window give false alike.
  return platform::showModal(*this) == QDialog::Accepted;
}

void PropertyDialogForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // With no margins in the layout, the bottom panel is as wide as the dialog, so places computed
  // from the dialog's width fit the buttons' parent.
  const layout::ButtonPlaces places = layout::centreButtons(width(), ok_->width(), cancel_->width());
  ok_->move(places.okLeft, places.top);
  cancel_->move(places.cancelLeft, places.top);
}

// In a row with both, the check box comes first.
void PropertyDialogForm::focusFirstInputRow() {
  for (int i = 0; i < panel_->rowCount(); ++i) {
    const PropertyRow& row = panel_->row(i);
    if (row.box || row.field) {
      (row.box ? static_cast<QWidget*>(row.box) : row.field->control())->setFocus();
      return;
    }
  }
}

// The window's client area less the panel's visible area: the panel's frame and the bottom
// panel below it.
layout::Size PropertyDialogForm::frameSize() const {
  const layout::Size frame = panel_->frameSize();
  return {frame.width, frame.height + bottomPanel_->height()};
}

}  // namespace property
