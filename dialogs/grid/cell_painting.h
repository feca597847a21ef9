#pragma once
// Which cell controls of a vertical table show, and how texts fit their cells. Only the selected
// row shows its editing controls; elsewhere their contents are painted, while check boxes and
// push buttons stay live in every row in view.
#include <QCheckBox>
#include <QFontMetrics>
#include <QString>

namespace formara {

// A check box in a table cell; one the model forbids to edit stays disabled even in the selected
// row.
class GridCheckBox : public QCheckBox {
 public:
  GridCheckBox(QWidget* parent, bool editAllowed) : QCheckBox(parent), editAllowed_(editAllowed) {}
  bool editAllowed() const { return editAllowed_; }

 private:
  bool editAllowed_;
};

enum class CellKind { Empty, Label, Edit, ComboBox, CheckBox, PushButton, ImageButton };

CellKind cellKindOf(const QWidget* control);

struct CellControlState {
  bool visible = false;
  bool enabled = false;
  bool enabledChanges = false;  // false: the control keeps its own enabled state
};

CellControlState cellControlState(const QWidget* control, bool selectedRow, bool inView);

// The text shortened with "..." to fit maxWidth; empty when not even "..." fits.
QString truncateText(const QFontMetrics& metrics, const QString& text, int maxWidth);

}  // namespace formara
