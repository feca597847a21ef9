// Writing a layout diagram as text to "diagr.out".
#include <charconv>
#include <cstdio>
#include <string>

#include "darvik/diagram.h"

namespace {

// Written identifiers are unique across kinds: 10 x index + kind.
int32_t writtenId(const GVisualDiagramObject* object) { return 10 * object->index + static_cast<int32_t>(object->kind); }

// Collects the output in memory, so that Save opens the file only once the text is complete. The
// operators return the object itself, which lets rect stand within a chain.
class TextOut {
 public:
  TextOut& operator<<(const std::string& piece) {
    text += piece;
    return *this;
  }
  TextOut& operator<<(const char* piece) {
    text += piece;
    return *this;
  }
  TextOut& operator<<(int32_t value) {
    text += std::to_string(value);
    return *this;
  }
  // Six decimals, independent of the process locale.
  TextOut& operator<<(float value) {
    // The longest float takes a sign, 39 digits, the point and six decimals, 47 characters in all,
    // so the conversion cannot run out of room.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, 6);
    text.append(buffer, result.ptr);
    return *this;
  }
  TextOut& rect(const GRectangle& r) { return *this << "x=" << r.x << " y=" << r.y << " l=" << r.l << " h=" << r.h; }

  std::string text;
};

// A node of index 3 begins "31: node {", since its kind is 1. Its own rectangle stands directly
// among the attributes, while minrect and nrect get braces, matching GNode::LoadAtr.
void writeNode(TextOut& out, const GNode* node) {
  out << writtenId(node) << ": node {";
  out.rect(node->rect) << "\n   minrect={";
  out.rect(node->minRect) << "}\n   nrect={";
  out.rect(node->nRect) << "}\n";
  out << "   TopMargin=" << node->topMargin << " BottomMargin=" << node->bottomMargin << " LeftMargin="
      << node->leftMargin << " RightMargin=" << node->rightMargin << "\n";
  if (!node->sons.empty()) {
    out << "   inclusion=(";
    for (const GBaseNode* son : node->sons) out << writtenId(son) << " ";
    out << ")";
  }
  // List order matters, because paths name a connector by its position here. connectorBody reads
  // five entries, so a field added or dropped needs the same change there.
  for (const GConnector* c : node->connectors) {
    out << "   connector={width=" << c->width << " height=" << c->height << " proportionalX=" << c->proportionalX
        << " proportionalY=" << c->proportionalY << " alignment=" << static_cast<int32_t>(c->alignment) << "}\n";
  }
  out << "}\n";
}

// The orientation words are those GSupport::LoadAtr knows; the directions go out as numbers, 15
// for all four.
void writeSupport(TextOut& out, const GSupport* support) {
  const char* orientation = support->orientation == orientations::horizontal ? "horizontal"
                            : support->orientation == orientations::vertical ? "vertical"
                                                                              : "any";
  out << writtenId(support) << ": support {orientation=" << orientation << "\n   InPathDir="
      << static_cast<int32_t>(support->inPathDir) << "\n   OutPathDir=" << static_cast<int32_t>(support->outPathDir)
      << "\n   ";
  out.rect(support->rect) << "}\n";
}

const char* shapeName(pathtype shape) {
  switch (shape) {
    case pathtype::linesegment:
      return "linesegment";
    case pathtype::spline:
      return "spline";
    case pathtype::polyline:
      return "polyline";
    default:
      return "rectilinear";
  }
}

// Counts from 0, as connectorAt does on reading. The cast holds only for a node, so this is called
// just for an end with a connector.
int32_t connectorPosition(const GBaseNode* end, const GConnector* c) {
  return static_cast<const GNode*>(end)->connectors.IndexOf(const_cast<GConnector*>(c));
}

// Both ends must be set, as their identifiers are taken without a check. They precede the
// connector positions, which the reader looks up in the end known so far.
void writePath(TextOut& out, const GPath* path) {
  out << writtenId(path) << ": path {startnode=" << writtenId(path->startNode) << " endnode=" << writtenId(path->endNode);
  if (path->beginConnector != nullptr) out << " beginConnector=" << connectorPosition(path->startNode, path->beginConnector);
  if (path->endConnector != nullptr) out << " endConnector=" << connectorPosition(path->endNode, path->endConnector);
  out << "   shape = " << shapeName(path->shape) << "\n   construction=(";
  for (const GPoint& p : path->points) out << "{x=" << p.x << " y=" << p.y << "}";
  out << ")}\n";
}

}  // namespace

// Returns the result of fclose, or EOF when the file cannot be opened. Labels and clusters are not
// written.
int GDiagram::Save() {
  TextOut out;
  out << "delta=" << delta << ";\nMinPathBend=" << minPathBend << ";\nSmallMoveDist=" << smallMoveDist
      << ";\nNicePathCount=" << nicePathCount << ";\n";
  for (int32_t i = 0; i < nodes->Count(); ++i) writeNode(out, static_cast<GNode*>(nodes->Get(i)));
  for (int32_t i = 0; i < supports->Count(); ++i) writeSupport(out, static_cast<GSupport*>(supports->Get(i)));
  for (int32_t i = 0; i < pathList->Count(); ++i) writePath(out, static_cast<GPath*>(pathList->Get(i)));
  std::FILE* file = std::fopen("diagr.out", "w");
  if (file == nullptr) return EOF;
  std::fwrite(out.text.data(), 1, out.text.size(), file);
  return std::fclose(file);
}
