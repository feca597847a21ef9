/*
 * Divides a box into rectangular tiles whose borders are walls where edges of inserted rectangles
 * run. A tile names four sides, a side heads a linked list of pieces, and a piece inside the box
 * has a twin on the facing tile, so a change to one face must reach the other. InsertRect sends
 * four edges through InsertEdge and Split, which cut tiles, mark walls and merge neighbours again
 * where no wall divides them. MergeAll tries the merges once more; LayOut, SetLineCoords and
 * BuildObjectSides then renumber the records and prepare them for the searches. Records refer to
 * each other by number, and freed numbers are used again.
 */
#include "routing/rectangulation.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "darvik/error.h"
#include "search/z_order.h"

namespace {

// A fixed start makes the edge orders chosen in InsertRect, and so the tiles, repeat from run to
// run.
constexpr uint32_t kGeneratorStart = 0xd64e6c14u;
// A side walked this far gets its array of pieces, and is searched there from then on: a row of
// objects along one line makes a side of as many pieces, and each object inserted along it
// walked the side from its start several times.
constexpr int32_t kLongSide = 16;

}  // namespace

rectangulation::rectangulation(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t capacity, int32_t blockSize)
    : generator_(kGeneratorStart), boxLeft_(x1), boxTop_(y1), boxRight_(x2), boxBottom_(y2) {
  const int32_t block = blockSize > 0 ? blockSize : capacity / 4 + 2;
  tiles_.reserve(static_cast<size_t>(std::max(capacity + 1, block)));
  // Every tile has four sides of a few pieces each; growing the piece array by copying it over
  // and over again costs more than the search itself on large drawings.
  sides_.reserve(4 * tiles_.capacity());
  segments_.reserve(12 * tiles_.capacity());
  stack_.reserve(static_cast<size_t>(capacity + 1));
  const int32_t t = NewTile();
  // The rows are read by side code, so they must stand as left, right, top, bottom. Each holds the
  // side's coordinate, then its start and end along the other axis.
  const int32_t bounds[4][3] = {{x1, y1, y2}, {x2, y1, y2}, {y1, x1, x2}, {y2, x1, x2}};
  for (uint8_t code = kLeft; code <= kBottom; ++code) {
    const int32_t side = NewSide(t, code, bounds[code][0], -1);
    Segment piece;
    piece.start = bounds[code][1];
    piece.side = side;
    const int32_t first = NewSegment(piece);
    piece.start = bounds[code][2];
    // The terminator is a piece without length that holds the side's end, so the end of a piece
    // can be read as the start of the next.
    const int32_t terminator = NewSegment(piece);
    Seg(first).next = terminator;
    sides_[static_cast<size_t>(side)].head = first;
    tiles_[static_cast<size_t>(t)].side[code] = side;
  }
}

int32_t rectangulation::NewTile() {
  if (freeTile_ >= 0) {
    const int32_t t = freeTile_;
    // Free tiles are chained through side[kRight], so the link must be read before the tile is
    // reset.
    freeTile_ = tiles_[static_cast<size_t>(t)].side[kRight];
    tiles_[static_cast<size_t>(t)] = Tile{};
    return t;
  }
  tiles_.emplace_back();
  return static_cast<int32_t>(tiles_.size()) - 1;
}

int32_t rectangulation::NewSide(int32_t tile, uint8_t code, int32_t coord, int32_t head) {
  int32_t s;
  if (freeSide_ >= 0) {
    s = freeSide_;
    freeSide_ = sides_[static_cast<size_t>(s)].head;
  } else {
    s = static_cast<int32_t>(sides_.size());
    sides_.emplace_back();
  }
  sides_[static_cast<size_t>(s)] = {tile, code, coord, head};
  // An array left under a reused number would answer for the new side with pieces of the old one.
  DropArray(s);
  return s;
}

// The argument must not refer into segments_, since growing the vector would move it away; callers
// pass local copies. For the same reason no reference to a piece may be held across this call.
int32_t rectangulation::NewSegment(const Segment& from) {
  int32_t s;
  if (!freeSegments_.empty()) {
    s = freeSegments_.back();
    freeSegments_.pop_back();
  } else {
    s = static_cast<int32_t>(segments_.size());
    segments_.emplace_back();
  }
  Seg(s) = from;
  return s;
}

