// The root block's ring spread round the centre by what each place must hold. A long ring of one
// track grows with the square of its number of members, and its cut vertices, each given the
// stretch of ring between its neighbours, push their subtrees far out where two stand close. Here
// the own members go round a band of tracks, and the cut vertices round a ring of their own just
// outside it, each with the room its subtree needs, as near its place in the ring as that room
// allows.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engines/radial_parts.h"
#include "model/pooled_runs.h"

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
// A band of k tracks holds about k * k times this many members: a ring whose chords cross anyway
// loses most by its empty middle; a ring of few chords keeps one track far longer, since every
// track more lays its lines across the others.
constexpr double kChordedTrackMembers = 12;
constexpr double kTrackMembers = 100;
constexpr double kChordsPerMember = 0.25;
constexpr int32_t kBisections = 50;

// The angle a piece of the given width takes round a circle of the given radius, its two ends on
// the circle.
double angleOf(double width, double radius) {
  return radius <= 0 ? kFullTurn : 2 * std::asin(std::min(1.0, width / 2 / radius));
}

// The smallest radius at least `low` at which the pieces' angles fit into the full turn.
template <typename Total>
double smallestRadius(double low, const Total& total) {
  if (total(low) <= kFullTurn) return low;
  double high = 2 * low;
  while (total(high) > kFullTurn) high *= 2;
  for (int32_t k = 0; k < kBisections; ++k) {
    const double middle = (low + high) / 2;
    (total(middle) > kFullTurn ? low : high) = middle;
  }
  return high;
}

// Angles as near the wished ones as their rooms allow, in their order: neighbours keep half of
// both their rooms apart. Adjacent violators are pooled (isotonic regression on the wished angles
// less each one's least distance from the first); when the pooled run no longer closes round the
// turn, the rooms simply follow each other from the first.
std::vector<double> spreadInOrder(const std::vector<double>& wished, const std::vector<double>& room) {
  const size_t count = wished.size();
  std::vector<double> offset(count, 0.0);
  for (size_t k = 1; k < count; ++k) offset[k] = offset[k - 1] + (room[k - 1] + room[k]) / 2;
  std::vector<PooledRun> pools;
  for (size_t k = 0; k < count; ++k) PoolNext(pools, wished[k] - offset[k], true);
  std::vector<double> angle;
  for (const PooledRun& pool : pools) angle.insert(angle.end(), static_cast<size_t>(pool.count), pool.mean);
  for (size_t k = 0; k < count; ++k) angle[k] += offset[k];
  if (count > 1 && angle.back() - angle.front() > kFullTurn - (room.back() + room.front()) / 2) {
    for (size_t k = 0; k < count; ++k) angle[k] = angle.front() + offset[k];
  }
  return angle;
}

class RimSpread {
 public:
  RimSpread(int32_t gap, const RimPlaces& places) : gap_(gap), places_(places) {
    for (size_t i = 0; i < places.group.size(); ++i) {
      if (places.group[i] >= 0) {
        cuts_.push_back(i);
        childDisc_ = std::max(childDisc_, places.disc[i]);
      } else {
        members_.push_back(i);
        largest_ = std::max(largest_, places.size[i]);
      }
    }
    spacing_ = 2 * largest_;
  }

  RootRim Spread();

 private:
  bool OnACircle() const { return members_.size() >= 2; }
  // Every place takes its width on the inner track, shared with the places of the other tracks
  // beside it: a cut vertex's place too, so that it stands between its neighbours in the ring.
  double BandRoom(size_t i, double inner, int32_t tracks) const {
    const double size = places_.group[i] >= 0 ? places_.disc[i] : places_.size[i];
    return angleOf(2 * size + gap_, inner) / tracks;
  }
  double BandTotal(double inner, int32_t tracks) const {
    double total = 0;
    for (size_t i = 0; i < places_.group.size(); ++i) total += BandRoom(i, inner, tracks);
    return total;
  }
  double InnerTrack(int32_t tracks) const;
  double CutRing(double low) const;
  void PlaceMembers(RootRim& rim, double inner, int32_t tracks) const;
  void PlaceCuts(RootRim& rim) const;

