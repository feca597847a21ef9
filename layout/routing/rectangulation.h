#pragma once
// The routing plane cut into axis-parallel tiles whose boundaries hold every node and support
// rectangle. Each tile side is a list of pieces in increasing position that know the tile on
// their other side; object edges are walls. Coordinates are the routing's doubled ones. The
// shape depends only on the rectangles, their order and the generator, so routes repeat.
#include <cstddef>
#include <cstdint>
#include <vector>

enum Mark : uint8_t { kFree = 0, kWall = 1, kGoal = 4, kOpenWall = 5 };
enum SideCode : uint8_t { kLeft = 0, kRight = 1, kTop = 2, kBottom = 3 };

struct Segment {
  int32_t start = 0;
  uint8_t mark = kFree;
  bool listed = false;  // held by an object's side list, so never merged away
  int32_t neighbour = -1;
  int32_t next = -1;  // -1 past the terminator
  int32_t twin = -1;
  int32_t owner = 0;  // object index x 4 + side code of the object's edge, for walls
  int64_t cost = 0;
  int32_t predecessor = -1;
  int32_t side = -1;  // the side record that holds the piece
  int32_t line = 0;
  int32_t reachLow = 0;
  int32_t reachHigh = 0;
};

struct TileSide {
  int32_t tile = -1;
  uint8_t code = kLeft;
  int32_t coord = 0;
  int32_t head = -1;
};

// A piece of a side as the side's array holds it: where it starts and which record it is.
struct PieceRef {
  int32_t start = 0;
  int32_t piece = -1;
};

struct Tile {
  int32_t side[4] = {-1, -1, -1, -1};  // left, right, top, bottom; no left side: the tile is free
};

class rectangulation {
 public:
  rectangulation(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t capacity, int32_t blockSize);
  rectangulation(const rectangulation&) = delete;
  rectangulation& operator=(const rectangulation&) = delete;
  virtual ~rectangulation() = default;

