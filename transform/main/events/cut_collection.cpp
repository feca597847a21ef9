// Cut: the selection is copied into the graph clipboard and afterwards deleted. The deletion
// takes only what the copy took, from the same diagram's selection, so that nothing is lost that
// the clipboard did not receive.
#include "elements/commands.h"
#include "elements/element_deletion.h"
#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/copy_rules.h"
#include "events/graph_clipboard.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The selected elements that the copy took, gathered before any of them goes: a deletion
// cascades, and what it removes changes what the rules would answer afterwards.
T7_Var_2 copiedPartOf(const T7_Var_2& collection) {
  T7_Var_2 copied(nm(cls::Collection));
  T7_Var_2 element(nm(cls::Element));
  copied.addObj(nm(cls::Collection));
  if (!element.setFirstByRelation(collection, nm(role::Collection_element))) return copied;
  CopyRules rules(collection);
  do {
    if (rules.takes(element)) copied.addLink(element, nm(role::Collection_element));
  } while (element.next());
  return copied;
}

// The copy deletes the event it runs under; an event queued behind it is not the cut's to take.
void deleteEventIfStillFirst(int32_t event) {
  T7_Var_2 first(nm(cls::Event));
  if (first.setFirstToRoot(nm(cls::Event)) && first.getCurrentObjID() == event) first.deleteObj();
}

void deleteEach(const T7_Var_2& elements) {
  T7_Var_2 element(nm(cls::Element));
  if (!element.setFirstByRelation(elements, nm(role::Collection_element))) return;
  do {
    T7_Func_delete_element(T7_Var_2(element));
  } while (element.next());
}

}  // namespace

extern "C" {

void T7_Func_cut(T7_Var_2) { T7_Func_CopyCutCollection(); }

void T7_Func_CopyCutCollection() {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 event(nm(cls::Event));
  const int32_t ownEvent = event.setFirstToRoot(nm(cls::Event)) ? event.getCurrentObjID() : 0;
  diagram.assign(T7_Func_get_current_diagram());
  T7_Func_CopyCollection();
  T7_Func_execTransfCmd("finishCopyCutCollection", T7_Var_2(diagram));
  deleteEventIfStillFirst(ownEvent);
}

void T7_Func_finishCopyCutCollection() {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 copied(nm(cls::Collection));
  diagram.assign(diagramOfClipboardStep());
  if (diagram.isNull()) return;
  // Without a clipboard nothing was copied, so nothing may go.
  if (!T7_Func_get_graphClipboard().isNull()) {
    copied.assign(copiedPartOf(T7_Func_get_collection_of(T7_Var_2(diagram))));
    deleteEach(copied);
    copied.deleteObj();
  }
  T7_Func_okCmd_graphDiagram(T7_Var_2(diagram));
}

}  // extern "C"
