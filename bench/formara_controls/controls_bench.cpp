// A form of 200 labelled rows on four tabs: opened offscreen (goal: under 200 ms) and refreshed
// as a whole (goal: under 50 ms).

#include <benchmark/benchmark.h>

#include "common/instruction_count.h"
#include "form_factory.h"
#include "forms/dialog_form.h"
#include "tool_project_session.h"

namespace {

using formara_bench::added;
using formara_bench::Session;
using formara_bench::skippedWithoutProject;

// Makes 4 x 50 = 200 rows of three components each, a box with its label and field, so 605
// components with the tabs and their container. The objects go into the connected project, so
// callers check the session first.
metamodel::Form rowsOnFourTabs() {
  const metamodel::Form form = metamodel::Form::create();
  // added returns the component it has just attached, so each result serves as the container for
  // the next level.
  const auto tabs = added(form, metamodel::TabContainer::create());
  for (int t = 0; t < 4; ++t) {
    const auto tab = added(tabs, metamodel::Tab::create());
    tab.setCaption(u"Page");
    for (int r = 0; r < 50; ++r) {
      const auto row = added(tab, metamodel::HorizontalBox::create());
      added(row, metamodel::Label::create()).setCaption(u"Attribute name");
      added(row, metamodel::InputField::create()).asTextBox().setText(u"value");
    }
  }
  return form;
}

void BM_OpenForm(benchmark::State& state) {
  // Declared first and so destroyed last: the window and the form must be gone before the project
  // is disconnected and the QApplication, if this session made it, is deleted.
  Session session("formara_controls_bench");
  if (skippedWithoutProject(session, state)) return;
  const metamodel::Form form = rowsOnFourTabs();
  InstructionCount counted(state);
  for (auto _ : state) {
    // The window lives for one pass, so its destruction is part of the measured time.
    formara::DialogForm window(nullptr, form);
    window.show();
    benchmark::DoNotOptimize(window.contentSize());
  }
}
BENCHMARK(BM_OpenForm)->Unit(benchmark::kMillisecond);

void BM_RefreshWholeForm(benchmark::State& state) {
  Session session("formara_controls_bench");
  if (skippedWithoutProject(session, state)) return;
  const metamodel::Form form = rowsOnFourTabs();
  formara::DialogForm window(nullptr, form);
  window.show();
  InstructionCount counted(state);
  for (auto _ : state) {
    // No event loop runs here, so without the explicit delivery below, controls given to
    // deleteLater would pile up from pass to pass and make later refreshes work on a growing
    // window.
    formara::refreshFormControls(form.asComponent(), window);
    // Replaced controls go once the refresh is over, as after a command.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_RefreshWholeForm)->Unit(benchmark::kMillisecond);

}  // namespace
