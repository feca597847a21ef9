#include "routing/channel_tracks.h"

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "darvik/diagram.h"
#include "model/lists.h"

namespace {

// A route of three runs: from its upper end down to the track, across, and down to its lower end.
struct Step {
  GPath* path;
  int32_t upperX;
  int32_t upperY;
  int32_t lowerX;
  int32_t lowerY;
  int32_t track;
};

bool isStep(GPath* path, Step& step) {
  const std::vector<GPoint>& p = path->points;
  if (path->shape != pathtype::rectilinear || p.size() != 4) return false;
  const bool down = p[0].y < p[3].y;
  const GPoint& upper = down ? p[0] : p[3];
  const GPoint& upperBend = down ? p[1] : p[2];
  const GPoint& lowerBend = down ? p[2] : p[1];
  const GPoint& lower = down ? p[3] : p[0];
  if (upper.x != upperBend.x || lower.x != lowerBend.x || upperBend.y != lowerBend.y || upper.x == lower.x) return false;
  if (!(upper.y < upperBend.y && lowerBend.y < lower.y)) return false;
  step = {path, upper.x, upper.y, lower.x, lower.y, upperBend.y};
  return true;
}

bool strictlyWithin(int32_t x, int32_t a, int32_t b) { return std::min(a, b) < x && x < std::max(a, b); }

// Crossings between two steps when a runs above b.
int32_t crossingsAbove(const Step& a, const Step& b) {
  return int32_t{strictlyWithin(b.upperX, a.upperX, a.lowerX)} + int32_t{strictlyWithin(a.lowerX, b.upperX, b.lowerX)};
}

bool overlap(const Step& a, const Step& b) {
  return std::max(std::min(a.upperX, a.lowerX), std::min(b.upperX, b.lowerX)) <
         std::min(std::max(a.upperX, a.lowerX), std::max(b.upperX, b.lowerX));
}

int32_t crossingsOf(const std::vector<Step>& steps) {
  int32_t total = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    for (size_t j = i + 1; j < steps.size(); ++j) {
      const Step& a = steps[i];
      const Step& b = steps[j];
      if (a.track != b.track && overlap(a, b)) total += a.track < b.track ? crossingsAbove(a, b) : crossingsAbove(b, a);
    }
  }
  return total;
}

// The steps that run to the right from top to bottom, the one starting furthest right first;
// then those that run to the left, the one starting furthest left first. Within each kind this
// is the order in which their runs do not cross.
bool runsHigher(const Step& a, const Step& b) {
  const bool aRight = a.lowerX > a.upperX, bRight = b.lowerX > b.upperX;
  if (aRight != bRight) return aRight;
  return aRight ? a.upperX > b.upperX : a.upperX < b.upperX;
}

class Channel {
 public:
  Channel(const GDiagram& d, std::vector<Step> steps) : d_(d), steps_(std::move(steps)) {}

  // New tracks in the order that crosses least, evenly spaced between the rows; kept only when
  // they cross less than the tracks found and run clear of the nodes.
  void Order() {
    std::vector<Step> ordered = steps_;
    std::stable_sort(ordered.begin(), ordered.end(), runsHigher);
    std::vector<int32_t> level(ordered.size(), 0);
    int32_t levels = 0;
    for (size_t i = 0; i < ordered.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        if (overlap(ordered[i], ordered[j])) level[i] = std::max(level[i], level[j] + 1);
      }
      levels = std::max(levels, level[i] + 1);
    }
    int32_t top = INT32_MIN, bottom = INT32_MAX;
    for (const Step& s : ordered) {
      top = std::max(top, s.upperY);
      bottom = std::min(bottom, s.lowerY);
    }
    const int32_t pitch = (bottom - top) / (levels + 1);
    if (pitch < 1) return;
    for (size_t i = 0; i < ordered.size(); ++i) ordered[i].track = top + (level[i] + 1) * pitch;
    if (crossingsOf(ordered) >= crossingsOf(steps_)) return;
    for (const Step& s : ordered) {
      if (!Clear(s)) return;
    }
    for (const Step& s : ordered) {
      std::vector<GPoint>& p = s.path->points;
      p[1].y = p[2].y = s.track;
    }
  }

 private:
  // The step's runs touch no node but its own two ends.
  bool Clear(const Step& s) const {
    const GPath* path = s.path;
    const int32_t left = std::min(s.upperX, s.lowerX), right = std::max(s.upperX, s.lowerX);
    for (int32_t i = 0; i < d_.nodes->Count(); ++i) {
      const auto* node = static_cast<const GNode*>(d_.nodes->Get(i));
      if (node == path->startNode || node == path->endNode) continue;
      const GRectangle& r = node->rect;
      const bool across = r.y <= s.track && s.track <= r.Bottom() && r.x <= right && left <= r.Right();
      const bool upperRun = r.x <= s.upperX && s.upperX <= r.Right() && r.y <= s.track && s.upperY <= r.Bottom();
      const bool lowerRun = r.x <= s.lowerX && s.lowerX <= r.Right() && r.y <= s.lowerY && s.track <= r.Bottom();
      if (across || upperRun || lowerRun) return false;
    }
    return true;
  }

  const GDiagram& d_;
  std::vector<Step> steps_;
};

}  // namespace

void OrderChannelTracks(GDiagram& d) {
  std::map<int32_t, std::vector<Step>> channels;  // by the height where their lower ends arrive
  for (int32_t i = 0; i < d.pathList->Count(); ++i) {
    Step step{};
    auto* path = static_cast<GPath*>(d.pathList->Get(i));
    const std::vector<GPoint>& p = path->points;
    if (isStep(path, step)) channels[std::max(p[0].y, p[3].y)].push_back(step);
  }
  for (auto& [arrival, steps] : channels) {
    if (steps.size() > 1) Channel(d, std::move(steps)).Order();
  }
}
