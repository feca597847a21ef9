/*
 * Walks the working tree from the root down and turns each node into solver variables and the
 * relations between them. For each node, build allocates the four edges of its box, ties them to
 * the cell its parent handed down, adds an inner box within the frame and gives the children their
 * cells there before recursing. Members of grid lines are prepared one level earlier: the
 * container that holds the lines numbers their cells and parks the numbers in the members' own box
 * fields until the line itself is built. The variables left in the nodes are what the flow
 * arrangement later looks up in the solution.
 */
#include "constraints/constraint_builder.h"

#include <cmath>

#include "grid/cell_layout.h"
#include "tree/node_kinds.h"
#include "tree/pixels.h"

namespace formara::layout {

namespace {

// Four variable numbers, not pixel positions.
struct Cell {
  int32_t left, top, right, bottom;
};

// The variables of the corner from which a node's position counts; a negative one makes build take
// the node's own corner.
struct Origin {
  int32_t x, y;
};

// The direction in which a box or line places its children, and the kind of grid line among
// them whose members share grid cells.
struct Direction {
  bool horizontal;
  int32_t gridLineKind;
  void (CellLayout::*place)(WorkingNode&);
  void (CellLayout::*nextLine)();
  void (CellLayout::*skipToEnd)();
  // The edges of a Cell along the direction and across it, so that buildLine serves both
  // directions with one body.
  int32_t Cell::*start;
  int32_t Cell::*end;
  int32_t Cell::*crossStart;
  int32_t Cell::*crossEnd;
  int32_t ComponentTreeNode::*spacing;
  int32_t ComponentTreeNode::*alignment;
  int32_t ComponentTreeNode::*crossAlignment;
};

// Used for HorizontalBox and for Row. The members of a Row take cells from the grid of its
// container, while Column children open a grid of this node's own.
constexpr Direction kLeftToRight{true,
                                 Kind::Column,
                                 &CellLayout::placeInColumn,
                                 &CellLayout::nextColumn,
                                 &CellLayout::skipToColumnEnd,
                                 &Cell::left,
                                 &Cell::right,
                                 &Cell::top,
                                 &Cell::bottom,
                                 &ComponentTreeNode::horizontalSpacing,
                                 &ComponentTreeNode::horizontalAlignment,
                                 &ComponentTreeNode::verticalAlignment};

// Used for vertical boxes, for the content of a ScrollBox and for Column; here the Row children
// are the grid lines.
constexpr Direction kTopToBottom{false,
                                 Kind::Row,
                                 &CellLayout::placeInRow,
                                 &CellLayout::nextRow,
                                 &CellLayout::skipToRowEnd,
                                 &Cell::top,
                                 &Cell::bottom,
                                 &Cell::left,
                                 &Cell::right,
                                 &ComponentTreeNode::verticalSpacing,
                                 &ComponentTreeNode::verticalAlignment,
                                 &ComponentTreeNode::horizontalAlignment};

// Adds in 64 bits, so the sum cannot wrap before checkedPixels sees it.
int32_t sum(int32_t a, int32_t b) { return checkedPixels(int64_t{a} + b); }

bool isFlowKind(int32_t k) {
  return k == Kind::VerticalScrollBox || k == Kind::HorizontalScrollBox || k == Kind::VerticalScrollBoxWrapper ||
         k == Kind::HorizontalScrollBoxWrapper;
}

class Builder {
 public:
  explicit Builder(ComponentTreeConstraints& constraints) : c_(constraints) {}

