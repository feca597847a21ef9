#pragma once
// Changes of whole link sets that the controls write back.
#include "metamodel/link_set.h"

namespace formara {

template <typename T>
void linkSetClear(const metamodel::LinkSet<T>& links) {
  for (int32_t i = links.count(); i > 0; --i) links.remove(links.at(i - 1));
}

// The partner at the index, none when the index lies outside the set.
template <typename T>
T linkAt(const metamodel::LinkSet<T>& links, int index) {
  return index >= 0 && index < links.count() ? links.at(index) : T();
}

}  // namespace formara