// The twins of the freed pieces are not told, so the facing side has to be freed along with this
// one, as Merge does. The pieces are walked first because head then becomes the link to the next
// free side.
void rectangulation::FreeSide(int32_t side) {
  for (int32_t p = sides_[static_cast<size_t>(side)].head; p >= 0;) {
    const int32_t next = Seg(p).next;
    freeSegments_.push_back(p);
    p = next;
  }
  sides_[static_cast<size_t>(side)].head = freeSide_;
  freeSide_ = side;
  DropArray(side);
}

// The array lists the terminator too and is appended to, so the entry must be empty on entry. It
// is a mere index: the linked list remains the record, and an array may be dropped at no cost but
// speed.
const std::vector<PieceRef>& rectangulation::BuildArray(int32_t side) {
  if (sideArrays_.size() < sides_.size()) sideArrays_.resize(sides_.size());
  std::vector<PieceRef>& pieces = sideArrays_[static_cast<size_t>(side)];
  for (int32_t p = SideAt(side).head; p >= 0; p = Seg(p).next) pieces.push_back({Seg(p).start, p});
  return pieces;
}

void rectangulation::DropArray(int32_t side) {
  if (static_cast<size_t>(side) < sideArrays_.size()) sideArrays_[static_cast<size_t>(side)].clear();
}

// An empty array stands for one not built. The two cannot be confused, because a side in use has
// at least one piece and its terminator.
const std::vector<PieceRef>* rectangulation::BuiltArray(int32_t side) const {
  if (static_cast<size_t>(side) >= sideArrays_.size()) return nullptr;
  const std::vector<PieceRef>& pieces = sideArrays_[static_cast<size_t>(side)];
  return pieces.empty() ? nullptr : &pieces;
}

std::vector<PieceRef>* rectangulation::BuiltArray(int32_t side) {
  if (static_cast<size_t>(side) >= sideArrays_.size()) return nullptr;
  std::vector<PieceRef>& pieces = sideArrays_[static_cast<size_t>(side)];
  return pieces.empty() ? nullptr : &pieces;
}

// The array ascends by start, so the piece is found by its start.
std::vector<PieceRef>::iterator rectangulation::Locate(std::vector<PieceRef>& pieces, int32_t piece) const {
  const auto at = std::lower_bound(pieces.begin(), pieces.end(), Seg(piece).start,
                                   [](const PieceRef& r, int32_t start) { return r.start < start; });
  // Another piece found under the same start counts as a miss. The callers then drop the array and
  // go on with the list alone.
  return at != pieces.end() && at->piece == piece ? at : pieces.end();
}

void rectangulation::InsertIntoArray(int32_t side, int32_t after, int32_t piece) {
  std::vector<PieceRef>* pieces = BuiltArray(side);
  if (pieces == nullptr) return;
  const auto at = Locate(*pieces, after);
  if (at == pieces->end()) {
    pieces->clear();
    return;
  }
  pieces->insert(at + 1, {Seg(piece).start, piece});
}

// Must run while the piece still has its start, by which Locate finds it, so before the piece is
// freed or used again.
void rectangulation::RemoveFromArray(int32_t side, int32_t piece) {
  std::vector<PieceRef>* pieces = BuiltArray(side);
  if (pieces == nullptr) return;
  const auto at = Locate(*pieces, piece);
  if (at == pieces->end()) {
    pieces->clear();
    return;
  }
  pieces->erase(at);
}

// Joins the next piece to this one by unlinking it: with starts 0, 40 and terminator 100, removing
// the piece at 40 leaves one from 0 to 100. The facing side is shortened likewise, but only if the
// two twins follow each other there too.
void rectangulation::RemoveAfter(int32_t piece) {
  const int32_t q = Seg(piece).next;
  const int32_t tp = Seg(piece).twin;
  const int32_t tq = Seg(q).twin;
  RemoveFromArray(Seg(q).side, q);
  Seg(piece).next = Seg(q).next;
  freeSegments_.push_back(q);
  if (tp < 0 || tq < 0 || Seg(tp).next != tq) return;
  RemoveFromArray(Seg(tq).side, tq);
  Seg(tp).next = Seg(tq).next;
  freeSegments_.push_back(tq);
}