  // The order of steps matters. The cell comes by value because storeVariables overwrites the
  // node's variable fields, which may have held that very cell. storeVariables in turn must run
  // before addScrolledContent, whose content variables it would otherwise reset to -1.
  void build(WorkingNode& node, Origin origin, Cell cell, int32_t depth, bool root, int32_t width, int32_t height) {
    const int32_t nl = c_.newVariable();
    const int32_t nt = c_.newVariable();
    if (origin.x < 0) origin.x = nl;
    if (origin.y < 0) origin.y = nt;
    const Cell box{nl, nt, c_.newVariable(), c_.newVariable()};
    addMarginsAndSizes(node, cell, box);
    // The request applies to the box and not to the cell around it, so the root's margins come on
    // top: a width of 400 with margins of 10 on both sides asks for a cell 420 wide.
    if (root) {
      c_.setRequestedSize(box.left, box.right, width);
      c_.setRequestedSize(box.top, box.bottom, height);
    }
    storeVariables(node, origin, box);
    const int32_t k = effectiveKind(node);
    if (k == Kind::Leaf) return;
    const Cell inner = addInnerBox(node, k, box);
    // Positions count from the nearest ancestor with a control, so a pure layout box hands its own
    // origin on unchanged.
    const Origin childOrigin = node.control != nullptr ? Origin{box.left, box.top} : origin;
    const Cell content = k == Kind::ScrollBox ? addScrolledContent(node, inner) : inner;
    const Context context{node, box, content, childOrigin, depth, attractionWeight(depth)};
    if (isFlowKind(k)) {
      buildFlow(context, k);
    } else if (k == Kind::HorizontalBox || k == Kind::Row) {
      buildLine(context, kLeftToRight);
    } else if (k == Kind::TabContainer) {
      // All pages share one cell and lie on top of each other, so the page with the largest needs
      // sets the least size for all of them.
      forEachChild(node, [&](WorkingNode& child) { buildChild(context, child, inner); });
    } else {
      buildLine(context, kTopToBottom);
    }
  }

 private:
  struct Context {
    WorkingNode& node;
    Cell box;
    // For a ScrollBox this is the content box, which may be larger than the visible inner box.
    Cell inner;
    Origin childOrigin;
    int32_t depth;
    double w;
  };

  void buildChild(const Context& context, WorkingNode& child, Cell cell) {
    build(child, context.childOrigin, cell, context.depth + 1, false, 0, 0);
  }

  void addMarginsAndSizes(const WorkingNode& node, Cell cell, Cell box) {
    c_.setExactGap(cell.left, box.left, node.leftMargin);
    c_.setExactGap(cell.top, box.top, node.topMargin);
    c_.setExactGap(box.right, cell.right, node.rightMargin);
    c_.setExactGap(box.bottom, cell.bottom, node.bottomMargin);
    const bool leaf = node.children.empty();
    // A childless node without a preferred width asks for 0 at a tiny weight, which settles the
    // width only where little else does. A node with children passes its -1 on, and addAbsolute
    // drops it for being below a minimum of 0 or more, so the children decide. Heights follow the
    // same rule.
    const bool widthPreferred = !leaf || node.preferredWidth >= 0;
    c_.addAbsolute(box.left, box.right, node.minimumWidth, widthPreferred ? node.preferredWidth : 0,
                   node.maximumWidth, widthPreferred ? kPreferredSizeWeight : kNoPreferenceWeight,
                   node.minimumHorizontalShrinkFactor, node.maximumHorizontalGrowFactor);
    const bool heightPreferred = !leaf || node.preferredHeight >= 0;
    c_.addAbsolute(box.top, box.bottom, node.minimumHeight, heightPreferred ? node.preferredHeight : 0,
                   node.maximumHeight, heightPreferred ? kPreferredSizeWeight : kNoPreferenceWeight,
                   node.minimumVerticalShrinkFactor, node.maximumVerticalGrowFactor);
    c_.addRelative(node.relativeWidthGroup, box.left, box.right, node.minimumRelativeWidth,
                   node.preferredRelativeWidth, node.maximumRelativeWidth);
    c_.addRelative(node.relativeHeightGroup, box.top, box.bottom, node.minimumRelativeHeight,
                   node.preferredRelativeHeight, node.maximumRelativeHeight);
  }

  static void storeVariables(WorkingNode& node, Origin origin, Cell box) {
    node.originXVar = origin.x;
    node.originYVar = origin.y;
    node.leftVar = box.left;
    node.topVar = box.top;
    node.rightVar = box.right;
    node.bottomVar = box.bottom;
    // The flow arrangement adds to these offsets, so each build has to start them from zero.
    node.offsetX = 0;
    node.offsetY = 0;
    // Stays at -1 unless addScrolledContent gives the node a content box.
    node.contentRightVar = -1;
    node.contentBottomVar = -1;
  }

