/*
 * Offers, shows and stores the types that a compartment type blocks. The model keeps them as
 * blocking links, while the dialog holds plain captions: the table is filled from the links, the
 * combo box lists the captions to choose from, and the write-back searches a type for each caption
 * and links it. Offering and searching walk the same siblings and the types below them, depth
 * first, with a path handed through the recursion to stop circles. Deleting a row is a mark
 * followed by the same write-back as an edit.
 */
#include "typedialog/blocking_table.h"

#include <vector>

#include "elements/dialog_utilities.h"
#include "elements/log_and_events.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/compart_type_path.h"
#include "forms/handled_event.h"
#include "forms/table_rows.h"
#include "forms/table_tab.h"
#include "t7/message_natives.h"
#include "typedialog/combo_box_column.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

std::string captionOf(const T7_Var_2& compartType) { return compartType.getAttrString(nm(attr::CompartType_caption)); }

// The objects linked by the role, in link order.
std::vector<T7_Var_2> linked(const T7_Var_2& owner, const toolmm::Name& role) {
  std::vector<T7_Var_2> partners;
  T7_Var_2 partner(nm(cls::CompartType));
  if (owner.isNull() || !partner.setFirstByRelation(owner, nm(role))) return partners;
  do {
    // Each partner is copied out of the walk, so that callers may delete the links they iterate
    // over without disturbing it, as removeBlockingLinks does.
    T7_Var_2 copy(nm(cls::CompartType));
    copy.assign(partner);
    partners.push_back(copy);
  } while (partner.next());
  return partners;
}

// The siblings of the compartment type, itself among them; false when it has no owner.
bool siblingsOf(const T7_Var_2& compartType, std::vector<T7_Var_2>& siblings) {
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 parent(nm(cls::CompartType));
  if (compartType.isNull()) return false;
  // The element type is tried first, so a type linked to both kinds of owner gets its top-level
  // siblings. Only the first owner found counts.
  if (elemType.setFirstByRelation(compartType, nm(role::CompartType_elemType))) {
    siblings = linked(elemType, role::ElemType_compartType);
    return true;
  }
  if (!parent.setFirstByRelation(compartType, nm(role::CompartType_parentCompartType))) return false;
  siblings = linked(parent, role::CompartType_subCompartType);
  return true;
}

// Appends the captions in pre-order: a type with X and Y below it, and X1 below X, gives X, X1, Y.
// The type's own caption is left to the caller.
void addSubChoices(const T7_Var_2& compartType, T7_Var_2& comboBox, CompartTypePath& path) {
  // Entering and leaving must stay paired, because callers reuse the path for the next type; a
  // refused entry is therefore not left.
  if (!path.enter(compartType)) return;
  for (const T7_Var_2& sub : linked(compartType, role::CompartType_subCompartType)) {
    newTracedComboBoxItem(comboBox, captionOf(sub));
    addSubChoices(sub, comboBox, path);
  }
  path.leave();
}

// The first sub-compartment type of the caption below the compartment type, depth first.
T7_Var_2 firstBelow(const T7_Var_2& compartType, const std::string& name, CompartTypePath& path) {
  T7_Var_2 found(nm(cls::CompartType));
  if (!path.enter(compartType)) return found;
  for (const T7_Var_2& sub : linked(compartType, role::CompartType_subCompartType)) {
    if (captionOf(sub) == name) found.assign(sub);
    else found.assign(firstBelow(sub, name, path));
    // Breaking out instead of returning lets the path be left on a hit too.
    if (!found.isNull()) break;
  }
  path.leave();
  return found;
}

bool linkFirstBelow(T7_Var_2& blocker, const T7_Var_2& compartType, const std::string& name) {
  CompartTypePath path;
  const T7_Var_2 found = firstBelow(compartType, name, path);
  if (found.isNull()) return false;
  addLinkTraced(blocker, found, nm(role::CompartType_blocking));
  return true;
}

// A sibling's whole subtree comes before the next sibling. With siblings A and B, and another B
// below A, the name B links the one below A. A name that no candidate has adds no link.
void linkFirstCandidate(T7_Var_2& blocker, const std::vector<T7_Var_2>& siblings, const std::string& name) {
  for (const T7_Var_2& sibling : siblings) {
    if (captionOf(sibling) == name) {
      addLinkTraced(blocker, sibling, nm(role::CompartType_blocking));
      return;
    }
    if (linkFirstBelow(blocker, sibling, name)) return;
  }
}

