#pragma once
// The "Zoom" dialog of a diagram window: sets its control's zoom in steps or to listed values.
#include <QDialog>
#include <cstdint>

class QComboBox;

namespace host {

class EditorControl;

class TZoomDialog final : public QDialog {
 public:
  TZoomDialog(QWidget* owner, EditorControl& editor);

  // Moves the zoom by the delta: beyond ten promille to the next multiple of it, else by it.
  // The combo box then shows the new zoom, as an inserted item when it is not listed.
  void ZoomStep(int32_t delta);

  QComboBox* ZoomCombo = nullptr;

 protected:
  void done(int result) override;

 private:
  void comboChange(int index);
  void stepClick(int32_t delta);
  int findZoom(int32_t zoom) const;
  void removeCustomItem();

  bool Busy = true;
  int CustomIndex = -1;
  EditorControl& Editor;
};

// Shows the dialog modally for the window's control; after OK the diagram is refreshed.
void ShowZoomDialog(QWidget* owner, EditorControl& editor);

}  // namespace host
