#pragma once
// The overview: one small tool window per process that shows the whole active diagram of the
// session that showed it last, with a frame around the part its editor window shows. Dragging
// the frame scrolls the editor; dragging one of its edges zooms it.
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "plano/services.h"

class GESession;
class TGEWindow;

class TSchemeWindow final : public QWidget {
 public:
  // The event the session posts when its view scrolled.
  static const QEvent::Type ViewportChanged;

  TSchemeWindow();
  ~TSchemeWindow() override;

  // The one window of the process, or null.
  static TSchemeWindow* Instance();
  // Where the next window opens: where the last one was closed.
  static QRect LastBounds();

  // Shows the session's diagram; a window not shown yet first finds its place on the screen.
  void ShowOverview(GESession& session);
  void HideOverview() { hide(); }
  // Paints the diagram again; skipped while a drag lasts.
  void Repaint();
  // Moves the frame to the editor's current view.
  void UpdateViewport();
  // The session goes away: the window shows nothing until another one shows it.
  void Forget(const GESession& session);

  GESession* Session() const { return session_; }
  // In window pixels; what is drawn while dragging.
  const GERect& Frame() const { return drawn_; }
  // The inner area, the window less its 3-pixel border.
  GERect InnerArea() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QRect PlaceOnScreen(QRect bounds) const;
  enum class Drag { None, Move, Left, Right, Top, Bottom };

  TGEWindow* Editor() const;
  bool HasExtent() const;
  void RenderDiagram();
  GERect ViewportRect() const;
  Qt::CursorShape HitTest(int32_t x, int32_t y) const;
  void StartDrag(int32_t x, int32_t y);
  void DragTo(int32_t x, int32_t y);
  void ResizeTo(int32_t x, int32_t y);
  void ScrollEditorToFrame();
  int32_t ZoomOfFrame() const;
  bool FrameLargeEnough() const;

  GESession* session_ = nullptr;
  QImage picture_;
  bool pictureValid_ = false;
  Drag drag_ = Drag::None;
  int32_t anchorX_ = 0;
  int32_t anchorY_ = 0;
  int32_t limitX_ = 0;
  int32_t limitY_ = 0;
  int32_t resizeMoves_ = 0;
  GERect start_;
  GERect drawn_;
  bool frameShown_ = false;
};
