/*
 * Runs a modal dialog that changes the zoom of one editor control at once, by step buttons or from
 * a list. Both ways lead to ZoomStep, which reads the control's zoom, applies the step, makes the
 * combo box show the result and sets it on the control. A zoom that is not listed is held as one
 * extra item, whose position CustomIndex keeps. Busy holds both handlers off until the constructor
 * is done.
 */
#include "toolbar/zoom_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "control/editor_control.h"
#include "platform/qt_ui.h"
#include "toolbar/editor_tool_bar.h"

namespace host {
namespace {

// "Window" fits the diagram to the window.
constexpr int32_t kFitWindow = 100000;
// Given to the control in place of kFitWindow, which is just a marker in the list.
constexpr int32_t kFitOperation = -2;

struct ZoomItem {
  const char* text;
  int32_t zoom;
};

constexpr std::array<ZoomItem, 8> kItems = {{{"25%", 250},
                                             {"50%", 500},
                                             {"80%", 800},
                                             {"100%", 1000},
                                             {"125%", 1250},
                                             {"150%", 1500},
                                             {"200%", 2000},
                                             {"Window", kFitWindow}}};

// Works in promille. From 1030 a delta of 50 gives 1050 and -50 gives 1000; from 1000, already a
// multiple, -50 gives 950. Deltas from -10 to 10 are added as they are, so 1033 and 10 give 1043.
int32_t nextZoom(int32_t zoom, int32_t delta) {
  if (delta > 10) return zoom + delta - zoom % delta;
  if (delta < -10) {
    const int32_t rest = zoom % -delta;
    return rest > 0 ? zoom - rest : zoom + delta;
  }
  return zoom + delta;
}

}  // namespace

TZoomDialog::TZoomDialog(QWidget* owner, EditorControl& editor) : QDialog(owner), Editor(editor) {
  setWindowTitle(QStringLiteral("Zoom"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(216, 103);
  auto* group = new QGroupBox(this);
  auto* row = new QHBoxLayout(group);
  ZoomCombo = new QComboBox(group);
  ZoomCombo->setMaxVisibleItems(10);
  // Labels are in percent and deltas in promille, so "+5" goes with 50.
  const std::array<std::pair<const char*, int32_t>, 4> steps = {{{"-1", -10}, {"-5", -50}, {"+5", 50}, {"+1", 10}}};
  for (size_t index = 0; index < steps.size(); ++index) {
    if (index == 2) row->addWidget(ZoomCombo);
    auto* button = new QPushButton(QString::fromLatin1(steps[index].first), group);
    // Keeps Enter on the Close button when a step button has the focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, delta = steps[index].second] { stepClick(delta); });
    row->addWidget(button);
  }
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(close, 0, Qt::AlignCenter);
  // The values must ascend, since ZoomStep looks for the place of an unlisted zoom by comparing
  // them in order.
  for (const ZoomItem& item : kItems) ZoomCombo->addItem(QString::fromLatin1(item.text), item.zoom);
  // activated comes from the user's choice alone, so setCurrentIndex in ZoomStep does not lead
  // back here.
  connect(ZoomCombo, &QComboBox::activated, this, [this](int index) { comboChange(index); });
  ZoomStep(0);
  Busy = false;
}

int TZoomDialog::findZoom(int32_t zoom) const { return ZoomCombo->findData(zoom); }

void TZoomDialog::removeCustomItem() {
  if (CustomIndex >= 0) ZoomCombo->removeItem(CustomIndex);
  CustomIndex = -1;
}

void TZoomDialog::ZoomStep(int32_t delta) {
  const int32_t zoom = nextZoom(Editor.GEDiagramGetZoom(0), delta);
  int found = findZoom(zoom);
  if (found >= 0) {
    if (CustomIndex >= 0 && found != CustomIndex) {
      // Removing the extra item moves later ones up by one. With 950 at index 3, a step to 1000
      // finds index 4, which is 3 after the removal.
      if (found > CustomIndex) --found;
      removeCustomItem();
    }
    ZoomCombo->setCurrentIndex(found);
  } else {
    // The old extra item goes first, so the search below runs over the listed values: 1050 passes
    // 250, 500, 800 and 1000 and lands at index 4 as "105".
    removeCustomItem();
    CustomIndex = 0;
    while (CustomIndex < ZoomCombo->count() && ZoomCombo->itemData(CustomIndex).toInt() < zoom) ++CustomIndex;
    ZoomCombo->insertItem(CustomIndex, QString::number(zoom / 10), zoom);
    ZoomCombo->setCurrentIndex(CustomIndex);
  }
  Editor.GEDiagramSetZoom(0, zoom);
}

void TZoomDialog::comboChange(int index) {
  if (Busy || index < 0) return;
  const int32_t zoom = ZoomCombo->itemData(index).toInt();
  Editor.GEDiagramSetZoom(0, zoom == kFitWindow ? kFitOperation : zoom);
  // Reads back what the control made of the request, so after "Window" the box shows the zoom that
  // resulted from the fit.
  ZoomStep(0);
}

void TZoomDialog::stepClick(int32_t delta) {
  if (!Busy) ZoomStep(delta);
}

// Closing by button and by Escape both pass through here, so the tool bar's slider catches up
// either way.
void TZoomDialog::done(int result) {
  if (TGEToolBar* bar = EditorToolBar()) bar->ZoomChanged();
  QDialog::done(result);
}

void ShowZoomDialog(QWidget* owner, EditorControl& editor) {
  TZoomDialog dialog(owner, editor);
  // Escape skips the refresh but does not restore the former zoom, which was already set step by
  // step.
  if (platform::showModal(dialog) == QDialog::Accepted) editor.GEDiagramRefresh(0);
}

}  // namespace host