  // Scroll boxes keep their paddings for the content box and reserve room for scroll bars.
  Cell addInnerBox(const WorkingNode& node, int32_t k, Cell box) {
    const Cell inner{c_.newVariable(), c_.newVariable(), c_.newVariable(), c_.newVariable()};
    // This test relies on the scroll kinds being numbered without a gap, 3 to 7, with ScrollBox at
    // 5 among them.
    if (k >= Kind::VerticalScrollBox && k <= Kind::HorizontalScrollBoxWrapper) {
      const bool rowFlowWrapped =
          node.wrapped && (k == Kind::VerticalScrollBox || k == Kind::VerticalScrollBoxWrapper);
      const bool columnFlowWrapped =
          node.wrapped && (k == Kind::HorizontalScrollBox || k == Kind::HorizontalScrollBoxWrapper);
      // A ScrollBox reserves both bars at all times. A flow reserves one only once arrangeFlow has
      // set wrapped: at the right for rows, at the bottom for columns. With a right border of 1
      // and a bar of 16, the right gap is 17 for a wrapped row flow and 1 before that.
      const int32_t right = k == Kind::ScrollBox || rowFlowWrapped ? node.scrollBarSize : 0;
      const int32_t bottom = k == Kind::ScrollBox || columnFlowWrapped ? node.scrollBarSize : 0;
      c_.setGap(box.left, inner.left, node.leftBorder);
      c_.setGap(box.top, inner.top, node.topBorder);
      c_.setGap(inner.right, box.right, sum(node.rightBorder, right));
      c_.setGap(inner.bottom, box.bottom, sum(node.bottomBorder, bottom));
    } else {
      // Other kinds have their inner box pinned exactly, paddings included, whereas the gaps of
      // scroll boxes above may grow.
      c_.setExactGap(box.left, inner.left, sum(node.leftBorder, node.leftPadding));
      c_.setExactGap(box.top, inner.top, sum(node.topBorder, node.topPadding));
      c_.setExactGap(inner.right, box.right, sum(node.rightBorder, node.rightPadding));
      c_.setExactGap(inner.bottom, box.bottom, sum(node.bottomBorder, node.bottomPadding));
    }
    // Keeps the inner box from turning inside out, so the outer box can never become smaller than
    // its frame.
    c_.addOrdering(inner.left, inner.right);
    c_.addOrdering(inner.top, inner.bottom);
    return inner;
  }

  // A scroll box is sized to its place, not to its children: they lie in a content box of their
  // own from the inner corner, which the box only prefers to hold. Where the box is smaller, its
  // bars scroll over the rest.
  Cell addScrolledContent(WorkingNode& node, Cell inner) {
    // Only the far edges are new variables. No ordering ties them to the inner box's far edges,
    // which is what lets the content grow past the visible area.
    const Cell content{inner.left, inner.top, c_.newVariable(), c_.newVariable()};
    c_.addOrdering(content.left, content.right);
    c_.addOrdering(content.top, content.bottom);
    c_.addContentPull(inner.left, inner.right, content.left, content.right);
    c_.addContentPull(inner.top, inner.bottom, content.top, content.bottom);
    node.contentRightVar = content.right;
    node.contentBottomVar = content.bottom;
    return content;
  }

