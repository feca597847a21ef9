#include "darvik/collection.h"

#include <algorithm>
#include <utility>

#include "darvik/objects.h"

TmyCollection::TmyCollection(int32_t capacity, int32_t growthStep, bool numbering)
    : capacity_(capacity), growthStep_(growthStep), numbering_(numbering) {}

// The capacity only counts: the storage grows by doubling. Reserved up front, the thousands of
// sub-diagrams of a diagram of separate boxes held megabytes they never filled; grown by the
// step, a long list was copied again every few hundred objects.
void TmyCollection::Add(GVisualDiagramObject* object) {
  if (Count() == capacity_) capacity_ += growthStep_;
  if (numbering_) object->index = Count();
  items_.push_back(object);
}

GVisualDiagramObject* TmyCollection::Get(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<size_t>(index)];
}

int32_t TmyCollection::IndexOf(const GVisualDiagramObject* object) const {
  auto found = std::find(items_.begin(), items_.end(), object);
  return found == items_.end() ? -1 : static_cast<int32_t>(found - items_.begin());
}

// The objects added last are the likeliest to go first: a deletion taking a chain of lines from
// its far end removes each at once.
int32_t TmyCollection::LastIndexOf(const GVisualDiagramObject* object) const {
  auto found = std::find(items_.rbegin(), items_.rend(), object);
  return found == items_.rend() ? -1 : static_cast<int32_t>(items_.rend() - found) - 1;
}

void TmyCollection::Remove(GVisualDiagramObject* object) {
  const int32_t at = LastIndexOf(object);
  if (at < 0) return;
  items_.erase(items_.begin() + at);
  Renumber(static_cast<size_t>(at));
}

void TmyCollection::Delete(GVisualDiagramObject* object) {
  if (LastIndexOf(object) < 0) return;
  Remove(object);
  delete object;
}

void TmyCollection::DeleteAll() {
  for (GVisualDiagramObject* object : items_) delete object;
  items_.clear();
}

GVisualDiagramObject* TmyCollection::FindById(const std::string& id) const {
  for (GVisualDiagramObject* object : items_) {
    if (object->id == id) return object;
  }
  return nullptr;
}

std::vector<GVisualDiagramObject*> TmyCollection::Hide() { return std::exchange(items_, {}); }

void TmyCollection::Restore(std::vector<GVisualDiagramObject*> items) { items_ = std::move(items); }

void TmyCollection::Renumber(size_t from) {
  if (!numbering_) return;
  for (size_t i = from; i < items_.size(); ++i) items_[i]->index = static_cast<int32_t>(i);
}
