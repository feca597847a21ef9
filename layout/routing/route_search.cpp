#include "routing/route_search.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "darvik/error.h"

namespace {

// Moves: 0 rightward, 1 downward, 2 leftward, 3 upward. A tile entered moving in direction k
// is entered through its side kSideAt[k].
constexpr uint8_t kSideAt[4] = {kLeft, kTop, kRight, kBottom};
constexpr int64_t kUnreached = std::numeric_limits<int64_t>::max();

bool verticalSide(uint8_t code) { return code == kLeft || code == kRight; }

bool horizontalDirection(uint8_t direction) { return direction == 0 || direction == 2; }

// +1 for moves toward greater coordinates (rightward, downward), -1 for the others.
int32_t sign(uint8_t direction) { return direction == 0 || direction == 1 ? 1 : -1; }

int64_t distance(int64_t a, int64_t b) { return a > b ? a - b : b - a; }

// The index of the first piece whose stretch ends after the position; the terminator's when none
// does. The pieces are in increasing position, so long sides are not walked piece by piece.
size_t firstEndingAfter(const std::vector<PieceRef>& pieces, int32_t position) {
  const auto after = std::upper_bound(pieces.begin(), pieces.end(), position,
                                      [](int32_t v, const PieceRef& piece) { return v < piece.start; });
  return after == pieces.begin() ? 0 : static_cast<size_t>(after - pieces.begin()) - 1;
}

// The distance from v to the interval [low, high].
int64_t distanceTo(int64_t v, int64_t low, int64_t high) {
  if (v < low) return low - v;
  if (v > high) return v - high;
  return 0;
}

}  // namespace

traserect::traserect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t capacity)
    : rectangulation(x1, y1, x2, y2, capacity, capacity / 4 + 2), queue_(capacity) {
  entries_.reserve(static_cast<size_t>(capacity));
}

void traserect::MarkSides(int32_t object, uint8_t mark, uint8_t mask) {
  const uint8_t bits[4] = {kMaskLeft, kMaskRight, kMaskTop, kMaskBottom};
  for (int32_t code = kLeft; code <= kBottom; ++code) {
    if ((mask & bits[code]) == 0) continue;
    for (int32_t p : ObjectSide(object, code)) {
      Seg(p).mark = mark;
      MayJoinNear(p);
    }
  }
}

void traserect::MayJoinNear(int32_t piece) {
  const int32_t twin = Seg(piece).twin;
  const auto tile = static_cast<size_t>(SideAt(Seg(piece).side).tile);
  if (mayJoin_.size() < static_cast<size_t>(TileCount())) mayJoin_.resize(static_cast<size_t>(TileCount()), true);
  mayJoin_[tile] = true;
  if (twin >= 0) mayJoin_[static_cast<size_t>(SideAt(Seg(twin).side).tile)] = true;
}

int32_t traserect::PieceAt(int32_t object, int32_t side, int32_t position) {
  for (int32_t p : ObjectSide(object, side)) {
    // Cut-off parts of a listed piece still belong to its stretch.
    int32_t last = p;
    while (!IsTerminator(Seg(last).next) && !Seg(Seg(last).next).listed &&
           Seg(Seg(last).next).owner == Seg(p).owner && Seg(Seg(last).next).mark != kFree) {
      last = Seg(last).next;
    }
    if (position < Seg(p).start || position >= End(last)) continue;
    MayJoinNear(p);
    Cut(Seg(p).side, position + 1);
    return Cut(Seg(p).side, position);
  }
  throw GLayoutError("nav pareiza mala");
}

void traserect::SetGoalSides(const GRectangle& goal, int32_t object, uint8_t mask) {
  goal_ = goal;
  goalObject_ = object;
  goalPiece_ = -1;
  MarkSides(object, kGoal, mask);
  SetOpenSides(object, mask);
}

void traserect::SetGoalPoint(int32_t object, int32_t side, int32_t position, const GRectangle& goal) {
  goal_ = goal;
  goalObject_ = object;
  goalPiece_ = PieceAt(object, side, position);
  const uint8_t bits[4] = {kMaskLeft, kMaskRight, kMaskTop, kMaskBottom};
  SetOpenSides(object, bits[side]);
  MayJoinNear(goalPiece_);
  Seg(goalPiece_).mark = kGoal;
  if (Seg(goalPiece_).twin >= 0) Seg(Seg(goalPiece_).twin).mark = kGoal;
}