void removeBlockingLinks(T7_Var_2& compartType) {
  for (const T7_Var_2& blocked : linked(compartType, role::CompartType_blocking)) {
    compartType.deleteLink(blocked, nm(role::CompartType_blocking));
  }
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_add_ColumnType_blocking_ComboBox(T7_Var_2 table, std::string name, T7_Var_2 compartType) {
  auto trace = TracedProcedure::function(
      "add_ColumnType_blocking_ComboBox", {{"table", table}, {"name", name}, {"compartType", compartType}});
  T7_Var_2 comboBox(nm(cls::D_ComboBox));
  T7_Var_2 column = newComboBoxColumn(trace, table, name, false, comboBox);
  std::vector<T7_Var_2> siblings;
  trace.step(4, "find the compartment type's siblings");
  // Without an owner there is nothing to offer, but the column is already on the table and is
  // returned with an empty combo box.
  if (!siblingsOf(compartType, siblings)) {
    T7_Func_showMsg("Error in add_ColumnType_blocking_ComboBox");
    trace.step(6, "return the column");
    return column;
  }
  T7_Var_2 own(nm(cls::CompartType));
  own.assign(compartType);
  const std::string ownCaption = captionOf(own);
  CompartTypePath path;
  trace.step(5, "an item for each sibling of another caption and each type below the siblings");
  for (const T7_Var_2& sibling : siblings) {
    // The comparison is by caption, not by object, so a sibling that shares the type's caption is
    // left out as well. The types below it, and those below the type itself, are still offered.
    if (captionOf(sibling) != ownCaption) newTracedComboBoxItem(comboBox, captionOf(sibling));
    addSubChoices(sibling, comboBox, path);
  }
  trace.step(6, "return the column");
  return column;
}

void T7_Func_fill_blocking_comboBox(T7_Var_2 compartType, T7_Var_2 comboBox) {
  auto trace = TracedProcedure::procedure(
      "fill_blocking_comboBox", {{"compartType", compartType}, {"comboBox", comboBox}});
  CompartTypePath path;
  trace.step(1, "an item for each sub-compartment type, each followed by the types below it");
  // Unlike the column's own list, this one holds no siblings. Items are added to what the combo
  // box has; nothing is cleared here.
  addSubChoices(compartType, comboBox, path);
}

void T7_Func_fill_blockingTable(T7_Var_2 table, T7_Var_2 compartType) {
  auto trace = TracedProcedure::procedure("fill_blockingTable", {{"table", table}, {"compartType", compartType}});
  for (const T7_Var_2& blocked : linked(compartType, role::CompartType_blocking)) {
    const std::string caption = captionOf(blocked);
    trace.step(1, "a row for the blocked type \"" + caption + "\"");
    trace.step(2, "its cell \"" + caption + "\"");
    addTableRow(table, {caption});
  }
}

void T7_Func_update_blockingTable() {
  auto trace = TracedProcedure::procedure("update_blockingTable");
  trace.step(1, "take the dialog event");
  const T7_Var_2 event = handledDialogEvent();
  trace.step(2, "take the edited compartment type");
  const T7_Var_2 type = selectedTreeType();
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 table(nm(cls::D_VTable));
  // The tree can also show an element type; the variable then stays null and the handler ends with
  // its message before any link is touched.
  if (!type.isNull() && type.isTypeOf(nm(cls::CompartType))) compartType.assign(type);
  std::vector<T7_Var_2> siblings;
  trace.step(3, "take the table");
  const bool found = !event.isNull() && !compartType.isNull() && table.setFirstByRelation(event, nm(role::D_Event_source));
  // Every row is read before a link goes, so that a row without cell leaves the links as they were.
  const auto rows = found ? rowsToWriteBack(table, 1) : std::nullopt;
  if (!rows) {
    T7_Func_showMsg("Error in update_blockingTable");
    return;
  }
  trace.step(4, "delete the compartment type's blocking links");
  removeBlockingLinks(compartType);
  trace.step(5, "find the compartment type's siblings");
  if (!siblingsOf(compartType, siblings)) {
    T7_Func_showMsg("Error in update_blockingTable");
    return;
  }
  trace.step(6, "link the first candidate of each row's caption");
  // The links are made in row order, which is the order fill_blockingTable shows them in. Two rows
  // of one caption both resolve to the same first candidate.
  for (const TableRowValues& cells : *rows) linkFirstCandidate(compartType, siblings, cells[0]);
  trace.step(7, "delete the dialog event");
  T7_Func_delete_event();
}

bool T7_Func_add_blocking(T7_Var_2 blocker, T7_Var_2 compartType, std::string name) {
  auto trace = TracedProcedure::function(
      "add_blocking", {{"blocker", blocker}, {"compartType", compartType}, {"name", name}});
  trace.step(2, "link the blocker to the first type of the name below the compartment type");
  // The compartment type itself and its siblings are not compared, and the blocker's existing
  // links are kept.
  return linkFirstBelow(blocker, compartType, name);
}

void T7_Func_delete_blockingTable() {
  auto trace = TracedProcedure::procedure("delete_blockingTable");
  trace.step(1, "mark the selected row deleted");
  // The mark has to come first, since the write-back reads the rows as they stand when it runs.
  T7_Func_set_row_deleted();
  trace.step(2, "write the table back");
  T7_Func_update_blockingTable();
}

}  // extern "C"