// A listed piece is named by number in an object's list, so it must not vanish; only b and its
// twin are tested because a is the one that stays. Walls of different owners remain apart, or one
// object would lose its part.
bool rectangulation::SameRun(int32_t a, int32_t b) const {
  const Segment& p = Seg(a);
  const Segment& q = Seg(b);
  if (p.neighbour != q.neighbour || p.mark != q.mark || q.listed) return false;
  if (q.twin >= 0 && Seg(q.twin).listed) return false;
  return p.mark != kWall || p.owner == q.owner;
}

// Returns the piece that starts exactly at pos, cutting one if needed. With pieces 0 to 40 and 40
// to 100, 40 returns the second as it is, 60 cuts it and returns 60 to 100, and 100, like a
// position before the side, gives -1.
int32_t rectangulation::Cut(int32_t side, int32_t pos) {
  const int32_t p = PieceStartingBy(side, pos);
  if (p < 0 || IsTerminator(p)) return -1;
  return Seg(p).start == pos ? p : CutPiece(p, pos);
}

// The pieces ascend by start, so the last one starting at or before pos holds it if any does.
int32_t rectangulation::PieceStartingBy(int32_t side, int32_t pos) {
  if (const std::vector<PieceRef>* pieces = BuiltArray(side)) {
    const auto after = std::upper_bound(pieces->begin(), pieces->end(), pos,
                                        [](int32_t v, const PieceRef& r) { return v < r.start; });
    // A position before the side gives -1; one at or past its end gives the terminator, which
    // callers have to test for.
    return after == pieces->begin() ? -1 : std::prev(after)->piece;
  }
  int32_t found = -1;
  int32_t walked = 0;
  for (int32_t p = SideAt(side).head; p >= 0 && Seg(p).start <= pos; p = Seg(p).next, ++walked) found = p;
  if (walked > kLongSide) PiecesOf(side);
  return found;
}

// The new piece inherits neighbour, mark, owner and line from the copy and takes the part from pos
// on. The twin is cut at the same place and the halves are paired anew, p with t and q with u.
// Neither new half is in an object's list, hence the cleared flags.
int32_t rectangulation::CutPiece(int32_t p, int32_t pos) {
  Segment copy = Seg(p);
  copy.start = pos;
  copy.listed = false;
  const int32_t q = NewSegment(copy);
  Seg(p).next = q;
  InsertIntoArray(Seg(p).side, p, q);
  const int32_t t = Seg(p).twin;
  if (t >= 0) {
    Segment twinCopy = Seg(t);
    twinCopy.start = pos;
    twinCopy.listed = false;
    twinCopy.twin = q;
    const int32_t u = NewSegment(twinCopy);
    Seg(t).next = u;
    Seg(q).twin = u;
    InsertIntoArray(Seg(t).side, t, u);
  }
  return q;
}

// A position on a boundary belongs to the piece that ends there: with pieces 0 to 40 and 40 to
// 100, 40 gives the first, where PieceStartingBy gives the second. Positions beyond either end
// give the first or last piece, never the terminator.
int32_t rectangulation::PieceContaining(int32_t side, int32_t pos) const {
  if (const std::vector<PieceRef>* pieces = BuiltArray(side)) {
    // The first piece whose end, the next one's start, reaches pos; the last but the terminator
    // when none does.
    const auto end = std::lower_bound(pieces->begin() + 1, pieces->end() - 1, pos,
                                      [](const PieceRef& r, int32_t v) { return r.start < v; });
    return std::prev(end)->piece;
  }
  int32_t p = SideAt(side).head;
  while (!IsTerminator(Seg(p).next) && End(p) < pos) p = Seg(p).next;
  return p;
}

// The stretch is clipped to the side, so an edge from -20 to 60 on a side from 0 to 100 walls 0 to
// 60 and leaves 60 to 100 as it was. A stretch that misses the side changes nothing. Where walls
// overlap, the later owner replaces the earlier.
void rectangulation::MarkWall(int32_t side, int32_t a, int32_t b, int32_t owner) {
  a = std::max(a, Seg(SideAt(side).head).start);
  b = std::min(b, Seg(LastPiece(side)).start);
  if (a >= b) return;
  Cut(side, b);
  for (int32_t p = Cut(side, a); !IsTerminator(p) && Seg(p).start < b; p = Seg(p).next) {
    for (int32_t face : {p, Seg(p).twin}) {
      if (face < 0) continue;
      Seg(face).mark = kWall;
      Seg(face).owner = owner;
    }
  }
}

