/*
 * Places the labels of nodes, connectors and non-rectilinear paths in two rounds. Collect gathers
 * the labels once; each round then makes candidate places, prices them against the scene and
 * records which of them conflict. The first round looks only at labels already placed and fixes
 * the cheap ones, the second chooses places for the rest. Candidates name their label by its index
 * in participants_, and assigned_, under the same index, carries the first round's result into the
 * second.
 */
#include "labels/label_assigner.h"

#include <algorithm>
#include <cmath>

#include "darvik/diagram.h"
#include "labels/candidate_heap.h"
#include "labels/label_geometry.h"

using labels::Candidate;
using labels::Participant;

namespace {

constexpr int32_t kSamples = 10;
constexpr int32_t kMostCandidates = 10;
constexpr double kGoodEnough = 20;
constexpr int32_t kImprovementSweeps = 3;
constexpr int32_t kAllPositions = 0xFF;

bool isRectilinear(const GPath* path) { return path->shape == pathtype::rectilinear; }

labels::Box boxOf(const GRectangle& r) { return {r.x, r.y, r.x + r.l, r.y + r.h}; }

// A connector label may sit at the two corners beside the connector's side of the node.
int32_t connectorCorners(const GConnector& c, int32_t bits) {
  // The coordinate of larger magnitude picks the pair of corners, a tie going to py; bit 1 then
  // asks for the first corner and bit 4 for the second. With px = -0.5 and py = 0.1 the pair is 64
  // and 16, so bits 5 give 80.
  const float px = c.getProportionalX();
  const float py = c.getProportionalY();
  int32_t first = 0;
  int32_t second = 0;
  if (std::abs(py) >= std::abs(px)) {
    first = py >= 0 ? 128 : 16;
    second = py >= 0 ? 64 : 32;
  } else {
    first = px >= 0 ? 32 : 64;
    second = px >= 0 ? 128 : 16;
  }
  return ((bits & 1) ? first : 0) | ((bits & 4) ? second : 0);
}

void widen(std::vector<Candidate>& candidates, int32_t by) {
  for (Candidate& c : candidates) {
    if (!c.widened) continue;
    c.x1 -= by;
    c.y1 -= by;
    c.x2 += by;
    c.y2 += by;
  }
}

}  // namespace

OblLabelAssigner::OblLabelAssigner() { candidates_.reserve(100); }

void OblLabelAssigner::Collect(GDiagram& diagram) {
  for (int32_t i = 0; i < diagram.pathList->Count(); ++i) {
    auto* path = static_cast<GPath*>(diagram.pathList->Get(i));
    if (isRectilinear(path)) continue;
    for (GLabel* label : path->labels) {
      if (labels::LabelInRange(*label)) {
        participants_.push_back(
            {label, labels::LabelOwner::path, path, {}, labels::PathLabelBits(*label), path->LabelCount()});
      }
    }
  }
  for (int32_t i = 0; i < diagram.nodes->Count(); ++i) {
    auto* node = static_cast<GNode*>(diagram.nodes->Get(i));
    for (GNodeLabel* label : node->labels) {
      if (!labels::LabelInRange(*label)) continue;
      participants_.push_back({label, labels::LabelOwner::node, nullptr, node->rect,
                               labels::NodeLabelBits(*label) & kAllPositions, node->labels.Count()});
    }
    for (GConnector* c : node->connectors) {
      for (GNodeLabel* label : c->labels) {
        if (!labels::LabelInRange(*label)) continue;
        participants_.push_back({label, labels::LabelOwner::connector, nullptr, c->BoundingRect(),
                                 connectorCorners(*c, labels::NodeLabelBits(*label)), node->labels.Count()});
      }
    }
  }
  // Only Take writes another segment here, so a label that ends without a candidate keeps -1.
  for (const Participant& p : participants_) p.label->segment = -1;
  assigned_.assign(participants_.size(), false);
}

