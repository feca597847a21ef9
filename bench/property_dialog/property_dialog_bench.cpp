// A property dialog of 500 rows of every field kind, built, arranged and shown on the offscreen
// platform and closed at once: the time the user waits before the dialog appears. Goal: under
// 200 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "common/instruction_count.h"
#include "common/offscreen_app.h"
#include "platform/qt_ui.h"
#include "view/property_dialog_form.h"

namespace {

constexpr int kRows = 500;

void addRows(property::PropertyDiagramPanel& panel) {
  for (int i = 0; i < kRows; ++i) {
    const std::u16string name = u"Property " + platform::fromUtf8(std::to_string(i));
    const auto kind = static_cast<property::FieldKind>(i % 4);
    const property::PropertyRow row = panel.addRow(kind, i % 5 == 0, name);
    if (!row.field) continue;
    row.field->setValue(u"value of " + name + (kind == property::FieldKind::Memo ? u"\r\nsecond line" : u""));
    if (kind == property::FieldKind::Menu) {
      for (const char16_t* item : {u"first", u"second", u"third"}) row.field->addChoice(item);
    }
  }
}

void BM_OpenPropertyDialog(benchmark::State& state) {
  bench_support::OffscreenApp();
  // Closed as soon as it is shown, after what showing it involves: the events its widgets posted
  // (polish, layout) are handled first, as the dialog's own event loop would before it appears.
  platform::setModalHook([](QDialog& dialog) {
    QCoreApplication::sendPostedEvents();
    dialog.reject();
  });
  InstructionCount counted(state);
  for (auto _ : state) {
    auto form = std::make_unique<property::PropertyDialogForm>(nullptr);
    addRows(form->panel());
    benchmark::DoNotOptimize(form->runModal());
  }
  platform::setModalHook({});
}

BENCHMARK(BM_OpenPropertyDialog)->Unit(benchmark::kMillisecond);

}  // namespace
