// One run of the layout graph of containers: the graph of sibling edges, the starting
// rectangles, the containers laid out innermost first, and the positions made absolute.
#include <algorithm>
#include <map>

#include "containers/container_layout.h"
#include "darvik/diagram.h"

namespace {

// Containers of this style get no nRect in PlaceContent.
constexpr int32_t kUniversalStyle = 3;
constexpr int32_t kTreeStyle = 7;

// Exactly one of the four bits may be set; a combination such as 3 counts as no direction.
bool isDirectionCode(uint8_t code) { return code == 1 || code == 2 || code == 4 || code == 8; }

// The ancestor of object that is a direct son of top (top null: the top-level one); the walk is
// bounded so that a broken nesting cannot hold it.
const GBaseNode* raiseTo(const GBaseNode* object, const GNode* top, int32_t bound) {
  while (object->father != top && object->father != nullptr && bound-- > 0) object = object->father;
  // If top is not among the ancestors, this is the outermost one reached.
  return object;
}

}  // namespace

// Climbs from a, so the first candidate that is b or holds b is the lowest. A support cannot be
// the answer, so the climb then starts at its father. Null means that the two meet only at the
// diagram's top level.
GNode* CommonAncestor(const GBaseNode* a, const GBaseNode* b) {
  const GBaseNode* candidate = a->kind == ObjectKind::node ? a : a->father;
  for (; candidate != nullptr; candidate = candidate->father) {
    if (candidate == b || b->HasAncestor(candidate)) return static_cast<GNode*>(const_cast<GBaseNode*>(candidate));
  }
  return nullptr;
}

void LayoutContainers(GDiagram* diagram) { ContainerLayoutRun(*diagram).Run(); }

// graph_ is built from vertexCount_, so the member order in the class, vertexCount_ before graph_,
// has to stay.
ContainerLayoutRun::ContainerLayoutRun(GDiagram& diagram)
    : d_(diagram),
      nodeCount_(diagram.nodes->Count()),
      vertexCount_(diagram.nodes->Count() + diagram.supports->Count()),
      graph_(vertexCount_, 2 * diagram.pathList->Count()) {}

void ContainerLayoutRun::Run() {
  // Done for every support before anything below reads a father.
  for (int32_t j = 0; j < d_.supports->Count(); ++j) d_.SupportFather(static_cast<GSupport*>(d_.supports->Get(j)));
  BuildLayoutGraph();
  StartRectangles();
  group_.assign(static_cast<size_t>(vertexCount_), 0);
  // The call fills group_, which therefore needs its full size first. Edges join siblings, so a
  // group stays within one container; a vertex without directed edges is a group of size 1.
  groupSize_.assign(static_cast<size_t>(graph_.DirectedComponents(group_.data())), 0);
  for (int32_t g : group_) ++groupSize_[static_cast<size_t>(g)];
  blockOf_.assign(static_cast<size_t>(vertexCount_), -1);
  const std::vector<int32_t> top = ChildrenOf(nullptr);
  LayoutInnermostFirst(top);
  // Until here positions are relative to the container, and PortInside relies on that, so this
  // waits until every container is placed.
  MakeAbsolute(top);
  WriteBack();
}

int32_t ContainerLayoutRun::Vertex(const GBaseNode* object) const {
  // With 10 nodes, the support of index 3 is vertex 13. Object reverses this by list position, so
  // index has to equal the object's place in its list.
  return object->kind == ObjectKind::support ? nodeCount_ + object->index : object->index;
}

GBaseNode* ContainerLayoutRun::Object(int32_t vertex) const {
  if (vertex < nodeCount_) return static_cast<GBaseNode*>(d_.nodes->Get(vertex));
  return static_cast<GBaseNode*>(d_.supports->Get(vertex - nodeCount_));
}

void ContainerLayoutRun::BuildLayoutGraph() {
  const bool tree = d_.currentLayoutStyle == kTreeStyle;
  for (int32_t k = 0; k < d_.pathList->Count(); ++k) {
    const auto* path = static_cast<GPath*>(d_.pathList->Get(k));
    const GBaseNode* a = path->getBeginNode();
    const GBaseNode* b = path->getEndNode();
    if (a == nullptr || b == nullptr || a->diagram != &d_ || b->diagram != &d_ || path->affectsLayout == 0) continue;
    const GNode* p = CommonAncestor(a, b);
    // A path between a container and something inside it joins no two siblings.
    if (a == p || b == p) continue;
    // The path is lifted to the two sons of p that hold its ends: a path from a node in A to a
    // node in B becomes an edge between A and B.
    const GBaseNode* qa = raiseTo(a, p, vertexCount_);
    const GBaseNode* qb = raiseTo(b, p, vertexCount_);
    // Happens, for instance, when a path leads from a support back to itself.
    if (qa == qb) continue;
    uint8_t code = tree || !isDirectionCode(path->pathDirection) ? 0 : path->pathDirection;
    // Overrides the line above, so in the tree style only paths at supports bind directed groups.
    if (a->kind == ObjectKind::support || b->kind == ObjectKind::support) code = 2;
    // The ends before lifting, pushed together with the edge so that edge k of graph_ has its ends
    // at index k.
    edgeStart_.push_back(Vertex(a));
    edgeEnd_.push_back(Vertex(b));
    graph_.AddEdge(Vertex(qa), Vertex(qb), static_cast<signed char>(code), path->getWeight());
  }
}

