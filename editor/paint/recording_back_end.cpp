/*
 * Writes each drawing call it receives as one line of text to `calls`, in the order received,
 * instead of painting. A line starts with the kind of call, followed by its values, so a drawing
 * can be compared as plain strings. Shapes gives the same list without the pen and brush changes.
 */
#include <QImage>
#include <QString>
#include <cstdio>

#include "plano/objects.h"
#include "plano/paint_back_ends.h"

namespace {

std::string Hex(uint32_t color) {
  // Six digits and the closing zero fit in the buffer; the mask drops the top byte, which would
  // need more. 0x12 becomes "000012".
  char text[8];
  std::snprintf(text, sizeof text, "%06X", color & 0xFFFFFFu);
  return text;
}

// Every number brings its own leading space, so the result can follow a name directly: 3 and -4
// give " 3 -4".
std::string Numbers(std::initializer_list<int32_t> values) {
  std::string text;
  for (int32_t v : values) text += " " + std::to_string(v);
  return text;
}

// Must match the words SetPen and SetBrush write, "pen null" and "brush null" included.
bool IsPenOrBrush(const std::string& call) { return call.starts_with("pen ") || call.starts_with("brush "); }

}  // namespace

void RecordingBackEnd::SetPen(const PaintPen& pen) {
  // A null pen's width and colour are left out, so all null pens read alike.
  calls.push_back(pen.null ? "pen null" : "pen " + std::to_string(pen.width) + " " + Hex(pen.color));
}

void RecordingBackEnd::SetBrush(const PaintBrush& brush) {
  calls.push_back(brush.null ? "brush null" : "brush " + Hex(brush.color));
}

void RecordingBackEnd::MoveTo(int32_t x, int32_t y) { calls.push_back("move" + Numbers({x, y})); }

void RecordingBackEnd::LineTo(int32_t x, int32_t y) { calls.push_back("line" + Numbers({x, y})); }

void RecordingBackEnd::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
  calls.push_back("rect" + Numbers({l, t, r, b}));
}

void RecordingBackEnd::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) {
  calls.push_back("ellipse" + Numbers({l, t, r, b}));
}

void RecordingBackEnd::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h) {
  calls.push_back("roundrect" + Numbers({l, t, r, b, w, h}));
}

void RecordingBackEnd::Polygon(const PaintPoint* points, int32_t n) {
  std::string text = "polygon";
  // The comma keeps each point's pair together, as in "polygon 0,0 10,0".
  for (int32_t i = 0; i < n; ++i) text += " " + std::to_string(points[i].x) + "," + std::to_string(points[i].y);
  calls.push_back(text);
}

void RecordingBackEnd::FillPixel(int32_t x, int32_t y, uint32_t color) {
  calls.push_back("pixel" + Numbers({x, y}) + " " + Hex(color));
}

void RecordingBackEnd::DrawImage(const QImage& image, int32_t l, int32_t t, int32_t r, int32_t b) {
  // Only the image's size is recorded, so different pictures of equal size look the same here.
  calls.push_back("image " + std::to_string(image.width()) + "x" + std::to_string(image.height()) +
                  Numbers({l, t, r, b}));
}

// Moves, fonts, texts and clips stay in the list.
std::vector<std::string> RecordingBackEnd::Shapes() const {
  std::vector<std::string> shapes;
  for (const std::string& call : calls)
    if (!IsPenOrBrush(call)) shapes.push_back(call);
  return shapes;
}

void RecordingBackEnd::SetFont(const GEFont& font, int32_t deviceHeight, bool upward) {
  // The height keeps its sign.
  calls.push_back("font " + QString::fromStdU16String(font.GetFaceName()).toStdString() + " " +
                  std::to_string(deviceHeight) + (upward ? " upward" : ""));
}

void RecordingBackEnd::DrawText(int32_t x, int32_t y, std::u16string_view chars, uint32_t color) {
  calls.push_back("text" + Numbers({x, y}) + " " +
                  QString::fromUtf16(chars.data(), qsizetype(chars.size())).toStdString() + " " + Hex(color));
}

void RecordingBackEnd::ClipTo(const GERect* rect) {
  calls.push_back(rect ? "clip" + Numbers({rect->left, rect->top, rect->right, rect->bottom}) : "clip off");
}
