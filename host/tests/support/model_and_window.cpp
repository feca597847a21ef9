/*
 * Writes the repository's view of a diagram and the editor control's view of it as texts of the
 * same form, so that the two can be compared as plain lists. Both sides name things by repository
 * element id: the model side follows links from the diagram, the window side walks the control's
 * symbols and turns each into its element. Sorting at the end takes the order of links and symbols
 * out of the comparison. Symbols and compartment texts are gathered separately and joined in a
 * DiagramHolding.
 */
#include "support/model_and_window.h"

#include <algorithm>

#include "main_test_kit/tool_fixture.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "window/diagram_window.h"

namespace host_testing {

namespace {

using host::EditorControl;
using host::TMyMDIForm;
using main_test_kit::partnersOf;

// Gives 0 when the role has no partner, the same number the window side gives for no symbol, so a
// box outside any container reads "box 12 in 0" on both sides.
int32_t firstPartner(int32_t object, const std::string& role) {
  const std::vector<int32_t> partners = partnersOf(object, role);
  return partners.empty() ? 0 : partners.front();
}

std::string boxText(int32_t element, int32_t container) {
  return "box " + std::to_string(element) + " in " + std::to_string(container);
}
std::string pinText(int32_t element, int32_t owner) {
  return "pin " + std::to_string(element) + " of " + std::to_string(owner);
}
std::string lineText(int32_t element, int32_t start, int32_t end) {
  return "line " + std::to_string(element) + " from " + std::to_string(start) + " to " + std::to_string(end);
}

// The order is that of text, not of numbers: "box 10" comes before "box 9". That is enough, since
// the lists are just compared for equality.
DiagramTexts sorted(DiagramTexts texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

// The symbols' elements as the control keeps them; a symbol whose element is gone, or one whose
// element another symbol shows already, is named as such.
class ShownElements {
 public:
  // Holds a reference to the window's control, so it must not outlive the window.
  explicit ShownElements(TMyMDIForm* window) : control_(window->Control()) {}

  int32_t of(int32_t symbol) const { return symbol == 0 ? 0 : control_.GESymbolGetExtId(symbol); }
  // Boxes, pins and lines share one list of seen elements, so an element drawn once as a box and
  // again as a line is reported too. The first symbol added keeps the plain text. The prefixes
  // occur in no model text, which makes the comparison fail on such a symbol.
  void add(int32_t symbol, std::string text) {
    const int32_t element = of(symbol);
    if (element == 0 || ObjectExists(element) == 0) {
      texts_.push_back("symbol without element: " + text);
    } else if (std::find(seen_.begin(), seen_.end(), element) != seen_.end()) {
      texts_.push_back("second symbol: " + text);
    } else {
      texts_.push_back(std::move(text));
    }
    seen_.push_back(element);
  }
  DiagramTexts texts() const { return sorted(texts_); }

 private:
  EditorControl& control_;
  DiagramTexts texts_;
  std::vector<int32_t> seen_;
};

}  // namespace

// Pins are reached through the port role of their node and not through the diagram. An element
// whose class is neither "Node" nor "Edge" gives no text.
DiagramTexts heldInModel(TMyMDIForm* window) {
  DiagramTexts texts;
  for (const int32_t element : partnersOf(window->DiagramId, "element")) {
    const std::string cls = main_test_kit::classNameOf(element);
    if (cls == "Node") texts.push_back(boxText(element, firstPartner(element, "container")));
    if (cls == "Edge") texts.push_back(lineText(element, firstPartner(element, "start"), firstPartner(element, "end")));
    if (cls != "Node") continue;
    for (const int32_t port : partnersOf(element, "port")) texts.push_back(pinText(port, element));
  }
  return sorted(texts);
}

std::vector<int32_t> edgesHeldIn(TMyMDIForm* window) {
  std::vector<int32_t> edges;
  for (const int32_t element : partnersOf(window->DiagramId, "element")) {
    if (main_test_kit::classNameOf(element) == "Edge") edges.push_back(element);
  }
  return edges;
}

DiagramTexts shownInWindow(TMyMDIForm* window) {
  EditorControl& control = window->Control();
  const int32_t diagram = window->EditorDiagram;
  ShownElements shown(window);
  for (int32_t index = 0; index < control.GEDiagramGetBoxCount(diagram); ++index) {
    const int32_t box = control.GEDiagramGetBox(diagram, index);
    shown.add(box, boxText(shown.of(box), shown.of(control.GESymbolGetFather(box))));
    for (int32_t pinIndex = 0; pinIndex < control.GEBoxGetPinCount(box); ++pinIndex) {
      const int32_t pin = control.GEBoxGetPin(box, pinIndex);
      shown.add(pin, pinText(shown.of(pin), shown.of(box)));
    }
  }
  for (int32_t index = 0; index < control.GEDiagramGetLineCount(diagram); ++index) {
    const int32_t line = control.GEDiagramGetLine(diagram, index);
    shown.add(line, lineText(shown.of(line), shown.of(control.GELineGetStartPin(line)),
                             shown.of(control.GELineGetEndPin(line))));
  }
  return shown.texts();
}

namespace {

// Empty texts are dropped and the rest sorted, so neither an empty compartment nor the order of
// compartments counts as a difference. For element 7 the texts "b", "" and "a" give "element 7:
// [a] [b]"; with no text left it is "element 7:".
std::string elementTexts(int32_t element, std::vector<std::string> texts) {
  texts.erase(std::remove(texts.begin(), texts.end(), std::string()), texts.end());
  std::sort(texts.begin(), texts.end());
  std::string text = "element " + std::to_string(element) + ":";
  for (const std::string& each : texts) text += " [" + each + "]";
  return text;
}

}  // namespace

// Takes the "input" value of each compartment, of the diagram's own elements alone: pins are left
// out here and in textsShownInWindow alike.
DiagramTexts textsHeldInModel(TMyMDIForm* window) {
  DiagramTexts texts;
  for (const int32_t element : partnersOf(window->DiagramId, "element")) {
    std::vector<std::string> values;
    for (const int32_t compartment : partnersOf(element, "compartment")) {
      values.push_back(main_test_kit::attrOf(compartment, "input"));
    }
    texts.push_back(elementTexts(element, std::move(values)));
  }
  return sorted(texts);
}

// A symbol without an element is not marked here but listed under its id as it is; shownInWindow
// is the one that reports it.
DiagramTexts textsShownInWindow(TMyMDIForm* window) {
  EditorControl& control = window->Control();
  const int32_t diagram = window->EditorDiagram;
  DiagramTexts texts;
  const auto add = [&](int32_t symbol) {
    std::vector<std::string> shown;
    for (int32_t index = 0, count = control.GESymbolGetCompartmentCount(symbol); index < count; ++index) {
      shown.push_back(platform::toUtf8(control.GECompartmentGetText(control.GESymbolGetCompartment(symbol, index))));
    }
    texts.push_back(elementTexts(control.GESymbolGetExtId(symbol), std::move(shown)));
  };
  for (int32_t index = 0; index < control.GEDiagramGetBoxCount(diagram); ++index) add(control.GEDiagramGetBox(diagram, index));
  for (int32_t index = 0; index < control.GEDiagramGetLineCount(diagram); ++index) add(control.GEDiagramGetLine(diagram, index));
  return sorted(texts);
}

// GoogleTest finds this by the type's namespace and uses it to print both sides when a comparison
// fails, one text a line.
void PrintTo(const DiagramHolding& holding, std::ostream* out) {
  for (const std::string& text : holding.symbols) *out << "\n  " << text;
  for (const std::string& text : holding.texts) *out << "\n  " << text;
}

DiagramHolding holdingInModel(TMyMDIForm* window) { return {heldInModel(window), textsHeldInModel(window)}; }
DiagramHolding holdingShownIn(TMyMDIForm* window) { return {shownInWindow(window), textsShownInWindow(window)}; }

}  // namespace host_testing