void traserect::BeginSearch() {
  stamp_ -= kBand;
  if (stamp_ < kBand) {
    for (int32_t t = 0; t < TileCount(); ++t) {
      if (!Live(t)) continue;
      for (int32_t code = kLeft; code <= kBottom; ++code) {
        for (int32_t p = SideAt(SideOf(t, code)).head; p >= 0; p = Seg(p).next) Seg(p).cost = kUnreached;
      }
    }
    stamp_ = kStampTop;
    refinedIn_.clear();
  }
  refinedIn_.resize(static_cast<size_t>(TileCount()), 0);
  mayJoin_.resize(static_cast<size_t>(TileCount()), true);
  queue_.Clear();
  entries_.clear();
  freeEntries_.clear();
  startPiece_ = -1;
}

void traserect::StartFromSides(int32_t object, uint8_t mask) {
  BeginSearch();
  const uint8_t bits[4] = {kMaskLeft, kMaskRight, kMaskTop, kMaskBottom};
  for (int32_t code = kLeft; code <= kBottom; ++code) {
    if ((mask & bits[code]) == 0) continue;
    for (int32_t p : ObjectSide(object, code)) Seed(p);
  }
}

void traserect::StartFromPoint(int32_t object, int32_t side, int32_t position) {
  BeginSearch();
  startPiece_ = PieceAt(object, side, position);
  Seed(startPiece_);
  if (Seg(startPiece_).twin >= 0) Seed(Seg(startPiece_).twin);
}

void traserect::Seed(int32_t piece) {
  const int32_t tile = Seg(piece).neighbour;
  if (tile < 0) return;
  const int32_t line = Seg(piece).line;
  uint8_t direction;
  if (verticalSide(SideAt(Seg(piece).side).code)) {
    direction = (Coord(tile, kLeft) + Coord(tile, kRight)) / 2 >= line ? 0 : 2;
  } else {
    direction = (Coord(tile, kTop) + Coord(tile, kBottom)) / 2 >= line ? 1 : 3;
  }
  Segment& s = Seg(piece);
  s.reachLow = s.start;
  s.reachHigh = End(piece);
  s.predecessor = -1;
  s.cost = stamp_;
  const int64_t estimate = Estimate(line, s.reachLow, s.reachHigh, {s.reachLow, s.reachHigh}, direction);
  queue_.Push(Key(0, estimate), NewEntry({tile, piece, 0, direction, kExpand}));
}

// Among equal costs the entry nearer the goal goes first: routes of one cost are many in an
// orthogonal grid, and taking the deepest of them first leaves the others unexplored.
int64_t traserect::Key(int64_t cost, int64_t estimate) {
  constexpr int64_t kTieBits = 22;
  return ((cost + estimate) << kTieBits) | std::min(estimate, (int64_t{1} << kTieBits) - 1);
}

int32_t traserect::NewEntry(const Entry& e) {
  if (freeEntries_.empty()) {
    entries_.push_back(e);
    return static_cast<int32_t>(entries_.size()) - 1;
  }
  const int32_t entry = freeEntries_.back();
  freeEntries_.pop_back();
  entries_[static_cast<size_t>(entry)] = e;
  return entry;
}

// A pinned route stands at one end of its reach and pays for every move along the line from
// there, so the distance along the line counts from that end. Counted from the nearer end of the
// reach instead, the many routes of one cost that run side by side look cheaper by bits of their
// reaches' widths, and all of them are searched before the route is taken.
traserect::Stretch traserect::StandOf(int32_t low, int32_t high, uint8_t pin) {
  return {pin == 2 ? high : low, pin == 1 ? low : high};
}

