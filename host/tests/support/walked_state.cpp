/*
 * Turns what the model and a window hold into lists of short sorted texts, and tells two such
 * snapshots apart. The facts about boxes, lines, texts, styles and metamodel come from the helpers
 * of the model support, while places and element types are gathered here. A walk takes one state
 * as expected and another later, and compares them part by part, so a difference can be named by
 * its part and its fact.
 */
#include "support/walked_state.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "main_test_kit/tool_fixture.h"
#include "support/project_snapshot.h"
#include "window/diagram_window.h"

namespace host_testing {

namespace {

using main_test_kit::partnersOf;

// Where the window shows the boxes, by their elements.
DiagramTexts shownPlacesIn(host::TMyMDIForm* window) {
  host::EditorControl& control = window->Control();
  DiagramTexts places;
  for (int32_t index = 0; index < control.GEDiagramGetBoxCount(window->EditorDiagram); ++index) {
    const int32_t box = control.GEDiagramGetBox(window->EditorDiagram, index);
    places.push_back("box " + std::to_string(control.GESymbolGetExtId(box)) + " at " +
                     std::to_string(control.GESymbolGetPositionX(box)) + "," +
                     std::to_string(control.GESymbolGetPositionY(box)) + " size " +
                     std::to_string(control.GEBoxGetSizeX(box)) + "x" + std::to_string(control.GEBoxGetSizeY(box)));
  }
  // The control's order of boxes is no part of the state: states compare as lists, so without the
  // sort the same boxes in another order would differ.
  std::sort(places.begin(), places.end());
  return places;
}

DiagramTexts elementTypesIn(host::TMyMDIForm* window) {
  DiagramTexts types;
  for (const int32_t element : partnersOf(window->DiagramId, "element")) {
    // Sorted as text, element 10 comes before element 9, which does no harm as both states are
    // sorted alike.
    types.push_back("element " + std::to_string(element) + " of type " + walkedTypeOf(element));
  }
  std::sort(types.begin(), types.end());
  return types;
}

}  // namespace

WalkedState walkedStateOf(host::TMyMDIForm* window, bool withPlaces) {
  // The values stand in the order of the struct's fields. The last, the other window's part, stays
  // empty here for the caller to fill.
  return {heldInModel(window),
          elementTypesIn(window),
          textsHeldInModel(window),
          withPlaces ? shownPlacesIn(window) : DiagramTexts{},
          stylesHeld(),
          metamodelHeld(),
          {}};
}

std::string differencesBetween(const WalkedState& expected, const WalkedState& held) {
  // A part added to the state needs an entry here too, or a difference in it would be left out of
  // the text.
  const std::pair<const char*, DiagramTexts WalkedState::*> parts[] = {
      {"symbols", &WalkedState::symbols}, {"types", &WalkedState::types},   {"texts", &WalkedState::texts},
      {"places", &WalkedState::places},   {"styles", &WalkedState::styles}, {"metamodel", &WalkedState::metamodel},
      {"other window", &WalkedState::otherWindow}};
  std::string text;
  const auto missing = [](const DiagramTexts& facts, const std::string& fact) {
    return std::find(facts.begin(), facts.end(), fact) == facts.end();
  };
  for (const auto& [name, part] : parts) {
    for (const std::string& fact : expected.*part) {
      if (missing(held.*part, fact)) text += "\n  " + std::string(name) + " lacks: " + fact;
    }
    for (const std::string& fact : held.*part) {
      if (missing(expected.*part, fact)) text += "\n  " + std::string(name) + " has too: " + fact;
    }
  }
  return text;
}

std::string walkedTypeOf(int32_t element) {
  const std::vector<int32_t> types = partnersOf(element, "elemType");
  // An element linked to several types is told by the first.
  return types.empty() ? std::string("none") : main_test_kit::attrOf(types.front(), "id");
}

}  // namespace host_testing
