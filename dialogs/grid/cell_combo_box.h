#pragma once
// A combo box in a table cell: the cell's value, the cell's `selectedItem` and the D#ComboBox
// that describes the column's (or the cell's own) choices are brought into agreement when the
// control is made; its style, items and text follow the cell on every build.
#include <QComboBox>

#include "metamodel/accessors.h"

namespace formara {

// For a combo box just made for the cell.
void agreeComboCell(const metamodel::VTableCell& cell, const metamodel::ComboBox& comboBox, bool editable);
void showComboCell(QComboBox& control, const metamodel::VTableCell& cell, const metamodel::ComboBox& comboBox,
                   bool editable, bool isNew);

}  // namespace formara
