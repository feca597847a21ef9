#pragma once
// What a diagram holds as the model has it and as its window shows it, one text an element: a
// box with its container, a pin with its box, a line with its two ends, each named by element;
// a symbol without element, or a second symbol of one element, shows as such. The two agree
// when the window shows what the model holds.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace host {
class TMyMDIForm;
}

namespace host_testing {

using DiagramTexts = std::vector<std::string>;

// The elements of the window's diagram in the repository, sorted.
DiagramTexts heldInModel(host::TMyMDIForm* window);
// The symbols of the window's editor control, sorted.
DiagramTexts shownInWindow(host::TMyMDIForm* window);
// The texts of the compartments of the window's diagram's elements, one text an element with
// its texts that are not empty, as the repository holds them and as the window shows them.
DiagramTexts textsHeldInModel(host::TMyMDIForm* window);
DiagramTexts textsShownInWindow(host::TMyMDIForm* window);
// A diagram's elements with their texts, as the model holds them or as the window shows them.
struct DiagramHolding {
  DiagramTexts symbols;
  DiagramTexts texts;
  bool operator==(const DiagramHolding&) const = default;
};
void PrintTo(const DiagramHolding& holding, std::ostream* out);
DiagramHolding holdingInModel(host::TMyMDIForm* window);
DiagramHolding holdingShownIn(host::TMyMDIForm* window);
// The edges of the window's diagram in the repository, in the diagram's order.
std::vector<int32_t> edgesHeldIn(host::TMyMDIForm* window);

}  // namespace host_testing