labels::CostScene OblLabelAssigner::Scene(const GDiagram& diagram) const {
  labels::CostScene scene;
  for (int32_t i = 0; i < diagram.pathList->Count(); ++i) {
    const auto* path = static_cast<const GPath*>(diagram.pathList->Get(i));
    for (size_t p = 1; p < path->points.size(); ++p) {
      scene.segments.push_back({path->points[p - 1].x, path->points[p - 1].y, path->points[p].x, path->points[p].y});
    }
    // Labels of rectilinear paths never become participants, so those already in place have to
    // enter the scene as fixed ones here.
    if (!isRectilinear(path)) continue;
    for (const GLabel* label : path->labels) {
      if (labels::IsPlaced(*label) && labels::LabelInRange(*label))
        scene.fixedLabels.push_back(boxOf(label->BoundingRect()));
    }
  }
  for (const TmyCollection* objects : {diagram.nodes, diagram.supports}) {
    for (int32_t i = 0; i < objects->Count(); ++i) {
      scene.obstacles.push_back(boxOf(static_cast<const GBaseNode*>(objects->Get(i))->rect));
    }
  }
  // Labels kept or placed already are fixed for the others, whatever their owner.
  for (size_t p = 0; p < participants_.size(); ++p) {
    if (assigned_[p]) scene.fixedLabels.push_back(boxOf(participants_[p].label->BoundingRect()));
  }
  return scene;
}

void OblLabelAssigner::MakeCandidates(const GDiagram& diagram, int32_t samples) {
  candidates_.clear();
  for (size_t p = 0; p < participants_.size(); ++p) {
    if (assigned_[p] || (samples == 0 && !labels::IsPlaced(*participants_[p].label))) continue;
    const auto number = static_cast<int32_t>(p);
    if (participants_[p].owner == labels::LabelOwner::path) {
      labels::AddPathCandidates(participants_[p], number, samples, diagram.delta, candidates_);
    } else {
      labels::AddRectCandidates(participants_[p], number, samples, diagram.delta, candidates_);
    }
  }
  if (candidates_.empty()) {
    // Nothing to weigh against the scene, which would take a sweep over the whole diagram.
    conflicts_ = labels::FindConflicts(candidates_);
    return;
  }
  // As many candidates as path labels take part are kept a little away from everything.
  int32_t pathLabels = 0;
  for (size_t p = 0; p < participants_.size(); ++p) {
    // Must match the test that skipped participants above, or the count would no longer fit the
    // labels that were offered candidates.
    const bool takesPart = !assigned_[p] && (samples > 0 || labels::IsPlaced(*participants_[p].label));
    if (takesPart && participants_[p].owner == labels::LabelOwner::path) ++pathLabels;
  }
  for (int32_t c = 0; c < std::min<int32_t>(pathLabels, static_cast<int32_t>(candidates_.size())); ++c) {
    candidates_[static_cast<size_t>(c)].widened = true;
  }
  // Costs and conflicts are worked out on the widened boxes; they are shrunk again at the end
  // because Take copies x1 and y1 into the label.
  widen(candidates_, diagram.delta / 2);
  labels::AddCosts(candidates_, Scene(diagram));
  // Pruning needs the costs and renumbers the candidates, so it stands after AddCosts and before
  // FindConflicts, whose result refers to candidates by index.
  if (samples > 0) KeepCheapest();
  conflicts_ = labels::FindConflicts(candidates_);
  widen(candidates_, -(diagram.delta / 2));
}

// Each label keeps its k cheapest candidates, k the larger of 10 and its owner's label count.
void OblLabelAssigner::KeepCheapest() {
  std::vector<std::vector<int32_t>> byLabel(participants_.size());
  for (size_t c = 0; c < candidates_.size(); ++c)
    byLabel[static_cast<size_t>(candidates_[c].label)].push_back(static_cast<int32_t>(c));
  std::vector<bool> kept(candidates_.size(), false);
  for (size_t p = 0; p < byLabel.size(); ++p) {
    std::vector<int32_t>& own = byLabel[p];
    // The stable sort lets equal costs keep the order in which the candidates were made. With 3
    // labels on the owner each label keeps up to 10 candidates, with 14 up to 14.
    std::stable_sort(own.begin(), own.end(), [&](int32_t a, int32_t b) {
      return candidates_[static_cast<size_t>(a)].cost < candidates_[static_cast<size_t>(b)].cost;
    });
    const auto k = static_cast<size_t>(std::max(kMostCandidates, participants_[p].ownerCount));
    for (size_t i = 0; i < std::min(k, own.size()); ++i) kept[static_cast<size_t>(own[i])] = true;
  }
  std::vector<Candidate> cheapest;
  for (size_t c = 0; c < candidates_.size(); ++c) {
    if (kept[c]) cheapest.push_back(candidates_[c]);
  }
  candidates_ = std::move(cheapest);
}