void ContainerLayoutRun::StartRectangles() {
  r_.resize(static_cast<size_t>(vertexCount_));
  old_.resize(static_cast<size_t>(vertexCount_));
  for (int32_t v = 0; v < vertexCount_; ++v) {
    GBaseNode* object = Object(v);
    // The places before this run; a directed group starts from them.
    old_[v] = {object->rect.x, object->rect.y};
    if (v < nodeCount_) {
      auto* node = static_cast<GNode*>(object);
      // The minimum size is the floor: PlaceContent can only enlarge it, and a node without
      // children keeps it.
      r_[v] = {0, 0, node->minRect.l, node->minRect.h};
      node->nRect.l = node->nRect.h = 0;
    } else {
      const auto* support = static_cast<GSupport*>(object);
      // For a support the width only encodes the orientation, 0 for vertical; LayoutDirectedGroup
      // reads it back.
      r_[v] = {0, 0, support->orientation == orientations::vertical ? 0 : 1, support->extent};
    }
  }
}

std::vector<int32_t> ContainerLayoutRun::ChildrenOf(const GNode* container) const {
  std::vector<int32_t> children;
  if (container == nullptr) {
    for (int32_t v = 0; v < vertexCount_; ++v) {
      if (Object(v)->father == nullptr) children.push_back(v);
    }
    return children;
  }
  for (const GBaseNode* son : container->sons) {
    if (son->father == container && son->diagram == &d_) children.push_back(Vertex(son));
  }
  std::sort(children.begin(), children.end());  // nodes before supports, each in list order
  return children;
}

// Each container is laid out after everything it holds, in the order a walk down the nesting
// would finish them; the walk keeps its levels on a list of its own, so a nesting however deep
// takes no call per level.
void ContainerLayoutRun::LayoutInnermostFirst(const std::vector<int32_t>& top) {
  struct Level {
    GNode* container;
    std::vector<int32_t> children;
    size_t next = 0;
    bool content = false;  // a child holds something laid out
  };
  std::vector<Level> levels;
  levels.push_back({nullptr, top});
  for (;;) {
    Level& level = levels.back();
    while (level.next < level.children.size() && level.children[level.next] >= nodeCount_) ++level.next;
    // Supports were passed over above, as they hold nothing to lay out.
    if (level.next < level.children.size()) {
      auto* node = static_cast<GNode*>(Object(level.children[level.next++]));
      // The push may move the list's storage and leave level dangling, hence the continue straight
      // after it, which fetches the reference anew.
      levels.push_back({node, ChildrenOf(node)});
      continue;
    }
    const bool laidOut = LayoutContainer(level.container, level.children, level.content);
    levels.pop_back();
    if (levels.empty()) return;
    // Tells the parent that this child has content, which ends uniform placement there.
    levels.back().content |= laidOut;
  }
}

// Turns each directed group into one block, places the blocks, then the children inside them.
// Returns false for an empty container, which keeps its size and does not count as content.
bool ContainerLayoutRun::LayoutContainer(GNode* container, const std::vector<int32_t>& children, bool content) {
  if (children.empty()) return false;
  // Groups are numbered by their lowest vertex, so the blocks come in the order of their first
  // members.
  std::map<int32_t, std::vector<int32_t>> groups;  // ordered by group number
  for (int32_t c : children) groups[group_[c]].push_back(c);
  BlockBoxes blocks;
  for (const auto& [group, members] : groups) {
    const int32_t block = static_cast<int32_t>(blocks.w.size());
    for (int32_t c : members) blockOf_[c] = block;
    GRectangle box = r_[members.front()];
    if (groupSize_[group] > 1) {
      // Leaves the members' positions in r_ relative to the group's box; PlaceContent adds the
      // block's position later.
      box = LayoutDirectedGroup(members);
      content = true;
    }
    blocks.w.push_back(box.l);
    blocks.h.push_back(box.h);
  }
  BlockPorts ports;
  // Needs the block of every child and the finished groups, since the ports are computed from r_.
  TLayoutGraph blockGraph = BlockGraph(children, ports);
  LayoutComponents(container, blockGraph, ports, !content, blocks);
  PlaceContent(container, children, blocks);
  return true;
}