// Returns the terminator, not the last piece with length, so its start is the side's end.
int32_t rectangulation::LastPiece(int32_t side) {
  if (const std::vector<PieceRef>* pieces = BuiltArray(side)) return pieces->back().piece;
  int32_t last = SideAt(side).head;
  int32_t walked = 0;
  for (; !IsTerminator(last); last = Seg(last).next) ++walked;
  if (walked > kLongSide) PiecesOf(side);
  return last;
}

void rectangulation::Adopt(int32_t side, int32_t tile, int32_t from) {
  sides_[static_cast<size_t>(side)].tile = tile;
  for (int32_t p = from; p >= 0; p = Seg(p).next) {
    Seg(p).side = side;
    // The facing pieces must name the new tile, or a walk across this side would step into the old
    // one.
    if (Seg(p).twin >= 0) Seg(Seg(p).twin).neighbour = tile;
  }
}

// All four borders count as inside, so a point on a shared line is held by the tiles on both sides
// of it.
bool rectangulation::TileHolds(int32_t tile, int32_t x, int32_t y) const {
  return Coord(tile, kLeft) <= x && x <= Coord(tile, kRight) && Coord(tile, kTop) <= y && y <= Coord(tile, kBottom);
}

int32_t rectangulation::FirstLiveTile() const {
  int32_t t = 0;
  while (!Live(t)) ++t;
  return t;
}

// Moves sideways until x fits, leaving each tile at the height of its top, then up or down along
// x. A sideways step can be needed again after a vertical one, so both are tested anew in each
// tile.
int32_t rectangulation::WalkFromFirst(int32_t x, int32_t y) const {
  int32_t t = FirstLiveTile();
  while (!TileHolds(t, x, y)) {
    int32_t next = -1;
    if (x < Coord(t, kLeft) || x > Coord(t, kRight)) {
      const int32_t side = SideOf(t, x < Coord(t, kLeft) ? kLeft : kRight);
      next = Seg(PieceContaining(side, Coord(t, kTop))).neighbour;
    } else {
      const int32_t side = SideOf(t, y < Coord(t, kTop) ? kTop : kBottom);
      next = Seg(PieceContaining(side, x)).neighbour;
    }
    if (next < 0) return t;  // outside the box: the border tile is the nearest answer
    t = next;
  }
  return t;
}

// Moving across a vertical side changes nothing of x's place in the tile reached; moving up or
// down goes through the piece whose end x is, so x stays right of the tile's left side.
int32_t rectangulation::WalkFrom(int32_t t, int32_t x, int32_t y) const {
  while (true) {
    const int32_t left = Coord(t, kLeft), top = Coord(t, kTop), bottom = Coord(t, kBottom);
    int32_t side = -1;
    int32_t at = x;
    // A point on a line between tiles belongs to the tile left of it or above it; only the border
    // of the box is exempt. With tiles 0 to 40 and 40 to 100, x = 40 ends in the first. The point
    // must lie in the box, or a neighbour of -1 would be followed.
    if (x > Coord(t, kRight) || x < left || (x == left && left != boxLeft_)) {
      side = SideOf(t, x > Coord(t, kRight) ? kRight : kLeft);
      at = std::clamp(y, top, bottom);
    } else if (y > bottom || y < top || (y == top && top != boxTop_)) {
      side = SideOf(t, y > bottom ? kBottom : kTop);
    } else {
      return t;
    }
    t = Seg(PieceContaining(side, at)).neighbour;
  }
}

int32_t rectangulation::LocateTile(int32_t x, int32_t y) {
  const int32_t first = FirstLiveTile();
  // The answer is the walk's only while the first tile holds the top-left corner, as it does
  // from construction until the renumbering at the end of building.
  const bool cornerFirst = Coord(first, kLeft) == boxLeft_ && Coord(first, kTop) == boxTop_;
  if (!cornerFirst || x < boxLeft_ || x > boxRight_ || y < boxTop_ || y > boxBottom_) return WalkFromFirst(x, y);
  // The last answer is only a place to start from. Its tile may have been absorbed since, hence
  // the test, while a reused number still names a live tile from which the walk can set out.
  const bool hint = lastLocated_ >= 0 && lastLocated_ < TileCount() && Live(lastLocated_);
  lastLocated_ = WalkFrom(hint ? lastLocated_ : first, x, y);
  return lastLocated_;
}