int64_t traserect::Estimate(int32_t line, int32_t low, int32_t high, Stretch stand, uint8_t direction) const {
  if (!estimate_) return 0;
  const bool horizontalMove = direction == 0 || direction == 2;
  const int64_t alongLow = horizontalMove ? goal_.Top() : goal_.Left();
  const int64_t alongHigh = horizontalMove ? goal_.Bottom() : goal_.Right();
  const int64_t moveLow = horizontalMove ? goal_.Left() : goal_.Top();
  const int64_t moveHigh = horizontalMove ? goal_.Right() : goal_.Bottom();
  int64_t estimate = 0;
  if (stand.high < alongLow) estimate += alongLow - stand.high;
  if (stand.low > alongHigh) estimate += stand.low - alongHigh;
  estimate += distanceTo(line, moveLow, moveHigh);
  const bool inside = moveLow < line && line < moveHigh;
  const bool ahead = direction == 0 || direction == 1 ? moveLow >= line : moveLow < line;
  const bool overlaps = low <= alongHigh && high >= alongLow;
  int32_t bends = 2;
  if (inside || ahead) bends = overlaps ? 0 : 1;
  // Only a route from a node within the goal can be inside it; it meets the goal's sides from
  // within, which the bends to the open sides do not count.
  const bool mayBeWithin = moveLow <= line && line <= moveHigh && overlaps;
  if (sidesBound_ && !mayBeWithin) bends = BendsToOpenSides(line, low, high, direction, bends);
  estimate += bends * int64_t{penalty_};
  if (!mayBeWithin) return estimate;
  const bool within = moveLow < line && line < moveHigh && alongLow <= low && high <= alongHigh;
  return std::max(estimate, ToOpenSidesFromWithin(line, stand, direction, sidesBound_ && within));
}

// A route within the goal ends on the line of one of its open sides. When the goal's other sides
// are walls it stays within until then and meets the side moving toward it, turning as often as
// its direction is away from that.
int64_t traserect::ToOpenSidesFromWithin(int32_t line, Stretch stand, uint8_t direction, bool staysWithin) const {
  int64_t fewest = std::numeric_limits<int64_t>::max();
  for (const OpenSide& side : openSides_) {
    const bool acrossTheLine = horizontalDirection(side.direction) == horizontalDirection(direction);
    int64_t cost = acrossTheLine ? distance(line, side.line) : distanceTo(side.line, stand.low, stand.high);
    if (staysWithin) {
      const uint8_t toward = static_cast<uint8_t>((side.direction + 2) % 4);
      const int32_t turns = direction == toward ? 0 : acrossTheLine ? 2 : 1;
      cost += turns * int64_t{penalty_};
    }
    fewest = std::min(fewest, cost);
  }
  return openSides_.empty() ? 0 : fewest;
}

// Turns cost one bend each, back-outs and jogs two, so from outside the goal a route needs:
// none when it runs toward an open side and its reach meets that side, two when the side is ahead
// but beside the reach, four when it lies behind; two from the opposite direction; one from across
// when it can still turn onto the side from the outside, else three. Every search step estimates
// several moves, so the sides are not looked at further once a side needs no more than `floor`.
int32_t traserect::BendsToOpenSides(int32_t line, int32_t low, int32_t high, uint8_t direction, int32_t floor) const {
  int32_t fewest = 4;
  for (const OpenSide& side : openSides_) {
    if (fewest <= floor) return floor;
    int32_t bends;
    if (side.direction == direction) {
      const bool ahead = sign(direction) * (int64_t{line} - side.line) <= 0;
      const bool meets = low <= side.high && high >= side.low;
      bends = ahead ? (meets ? 0 : 2) : 4;
    } else if (horizontalDirection(side.direction) == horizontalDirection(direction)) {
      bends = 2;
    } else {
      const bool turnAhead = sign(direction) > 0 ? side.high >= line : side.low <= line;
      const bool outside = sign(side.direction) > 0 ? low <= side.line : high >= side.line;
      bends = turnAhead && outside ? 1 : 3;
    }
    fewest = std::min(fewest, bends);
  }
  return std::max(fewest, floor);
}

// A goal whose walls routes may cross (a swimlane, or the father of the other end) can be entered
// elsewhere and its sides met from within; then only the bends of the plain estimate count.
void traserect::SetOpenSides(int32_t object, uint8_t mask) {
  openSides_.clear();
  sidesBound_ = true;
  for (int32_t code = kLeft; code <= kBottom; ++code) {
    for (int32_t p : ObjectSide(object, code)) {
      if (Seg(p).mark == kOpenWall) sidesBound_ = false;
    }
  }
  if ((mask & kMaskLeft) != 0) openSides_.push_back({0, goal_.Left(), goal_.Top(), goal_.Bottom()});
  if ((mask & kMaskRight) != 0) openSides_.push_back({2, goal_.Right(), goal_.Top(), goal_.Bottom()});
  if ((mask & kMaskTop) != 0) openSides_.push_back({1, goal_.Top(), goal_.Left(), goal_.Right()});
  if ((mask & kMaskBottom) != 0) openSides_.push_back({3, goal_.Bottom(), goal_.Left(), goal_.Right()});
}