  int32_t gap_;
  const RimPlaces& places_;
  std::vector<size_t> members_;
  std::vector<size_t> cuts_;
  double largest_ = 0;
  double childDisc_ = 0;
  double spacing_ = 0;
};

double RimSpread::InnerTrack(int32_t tracks) const {
  return smallestRadius(gap_ + largest_, [&](double inner) { return BandTotal(inner, tracks); });
}

// The ring of the cut vertices, at least `low` from the centre, that gives each the width of its
// subtree.
double RimSpread::CutRing(double low) const {
  return smallestRadius(low, [&](double radius) {
    double total = 0;
    for (const size_t i : cuts_) total += angleOf(places_.width[i], radius);
    return total;
  });
}

// The members take the tracks in turn, the outer one first, round the full turn.
void RimSpread::PlaceMembers(RootRim& rim, double inner, int32_t tracks) const {
  const size_t count = places_.group.size();
  if (!OnACircle()) {
    for (size_t i = 0; i < count; ++i) rim.angle[i] = kFullTurn * static_cast<double>(i) / static_cast<double>(count);
    return;
  }
  const double spare = (kFullTurn - BandTotal(inner, tracks)) / static_cast<double>(count);
  // The first place stands at angle 0.
  double along = -(BandRoom(0, inner, tracks) + spare) / 2;
  int32_t member = 0;
  for (size_t i = 0; i < count; ++i) {
    const double room = BandRoom(i, inner, tracks) + spare;
    rim.angle[i] = along + room / 2;
    along += room;
    if (places_.group[i] < 0) rim.radius[i] = rim.outer - (member++ % tracks) * spacing_;
  }
}

void RimSpread::PlaceCuts(RootRim& rim) const {
  std::vector<double> wished, room;
  for (const size_t i : cuts_) {
    wished.push_back(rim.angle[i]);
    room.push_back(angleOf(places_.width[i], rim.children));
  }
  const std::vector<double> angle = spreadInOrder(wished, room);
  for (size_t k = 0; k < cuts_.size(); ++k) {
    rim.angle[cuts_[k]] = angle[k];
    rim.begin[cuts_[k]] = angle[k] - room[k] / 2;
    rim.end[cuts_[k]] = angle[k] + room[k] / 2;
  }
}

// The band takes as many tracks as it needs to lie inside the ring of cut vertices, up to its
// own number; more would only cross more lines.
RootRim RimSpread::Spread() {
  const size_t count = places_.group.size();
  RootRim rim;
  rim.angle.assign(count, 0);
  rim.begin.assign(count, 0);
  rim.end.assign(count, 0);
  rim.radius.assign(count, 0);
  int32_t tracks = 1;
  double inner = 0;
  if (OnACircle()) {
    const double cutsAlone = CutRing(gap_ + childDisc_);
    for (;; ++tracks) {
      inner = InnerTrack(tracks);
      rim.outer = inner + (tracks - 1) * spacing_;
      if (tracks >= places_.tracks || rim.outer + largest_ + gap_ + childDisc_ <= cutsAlone) break;
    }
  }
  rim.disc = OnACircle() ? rim.outer + largest_ : largest_;
  rim.children = CutRing(rim.disc + gap_ + childDisc_);
  PlaceMembers(rim, inner, tracks);
  PlaceCuts(rim);
  return rim;
}

}  // namespace

int32_t BandTracks(int32_t members, int32_t places, int32_t edges) {
  const bool chorded = edges - places >= kChordsPerMember * places;
  const double perTrack = chorded ? kChordedTrackMembers : kTrackMembers;
  return std::max(1, static_cast<int32_t>(std::lround(std::sqrt(members / perTrack))));
}

RootRim SpreadRim(int32_t gap, const RimPlaces& places) { return RimSpread(gap, places).Spread(); }
