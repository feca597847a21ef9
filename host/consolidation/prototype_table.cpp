/*
 * Stores prototypes by style id: style 0 goes to an array indexed by kind, any other style to a
 * hash table in which the kind plays no part. Find leaves the free slot it met for the next Add,
 * so no Find for another key may come between the two.
 */
#include "consolidation/prototype_table.h"

#include <algorithm>

namespace host {
namespace {

constexpr int32_t kInitialCapacity = 33;
constexpr int32_t kInitialThreshold = 20;
constexpr int32_t kGrowth = 33;
// A grown table keeps this many slots free before it grows again.
constexpr int32_t kHeadroom = 20;

}  // namespace

TMyHashMap::TMyHashMap()
    : capacity_(kInitialCapacity), threshold_(kInitialThreshold), slots_(kInitialCapacity) {}

// Only the low 16 bits of the key count, so keys that agree in them share a home slot and are told
// apart by probing. With capacity 33, key 10 gives 40 % 33 = 7.
int32_t TMyHashMap::homeSlot(int32_t key) const {
  return static_cast<int32_t>(((static_cast<uint32_t>(key) & 0xFFFFu) * 4u) % static_cast<uint32_t>(capacity_));
}

int32_t TMyHashMap::Find(int32_t key) {
  const int32_t home = homeSlot(key);
  auto probe = [&](int32_t from, int32_t to) -> std::pair<bool, int32_t> {
    for (int32_t index = from; index < to; ++index) {
      const Slot& slot = slots_[static_cast<size_t>(index)];
      if (slot.first == key) return {true, slot.second};
      if (slot.first == 0) {
        freeSlot_ = index;
        return {true, 0};
      }
    }
    return {false, 0};
  };
  if (const auto [stopped, value] = probe(home, capacity_); stopped) return value;
  return probe(0, home).second;
}

void TMyHashMap::Add(int32_t key, int32_t value) {
  // Growing comes first because it moves the entries and forgets the remembered slot, which the
  // probe below then finds anew. It first happens on the 22nd entry, when 21 exceeds 20: the
  // capacity becomes 66 and the threshold 46.
  if (count_ > threshold_) grow();
  // Without a slot remembered from the caller's Find, probe for the key or a free slot.
  if (freeSlot_ < 0 && Find(key) != 0) return;
  if (freeSlot_ < 0) return;
  slots_[static_cast<size_t>(freeSlot_)] = {key, value};
  ++count_;
  freeSlot_ = -1;
}

void TMyHashMap::Clear() {
  std::fill(slots_.begin(), slots_.end(), Slot{0, 0});
  count_ = 0;
  freeSlot_ = -1;
}

// Each entry is placed again, since its home slot depends on the capacity.
void TMyHashMap::grow() {
  std::vector<Slot> old = std::move(slots_);
  capacity_ += kGrowth;
  slots_.assign(static_cast<size_t>(capacity_), Slot{0, 0});
  for (const Slot& entry : old) {
    if (entry.first == 0) continue;
    const int32_t home = homeSlot(entry.first);
    int32_t index = home;
    while (index < capacity_ && slots_[static_cast<size_t>(index)].first != 0) ++index;
    if (index == capacity_) {
      index = 0;
      while (slots_[static_cast<size_t>(index)].first != 0) ++index;
    }
    slots_[static_cast<size_t>(index)] = entry;
  }
  freeSlot_ = -1;
  threshold_ = capacity_ - kHeadroom;
}

int32_t PrototypeTable::Find(PrototypeKind kind, int32_t style) {
  return style == 0 ? unstyled_[static_cast<size_t>(kind)] : styled_.Find(style);
}

void PrototypeTable::Add(PrototypeKind kind, int32_t style, int32_t prototype) {
  if (style == 0) {
    unstyled_[static_cast<size_t>(kind)] = prototype;
  } else {
    styled_.Add(style, prototype);
  }
}

void PrototypeTable::Clear() {
  styled_.Clear();
  unstyled_.fill(0);
}

int32_t PrototypeTable::Count() const {
  return styled_.Count() + static_cast<int32_t>(std::count_if(unstyled_.begin(), unstyled_.end(),
                                                                [](int32_t prototype) { return prototype != 0; }));
}

}  // namespace host