bool traserect::Reached(int32_t piece) const { return Seg(piece).cost < stamp_ + kBand - 1; }

void traserect::Refine(int32_t tile) {
  if (!refine_ || refinedIn_[static_cast<size_t>(tile)] == stamp_) return;
  refinedIn_[static_cast<size_t>(tile)] = stamp_;
  if (!mayJoin_[static_cast<size_t>(tile)]) return;
  auto unused = [this](int32_t piece) {
    return !Reached(piece) && (Seg(piece).twin < 0 || !Reached(Seg(piece).twin));
  };
  bool kept = false;
  for (int32_t code = kLeft; code <= kBottom; ++code) {
    MergeSide(SideOf(tile, code), [&](int32_t p, int32_t q) {
      const bool join = unused(p) && unused(q);
      kept = kept || !join;
      return join;
    });
  }
  mayJoin_[static_cast<size_t>(tile)] = kept;
}

void traserect::Reach(int32_t piece, int32_t from, int64_t cost, int32_t low, int32_t high, uint8_t pin,
                      uint8_t direction) {
  if (cost > kMaxCost) throw GLayoutError("route cost out of range");
  Segment& s = Seg(piece);
  s.reachLow = low;
  s.reachHigh = high;
  s.predecessor = from;
  s.cost = stamp_ + cost;
  const int64_t estimate = Estimate(s.line, low, high, StandOf(low, high, pin), direction);
  queue_.Push(Key(cost, estimate), NewEntry({s.neighbour, piece, pin, direction, kExpand}));
}

// Most turns, back-outs and jogs cost more than the route the search finds, yet each reaches every
// piece of a side. They wait in the queue as one entry keyed with the least cost any of those
// pieces could get, so only the ones the search gets as far as are made. Each such piece pays for
// the way along the side from `stand` to where its route stands, so the estimate may count from
// `stand` too.
void traserect::PutOff(const Entry& e, Move move, int32_t code, int64_t leastCost, Stretch stand, uint8_t direction) {
  const bool across = verticalSide(static_cast<uint8_t>(code));
  const int32_t low = Coord(e.tile, across ? kTop : kLeft);
  const int32_t high = Coord(e.tile, across ? kBottom : kRight);
  const int64_t estimate = Estimate(Coord(e.tile, code), low, high, stand, direction);
  Entry later = e;
  later.move = move;
  queue_.Push(Key(leastCost, estimate), NewEntry(later));
}

void traserect::CutIfFree(int32_t side, int32_t position, int64_t threshold) {
  const std::vector<PieceRef>& pieces = PiecesOf(side);
  const size_t i = firstEndingAfter(pieces, position);
  if (i + 1 >= pieces.size() || pieces[i].start >= position) return;
  const int32_t p = pieces[i].piece;
  if (Seg(p).mark == kFree && Seg(p).cost >= threshold) {
    // Both parts of a piece with a tile beyond are reached once the straight move that follows
    // is done, so no refining in this search could join them again; a border piece's could.
    if (Seg(p).neighbour < 0) {
      refinedIn_[static_cast<size_t>(SideAt(side).tile)] = 0;
      mayJoin_[static_cast<size_t>(SideAt(side).tile)] = true;
    }
    NoteCut(side, position);
    if (Seg(p).twin >= 0) NoteCut(Seg(Seg(p).twin).side, position);
    CutPiece(p, position);
  }
}

int64_t traserect::ToFarSide(const Entry& e) const {
  return Seg(e.piece).cost - stamp_ + distance(Coord(e.tile, kSideAt[(e.direction + 2) % 4]), Seg(e.piece).line);
}

