#pragma once
// The modal property dialog: the rows' panel above a bottom panel with OK and Cancel.
#include <QDialog>

#include "view/property_diagram_panel.h"

class QPushButton;

namespace property {

class PropertyDialogForm final : public QDialog {
 public:
  // The owner window (may be null) also decides where the dialog is centred.
  explicit PropertyDialogForm(QWidget* owner);

  PropertyDiagramPanel& panel() { return *panel_; }

  // Sizes the window to the rows, focuses the first row that takes input and runs the modal
  // loop; true when the user pressed OK.
  bool runModal();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void focusFirstInputRow();
  layout::Size frameSize() const;

  PropertyDiagramPanel* panel_;
  QWidget* bottomPanel_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace property
