#include "pictures/picture_drawing.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "pictures/picture_images.h"
#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "plano/paint_back_ends.h"

namespace {

constexpr int32_t kSelectionMargin = 10;
constexpr int64_t kMaxPixels = int64_t(1) << 27;
constexpr uint32_t kBlack = 0;

GERect PictureRect(GEDiagram& diagram) {
  GERect selection;
  if (!diagram.GetSelectionRect(selection)) return diagram.GetContentsRect();
  return {selection.left - kSelectionMargin, selection.top - kSelectionMargin, selection.right + kSelectionMargin,
          selection.bottom + kSelectionMargin};
}

int32_t PictureZoom(const GEDiagram& diagram) { return diagram.GetScreenZoom() > 0 ? diagram.GetScreenZoom() : 1000; }

// The zoomed length rounded to whole pixels (halves up), at least one, in 64 bits.
int64_t Side(int64_t length, int32_t zoom) { return std::max<int64_t>(1, (length * zoom + 500) / 1000); }

// A negative colour names a system colour: the platform's window colour stands for them.
uint32_t BackgroundOf(GEDiagram& diagram) {
  const int32_t color = diagram.GetBkgColor();
  if (color >= 0) return uint32_t(color);
  const QColor base = QGuiApplication::palette().color(QPalette::Base);
  return uint32_t(base.red()) | uint32_t(base.green()) << 8 | uint32_t(base.blue()) << 16;
}

// Frame and background first, then the diagram over them.
void PaintPicture(GEDiagram& diagram, PaintBackEnd& backEnd, int32_t mode, const PictureFrame& frame,
                  bool fillBackground) {
  const PaintSettings& settings = diagram.Owner().Settings();
  GEPainter painter(backEnd, mode, settings);
  const GERect& r = frame.rect;
  painter.SetOrigin(r.left, r.top);
  painter.SetScaleMultipliers(frame.zoom, frame.zoom);
  painter.SetClipRect(r.left, r.top, r.right, r.bottom);
  painter.SetDeviceClipRect(0, 0, int32_t(frame.width), int32_t(frame.height));
  const uint32_t background = BackgroundOf(diagram);
  const PaintPen oldPen = painter.SelectPen(PaintPen{settings.Option(15) == 0, 1, kBlack});
  const PaintBrush oldBrush = painter.SelectBrush(PaintBrush{!fillBackground, background});
  painter.Rectangle(r.left, r.top, r.right, r.bottom);
  painter.SelectBrush(oldBrush);
  painter.SelectPen(oldPen);
  // Even under a frame the bottom-left pixel holds the background colour.
  if (mode == kPaintBitmap) painter.Dot(r.left, r.bottom, background);
  // The session's own text engine, when it has one, measures as it laid the texts out, so that
  // whoever locates texts on the picture finds them where they are drawn.
  QtTextMeasurer measurer;
  CompartmentTextEngine own(measurer, settings);
  auto* shared = dynamic_cast<CompartmentTextEngine*>(diagram.Owner().GetTextLayout());
  CompartmentTextEngine& text = shared ? *shared : own;
  const GEFont* previousFont = text.DefaultFont;
  text.DefaultFont = &diagram.DefaultFont();
  painter.TextPainter = &text;
  diagram.Paint(painter, r);
  text.DefaultFont = previousFont;
}

}  // namespace

PictureFrame PictureFrameOf(GEDiagram& diagram) {
  PictureFrame frame;
  frame.rect = PictureRect(diagram);
  frame.zoom = PictureZoom(diagram);
  frame.width = Side(int64_t(frame.rect.right) - frame.rect.left, frame.zoom);
  frame.height = Side(int64_t(frame.rect.bottom) - frame.rect.top, frame.zoom);
  return frame;
}

bool DrawablePictureSize(const PictureFrame& frame) {
  return frame.width <= INT32_MAX && frame.height <= INT32_MAX && frame.width * frame.height <= kMaxPixels;
}

QImage DrawDiagramToBitmap(GEDiagram& diagram, const PictureFrame& frame) {
  if (!DrawablePictureSize(frame)) return QImage();
  QImage image = NewPictureImage(int32_t(frame.width), int32_t(frame.height), QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(Qt::white);
  QPainter qpainter(&image);
  QPainterBackEnd backEnd(qpainter);
  PaintPicture(diagram, backEnd, kPaintBitmap, frame, true);
  return image;
}

std::unique_ptr<MetafileRecorder> DrawDiagramToMetafile(GEDiagram& diagram, const PictureFrame& frame) {
  auto metafile = std::make_unique<MetafileRecorder>(int32_t(frame.width), int32_t(frame.height));
  PaintPicture(diagram, *metafile, kPaintMetafile, frame, diagram.Owner().Settings().Option(16) != 0);
  return metafile;
}

QImage ToEightBit(const QImage& image) {
  // Read once: the loops below visit every pixel of pictures of millions.
  const int32_t width = image.width(), height = image.height();
  QHash<QRgb, uint8_t> indexes;
  QList<QRgb> table;
  // Pictures are mostly runs of one colour: the last one is not looked up again.
  QRgb last = image.pixel(0, 0);
  indexes.insert(last, 0);
  table.push_back(last);
  for (int32_t y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int32_t x = 0; x < width; ++x) {
      if (row[x] == last) continue;
      last = row[x];
      if (indexes.contains(row[x])) continue;
      if (table.size() == 256) return image;
      indexes.insert(row[x], uint8_t(table.size()));
      table.push_back(row[x]);
    }
  }
  QImage indexed = NewPictureImage(width, height, QImage::Format_Indexed8);
  if (indexed.isNull()) return image;
  uint8_t index = indexes.value(last);
  while (table.size() < 256) table.push_back(qRgb(0, 0, 0));
  indexed.setColorTable(table);
  for (int32_t y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int32_t x = 0; x < width; ++x) {
      if (row[x] != last) {
        last = row[x];
        index = indexes.value(last);
      }
      out[x] = index;
    }
  }
  return indexed;
}