void traserect::GoStraight(const Entry& e, bool jogs) {
  const Segment from = Seg(e.piece);
  const int32_t d = from.reachLow;
  const int32_t f = from.reachHigh;
  const int32_t side = SideOf(e.tile, kSideAt[(e.direction + 2) % 4]);
  const int64_t straight = ToFarSide(e);
  if (!jogs) {
    CutIfFree(side, d, stamp_ + straight);
    CutIfFree(side, f, stamp_ + straight);
  }
  const std::vector<PieceRef>& pieces = PiecesOf(side);
  // Without jogs only the pieces that share a stretch with the reach are reached.
  for (size_t i = jogs ? 0 : firstEndingAfter(pieces, d); i + 1 < pieces.size(); ++i) {
    if (!jogs && pieces[i].start >= f) break;
    const int32_t q = pieces[i].piece;
    if (Seg(q).mark == kWall || Seg(q).neighbour < 0) continue;
    int64_t g = straight;
    if (stamp_ + g >= Seg(q).cost) continue;
    const int32_t qStart = pieces[i].start;
    const int32_t qEnd = pieces[i + 1].start;
    const int32_t low = std::max(qStart, d);
    const int32_t high = std::min(qEnd, f);
    // Jogs wait for their turn; by then the side may be cut otherwise, and each piece is taken
    // as it is then.
    const bool jog = high - low < 2;
    if (jog && !jogs) continue;
    uint8_t pin = e.pin;
    int32_t reachLow = low;
    int32_t reachHigh = high;
    if (jog) {
      // Too little overlap: the route jogs to the nearer end of q.
      const int32_t u = e.pin == 2 ? f : d;
      const int32_t v = e.pin == 1 ? d : f;
      if (distance(v, qStart) < distance(u, qEnd)) {
        pin = 1;
        g += 2 * int64_t{penalty_} + distance(v, qStart);
      } else {
        pin = 2;
        g += 2 * int64_t{penalty_} + distance(u, qEnd);
      }
      reachLow = qStart;
      reachHigh = qEnd;
    } else if (e.pin != 0) {
      g += distanceTo(e.pin == 1 ? d : f, low, high);
    }
    if (stamp_ + g < Seg(q).cost) Reach(q, e.piece, g, reachLow, reachHigh, pin, e.direction);
  }
}

// A turn's pieces pay for the way from the entry side's line.
void traserect::PutOffTurn(const Entry& e, Move move, int32_t sideIndex, uint8_t direction) {
  const Segment& from = Seg(e.piece);
  const int64_t leastCost = from.cost - stamp_ + ToTurn(e, sideIndex) + penalty_;
  PutOff(e, move, kSideAt[sideIndex], leastCost, {from.line, from.line}, direction);
}

int64_t traserect::ToTurn(const Entry& e, int32_t sideIndex) const {
  const Segment& from = Seg(e.piece);
  const int32_t line = Coord(e.tile, kSideAt[sideIndex]);
  int32_t at;
  if (e.pin == 1) {
    at = from.reachLow;
  } else if (e.pin == 2) {
    at = from.reachHigh;
  } else {
    at = distance(from.reachLow, line) < distance(from.reachHigh, line) ? from.reachLow : from.reachHigh;
  }
  return distance(at, line);
}

void traserect::Turn(const Entry& e, int32_t sideIndex, uint8_t direction) {
  const Segment from = Seg(e.piece);
  const int64_t cost = from.cost - stamp_;
  const int32_t side = SideOf(e.tile, kSideAt[sideIndex]);
  const int64_t toLine = ToTurn(e, sideIndex);
  const int32_t b = from.line;
  const std::vector<PieceRef>& pieces = PiecesOf(side);
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    const int32_t p = pieces[i].piece;
    if (Seg(p).mark == kWall || Seg(p).neighbour < 0) continue;
    const int32_t start = pieces[i].start;
    const int32_t end = pieces[i + 1].start;
    const bool lowEnd = distance(b, start) < distance(b, end);
    const int64_t g = cost + toLine + penalty_ + distance(b, lowEnd ? start : end);
    if (stamp_ + g < Seg(p).cost) Reach(p, e.piece, g, start, end, lowEnd ? 1 : 2, direction);
  }
}

void traserect::BackOut(const Entry& e) {
  const Segment from = Seg(e.piece);
  const int64_t cost = from.cost - stamp_;
  const int32_t low = e.pin == 2 ? from.reachHigh : from.reachLow;
  const int32_t high = e.pin == 1 ? from.reachLow : from.reachHigh;
  const int32_t side = SideOf(e.tile, kSideAt[e.direction]);
  const std::vector<PieceRef>& pieces = PiecesOf(side);
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    const int32_t p = pieces[i].piece;
    if (Seg(p).mark == kWall || Seg(p).neighbour < 0) continue;
    const int32_t start = pieces[i].start;
    const int32_t end = pieces[i + 1].start;
    int64_t moved = distance(high, start);
    uint8_t pin = 1;
    if (moved >= distance(low, end)) {
      moved = distance(low, end);
      pin = 2;
    }
    const int64_t g = cost + 2 * int64_t{penalty_} + moved;
    if (stamp_ + g < Seg(p).cost) Reach(p, e.piece, g, start, end, pin, (e.direction + 2) % 4);
  }
}