  // Every child's cell starts at the content corner; the flow arrangement moves it later.
  void buildFlow(const Context& context, int32_t k) {
    const WorkingNode& node = context.node;
    const Cell& inner = context.inner;
    // The corner shared by all cells of the flow. The paddings enter here because addInnerBox
    // leaves them out for scroll kinds.
    const int32_t cl = c_.newVariable();
    const int32_t ct = c_.newVariable();
    c_.setGap(inner.left, cl, node.leftPadding);
    c_.setGap(inner.top, ct, node.topPadding);
    const int32_t cr = c_.newVariable();
    const int32_t cb = c_.newVariable();
    c_.setGap(cr, inner.right, node.rightPadding);
    c_.setGap(cb, inner.bottom, node.bottomPadding);
    forEachChild(node, [&](WorkingNode& child) {
      const int32_t r = c_.newVariable();
      const int32_t b = c_.newVariable();
      // A wrapper takes its size across the flow from its children. For columns, the content
      // bottom lies at or below every child's bottom, so the tallest child fits, while the content
      // right may not pass any child's right edge. For rows, the two roles are swapped.
      if (k == Kind::HorizontalScrollBoxWrapper) {
        c_.setGap(b, cb, 0);
        c_.addOrdering(cr, r);
      } else if (k == Kind::VerticalScrollBoxWrapper) {
        c_.setGap(r, cr, 0);
        c_.addOrdering(cb, b);
      }
      // Draws each cell together to the least size its child allows; in a flow without a wrapper
      // kind nothing else here limits r and b.
      c_.setAttraction(cl, r, context.w);
      c_.setAttraction(ct, b, context.w);
      // The origin is the inner corner, already past the border, so arrange takes no border off
      // for the children of a flow.
      build(child, Origin{inner.left, inner.top}, Cell{cl, ct, r, b}, context.depth + 1, false, 0, 0);
    });
  }

  // Grid lines: column c has lines colBase + 2c and colBase + 2c + 1, row r likewise.
  static void assignGridCell(WorkingNode& member, int32_t colBase, int32_t rowBase) {
    // With colBase 10, a member in column 1 that spans 2 columns gets left 12 and right 12 + 4 - 1
    // = 15, the end line of column 2.
    member.leftVar = colBase + 2 * member.cellColumn;
    member.rightVar = member.leftVar + 2 * member.horizontalSpan - 1;
    member.topVar = rowBase + 2 * member.cellRow;
    member.bottomVar = member.topVar + 2 * member.verticalSpan - 1;
    member.gridCellAssigned = true;
  }

  // A member's cell from the grid of its line's container; a line outside such a container
  // gives its members cells of their own.
  Cell memberCell(WorkingNode& member, bool horizontal) {
    if (!member.gridCellAssigned) {
      if (horizontal) {
        const int32_t l = c_.newVariable(), r = c_.newVariable(), t = c_.newVariable(), b = c_.newVariable();
        return Cell{l, t, r, b};
      }
      const int32_t t = c_.newVariable(), b = c_.newVariable(), l = c_.newVariable(), r = c_.newVariable();
      return Cell{l, t, r, b};
    }
    // The cell is used up here, before build stores the member's real box in the same fields; the
    // next pass assigns a new one.
    member.gridCellAssigned = false;
    return Cell{member.leftVar, member.topVar, member.rightVar, member.bottomVar};
  }

  // Aligns a stretch [start, end] (a child's cell across the container's direction, or the run
  // of all children along it) within the inner box: -1 at the start, 1 at the end, 0 centred;
  // any other value leaves it free.
  void align(int32_t innerStart, int32_t start, int32_t end, int32_t innerEnd, int32_t alignment, double w) {
    // The near edge is held by a gap of 0. The attraction draws the far edge outward and the
    // ordering stops it at the inner box, so whatever room cannot be filled is left on the far
    // side.
    if (alignment == -1) {
      c_.setGap(innerStart, start, 0);
      c_.setAttraction(end, innerEnd, w);
      c_.addOrdering(end, innerEnd);
    } else if (alignment == 1) {
      c_.setGap(end, innerEnd, 0);
      c_.setAttraction(innerStart, start, w);
      c_.addOrdering(innerStart, start);
    } else if (alignment == 0) {
      c_.setAttraction(innerStart, start, w);
      c_.addOrdering(innerStart, start);
      c_.setAttraction(end, innerEnd, w);
      c_.addOrdering(end, innerEnd);
      // The two equal attractions cannot tell one split of the spare room from another: 30 pixels
      // cost the same as 0 + 30 or as 15 + 15. The centring is what asks for 15 + 15.
      c_.addCentring(innerStart, start, end, innerEnd);
    }
  }

