/*
 * Works out the order in which Tab moves through a dialog and sets the initial focus. Controls are
 * grouped by parent widget and sorted by position; those named in the form's focus order are then
 * moved ahead within their parent. Finally a recursive walk links all of it into one chain.
 * Positions are read from the widgets, so the layout must be done before.
 */
#include "tree/tab_order.h"

#include <QLabel>
#include <QTabWidget>
#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

#include "forms/dialog_form.h"

namespace formara {

// Sorts into lines first, then from left to right within a line. Take places with top 10, left
// 100, then top 14, left 0, then top 40, left 50, all 20 high: the first line reaches down to 30,
// so the second place joins it and the third starts a new one, which gives 1, 0, 2.
std::vector<size_t> readingOrder(const std::vector<QRect>& places) {
  std::vector<size_t> byTop(places.size());
  std::iota(byTop.begin(), byTop.end(), size_t{0});
  // The index as last key makes equal places compare unequal, so the result is fixed although
  // std::sort is not stable.
  std::sort(byTop.begin(), byTop.end(), [&](size_t a, size_t b) {
    return std::tuple(places[a].top(), places[a].left(), a) < std::tuple(places[b].top(), places[b].left(), b);
  });
  std::vector<int> lineOf(places.size(), 0);
  int line = 0;
  QRect lineStart;
  for (size_t k = 0; k < byTop.size(); ++k) {
    const QRect& place = places[byTop[k]];
    // Measured against the place that opened the line, not the previous one; otherwise a staircase
    // of overlapping controls would all merge into one line.
    const bool onLine = k > 0 && place.top() <= lineStart.top() + lineStart.height();
    if (k > 0 && !onLine) ++line;
    if (!onLine) lineStart = place;
    lineOf[byTop[k]] = line;
  }
  std::vector<size_t> order = byTop;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return std::tuple(lineOf[a], places[a].left(), places[a].top(), a) <
           std::tuple(lineOf[b], places[b].left(), places[b].top(), b);
  });
  return order;
}

namespace {

bool isWindowedControl(const QWidget* control) { return qobject_cast<const QLabel*>(control) == nullptr; }

// The controls of one parent in reading order (creation order breaks ties).
std::vector<QWidget*> inReadingOrder(const std::vector<QWidget*>& controls) {
  std::vector<QRect> places;
  for (const QWidget* control : controls) places.push_back(control->geometry());
  std::vector<QWidget*> ordered;
  for (size_t index : readingOrder(places)) ordered.push_back(controls[index]);
  return ordered;
}

// Stops at the first windowed control on each branch, as the controls inside it belong to its own
// order. Nodes without such a control, and the window's own, are passed through.
void collectWindowedControls(const ComponentTreeNodeClass& node, const DialogForm& window,
                             std::vector<QWidget*>& controls) {
  if (node.control != nullptr && node.control != &window && isWindowedControl(node.control)) {
    controls.push_back(node.control);
    return;
  }
  for (const ComponentTreeNodeClass* child : node.children) collectWindowedControls(*child, window, controls);
}

struct ParentOrder {
  std::vector<QWidget*> placed;     // through focusOrder, in that order
  std::vector<QWidget*> remaining;  // in reading order
  size_t resume = 0;                // where the rest starts after the last placed control
};

class TabOrderBuilder {
 public:
  explicit TabOrderBuilder(DialogForm& window) : window_(window) {
    // The search is recursive and also meets widgets Qt creates inside controls; those have no
    // component and are left out.
    for (QObject* child : window.findChildren<QWidget*>()) {
      auto* control = static_cast<QWidget*>(child);
      if (window.componentOfControl.count(control) != 0 && isWindowedControl(control)) {
        parents_[control->parentWidget()].remaining.push_back(control);
      }
    }
    // Geometry is relative to the parent, so places can be compared only within one parent.
    for (auto& [parent, order] : parents_) order.remaining = inReadingOrder(order.remaining);
  }

  void placeFocusOrder() {
    const auto focusOrder = window_.form().focusOrder();
    for (int32_t i = 0; i < focusOrder.count(); ++i) {
      const auto node = window_.nodeOfComponent.find(focusOrder.at(i));
      if (node != window_.nodeOfComponent.end()) placeSubtree(*node->second);
    }
  }

  // One chain through the whole window: each control, then what lies inside it.
  void chain() {
    QWidget* previous = nullptr;
    chainChildrenOf(&window_, previous);
  }

  void focusFirstFocused() {
    const auto focused = window_.form().focused();
    if (focused.count() == 0) return;
    const auto node = window_.nodeOfComponent.find(focused.at(0));
    if (node == window_.nodeOfComponent.end()) return;
    std::vector<QWidget*> controls;
    collectWindowedControls(*node->second, window_, controls);
    if (!controls.empty()) inReadingOrder(controls).front()->setFocus();
  }

 private:
  void placeSubtree(const ComponentTreeNodeClass& node) {
    std::vector<QWidget*> controls;
    collectWindowedControls(node, window_, controls);
    for (QWidget* control : inReadingOrder(controls)) {
      ParentOrder& order = parents_[control->parentWidget()];
      const auto at = std::find(order.remaining.begin(), order.remaining.end(), control);
      // Already placed, for instance because the focus order names both a container and a control
      // in it; the first mention counts.
      if (at == order.remaining.end()) continue;
      // After the erase this index points at the control that followed. With a, b, c, d remaining
      // and c placed, it is 2 and a, b, d remain, so the final order is c, d, a, b.
      order.resume = static_cast<size_t>(at - order.remaining.begin());
      order.remaining.erase(at);
      order.placed.push_back(control);
    }
  }

  // A tab control keeps its pages in a stack of its own, one above the other: they follow in page
  // order, each with the controls on it.
  std::vector<QWidget*> childrenInOrder(QWidget* parent) {
    auto* pages = qobject_cast<QTabWidget*>(parent);
    if (pages == nullptr) return finalOrderOf(parent);
    std::vector<QWidget*> ordered;
    for (int index = 0; index < pages->count(); ++index) ordered.push_back(pages->widget(index));
    return ordered;
  }

  std::vector<QWidget*> finalOrderOf(QWidget* parent) {
    const auto found = parents_.find(parent);
    if (found == parents_.end()) return {};
    ParentOrder& order = found->second;
    std::vector<QWidget*> result = order.placed;
    const auto resume = order.remaining.begin() + static_cast<std::ptrdiff_t>(std::min(order.resume, order.remaining.size()));
    result.insert(result.end(), resume, order.remaining.end());
    result.insert(result.end(), order.remaining.begin(), resume);
    return result;
  }

  // The reference carries the last chained control out of the recursion: for a group G holding x
  // and y, followed by H, the chain is G, x, y, H.
  void chainChildrenOf(QWidget* parent, QWidget*& previous) {
    for (QWidget* control : childrenInOrder(parent)) {
      if (previous != nullptr) QWidget::setTabOrder(previous, control);
      previous = control;
      chainChildrenOf(control, previous);
    }
  }

  DialogForm& window_;
  std::map<QWidget*, ParentOrder> parents_;
};

}  // namespace

// The focus order must be placed before chaining, because the chain is read from the placed and
// remaining lists.
void assignTabOrder(DialogForm& window) {
  TabOrderBuilder builder(window);
  builder.placeFocusOrder();
  builder.chain();
  builder.focusFirstFocused();
}

}  // namespace formara
