#pragma once
// The pattern that every table tab of the element-type dialog follows: a title label, a table
// type with its button captions, the columns, the table with its "FocusLost" write-back and its
// "DeleteButtonClick" handler; one row per model object; and a write-back that rebuilds the
// table's model objects from every row not marked deleted, in row order.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "t7/var.h"

namespace t7main {

// The texts and procedure names that tell one table tab from another.
struct TableTabShape {
  const char* titleId;  // the label above the table
  const char* titleCaption;
  const char* insertButtonCaption;
  const char* deleteButtonCaption;
  const char* writeBackProcedure;
  const char* deleteProcedure;
};

// The cell values of a row, in column order.
using TableRowValues = std::vector<std::string>;

// Adds the label and the table type, lets the caller add the columns, then the table with its
// two handlers; returns the table, still empty.
t7::T7_Var_2 buildTableTab(t7::T7_Var_2& tab, const TableTabShape& shape,
                           const std::function<void(t7::T7_Var_2& tableType)>& addColumns);
// A new row, last in the table, as a fill makes it.
void addTableRow(t7::T7_Var_2& table, const TableRowValues& values);
// The values of the rows not marked deleted, each cut to the column count; none at all when a
// row has fewer cells than that, so that a short row leaves the model as it was.
std::optional<std::vector<TableRowValues>> rowsToWriteBack(const t7::T7_Var_2& table, size_t columnCount);
// After a write-back that kept the model as it was: every row is marked deleted, the fill adds a
// row per kept model object, and the shown table is refreshed, so that it shows what is kept.
void showKeptRows(t7::T7_Var_2& table, const std::function<void(t7::T7_Var_2& table)>& fill);
// The n-th table ("VTable") of the last container along the path of ids, each container the
// first direct component with its id; null, reported by the lookup, when one is missing.
t7::T7_Var_2 tableOfForm(const t7::T7_Var_2& form, const std::vector<const char*>& containerPath, int32_t n);
// The type tree's selected node, and the type it shows; null when none.
t7::T7_Var_2 selectedTreeNode();
t7::T7_Var_2 selectedTreeType();
// The procedure that the table's "FocusLost" runs; empty when it has none.
std::string tableWriteBackProcedure(const t7::T7_Var_2& table);

}  // namespace t7main