void rectangulation::InsertRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t object) {
  // One bit of a pseudo-random sequence picks between two orders of the edges. The owner passed on
  // packs object and side: the right side of object 5 is 5 * 4 + 1 = 21, and BuildObjectSides uses
  // that number as its index.
  generator_ = generator_ * 1103515245u + 12345u;
  auto top = [&] { InsertEdge(false, y1, x1, x2, object * 4 + kTop); };
  auto right = [&] { InsertEdge(true, x2, y1, y2, object * 4 + kRight); };
  auto left = [&] { InsertEdge(true, x1, y1, y2, object * 4 + kLeft); };
  auto bottom = [&] { InsertEdge(false, y2, x1, x2, object * 4 + kBottom); };
  if ((generator_ & 0x10000u) == 0) {
    top();
    right();
    left();
    bottom();
  } else {
    left();
    bottom();
    top();
    right();
  }
}

void rectangulation::InsertEdge(bool vertical, int32_t fixed, int32_t a, int32_t b, int32_t owner) {
  int32_t t = vertical ? LocateTile(fixed, a) : LocateTile(a, fixed);
  stack_.assign(1, t);
  // The tiles along the edge are gathered before the first is split. While they wait on the stack
  // CanMerge refuses to touch them, so their numbers stay good although each Split merges tiles
  // around them.
  while (!(vertical ? TileHolds(t, fixed, b) : TileHolds(t, b, fixed))) {
    t = Seg(PieceContaining(SideOf(t, vertical ? kBottom : kRight), fixed)).neighbour;
    if (t < 0) break;
    stack_.push_back(t);
  }
  while (!stack_.empty()) {
    t = stack_.back();
    stack_.pop_back();
    Split(t, vertical, fixed, a, b, owner);
  }
}

void rectangulation::Split(int32_t tile, bool vertical, int32_t fixed, int32_t a, int32_t b, int32_t owner) {
  // Vertical edges cut a tile into left and right parts, horizontal ones into upper and lower.
  const uint8_t low = vertical ? kLeft : kTop;
  const uint8_t high = vertical ? kRight : kBottom;
  const uint8_t alongStart = vertical ? kTop : kLeft;
  const uint8_t alongEnd = vertical ? kBottom : kRight;
  // This tile ends where the edge begins, so the edge merely touches it.
  if (Coord(tile, alongEnd) == a) return;
  // The edge runs along a border that is already there, so no cut is needed, just the mark.
  if (fixed == Coord(tile, low) || fixed == Coord(tile, high)) {
    MarkWall(SideOf(tile, fixed == Coord(tile, low) ? low : high), a, b, owner);
    return;
  }
  const int32_t from = Coord(tile, alongStart);
  const int32_t to = Coord(tile, alongEnd);
  // The tile is cut through its whole length, even where the edge covers part of it. A tile from 0
  // to 100 both ways with a vertical edge at x = 30 from y = 20 to 60 becomes 0 to 30 and 30 to
  // 100; their common side is wall from 20 to 60 and open above and below.
  const int32_t n = NewTile();
  const int32_t oldHigh = SideOf(tile, high);
  tiles_[static_cast<size_t>(n)].side[high] = oldHigh;
  Adopt(oldHigh, n, SideAt(oldHigh).head);
  auto singleSide = [&](int32_t owning, uint8_t code, int32_t facing) {
    const int32_t side = NewSide(owning, code, fixed, -1);
    Segment piece;
    piece.start = from;
    piece.neighbour = facing;
    piece.side = side;
    const int32_t first = NewSegment(piece);
    piece.start = to;
    piece.neighbour = -1;
    Seg(first).next = NewSegment(piece);
    sides_[static_cast<size_t>(side)].head = first;
    tiles_[static_cast<size_t>(owning)].side[code] = side;
    return first;
  };
  const int32_t oldFace = singleSide(tile, high, n);
  const int32_t newFace = singleSide(n, low, tile);
  // The faces must be paired before MarkWall, which cuts and marks the other face through the
  // twin.
  Seg(oldFace).twin = newFace;
  Seg(newFace).twin = oldFace;
  MarkWall(SideOf(tile, high), a, b, owner);
  CutAcross(tile, n, alongStart, fixed);
  CutAcross(tile, n, alongEnd, fixed);
  Offer(tile);
  // The first offer may already have absorbed this tile; Offer then passes it over.
  Offer(n);
}

