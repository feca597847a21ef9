// Draws the palette and tool bitmaps of the runtime folder's Images: the deselect arrow and
// the pictures the default tool's palettes name. Each bitmap's bottom-left pixel has the
// colour that the buttons show as transparent.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cstdio>
#include <functional>
#include <string>

namespace {

// The background, which no drawing uses as its own colour. The shapes stay clear of column 0, so
// the bottom-left pixel, (0, 23) in a square picture, keeps it.
const QColor kTransparent(255, 0, 255);
const QColor kInk(0, 0, 0);
const QColor kFill(255, 255, 204);
constexpr int kSide = 24;

using Drawing = std::function<void(QPainter&)>;

void arrowHead(QPainter& painter, QPoint tip, QPoint from, bool filled) {
  // Starts at the tip, because setLength and setAngle keep the first point and move the second.
  QLineF left = QLineF(tip, from);
  left.setLength(7);
  // Copied before either side is turned, so both turn from the shaft's direction. For tip (19, 4)
  // and from (4, 19) the other corners come out at (17, 11) and (12, 6).
  QLineF right = left;
  left.setAngle(left.angle() + 25);
  right.setAngle(right.angle() - 25);
  QPolygon head({tip, left.p2().toPoint(), right.p2().toPoint()});
  painter.setBrush(filled ? kInk : QColor(Qt::white));
  painter.drawPolygon(head);
}

// Only the height varies; the width is kSide for each picture.
struct Picture {
  const char* name;
  int height;
  Drawing draw;
};

const Picture kPictures[] = {
    {"deselect.bmp", kSide + 4,
     [](QPainter& p) {
       p.setBrush(Qt::white);
       // Reaches down to y = 25, which is why this picture is 28 pixels high and not 24.
       p.drawPolygon(QPolygon({{7, 4}, {7, 22}, {11, 18}, {14, 25}, {17, 24}, {14, 17}, {19, 17}}));
     }},
    {"YOTscriptNew.bmp", kSide,
     [](QPainter& p) {
       p.setBrush(kFill);
       // The outline's right edge lies at 3 + 17 = 20, where the line below ends.
       p.drawRect(3, 4, 17, 15);
       p.drawLine(3, 8, 20, 8);
     }},
    {"P_link.BMP", kSide,
     [](QPainter& p) {
       p.drawLine(4, 19, 19, 4);
       arrowHead(p, {19, 4}, {4, 19}, true);
     }},
    {"deployment_d.bmp", kSide,
     [](QPainter& p) {
       p.setBrush(kFill);
       // The outline of a box whose front face spans 3 to 15 across and 8 to 20 down, set back by
       // 5; the three lines add the inner edges.
       p.drawPolygon(QPolygon({{3, 8}, {8, 3}, {20, 3}, {20, 15}, {15, 20}, {3, 20}}));
       p.drawLine(3, 8, 15, 8);
       p.drawLine(15, 8, 20, 3);
       p.drawLine(15, 8, 15, 20);
     }},
    {"AssocDelete.bmp", kSide, [](QPainter& p) { p.drawLine(3, 20, 20, 3); }},
    {"0instanceOf.bmp", kSide,
     [](QPainter& p) {
       p.setPen(QPen(kInk, 1, Qt::DashLine));
       p.drawLine(4, 19, 18, 5);
       // Back to a solid pen, or the head's outline would be dashed too.
       p.setPen(kInk);
       arrowHead(p, {19, 4}, {4, 19}, false);
     }},
    {"CLASS.BMP", kSide,
     [](QPainter& p) {
       p.setBrush(kFill);
       p.drawRect(3, 3, 17, 17);
       p.drawLine(3, 9, 20, 9);
       p.drawLine(3, 14, 20, 14);
     }},
    {"yotScriptStep.bmp", kSide,
     [](QPainter& p) {
       p.setBrush(kFill);
       p.drawRoundedRect(3, 5, 17, 13, 4, 4);
     }},
    {"0subclassOf.bmp", kSide,
     [](QPainter& p) {
       p.drawLine(4, 19, 16, 7);
       arrowHead(p, {19, 4}, {4, 19}, false);
     }},
    {"aggregation.bmp", kSide,
     [](QPainter& p) {
       // Ends at (13, 10), a corner of the filled diamond.
       p.drawLine(4, 19, 13, 10);
       p.setBrush(kInk);
       p.drawPolygon(QPolygon({{20, 3}, {19, 10}, {13, 10}, {13, 4}}));
     }},
};

// Each picture gets a new painter, so brushes and pens set by one drawing do not reach the next.
bool write(const std::string& folder, const Picture& picture) {
  QImage image(kSide, picture.height, QImage::Format_RGB32);
  image.fill(kTransparent);
  QPainter painter(&image);
  painter.setPen(kInk);
  picture.draw(painter);
  // Painting has to be finished before the image is saved.
  painter.end();
  // The format is named explicitly, so it does not depend on the file name's suffix.
  return image.save(QString::fromStdString(folder + "/" + picture.name), "BMP");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_images <Images folder>\n");
    return 2;
  }
  for (const Picture& picture : kPictures) {
    // Stops at the first failure with exit code 1, leaving the files already written; wrong usage
    // gives 2.
    if (!write(argv[1], picture)) {
      std::fprintf(stderr, "cannot write %s\n", picture.name);
      return 1;
    }
  }
  return 0;
}
