#pragma once
// A combo box in a table cell: the cell's value, the cell's `selectedItem` and the D#ComboBox
// that describes the column's (or the cell's own) choices are brought into agreement when the
// control is made; its style, items and text follow the cell on every build.
#include <QComboBox>
#include <optional>

#include "list_boxes.h"
#include "metamodel/accessors.h"

namespace formara {

// An edit field costs much, and only the selected row shows its combo box: a combo box that
// takes typed text gets its field when it first shows and keeps its text itself until then.
class CellComboBox final : public DialogComboBox {
  Q_OBJECT

 public:
  explicit CellComboBox(QWidget* parent) : DialogComboBox(parent) {}

  bool takesTypedText() const { return typedText_.value_or(isEditable()); }
  void setTakesTypedText(bool takes);
  // The text the combo box shows, or will show once it has its field.
  QString shownText() const { return pendingText_.value_or(currentText()); }
  void showText(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool waitsForField() const { return typedText_.value_or(false) && !isEditable(); }

  std::optional<bool> typedText_;
  std::optional<QString> pendingText_;
};

// For a combo box just made for the cell.
void agreeComboCell(const metamodel::VTableCell& cell, const metamodel::ComboBox& comboBox, bool editable);
void showComboCell(CellComboBox& control, const metamodel::VTableCell& cell, const metamodel::ComboBox& comboBox,
                   bool editable, bool isNew);

}  // namespace formara
