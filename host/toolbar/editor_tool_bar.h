#pragma once
// The editor tool bar on the main window's control bar. It serves the active diagram window:
// zoom out, a zoom track bar and zoom in, the overview window, previous and next diagram
// window, undo and redo.
#include <QPointer>
#include <QSlider>
#include <QToolBar>
#include <cstdint>

#include "palette/pictures.h"

class QToolButton;

namespace host {

class EditorControl;
class TMyMDIForm;

// Zoom in promille.
class TThinTrackBar final : public QSlider {
 public:
  explicit TThinTrackBar(QWidget* parent);
};

class TGEToolBar final : public QToolBar {
 public:
  explicit TGEToolBar(QWidget* controlBar);

  // Index 0 to 6 as the buttons are numbered; any other index does nothing. A bitmap that
  // cannot be loaded leaves the button without an image.
  void SetButton(int32_t index, int32_t bitmapId, const QString& hint);
  void GoActive(TMyMDIForm& window);
  void GoInActive();
  void EnableButtons();
  // The previous and next buttons after the window list changed.
  void WindowsChanged();
  void ZoomChanged();
  void SchemaClosed();
  void ShowSchemaClick();
  void ShowSchemaClick1();
  void ZoomInClick();
  void ZoomOutClick();
  void TrackBarChange();
  void BackClick();
  void ForwardClick();
  void UndoClick();
  void RedoClick();

  TMyMDIForm* BoundWindow() const;
  int32_t BoundDiagram() const { return boundDiagram_; }

  TThinTrackBar* ZoomTrackBar = nullptr;
  QToolButton* ZoomOutButton = nullptr;
  QToolButton* ZoomInButton = nullptr;
  QToolButton* OverviewButton = nullptr;
  QToolButton* NextButton = nullptr;
  QToolButton* PreviousButton = nullptr;
  QToolButton* RedoButton = nullptr;
  QToolButton* UndoButton = nullptr;

 private:
  QToolButton* newButton();
  // The bound window's control, or null once the window is gone.
  EditorControl* boundControl() const;
  // The bound window's position in the window list now; -1 when it is not there.
  int32_t windowIndex() const;
  void activateWindowAt(int32_t index);
  // Shows the zoom without setting it again.
  void showZoom(int32_t zoom);

  QPointer<TMyMDIForm> boundWindow_;
  int32_t boundDiagram_ = 0;
  ImageList images_;
};

// The one editor tool bar, or null when the main window has no control bar.
TGEToolBar* EditorToolBar();
// Creates it on the control bar with its seven buttons.
void CreateEditorToolBar(QWidget* controlBar);

}  // namespace host
