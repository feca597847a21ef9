#pragma once
// The scrolling body of the property dialog: one row per property-diagram row (an optional
// check box, a label and an optional value field), arranged in two columns and centred while
// the visible area is larger than the row block.
#include <QScrollArea>
#include <memory>
#include <vector>

#include "layout/row_layout.h"
#include "rules/row_rules.h"
#include "view/row_fields.h"

class QCheckBox;
class QLabel;

namespace property {

struct PropertyRow {
  QCheckBox* box = nullptr;   // or none
  QLabel* label = nullptr;
  RowField* field = nullptr;  // none for a label row
};

class PropertyDiagramPanel final : public QScrollArea {
 public:
  explicit PropertyDiagramPanel(QWidget* parent);
  ~PropertyDiagramPanel() override;

  // Appends a row; the caller sets the check box state, the value and the choices afterwards.
  PropertyRow addRow(FieldKind kind, bool withCheckBox, std::u16string_view labelText);

  int rowCount() const { return static_cast<int>(rows_.size()); }
  const PropertyRow& row(int index) const { return rows_[static_cast<size_t>(index)]; }

  // Measures the rows once (with the dialog's font), places every control, and answers the
  // size of the row block.
  layout::Size arrangeRows(const QFont& font);

  // What the panel has around its visible area.
  layout::Size frameSize() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void measure(const QFont& font);
  void place();
  int placedOrigin(int clientExtent, int blockExtent, const QScrollBar& bar) const;

  QWidget* content_;
  std::vector<PropertyRow> rows_;
  std::vector<std::unique_ptr<RowField>> fields_;
  std::vector<layout::RowMetrics> metrics_;
  layout::Columns columns_;
  int checkBoxWidth_ = 0;
  bool measured_ = false;
};

}  // namespace property