TLayoutGraph ContainerLayoutRun::BlockGraph(const std::vector<int32_t>& children, BlockPorts& ports) const {
  int32_t blockCount = 0;
  for (int32_t c : children) blockCount = std::max(blockCount, blockOf_[c] + 1);
  TLayoutGraph blockGraph(blockCount, 0);
  for (int32_t c : children) {
    graph_.ForEachArc(c, [&](int32_t arc, int32_t w) {
      // Drops edges inside one block and keeps the others once, from the lower block's side.
      if (blockOf_[w] <= blockOf_[c]) return;
      const int32_t edge = arc / 2;
      const bool forward = arc % 2 == 0;
      // The even arc leaves c at the path's start, so the end in w is the path's end; for the odd
      // arc it is the reverse.
      const GPoint inW = PortInside(forward ? edgeEnd_[edge] : edgeStart_[edge]);
      const GPoint inC = PortInside(forward ? edgeStart_[edge] : edgeEnd_[edge]);
      blockGraph.AddEdge(blockOf_[w], blockOf_[c], 0, graph_.weights[static_cast<size_t>(edge)]);
      ports.fromX.push_back(inW.x);
      ports.fromY.push_back(inW.y);
      ports.toX.push_back(inC.x);
      ports.toY.push_back(inC.y);
    });
  }
  return blockGraph;
}

// The centre of an end relative to its block. The container being laid out and those above it
// still stand at 0, 0, so the climb adds nothing there. An end of 40 by 20 at 30, 10 in a node at
// 5, 0 within its group gives 55, 20.
GPoint ContainerLayoutRun::PortInside(int32_t end) const {
  GPoint port{r_[end].l / 2, r_[end].h / 2};
  const GBaseNode* object = Object(end);
  for (int32_t bound = vertexCount_; object != nullptr && bound > 0; object = object->father, --bound) {
    port.x += r_[Vertex(object)].x;
    port.y += r_[Vertex(object)].y;
  }
  return port;
}

int32_t ContainerLayoutRun::ContainerStyle(const GNode* container) const {
  // A style of -1 takes over the diagram's style.
  if (container == nullptr || container->layoutStyle == -1) return d_.currentLayoutStyle;
  return container->layoutStyle;
}

void ContainerLayoutRun::PlaceContent(GNode* container, const std::vector<int32_t>& children, const BlockBoxes& blocks) {
  const int32_t minX = *std::min_element(blocks.x.begin(), blocks.x.end());
  const int32_t minY = *std::min_element(blocks.y.begin(), blocks.y.end());
  int32_t extentW = 0;
  int32_t extentH = 0;
  for (size_t b = 0; b < blocks.x.size(); ++b) {
    extentW = std::max(extentW, blocks.x[b] + blocks.w[b] - minX);
    extentH = std::max(extentH, blocks.y[b] + blocks.h[b] - minY);
  }
  const int32_t delta = d_.GetDelta();
  int32_t left = delta;
  int32_t top = delta;
  if (container != nullptr) {
    left = std::max(delta, container->leftMargin);
    top = std::max(delta, container->topMargin);
    // With a delta of 10, margins of 25 left and 4 right and content 100 wide, left is 25 and the
    // needed width 10 + 100 + 25 = 135.
    const int32_t neededW = std::max(delta, container->rightMargin) + extentW + left;
    const int32_t neededH = std::max(delta, container->bottomMargin) + extentH + top;
    GRectangle& r = r_[Vertex(container)];
    r.l = std::max(r.l, neededW);
    r.h = std::max(r.h, neededH);
    // In the universal style nRect keeps the zeros from StartRectangles; otherwise it holds the
    // size the content needs, even where the minimum size is larger.
    if (ContainerStyle(container) != kUniversalStyle) {
      container->nRect.l = neededW;
      container->nRect.h = neededH;
    }
  }
  for (int32_t c : children) {
    const auto b = static_cast<size_t>(blockOf_[c]);
    // Added, not assigned: a member of a directed group already carries its offset within the
    // block.
    r_[c].x += blocks.x[b] + left - minX;
    r_[c].y += blocks.y[b] + top - minY;
  }
}

// A vertex is pending only once its own position is absolute, so each son is shifted by a final
// value, and only once.
void ContainerLayoutRun::MakeAbsolute(const std::vector<int32_t>& top) {
  std::vector<int32_t> pending(top);
  while (!pending.empty()) {
    const int32_t vertex = pending.back();
    pending.pop_back();
    if (vertex >= nodeCount_) continue;
    for (GBaseNode* son : static_cast<GNode*>(Object(vertex))->sons) {
      // The same test as in ChildrenOf, so only sons that were laid out move.
      if (son->father != Object(vertex) || son->diagram != &d_) continue;
      r_[Vertex(son)].x += r_[vertex].x;
      r_[Vertex(son)].y += r_[vertex].y;
      pending.push_back(Vertex(son));
    }
  }
}

void ContainerLayoutRun::WriteBack() {
  for (int32_t v = 0; v < vertexCount_; ++v) {
    const GRectangle& r = r_[v];
    // Supports are written without size, because their r_ holds orientation and extent.
    Object(v)->rect = v < nodeCount_ ? r : GRectangle{r.x, r.y, 0, 0};
  }
}
