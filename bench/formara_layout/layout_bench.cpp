// Laying out large dialog forms: bands of group boxes stacked in a form, each group box holding
// a grid of Rows with a label and an edit field. A form of 200 controls should lay out well under 50 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "common/instruction_count.h"
#include "formara/component_tree.h"

namespace {

using Kind = ComponentTreeNodeKind;

struct TreeDeleter {
  void operator()(ComponentTreeNodeClass* node) const { DestroyComponentTree(node); }
};
using Tree = std::unique_ptr<ComponentTreeNodeClass, TreeDeleter>;

constexpr int64_t kRowsPerGroup = 10;
constexpr int64_t kGroupsPerBand = 5;

QWidget* fakeControl(intptr_t& next) { return reinterpret_cast<QWidget*>(16 * ++next); }

void addField(ComponentTreeNodeClass* row, intptr_t& next, int32_t width, int32_t maximumWidth) {
  ComponentTreeNodeClass* leaf = CreateComponentTreeChildNode(row, Kind::Leaf);
  leaf->control = fakeControl(next);
  leaf->minimumWidth = leaf->preferredWidth = width;
  leaf->maximumWidth = maximumWidth;
  leaf->minimumHeight = leaf->preferredHeight = leaf->maximumHeight = 21;
}

// Bands of five group boxes side by side; group boxes of ten Rows, each Row a label and an
// edit field: two leaves per Row.
Tree makeForm(int64_t leaves) {
  Tree form(CreateComponentTreeNode(Kind::VerticalBox));
  intptr_t next = 0;
  form->control = fakeControl(next);
  form->horizontalAlignment = form->verticalAlignment = -1;
  ComponentTreeNodeClass* band = nullptr;
  for (int64_t placed = 0, groups = 0; placed < leaves; ++groups) {
    if (groups % kGroupsPerBand == 0) band = CreateComponentTreeChildNode(form.get(), Kind::HorizontalBox);
    ComponentTreeNodeClass* group = CreateComponentTreeChildNode(band, Kind::VerticalBox);
    group->control = fakeControl(next);
    group->leftBorder = group->rightBorder = group->topBorder = group->bottomBorder = 2;
    group->leftPadding = group->rightPadding = group->topPadding = group->bottomPadding = 6;
    for (int64_t row = 0; row < kRowsPerGroup && placed < leaves; ++row, placed += 2) {
      ComponentTreeNodeClass* line = CreateComponentTreeChildNode(group, Kind::Row);
      addField(line, next, 80 + static_cast<int32_t>(row % 3) * 10, 200);
      addField(line, next, 150, 9999);
    }
  }
  return form;
}

void layOutForm(benchmark::State& state) {
  Tree form = makeForm(state.range(0));
  int64_t reported = 0;
  InstructionCount counted(state);
  for (auto _ : state) {
    if (DoLayout(form.get(), -1, -1, [](ComponentTreeNodeLayout*) {}) != 1) {
      state.SkipWithError("the form could not be laid out");
      return;
    }
    ++reported;
  }
  state.SetItemsProcessed(reported * state.range(0));
}

BENCHMARK(layOutForm)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