// Adds the weight of each conflict to the other candidate's cost, or takes it off again with sign
// -1. The heap is told directly after each change because it orders by the live costs; a candidate
// already popped still changes cost but no longer moves.
void OblLabelAssigner::Raise(int32_t candidate, int32_t sign, labels::CandidateHeap* heap) {
  for (int32_t k = conflicts_.offsets[static_cast<size_t>(candidate)];
       k < conflicts_.offsets[static_cast<size_t>(candidate) + 1]; ++k) {
    const labels::Conflict& conflict = conflicts_.items[static_cast<size_t>(k)];
    candidates_[static_cast<size_t>(conflict.other)].cost += sign * conflict.weight;
    if (heap != nullptr) heap->Changed(conflict.other);
  }
}

void OblLabelAssigner::Take(int32_t candidate) {
  const Candidate& c = candidates_[static_cast<size_t>(candidate)];
  GBaseLabel* label = participants_[static_cast<size_t>(c.label)].label;
  label->x = c.x1;
  label->y = c.y1;
  label->segment = c.segment;
  // From here on MakeCandidates passes the label over and Scene treats its box as fixed.
  assigned_[static_cast<size_t>(c.label)] = true;
}

void OblLabelAssigner::KeepGoodPlaces() {
  labels::CandidateHeap heap(candidates_);
  int32_t c = 0;
  while (heap.Pop(c)) {
    const Candidate& candidate = candidates_[static_cast<size_t>(c)];
    // Conflicts with labels kept earlier already count here: a candidate at 15 whose conflict with
    // a kept one weighs 10 stands at 25 and is refused. A cost of exactly 20 is refused too.
    if (assigned_[static_cast<size_t>(candidate.label)] || !(candidate.cost < kGoodEnough)) continue;
    Take(c);
    Raise(c, 1, &heap);
  }
}

// Greedy by cost, then a few sweeps that move a label to a candidate that became cheaper.
void OblLabelAssigner::ChooseNewPlaces() {
  std::vector<int32_t> chosen(participants_.size(), -1);
  labels::CandidateHeap heap(candidates_);
  int32_t c = 0;
  // The heap is run empty so that every label with a candidate gets a choice, whatever it costs;
  // the sweeps below index candidates_ with that choice.
  while (heap.Pop(c)) {
    int32_t& mine = chosen[static_cast<size_t>(candidates_[static_cast<size_t>(c)].label)];
    if (mine >= 0) continue;
    mine = c;
    Raise(c, 1, &heap);
  }
  for (int32_t sweep = 0; sweep < kImprovementSweeps; ++sweep) {
    for (size_t i = 0; i < candidates_.size(); ++i) {
      int32_t& mine = chosen[static_cast<size_t>(candidates_[i].label)];
      if (!(candidates_[i].cost < candidates_[static_cast<size_t>(mine)].cost)) continue;
      // Adding the new pick's weights and removing the old one's keeps each cost equal to its
      // starting value plus its conflicts with the candidates now chosen. The heap is spent, so
      // none is passed.
      Raise(static_cast<int32_t>(i), 1, nullptr);
      Raise(mine, -1, nullptr);
      mine = static_cast<int32_t>(i);
    }
  }
  for (int32_t pick : chosen) {
    // Labels without a candidate, among them those fixed in the first round, still hold -1.
    if (pick >= 0) Take(pick);
  }
}

void OblLabelAssigner::Assign(GDiagram& diagram) {
  Collect(diagram);
  MakeCandidates(diagram, 0);
  KeepGoodPlaces();
  // Labels kept by the first round belong to the scene that these candidates are priced against,
  // so KeepGoodPlaces has to run first.
  MakeCandidates(diagram, kSamples);
  if (candidates_.empty()) return;
  ChooseNewPlaces();
}