// Shares out a side that the new border meets. A top side from 0 to 100 cut at 30 leaves the old
// tile 0 to 30 with a fresh terminator; the new tile takes the pieces from 30 on, with the old
// terminator at 100. The position lies strictly inside the side, so Cut finds a piece.
void rectangulation::CutAcross(int32_t tile, int32_t newTile, int32_t code, int32_t at) {
  const int32_t side = SideOf(tile, code);
  const int32_t q = Cut(side, at);
  // Coordinates are whole numbers, so the piece holding at - 1 is the one that now ends at the
  // cut.
  const int32_t before = PieceStartingBy(side, at - 1);
  Segment terminator;
  terminator.start = at;
  terminator.side = side;
  terminator.line = Seg(q).line;
  const int32_t end = NewSegment(terminator);
  Seg(before).next = end;
  const int32_t newSide = NewSide(newTile, code, SideAt(side).coord, q);
  tiles_[static_cast<size_t>(newTile)].side[code] = newSide;
  Adopt(newSide, newTile, q);
  SplitArray(side, q, end, newSide);
}

// The pieces from q on went to the new side, and the side ends at the new terminator.
void rectangulation::SplitArray(int32_t side, int32_t q, int32_t end, int32_t newSide) {
  std::vector<PieceRef>* pieces = BuiltArray(side);
  if (pieces == nullptr) return;
  const auto from = Locate(*pieces, q);
  if (from == pieces->end()) return DropArray(side);
  std::vector<PieceRef> moved(from, pieces->end());
  pieces->erase(from, pieces->end());
  pieces->push_back({Seg(end).start, end});
  // Resizing may move the arrays, so the pointer to the old side's array must not be used from
  // here on.
  if (sideArrays_.size() < sides_.size()) sideArrays_.resize(sides_.size());
  sideArrays_[static_cast<size_t>(newSide)] = std::move(moved);
}

bool rectangulation::OnStack(int32_t tile) const {
  return std::find(stack_.begin(), stack_.end(), tile) != stack_.end();
}

// Merging left or up absorbs the tile into the other one, so its number has to be followed;
// merging down or right keeps it. After a merge upwards the taller tile may match its left
// neighbour where the lower one did not, so that side is tried again.
void rectangulation::Offer(int32_t tile) {
  if (!Live(tile)) return;
  int32_t merged = MergeAcross(tile, kLeft);
  if (merged >= 0) tile = merged;
  merged = MergeAcross(tile, kTop);
  if (merged >= 0) {
    tile = merged;
    merged = MergeAcross(tile, kLeft);
    if (merged >= 0) tile = merged;
  }
  MergeAcross(tile, kBottom);
  MergeAcross(tile, kRight);
}

int32_t rectangulation::MergeAcross(int32_t tile, int32_t code) {
  // One neighbour is enough to try: tiles merge only over a whole common side, so the tile facing
  // the first piece is the sole candidate.
  const int32_t other = Seg(SideAt(SideOf(tile, code)).head).neighbour;
  if (other < 0 || other == tile) return -1;
  const bool horizontal = code == kLeft || code == kRight;
  const bool tileSurvives = code == kRight || code == kBottom;
  // The left or upper tile survives. The tile at the top-left corner of the box has none to its
  // left or above, so merging never takes its number, on which LocateTile relies.
  const int32_t survivor = tileSurvives ? tile : other;
  const int32_t absorbed = tileSurvives ? other : tile;
  if (!CanMerge(survivor, absorbed, horizontal)) return -1;
  Merge(survivor, absorbed, horizontal);
  return survivor;
}

// Walks both faces of the common border in step. They must start and end together and hold no
// wall, so that the union is again a rectangle: a side from 0 to 50 against one from 0 to 80 fails
// at the second start.
bool rectangulation::CanMerge(int32_t survivor, int32_t absorbed, bool horizontal) const {
  if (OnStack(survivor) || OnStack(absorbed)) return false;
  int32_t p = SideAt(SideOf(survivor, horizontal ? kRight : kBottom)).head;
  int32_t q = SideAt(SideOf(absorbed, horizontal ? kLeft : kTop)).head;
  while (true) {
    if (Seg(p).start != Seg(q).start) return false;
    if (IsTerminator(p) || IsTerminator(q)) return IsTerminator(p) && IsTerminator(q);
    for (int32_t piece : {p, q}) {
      if (Seg(piece).mark == kWall) return false;
      if (Seg(piece).neighbour >= 0 && OnStack(Seg(piece).neighbour)) return false;
    }
    p = Seg(p).next;
    q = Seg(q).next;
  }
}

