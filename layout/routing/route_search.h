#pragma once
// The routing grid: the rectangulation with the state of a best-first search over the pieces
// of tile sides. One search runs from the end object toward the begin object and gives the
// route's points from begin to end. Costs are stamped so that they need no clearing between
// searches: each search stores stamp + cost, and a stored value at or above the stamp plus the
// band width belongs to an earlier search.
#include <cstdint>
#include <vector>

#include "darvik/values.h"
#include "routing/rectangulation.h"
#include "search/priority_queue.h"

// Side-mask bits, the `direction` values: up selects the top side, down the bottom side.
inline constexpr uint8_t kMaskTop = 1;
inline constexpr uint8_t kMaskBottom = 2;
inline constexpr uint8_t kMaskLeft = 4;
inline constexpr uint8_t kMaskRight = 8;
inline constexpr uint8_t kMaskAll = 15;

class traserect : public rectangulation {
 public:
  // Stamps go down from the top of 64 bits in bands wider than any cost a route may have.
  static constexpr int64_t kBand = int64_t{1} << 36;
  static constexpr int64_t kStampTop = int64_t{1} << 62;
  static constexpr int64_t kMaxCost = int64_t{1} << 33;

  traserect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t capacity);

  void SetBendPenalty(int32_t penalty) { penalty_ = penalty; }
  void SetGoalSides(const GRectangle& goal, int32_t object, uint8_t mask);
  void SetGoalPoint(int32_t object, int32_t side, int32_t position, const GRectangle& goal);
  void StartFromSides(int32_t object, uint8_t mask);
  void StartFromPoint(int32_t object, int32_t side, int32_t position);
  // The route's points from begin to end; empty when there is none.
  std::vector<GPoint> FindRoute();
  // Undoes the goal and start changes of the last search.
  void EndSearch();
  // The unit piece [position, position + 1) of the object's side, cut out of its wall.
  int32_t PieceAt(int32_t object, int32_t side, int32_t position);
  void MarkSides(int32_t object, uint8_t mark, uint8_t mask);
  // Whether some node is a swimlane, which routes may cross; known from the start, so that
  // no route looks through all nodes for one.
  void SetAnySwimlane(bool any) { anySwimlane_ = any; }
  bool AnySwimlane() const { return anySwimlane_; }
  int64_t Stamp() const { return stamp_; }
  // The entries the searches took from their queues: a count of their work that the time a
  // machine takes for it does not change.
  int64_t EntriesTaken() const { return taken_; }

 private:
  // What popping an entry does: expand a reached piece, or make one of its moves that were put
  // off until the search got as far as their least possible cost.
  enum Move : uint8_t { kExpand, kTurnAnticlockwise, kTurnClockwise, kBackOut, kJog };
  struct Entry {
    int32_t tile;
    int32_t piece;
    uint8_t pin;
    uint8_t direction;
    Move move;
  };

  void BeginSearch();
  void Seed(int32_t piece);
  void Reach(int32_t piece, int32_t from, int64_t cost, int32_t low, int32_t high, uint8_t pin, uint8_t direction);
  // A stretch along a line, ends included.
  struct Stretch {
    int32_t low;
    int32_t high;
  };
  // Where on its reach a route may stand: anywhere, or at the end it is pinned to.
  static Stretch StandOf(int32_t low, int32_t high, uint8_t pin);
  // A lower bound of the cost still to come from the reach [low, high] on the line, for a route
  // standing within `stand`.
  int64_t Estimate(int32_t line, int32_t low, int32_t high, Stretch stand, uint8_t direction) const;
  // For a route that may be within the goal: the least it still pays to end on one of the open
  // sides, counting the turns when `staysWithin`.
  int64_t ToOpenSidesFromWithin(int32_t line, Stretch stand, uint8_t direction, bool staysWithin) const;
  // The fewest bends from the reach to entering the goal through one of the sides the search may
  // end on, for a route outside the goal; `floor` when that is more.
  int32_t BendsToOpenSides(int32_t line, int32_t low, int32_t high, uint8_t direction, int32_t floor) const;
  void SetOpenSides(int32_t object, uint8_t mask);
  static int64_t Key(int64_t cost, int64_t estimate);
  void PutOff(const Entry& e, Move move, int32_t side, int64_t leastCost, Stretch stand, uint8_t direction);
  // A turn into `direction` through the tile's side kSideAt[sideIndex], put off.
  void PutOffTurn(const Entry& e, Move move, int32_t sideIndex, uint8_t direction);
  int32_t NewEntry(const Entry& e);
  int64_t ToTurn(const Entry& e, int32_t sideIndex) const;
  void Refine(int32_t tile);
  // Notes that the tiles on both faces of the piece may hold pieces a refine would join.
  void MayJoinNear(int32_t piece);
  int64_t ToFarSide(const Entry& e) const;
  // Straight on to the pieces of the side across the tile that share a stretch with the reach;
  // with `jogs` also to the others, jogging to them.
  void GoStraight(const Entry& e, bool jogs);
  void Turn(const Entry& e, int32_t sideIndex, uint8_t direction);
  void BackOut(const Entry& e);
  void CutIfFree(int32_t side, int32_t position, int64_t threshold);
  bool Reached(int32_t piece) const;
  void MergeAgain(int32_t piece);
  void NoteCut(int32_t side, int32_t position);
  void JoinCutSides();
  std::vector<GPoint> RoutePoints(int32_t goal) const;

  KeyedQueue<int64_t> queue_;
  // Per tile: the stamp of the search that last refined it, unless a cut of a border piece
  // touched its sides since; until then, refining it again in that search would merge nothing.
  std::vector<int64_t> refinedIn_;
  // Per tile: false once refining it left no two pieces of a run apart, until a cut of a border
  // piece, a connector's piece or a change of marks touches its sides. The other cuts of a search
  // cannot be joined while it runs and are joined when it ends, so most tiles stay false and are
  // not walked again. A byte each: marking the sides of a box that holds the ends of many lines
  // notes every tile along them, and a bit's read and write cost more than the rest of the note.
  std::vector<uint8_t> mayJoin_;
  // Where this search cut free pieces (both faces); joined again when it ends.
  struct CutPlace {
    int32_t side;
    int32_t position;
  };
  std::vector<CutPlace> cuts_;
  std::vector<Entry> entries_;
  std::vector<int32_t> freeEntries_;
  int64_t stamp_ = 0;
  int64_t taken_ = 0;
  GRectangle goal_;
  // A side of the goal the search may end on: the direction that enters it from outside, its
  // line and its stretch along the line.
  struct OpenSide {
    uint8_t direction;
    int32_t line;
    int32_t low;
    int32_t high;
  };
  std::vector<OpenSide> openSides_;
  // Whether routes meet the open sides only from outside, so that their bends bound the cost.
  bool sidesBound_ = true;
  int32_t goalObject_ = -1;
  int32_t goalPiece_ = -1;
  int32_t startPiece_ = -1;
  bool refine_ = true;
  bool estimate_ = true;
  int32_t penalty_ = 200;
  bool anySwimlane_ = false;
};