  // Lays the children out one after another along the direction: grid lines first, then each
  // child's cell apart from the previous one by the spacing and aligned across; last the whole
  // run aligned along.
  void buildLine(const Context& context, const Direction& direction) {
    WorkingNode& node = context.node;
    const Cell& inner = context.inner;
    const CellLayout grid = placeGridMembers(node, direction);
    // Two variables for each column and each row, its start and end line; a count of 0 allocates
    // nothing.
    const int32_t colBase = c_.allocate(checkedPixels(2 * int64_t{grid.columnCount()}));
    const int32_t rowBase = c_.allocate(checkedPixels(2 * int64_t{grid.rowCount()}));
    // The members of all lines get their cells before any child is built, because the lines share
    // these variables and a spanning member can reach into a later line.
    forEachChild(node, [&](WorkingNode& child) {
      if (child.kind != direction.gridLineKind) return;
      forEachChild(child, [&](WorkingNode& member) { assignGridCell(member, colBase, rowBase); });
      if (direction.horizontal || grid.columnCount() == 0) return;
      // Spreads the columns over the box: with 3 columns, the last line is colBase + 5. Every
      // further Row writes the same two pairs with the same weight, which changes nothing.
      c_.setAttraction(context.box.left, colBase, context.w);
      c_.setAttraction(colBase + 2 * grid.columnCount() - 1, context.box.right, context.w);
    });
    // Variable numbers start at 0, so -1 can mean that no child has been placed yet.
    int32_t first = -1, previousEnd = -1;
    forEachChild(node, [&](WorkingNode& child) {
      // Must come before buildChild, which overwrites the fields that a grid member's cell is read
      // from.
      const Cell cell = memberCell(child, direction.horizontal);
      if (first == -1) {
        first = cell.*direction.start;
      } else {
        c_.setGap(previousEnd, cell.*direction.start, node.*direction.spacing);
      }
      align(inner.*direction.crossStart, cell.*direction.crossStart, cell.*direction.crossEnd,
            inner.*direction.crossEnd, node.*direction.crossAlignment, context.w);
      previousEnd = cell.*direction.end;
      buildChild(context, child, cell);
    });
    // Without children there is no run to align, and the inner box is left to its other
    // constraints.
    if (first != -1) {
      align(inner.*direction.start, first, previousEnd, inner.*direction.end, node.*direction.alignment, context.w);
    }
  }

  // Members of the grid lines among the children take their cells; a line after another kind
  // of child starts beyond every cell used so far.
  static CellLayout placeGridMembers(const WorkingNode& node, const Direction& direction) {
    CellLayout grid;
    // Starts as true so that a leading child of another kind also skips. Several such children in
    // a row skip only once.
    bool afterLine = true;
    forEachChild(node, [&](WorkingNode& child) {
      if (child.kind == direction.gridLineKind) {
        forEachChild(child, [&](WorkingNode& member) { (grid.*direction.place)(member); });
        (grid.*direction.nextLine)();
        afterLine = true;
      } else if (afterLine) {
        (grid.*direction.skipToEnd)();
        afterLine = false;
      }
    });
    return grid;
  }

  ComponentTreeConstraints& c_;
};

}  // namespace

// Gives 10000 at depth 1, 1000 at depth 2 and 1 at depth 5. Only the root's children are thus
// pulled with more weight than kPreferredSizeWeight.
double attractionWeight(int32_t depth) { return 100000.0 / std::pow(10.0, depth); }

// Since every flow kind without a control becomes a plain box, buildFlow only ever sees nodes that
// have one.
int32_t effectiveKind(const WorkingNode& node) {
  if (node.control != nullptr) return node.kind;
  switch (node.kind) {
    case Kind::VerticalScrollBox:
    case Kind::ScrollBox:
    case Kind::VerticalScrollBoxWrapper:
      return Kind::VerticalBox;
    case Kind::HorizontalScrollBox:
    case Kind::HorizontalScrollBoxWrapper:
      return Kind::HorizontalBox;
    default:
      return node.kind;
  }
}

void buildConstraints(ComponentTreeConstraints& constraints, WorkingNode& root, int32_t width, int32_t height) {
  // These have to be the first allocations in a fresh constraints object, or the root cell would
  // not get the numbers 0 to 3.
  const int32_t cellX = constraints.allocate(2);
  const int32_t cellY = constraints.allocate(2);
  Builder(constraints).build(root, Origin{-1, -1}, Cell{cellX, cellY, cellX + 1, cellY + 1}, 1, true, width, height);
}

}  // namespace formara::layout