void rectangulation::Merge(int32_t survivor, int32_t absorbed, bool horizontal) {
  const uint8_t far = horizontal ? kRight : kBottom;
  const uint8_t near = horizontal ? kLeft : kTop;
  // Both faces of the border go together, so no piece that stays has a freed twin.
  FreeSide(SideOf(survivor, far));
  FreeSide(SideOf(absorbed, near));
  const int32_t farSide = SideOf(absorbed, far);
  tiles_[static_cast<size_t>(survivor)].side[far] = farSide;
  Adopt(farSide, survivor, SideAt(farSide).head);
  const uint8_t across = horizontal ? kTop : kLeft;
  // Relies on right following left and bottom following top in the side codes.
  for (uint8_t code : {across, static_cast<uint8_t>(across + 1)}) {
    Concatenate(SideOf(survivor, code), SideOf(absorbed, code));
  }
  tiles_[static_cast<size_t>(absorbed)] = Tile{};
  tiles_[static_cast<size_t>(absorbed)].side[kRight] = freeTile_;
  freeTile_ = absorbed;
}

void rectangulation::Concatenate(int32_t survivorSide, int32_t absorbedSide) {
  // A built array names the last piece; otherwise the side is walked once, as its array goes now.
  const std::vector<PieceRef>* pieces = BuiltArray(survivorSide);
  int32_t last = pieces != nullptr ? (*pieces)[pieces->size() - 2].piece : SideAt(survivorSide).head;
  while (!IsTerminator(Seg(last).next)) last = Seg(last).next;
  const int32_t terminator = Seg(last).next;
  DropArray(survivorSide);
  DropArray(absorbedSide);
  const int32_t first = SideAt(absorbedSide).head;
  // The absorbed side starts where the surviving one ended, so its first piece takes the
  // terminator's place and the starts still ascend. If the pieces at the joint are alike, say 0 to
  // 30 and 30 to 100 facing one tile, they become a single piece.
  Seg(last).next = first;
  freeSegments_.push_back(terminator);
  Adopt(survivorSide, SideAt(survivorSide).tile, first);
  if (SameRun(last, first)) RemoveAfter(last);
  // Only the side's number is freed here. FreeSide would free its pieces too, and they now belong
  // to the survivor.
  sides_[static_cast<size_t>(absorbedSide)].head = freeSide_;
  freeSide_ = absorbedSide;
}

// Tries again the merges that were refused while tiles waited on the stack, which is empty between
// insertions.
void rectangulation::MergeAll() {
  for (int32_t t = 0; t < TileCount(); ++t) Offer(t);
}

std::vector<int32_t> rectangulation::TilesAlongCurve() const {
  std::vector<int32_t> live;
  std::vector<std::pair<int64_t, int64_t>> centres;
  for (int32_t t = 0; t < TileCount(); ++t) {
    if (!Live(t)) continue;
    live.push_back(t);
    centres.emplace_back((int64_t{Coord(t, kLeft)} + Coord(t, kRight)) / 2,
                         (int64_t{Coord(t, kTop)} + Coord(t, kBottom)) / 2);
  }
  std::vector<int32_t> order = AlongZOrderCurve(centres);
  for (int32_t& k : order) k = live[static_cast<size_t>(k)];
  return order;
}

