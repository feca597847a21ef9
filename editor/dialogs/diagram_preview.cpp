/*
 * Fills the widget with the chosen colour, draws the frame over it and, once a dialog has set a
 * diagram, paints that diagram on top through a painter made anew for each paint event.
 */
#include "dialogs/diagram_preview.h"

#include <QPainter>

#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/paint_back_ends.h"
#include "plano/session.h"

namespace {

constexpr int32_t kFrameWidth = 2;

}  // namespace

DiagramPreview::DiagramPreview(GESession& session, QWidget* parent) : QWidget(parent), session_(session) {}

void DiagramPreview::paintEvent(QPaintEvent*) {
  QPainter qpainter(this);
  qpainter.fillRect(rect(), ColorOrBase(color_, palette()));
  const QColor light = palette().color(QPalette::Light);
  const QColor shadow = palette().color(QPalette::Dark);
  for (int i = 0; i < kFrameWidth; ++i) {
    const QRect r = rect().adjusted(i, i, -i - 1, -i - 1);
    qpainter.setPen(light);
    qpainter.drawLine(r.topLeft(), r.topRight());
    qpainter.drawLine(r.topLeft(), r.bottomLeft());
    qpainter.setPen(shadow);
    qpainter.drawLine(r.bottomLeft(), r.bottomRight());
    qpainter.drawLine(r.topRight(), r.bottomRight());
  }
  if (!diagram_) return;
  qpainter.setClipRect(rect());
  QPainterBackEnd backEnd(qpainter);
  GEPainter painter(backEnd, kPaintScreen, session_.Settings());
  painter.SetDeviceClipRect(0, 0, width(), height());
  painter.SetClipRect(0, 0, width(), height());
  // The text engine comes from the session, so its default font is pointed at this diagram again
  // before each paint. For another kind of layout the cast gives null and the painter goes without
  // a text painter.
  auto* engine = dynamic_cast<CompartmentTextEngine*>(session_.GetTextLayout());
  if (engine) engine->DefaultFont = &diagram_->DefaultFont();
  painter.TextPainter = engine;
  diagram_->Paint(painter, {0, 0, width(), height()});
}
