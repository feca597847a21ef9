// A table of 1,000 rows and 6 columns: opened offscreen (goal: under 300 ms) and its selection
// moved one row, repainted (goal: under 16 ms).

#include <benchmark/benchmark.h>

#include <memory>

#include "common/instruction_count.h"
#include "dialog_grid.h"
#include "forms/dialog_form.h"
#include "tool_project_session.h"

namespace {

using formara_bench::added;
using formara_bench::Session;
using formara_bench::skippedWithoutProject;

constexpr int kRows = 1000;

// Appends a column whose cells default to the given component. Columns are matched to cells by
// position, so the order of the calls must agree with the order of the values in each row.
void addColumn(const metamodel::VTable& table, const metamodel::Class& component) {
  const auto column = metamodel::VTableColumnType::create();
  column.setCaption(u"Column");
  column.defaultComponent().add(metamodel::TableComponent().assign(component));
  table.columnType().add(column);
}

// Four text columns, a check box and a combo box, editable.
metamodel::Form tableForm() {
  const metamodel::Form form = metamodel::Form::create();
  const auto table = added(form, metamodel::VTable::create());
  table.setEditable(true);
  for (int c = 0; c < 4; ++c) addColumn(table, metamodel::TextBox::create());
  addColumn(table, metamodel::CheckBox::create());
  const auto choices = metamodel::ComboBox::create();
  for (const char16_t* value : {u"low", u"medium", u"high"}) {
    const auto item = metamodel::Item::create();
    item.setValue(value);
    choices.item().add(item);
  }
  addColumn(table, choices);
  for (int r = 0; r < kRows; ++r) {
    const auto row = metamodel::VTableRow::create();
    // One value for each column in the order added above: four texts, "true" for the check box and
    // "medium", which is one of the combo box's three items. With kRows = 1000 this makes 6,000
    // cells.
    for (const char16_t* value : {u"name", u"type", u"note", u"0", u"true", u"medium"}) {
      const auto cell = metamodel::VTableCell::create();
      cell.setValue(value);
      row.vTableCell().add(cell);
    }
    table.vTableRow().add(row);
  }
  return form;
}

void BM_OpenTable(benchmark::State& state) {
  Session session("formara_grid_bench");
  if (skippedWithoutProject(session, state)) return;
  const metamodel::Form form = tableForm();
  InstructionCount counted(state);
  for (auto _ : state) {
    // Held by pointer so that the window can be destroyed at a chosen point, with the clock
    // stopped. A local object would be closed inside the measured time.
    auto window = std::make_unique<formara::DialogForm>(nullptr, form);
    window->show();
    benchmark::DoNotOptimize(window->contentSize());
    // The instruction count stops before the clock and starts again after it, so the instructions
    // spent in PauseTiming and ResumeTiming are not counted.
    counted.pause();
    state.PauseTiming();  // closing is not opening
    window.reset();
    state.ResumeTiming();
    counted.resume();
  }
}
BENCHMARK(BM_OpenTable)->Unit(benchmark::kMillisecond);

void BM_MoveSelectionOneRow(benchmark::State& state) {
  Session session("formara_grid_bench");
  if (skippedWithoutProject(session, state)) return;
  const metamodel::Form form = tableForm();
  formara::DialogForm window(nullptr, form);
  window.show();
  // tableForm returns only the form, so the table is found as instance 0: it is the only one
  // created in this session's fresh project.
  auto* grid = qobject_cast<formara::DialogGrid*>(window.controlOf(metamodel::VTable::instance(0).asComponent()));
  int row = 0;
  InstructionCount counted(state);
  for (auto _ : state) {
    // Alternates 1, 0, 1, 0, so that each pass really moves the selection. Selecting the same row
    // again would leave nothing to change.
    row = row == 0 ? 1 : 0;
    grid->selectDataRow(row);
    // repaint paints before it returns. update would only queue a paint event, and nothing in this
    // loop would deliver it.
    grid->viewport()->repaint();
  }
}
BENCHMARK(BM_MoveSelectionOneRow)->Unit(benchmark::kMillisecond);

}  // namespace
