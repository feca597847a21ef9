/*
 * Passes activation, painting and mouse clicks on to the control's event sink and lets the host
 * read and set the caption and colour. A handler that fires calls the base window first, so the
 * sink runs after the window's own handling. A left press sets a flag, and the next left release
 * turns it into one click.
 */
#include "control/control_form.h"

#include <QEvent>
#include <QMouseEvent>

#include "plano/igewindow.h"
#include "plano/session.h"

GEControlForm::GEControlForm(EventSink fire) : fire_(std::move(fire)) { resize(182, 145); }

WideString GEControlForm::Caption() const { return windowTitle().toStdU16String(); }

void GEControlForm::SetCaption(const WideString& caption) {
  setWindowTitle(QString::fromStdU16String(caption));
}

void GEControlForm::SetColor(int32_t color) {
  SetControlColor(color);
  // While a diagram is active, its background is left alone.
  if (!Session().GetActiveDiagram()) SetBackgroundColor(color);
}

bool GEControlForm::IsActive() const { return isActiveWindow(); }

void GEControlForm::changeEvent(QEvent* event) {
  TGEWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) fire_(isActiveWindow() ? ev_OnActivate : ev_OnDeactivate);
}

void GEControlForm::paintEvent(QPaintEvent* event) {
  TGEWindow::paintEvent(event);
  fire_(ev_OnPaint);
}

void GEControlForm::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    setFocus(Qt::MouseFocusReason);
    leftPressed_ = true;
  }
  TGEWindow::mousePressEvent(event);
}

void GEControlForm::mouseReleaseEvent(QMouseEvent* event) {
  TGEWindow::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !leftPressed_) return;
  // Cleared before the sink runs, so events handled inside it find no pending press.
  leftPressed_ = false;
  fire_(ev_OnClick);
}

void GEControlForm::mouseDoubleClickEvent(QMouseEvent* event) {
  TGEWindow::mouseDoubleClickEvent(event);
  fire_(ev_OnDblClick);
}
