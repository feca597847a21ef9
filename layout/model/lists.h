#pragma once
// Helpers over the object arrays and collections of a diagram.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "darvik/collection.h"

// An object of a collection in its own type.
template <typename T>
T* itemAt(TmyCollection* list, int32_t i) {
  return static_cast<T*>(list->Get(i));
}

// Removing from the object arrays of nodes and paths: the first occurrence goes, the order stays.
template <typename T>
void eraseFirst(std::vector<T>& items, const T& item) {
  auto found = std::find(items.begin(), items.end(), item);
  if (found != items.end()) items.erase(found);
}

// The same for arrays that hold an object once, or twice side by side (a loop at its node), where
// the last occurrence is the same to remove and the one found soonest when the object came last.
template <typename T>
void eraseLast(std::vector<T>& items, const T& item) {
  auto found = std::find(items.rbegin(), items.rend(), item);
  if (found != items.rend()) items.erase(std::next(found).base());
}
