#pragma once
// Labels of the other paths, node labels and connector labels outside manual mode: each gets
// the cheapest of its candidate places, where crossing paths and covering nodes or other labels
// costs. Current places that are still good are kept first.
#include <cstdint>
#include <vector>

#include "darvik/objects.h"
#include "labels/rectilinear_labels.h"

class GDiagram;

namespace labels {

class CandidateHeap;

enum class LabelOwner : uint8_t { path, node, connector };

struct Participant {
  GBaseLabel* label = nullptr;
  LabelOwner owner = LabelOwner::path;
  GPath* path = nullptr;  // of a path label
  GRectangle rect;        // of the node or connector
  int32_t bits = 0;       // path-label bits, or the allowed node-label positions (8 bits)
  int32_t ownerCount = 0;
};

struct Candidate {
  int32_t x1 = 0;
  int32_t y1 = 0;
  int32_t x2 = 0;
  int32_t y2 = 0;
  int32_t label = 0;
  int32_t segment = 0;
  double cost = 0;
  bool widened = false;  // grown by delta / 2 while costs and conflicts are found
};

struct Conflict {
  int32_t other;
  int32_t weight;  // what choosing the owner of the list adds to the other's cost
};

// Each candidate's conflicts from offsets[c] to offsets[c + 1].
struct ConflictLists {
  std::vector<int32_t> offsets;
  std::vector<Conflict> items;
};

// What the candidates are priced against.
struct CostScene {
  std::vector<Box> segments;  // x1, y1 to x2, y2 of every path segment
  std::vector<Box> obstacles;
  std::vector<Box> fixedLabels;
};

// Sampled candidates (none when samples is 0) and, for a placed label, its current place
// pulled onto the nearest allowed position with cost -1.
void AddPathCandidates(const Participant& p, int32_t number, int32_t samples, int32_t delta,
                       std::vector<Candidate>& out);
void AddRectCandidates(const Participant& p, int32_t number, int32_t samples, int32_t delta,
                       std::vector<Candidate>& out);

void AddCosts(std::vector<Candidate>& candidates, const CostScene& scene);
ConflictLists FindConflicts(const std::vector<Candidate>& candidates);

}  // namespace labels

class OblLabelAssigner {
 public:
  OblLabelAssigner();
  void Assign(GDiagram& diagram);

 private:
  void Collect(GDiagram& diagram);
  labels::CostScene Scene(const GDiagram& diagram) const;
  // Candidates of the labels still unassigned, priced; only the k cheapest of each with samples.
  void MakeCandidates(const GDiagram& diagram, int32_t samples);
  void KeepCheapest();
  void Raise(int32_t candidate, int32_t sign, labels::CandidateHeap* heap);
  void KeepGoodPlaces();
  void ChooseNewPlaces();
  void Take(int32_t candidate);

  std::vector<labels::Participant> participants_;
  std::vector<bool> assigned_;
  std::vector<labels::Candidate> candidates_;
  labels::ConflictLists conflicts_;
};
