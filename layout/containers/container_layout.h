#pragma once
// The layout graph of containers: every container laid out on its own, innermost first, by the
// placement its layout style names, with directed groups placed first as layered blocks.
#include <array>
#include <cstdint>
#include <vector>

#include "containers/layout_graph.h"
#include "darvik/values.h"

class GDiagram;
class GNode;
class GBaseNode;

// Positions and sizes of all nodes and supports, and the content sizes of containers, for the
// diagram's layout style (already set). Paths stay untouched.
void LayoutContainers(GDiagram* diagram);

// The lowest node that holds both objects (a node holds itself), or null.
GNode* CommonAncestor(const GBaseNode* a, const GBaseNode* b);

// Where each edge of a block graph meets its two blocks, relative to the blocks.
struct BlockPorts {
  std::vector<int32_t> fromX, fromY, toX, toY;
};

// The blocks of one container: sizes in, positions out.
struct BlockBoxes {
  std::vector<int32_t> x, y, w, h;
};

// The working state of one LayoutContainers run. Vertices are the nodes in collection order,
// then the supports.
class ContainerLayoutRun {
 public:
  explicit ContainerLayoutRun(GDiagram& diagram);
  void Run();

 private:
  int32_t Vertex(const GBaseNode* object) const;
  GBaseNode* Object(int32_t vertex) const;
  void BuildLayoutGraph();
  void StartRectangles();
  std::vector<int32_t> ChildrenOf(const GNode* container) const;
  void LayoutInnermostFirst(const std::vector<int32_t>& top);
  bool LayoutContainer(GNode* container, const std::vector<int32_t>& children, bool content);
  TLayoutGraph BlockGraph(const std::vector<int32_t>& children, BlockPorts& ports) const;
  GPoint PortInside(int32_t end) const;
  int32_t ContainerStyle(const GNode* container) const;
  void PlaceContent(GNode* container, const std::vector<int32_t>& children, const BlockBoxes& blocks);
  void MakeAbsolute(const std::vector<int32_t>& top);
  void WriteBack();

  // Lays out the members (siblings) of one directed group; returns the group's box.
  GRectangle LayoutDirectedGroup(std::vector<int32_t> members);
  static uint8_t PrevailingDirection(const std::array<int32_t, 9>& codeCount);

  // Places each component of the block graph by the container's style, then the components
  // side by side.
  void LayoutComponents(const GNode* container, TLayoutGraph& blockGraph, const BlockPorts& ports, bool uniform,
                        BlockBoxes& blocks) const;

  GDiagram& d_;
  int32_t nodeCount_;
  int32_t vertexCount_;
  TLayoutGraph graph_;
  std::vector<int32_t> edgeStart_, edgeEnd_;  // per edge, the vertices of the path's own ends
  std::vector<GRectangle> r_;
  std::vector<GPoint> old_;
  std::vector<int32_t> group_;
  std::vector<int32_t> groupSize_;
  std::vector<int32_t> blockOf_;  // per vertex, its block in its container while that is laid out
};
