#pragma once
// Removing from the object arrays of nodes and paths: the first occurrence goes, the order stays.
#include <algorithm>
#include <vector>

template <typename T>
void eraseFirst(std::vector<T>& items, const T& item) {
  auto found = std::find(items.begin(), items.end(), item);
  if (found != items.end()) items.erase(found);
}