  void InsertRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t object);
  // The tile that a walk from the top-left tile, along the top row and then down, reaches first:
  // of the tiles meeting the point, the one left of a vertical boundary through it and above a
  // horizontal one.
  int32_t LocateTile(int32_t x, int32_t y);
  void MergeAll();
  void SetLineCoords();
  void BuildObjectSides(int32_t objectCount);
  // Renumbers the built structure so that what lies together in the plane lies together in
  // memory; the last step of building, after the object sides.
  void LayOut();

  // Reading the structure.
  bool Live(int32_t tile) const { return tiles_[static_cast<size_t>(tile)].side[kLeft] >= 0; }
  int32_t TileCount() const { return static_cast<int32_t>(tiles_.size()); }
  int32_t SideOf(int32_t tile, int32_t code) const { return tiles_[static_cast<size_t>(tile)].side[code]; }
  int32_t Coord(int32_t tile, int32_t code) const { return sides_[static_cast<size_t>(SideOf(tile, code))].coord; }
  const TileSide& SideAt(int32_t side) const { return sides_[static_cast<size_t>(side)]; }
  Segment& Seg(int32_t s) { return segments_[static_cast<size_t>(s)]; }
  const Segment& Seg(int32_t s) const { return segments_[static_cast<size_t>(s)]; }
  int32_t End(int32_t s) const { return Seg(Seg(s).next).start; }
  bool IsTerminator(int32_t s) const { return Seg(s).next < 0; }
  // The wall pieces of one side of an object (both faces of its edge).
  const std::vector<int32_t>& ObjectSide(int32_t object, int32_t code) const {
    return objectSides_[static_cast<size_t>(object * 4 + code)];
  }
  int32_t ObjectCount() const { return objectCount_; }
  // The side's pieces in order, its terminator last. Walking the linked pieces waits for each
  // record before the next can be fetched; over this array the fetches overlap. Kept beside the
  // links once a walk asked for it: cuts and joins change it with the links. Every search step
  // asks for several, nearly always built already, so that answer is found here.
  const std::vector<PieceRef>& PiecesOf(int32_t side) {
    const auto s = static_cast<size_t>(side);
    if (s < sideArrays_.size() && !sideArrays_[s].empty()) return sideArrays_[s];
    return BuildArray(side);
  }

 protected:
  // Splits the side's piece strictly around pos (and its twin); returns the piece starting at
  // pos, or -1 when pos is no inner point of a piece.
  int32_t Cut(int32_t side, int32_t pos);
  // Splits piece p (and its twin) at pos, strictly inside it; returns the later part.
  int32_t CutPiece(int32_t p, int32_t pos);
  int32_t PieceContaining(int32_t side, int32_t pos) const;
  // The last piece starting at or before pos (the terminator when pos lies at or past its start),
  // or -1 when pos lies before the side.
  int32_t PieceStartingBy(int32_t side, int32_t pos);
  // The side's terminator.
  int32_t LastPiece(int32_t side);
  void MarkWall(int32_t side, int32_t a, int32_t b, int32_t owner);
  // Joins each piece with the next one when both have the same neighbour and mark (and owner,
  // for walls) and `joinable` allows it; the later piece and its twin's later piece go.
  template <typename Joinable>
  void MergeSide(int32_t side, Joinable joinable);
  bool SameRun(int32_t a, int32_t b) const;
  // Joins the piece after this one into it, with their twins.
  void RemoveAfter(int32_t piece);

 private:
  int32_t NewTile();
  int32_t NewSide(int32_t tile, uint8_t code, int32_t coord, int32_t head);
  int32_t NewSegment(const Segment& from);
  void FreeSide(int32_t side);
  void Adopt(int32_t side, int32_t tile, int32_t from);
  void InsertEdge(bool vertical, int32_t fixed, int32_t a, int32_t b, int32_t owner);
  bool TileHolds(int32_t tile, int32_t x, int32_t y) const;
  int32_t FirstLiveTile() const;
  // The walk from the first tile along its row and then down; for a point outside the box it
  // stops at the border.
  int32_t WalkFromFirst(int32_t x, int32_t y) const;
  // Any walk that keeps toward the point ends at the same tile, so it starts where the last
  // search ended: the edges of one rectangle, and rectangles inserted one after the other, lie
  // close together, while the walk from the first tile crosses all that lies between.
  int32_t WalkFrom(int32_t tile, int32_t x, int32_t y) const;
  void Split(int32_t tile, bool vertical, int32_t fixed, int32_t a, int32_t b, int32_t owner);
  void CutAcross(int32_t tile, int32_t newTile, int32_t code, int32_t at);
  void SplitArray(int32_t side, int32_t q, int32_t end, int32_t newSide);
  void Offer(int32_t tile);
  // Merges the neighbour across side `code` of the tile; returns the surviving tile or -1.
  int32_t MergeAcross(int32_t tile, int32_t code);
  bool CanMerge(int32_t survivor, int32_t absorbed, bool horizontal) const;
  void Merge(int32_t survivor, int32_t absorbed, bool horizontal);
  void Concatenate(int32_t survivorSide, int32_t absorbedSide);
  bool OnStack(int32_t tile) const;
  // The live tiles in the order of a Z-order curve through their centres.
  std::vector<int32_t> TilesAlongCurve() const;
  // Builds the side's array from its links.
  const std::vector<PieceRef>& BuildArray(int32_t side);
  std::vector<PieceRef>* BuiltArray(int32_t side);
  const std::vector<PieceRef>* BuiltArray(int32_t side) const;
  // Forgets the side's array: its list was rebuilt, or the side was made or freed.
  void DropArray(int32_t side);
  std::vector<PieceRef>::iterator Locate(std::vector<PieceRef>& pieces, int32_t piece) const;
  void InsertIntoArray(int32_t side, int32_t after, int32_t piece);
  void RemoveFromArray(int32_t side, int32_t piece);

  std::vector<Tile> tiles_;
  int32_t freeTile_ = -1;
  std::vector<TileSide> sides_;
  int32_t freeSide_ = -1;
  std::vector<Segment> segments_;
  // Records to use again, the latest freed last. Held apart from the records, so taking one
  // does not wait for a record long out of the cache to be read.
  std::vector<int32_t> freeSegments_;
  std::vector<int32_t> stack_;
  // Empty: not built since the side changed. Cuts and joins keep a built array in step; a side
  // that is cut across, joined to another, made or freed loses its array.
  std::vector<std::vector<PieceRef>> sideArrays_;
  uint32_t generator_ = 0xd64e6c14u;
  int32_t boxLeft_;
  int32_t boxTop_;
  int32_t boxRight_;
  int32_t boxBottom_;
  int32_t lastLocated_ = -1;
  std::vector<std::vector<int32_t>> objectSides_;
  int32_t objectCount_ = 0;
};

// A join takes the later piece out of the side's array, so the walk stays on the earlier one.
template <typename Joinable>
void rectangulation::MergeSide(int32_t side, Joinable joinable) {
  const std::vector<PieceRef>& pieces = PiecesOf(side);
  for (size_t i = 0; i + 2 < pieces.size();) {
    const int32_t p = pieces[i].piece;
    if (SameRun(p, pieces[i + 1].piece) && joinable(p, pieces[i + 1].piece)) {
      RemoveAfter(p);
    } else {
      ++i;
    }
  }
}
