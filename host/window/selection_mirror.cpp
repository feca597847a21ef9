#include "window/selection_mirror.h"

#include <algorithm>
#include <vector>

#include "host/editor_metamodel.h"
#include "host/linked_objects.h"
#include "repository/oxu_rep.h"
#include "window/callback_bridge.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host {
namespace {

constexpr int32_t kRebuildingDiagram = 2;
constexpr int32_t kBoxClass = 9;
constexpr int32_t kLineClass = 19;
constexpr int32_t kFreeCommentClass = 27;
constexpr int32_t kForkClass = 34;
constexpr int32_t kSelectableClasses[] = {kBoxClass, kLineClass, kFreeCommentClass, kForkClass};

int32_t elementRole() { return editorIds().collection.first; }

template <typename Change>
void changeCollection(Change change) {
  DisableUndo();
  change();
  EnableUndo();
}

// The elements of the active symbol, or else of every selected symbol, as the control shows them.
// A symbol whose element the model no longer holds, shown until the window is brought in line
// with the model, has none.
std::vector<int32_t> shownSelection(TMyMDIForm& window) {
  EditorControl& control = window.Control();
  std::vector<int32_t> elements;
  const auto add = [&](int32_t symbol) {
    const int32_t element = ElementOfSymbol(window, symbol);
    if (element != 0 && ObjectExists(element) != 0) elements.push_back(element);
  };
  if (const int32_t active = control.GEDiagramGetActiveSymbol(); active != 0) {
    add(active);
    return elements;
  }
  for (const int32_t classCode : kSelectableClasses) {
    for (int32_t index = 0, count = control.GEDiagramGetSelectedCount(window.EditorDiagram, classCode); index < count;
         ++index) {
      add(control.GEDiagramGetSelected(window.EditorDiagram, classCode, index));
    }
  }
  return elements;
}

std::vector<int32_t> sorted(std::vector<int32_t> elements) {
  std::sort(elements.begin(), elements.end());
  elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
  return elements;
}

// A mirror that already holds what the window shows keeps its order.
void mirrorShownSelection(TMyMDIForm& window) {
  const std::vector<int32_t> shown = shownSelection(window);
  if (sorted(shown) == sorted(LinkedObjects(window.Collection, elementRole()))) return;
  changeCollection([&] {
    DeleteLink(elementRole(), window.Collection, 0);
    for (const int32_t element : shown) CreateLink(elementRole(), window.Collection, element);
  });
}

}  // namespace

void MirrorActiveSymbol(TMyMDIForm& window, int32_t symbol) {
  const int32_t element = symbol != 0 ? ElementOfSymbol(window, symbol) : 0;
  changeCollection([&] {
    DeleteLink(elementRole(), window.Collection, 0);
    if (element != 0) CreateLink(elementRole(), window.Collection, element);
  });
}

// A symbol without element leaves the mirror as it is: a link to element 0 would empty it.
void MirrorSelectedSymbol(TMyMDIForm& window, int32_t symbol, bool selected) {
  if (symbol == 0) {
    if (!selected) changeCollection([&] { DeleteLink(elementRole(), window.Collection, 0); });
    return;
  }
  const int32_t element = ElementOfSymbol(window, symbol);
  if (element == 0) return;
  changeCollection([&] {
    if (selected) {
      CreateLink(elementRole(), window.Collection, element);
    } else {
      DeleteLink(elementRole(), window.Collection, element);
    }
  });
}

// A window the host is rebuilding shows no selection of its own yet; the special windows have
// no collection.
void MirrorShownSelections() {
  for (TMyMDIForm* window : EditorWindows()) {
    if (window->IsOrdinary() && window->Collection > 0 && window->EditorDiagram != 0 &&
        window->Rebuilding != kRebuildingDiagram) {
      mirrorShownSelection(*window);
    }
  }
}

}  // namespace host
