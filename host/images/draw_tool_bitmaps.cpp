// Draws the editor tool bar's bitmaps, named by their resource numbers, which the host library
// keeps as Qt resources. Each bitmap's bottom-left pixel has the colour that the buttons show
// as transparent.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cstdio>
#include <functional>
#include <string>

namespace {

const QColor kTransparent(255, 0, 255);
const QColor kInk(0, 0, 0);
const QColor kArrow(0, 96, 160);
const QColor kPaper(255, 255, 255);
constexpr int kSide = 16;

using Drawing = std::function<void(QPainter&)>;

// A curved arrow for undo (pointing left) and redo (pointing right).
void turningArrow(QPainter& p, bool left) {
  p.setPen(QPen(kArrow, 2));
  QPainterPath path;
  path.moveTo(left ? 4 : 12, 6);
  path.cubicTo(left ? 12 : 4, 3, left ? 15 : 1, 10, 8, 13);
  p.drawPath(path);
  p.setPen(kArrow);
  p.setBrush(kArrow);
  p.drawPolygon(left ? QPolygon({{1, 6}, {6, 2}, {6, 10}}) : QPolygon({{15, 6}, {10, 2}, {10, 10}}));
}

// A diagram sheet with an arrow beside it, for previous (left) and next (right) diagram.
void sheetAndArrow(QPainter& p, bool left) {
  p.setBrush(kPaper);
  p.drawRect(left ? 7 : 1, 2, 7, 11);
  p.setBrush(kArrow);
  p.setPen(kArrow);
  p.drawPolygon(left ? QPolygon({{0, 8}, {5, 4}, {5, 12}}) : QPolygon({{15, 8}, {10, 4}, {10, 12}}));
}

// A magnifier, with a plus for zoom in.
void magnifier(QPainter& p, bool plus) {
  p.setBrush(kPaper);
  p.drawEllipse(1, 1, 9, 9);
  p.drawLine(3, 5, 8, 5);
  if (plus) p.drawLine(5, 3, 5, 8);
  p.setPen(QPen(kInk, 2));
  p.drawLine(10, 10, 14, 14);
}

struct Bitmap {
  int id;
  Drawing draw;
};

const Bitmap kBitmaps[] = {
    {9266, [](QPainter& p) { turningArrow(p, true); }},
    {9267, [](QPainter& p) { turningArrow(p, false); }},
    {9272, [](QPainter& p) { magnifier(p, false); }},
    {9273, [](QPainter& p) { magnifier(p, true); }},
    {9274,
     [](QPainter& p) {
       p.setBrush(kPaper);
       p.drawRect(1, 2, 13, 11);
       p.setPen(kArrow);
       p.drawRect(6, 6, 5, 4);
     }},
    {9280, [](QPainter& p) { sheetAndArrow(p, false); }},
    {9281, [](QPainter& p) { sheetAndArrow(p, true); }},
};

bool write(const std::string& folder, const Bitmap& bitmap) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(kTransparent);
  QPainter painter(&image);
  painter.setPen(kInk);
  bitmap.draw(painter);
  painter.end();
  return image.save(QString::fromStdString(folder + "/" + std::to_string(bitmap.id) + ".bmp"), "BMP");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_tool_bitmaps <folder>\n");
    return 2;
  }
  for (const Bitmap& bitmap : kBitmaps) {
    if (!write(argv[1], bitmap)) {
      std::fprintf(stderr, "cannot write bitmap %d\n", bitmap.id);
      return 1;
    }
  }
  return 0;
}
