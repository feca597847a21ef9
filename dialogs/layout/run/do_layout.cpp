// The layout run: passes of constraint building, solving and flow arrangement until every
// flowing scroll box is content, then the report of every control's place.
#include <memory>
#include <optional>
#include <string>

#include "constraints/constraint_builder.h"
#include "flow/flow_arrangement.h"
#include "formara/component_tree.h"
#include "run/debug_log.h"
#include "run/layout_report.h"
#include "solve/quadratic_layout.h"
#include "solve/solve_phases.h"
#include "tree/least_extent.h"
#include "tree/working_tree.h"

namespace formara::layout {

namespace {

// One pass: a fresh constraint set from the working tree, solved. Nothing when the pass has no
// solution; otherwise the solution and whether the flow arrangement accepted it.
struct PassResult {
  std::vector<double> solution;
  bool settled;
};

// A form that needs more room than the solver can give has no solution: the log says so.
void reportTooLarge(const WorkingNode& root, const ComponentTreeConstraints& constraints) {
  const auto largest = static_cast<int64_t>(largestExtent(constraints));
  for (const bool horizontal : {true, false}) {
    const int64_t needed = leastExtent(root, horizontal);
    if (needed <= largest) continue;
    appendDebugLine("Formara: the form needs " + std::to_string(needed) + " pixels in " +
                    (horizontal ? "width" : "height") + ", more than the " + std::to_string(largest) +
                    " pixels its layout can hold");
  }
}

std::optional<PassResult> runPass(WorkingNode& root, int32_t width, int32_t height) {
  ComponentTreeConstraints constraints;
  buildConstraints(constraints, root, width, height);
  std::optional<std::vector<double>> x = solveLayout(constraints);
  if (!x) {
    reportTooLarge(root, constraints);
    return std::nullopt;
  }
  const bool settled = checkRecalculation(root, *x);
  return PassResult{std::move(*x), settled};
}

// Every pass that does not settle marks one more scroll box `wrapped`, and a wrapped box
// never asks again, so the loop ends. The places point into the tree, which the caller keeps
// until they are reported.
std::optional<std::vector<ComponentTreeNodeLayout>> layOut(WorkingTree& tree, int32_t width, int32_t height) {
  for (;;) {
    std::optional<PassResult> pass = runPass(*tree.root(), width, height);
    if (!pass) return std::nullopt;
    if (pass->settled) return collectLayouts(*tree.root(), pass->solution);
  }
}

}  // namespace

}  // namespace formara::layout

extern "C" int32_t DoLayout(ComponentTreeNodeClass* root, int32_t width, int32_t height,
                            ComponentTreeNodeLayoutCallback callback) noexcept {
  if (root == nullptr) return 0;
  try {
    std::unique_ptr<formara::layout::WorkingTree> tree = formara::layout::buildWorkingTree(*root);
    std::optional<std::vector<ComponentTreeNodeLayout>> places = formara::layout::layOut(*tree, width, height);
    if (!places) return 0;
    if (callback == nullptr) return 1;
    for (const ComponentTreeNodeLayout& place : *places) {
      auto record = std::make_unique<ComponentTreeNodeLayout>(place);
      callback(record.get());
    }
    return 1;
  } catch (...) {
    return 0;
  }
}
