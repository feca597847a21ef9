#pragma once
// Cutting a whole diagram into its connected components at once.
#include <functional>

class GDiagram;

// Cuts the components GetConnectedComponent would cut one by one from the diagram's first node
// left, then its first support, and hands each to `take` as it is made; what stays keeps its
// order. The diagram's lists are filtered once at the end: cut one component at a time, every
// object moved out shifted and renumbered all the objects after it.
void CutIntoComponents(GDiagram& d, const std::function<void(GDiagram*)>& take);