std::vector<GPoint> traserect::FindRoute() {
  int64_t key = 0;
  int32_t index = 0;
  while (queue_.Pop(key, index)) {
    ++taken_;
    const Entry e = entries_[static_cast<size_t>(index)];
    freeEntries_.push_back(index);
    // A turn into direction k leaves the tile through the side that is entered moving against k.
    const auto clockwise = static_cast<uint8_t>((e.direction + 1) % 4);
    const auto anticlockwise = static_cast<uint8_t>((e.direction + 3) % 4);
    const auto back = static_cast<uint8_t>((e.direction + 2) % 4);
    switch (e.move) {
      case kExpand: {
        if (Seg(e.piece).mark == kGoal) return RoutePoints(e.piece);
        Refine(e.tile);
        GoStraight(e, false);
        const Segment& from = Seg(e.piece);
        const int64_t cost = from.cost - stamp_;
        // Jogs' and back-outs' pieces pay for the way from where the reach stands.
        const Stretch stand = StandOf(from.reachLow, from.reachHigh, e.pin);
        PutOff(e, kJog, kSideAt[back], ToFarSide(e) + 2 * int64_t{penalty_}, stand, e.direction);
        PutOffTurn(e, kTurnAnticlockwise, clockwise, anticlockwise);
        PutOffTurn(e, kTurnClockwise, anticlockwise, clockwise);
        PutOff(e, kBackOut, kSideAt[e.direction], cost + 2 * int64_t{penalty_}, stand, back);
        break;
      }
      case kTurnAnticlockwise:
        Turn(e, clockwise, anticlockwise);
        break;
      case kTurnClockwise:
        Turn(e, anticlockwise, clockwise);
        break;
      case kBackOut:
        BackOut(e);
        break;
      case kJog:
        GoStraight(e, true);
        break;
    }
  }
  return {};
}

void traserect::MergeAgain(int32_t piece) {
  if (piece < 0) return;
  const int32_t side = Seg(piece).side;
  const int32_t twinSide = Seg(piece).twin >= 0 ? Seg(Seg(piece).twin).side : -1;
  const auto any = [](int32_t, int32_t) { return true; };
  MergeSide(side, any);
  if (twinSide >= 0) MergeSide(twinSide, any);
}

void traserect::NoteCut(int32_t side, int32_t position) { cuts_.push_back({side, position}); }

// A later search would join the free pieces this one cut as soon as it enters their tile, unless
// it reaches them first; then they stay, and on the sides many routes cross such cuts pile up
// into hundreds of pieces that every walk along the side pays for. Joined here, no search meets
// the cuts of an earlier one. Only the places cut are looked at; pieces of a run apart elsewhere
// are joined when a search refines their tile.
void traserect::JoinCutSides() {
  for (const CutPlace& cut : cuts_) {
    const std::vector<PieceRef>& pieces = PiecesOf(cut.side);
    const size_t i = firstEndingAfter(pieces, cut.position);
    if (i == 0 || i + 1 >= pieces.size() || pieces[i].start != cut.position) continue;
    const int32_t before = pieces[i - 1].piece;
    if (Seg(before).mark == kFree && SameRun(before, pieces[i].piece)) RemoveAfter(before);
  }
  cuts_.clear();
}

void traserect::EndSearch() {
  JoinCutSides();
  if (startPiece_ >= 0) MergeAgain(startPiece_);
  startPiece_ = -1;
  if (goalPiece_ >= 0) {
    MayJoinNear(goalPiece_);
    Seg(goalPiece_).mark = kWall;
    if (Seg(goalPiece_).twin >= 0) Seg(Seg(goalPiece_).twin).mark = kWall;
    MergeAgain(goalPiece_);
  } else if (goalObject_ >= 0) {
    MarkSides(goalObject_, kWall, kMaskAll);
  }
  goalPiece_ = -1;
  goalObject_ = -1;
}
