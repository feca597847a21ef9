#pragma once
// What a seeded walk of the host's tests compares after a step, an Undo or a Redo: the boxes in
// their containers and the lines with their ends, the types of the elements and their texts, as
// the model holds them; where the window shows the boxes; the looks the styles keep; the tool's
// metamodel; the diagram of another window the walk edits. One text a fact, sorted, part by part.
#include <cstdint>
#include <string>

#include "support/model_and_window.h"

namespace host {
class TMyMDIForm;
}

namespace host_testing {

struct WalkedState {
  DiagramTexts symbols;
  DiagramTexts types;
  DiagramTexts texts;
  DiagramTexts places;
  DiagramTexts styles;
  DiagramTexts metamodel;
  // What the model holds of the diagram of another window of the project the walk edits too;
  // empty when it edits one.
  DiagramTexts otherWindow;
  bool operator==(const WalkedState&) const = default;
};

// The project as the window's diagram and the repository hold it now; without the places when
// they are left out of the comparison.
WalkedState walkedStateOf(host::TMyMDIForm* window, bool withPlaces);

// The facts that one state holds and the other does not, part by part, a line each.
std::string differencesBetween(const WalkedState& expected, const WalkedState& held);

// The id of the element's type; "none" when it has no type.
std::string walkedTypeOf(int32_t element);

}  // namespace host_testing