// Tiles, sides and pieces are numbered in the order building made and freed them, which scatters
// neighbours in the plane over the arrays; a search touches the tiles along its way and walks
// their sides, and on large drawings it waits for memory at nearly every step. Renumbered along a
// curve that keeps neighbours in the plane near each other, tile by tile and side by side, the
// records a search touches lie together. Only the numbers change: the object sides keep their
// order, so the searches run as before.
void rectangulation::LayOut() {
  const std::vector<int32_t> order = TilesAlongCurve();
  std::vector<int32_t> tileNumber(tiles_.size(), -1);
  std::vector<int32_t> pieceNumber(segments_.size(), -1);
  int32_t pieceCount = 0;
  // The numbers are all given out before anything is copied, since a twin or neighbour may lie on
  // a tile later in the order. The copying below must run through tiles, sides and pieces in the
  // same order, because a piece's new number is its place in the new array.
  for (size_t i = 0; i < order.size(); ++i) {
    tileNumber[static_cast<size_t>(order[i])] = static_cast<int32_t>(i);
    for (int32_t code = kLeft; code <= kBottom; ++code) {
      for (int32_t p = SideAt(SideOf(order[i], code)).head; p >= 0; p = Seg(p).next) {
        pieceNumber[static_cast<size_t>(p)] = pieceCount++;
      }
    }
  }
  auto moved = [](const std::vector<int32_t>& numbers, int32_t id) {
    return id < 0 ? id : numbers[static_cast<size_t>(id)];
  };
  std::vector<Tile> tiles(order.size());
  std::vector<TileSide> sides;
  sides.reserve(4 * order.size());
  // Room for the cuts the searches add.
  std::vector<Segment> segments;
  segments.reserve(static_cast<size_t>(pieceCount) + static_cast<size_t>(pieceCount) / 4);
  for (size_t i = 0; i < order.size(); ++i) {
    for (int32_t code = kLeft; code <= kBottom; ++code) {
      const TileSide& side = SideAt(SideOf(order[i], code));
      const auto number = static_cast<int32_t>(sides.size());
      tiles[i].side[code] = number;
      sides.push_back({static_cast<int32_t>(i), side.code, side.coord, moved(pieceNumber, side.head)});
      for (int32_t p = side.head; p >= 0; p = Seg(p).next) {
        Segment& piece = segments.emplace_back(Seg(p));
        piece.next = moved(pieceNumber, piece.next);
        piece.twin = moved(pieceNumber, piece.twin);
        piece.predecessor = moved(pieceNumber, piece.predecessor);
        piece.neighbour = moved(tileNumber, piece.neighbour);
        piece.side = number;
      }
    }
  }
  for (std::vector<int32_t>& list : objectSides_) {
    for (int32_t& p : list) p = moved(pieceNumber, p);
  }
  tiles_.swap(tiles);
  sides_.swap(sides);
  segments_.swap(segments);
  // The new arrays have no gaps, so the free lists start empty. The side arrays and the last
  // located tile hold old numbers and have to go as well.
  freeTile_ = -1;
  freeSide_ = -1;
  freeSegments_.clear();
  sideArrays_.clear();
  lastLocated_ = -1;
}

// Pieces made by Split carry no line of their own, so this has to follow the last insertion. Later
// cuts copy the line from the piece they divide.
void rectangulation::SetLineCoords() {
  for (int32_t t = 0; t < TileCount(); ++t) {
    if (!Live(t)) continue;
    for (int32_t code = kLeft; code <= kBottom; ++code) {
      const int32_t side = SideOf(t, code);
      for (int32_t p = SideAt(side).head; p >= 0; p = Seg(p).next) Seg(p).line = SideAt(side).coord;
    }
  }
}

void rectangulation::BuildObjectSides(int32_t objectCount) {
  objectCount_ = objectCount;
  objectSides_.assign(static_cast<size_t>(objectCount) * 4, {});
  for (int32_t t = 0; t < TileCount(); ++t) {
    if (!Live(t)) continue;
    for (int32_t code = kLeft; code <= kBottom; ++code) {
      const int32_t side = SideOf(t, code);
      for (int32_t p = SideAt(side).head; !IsTerminator(p); p = Seg(p).next) {
        // MarkWall marks both faces of a border, so an object's list holds the pieces on either
        // side of its edge, gathered in the order of tile numbers.
        if (Seg(p).mark != kWall) continue;
        if (Seg(p).side != side) throw GLayoutError("incorrect owner side");
        if (Seg(p).owner < 0 || Seg(p).owner >= objectCount * 4) continue;
        objectSides_[static_cast<size_t>(Seg(p).owner)].push_back(p);
        // From here on SameRun keeps the piece from being joined to the one before it, which would
        // leave a freed number in the list.
        Seg(p).listed = true;
      }
    }
  }
  // Each piece went to the front of its list.
  for (auto& list : objectSides_) std::reverse(list.begin(), list.end());
}
