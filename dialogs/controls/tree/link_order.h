#pragma once
// Placing a partner at a position of a link set: the repository only appends, so the set is
// emptied and linked again in the wanted order.
#include <algorithm>
#include <vector>

#include "link_sets.h"
#include "metamodel/link_set.h"

namespace formara {

template <typename T>
void insertLinkAt(const metamodel::LinkSet<T>& links, const T& partner, int index) {
  std::vector<T> order;
  for (int32_t i = 0; i < links.count(); ++i) order.push_back(links.at(i));
  order.insert(order.begin() + std::clamp<int>(index, 0, static_cast<int>(order.size())), partner);
  linkSetClear(links);
  for (const T& each : order) links.add(each);
}

// Where the reference partner stands; the end of the set when it is not there.
template <typename T>
int linkIndexOr(const metamodel::LinkSet<T>& links, const T& reference, int shift) {
  for (int32_t i = 0; i < links.count(); ++i)
    if (links.at(i).id() == reference.id()) return i + shift;
  return links.count();
}

template <typename T>
void insertLinkBefore(const metamodel::LinkSet<T>& links, const T& partner, const T& reference) {
  insertLinkAt(links, partner, linkIndexOr(links, reference, 0));
}

template <typename T>
void insertLinkAfter(const metamodel::LinkSet<T>& links, const T& partner, const T& reference) {
  insertLinkAt(links, partner, linkIndexOr(links, reference, 1));
}

}  // namespace formara
