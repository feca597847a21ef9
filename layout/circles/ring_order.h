#pragma once
// The order of a block's vertices round its circle: fewer crossings among the block's own lines.
#include <utility>
#include <vector>

// Items 0 .. count - 1 stand round a circle in this order, joined by `edges` (pairs of items).
// Gives the order after each item in turn has moved to the place round the circle where its
// lines cross the fewest others; an item stays put unless the move removes crossings, so an
// order without crossings stays as it is. A small ring is also tried from shuffled orders, and
// one of those is kept only when it has fewer crossings.
std::vector<int> SiftRingOrder(int count, const std::vector<std::pair<int, int>>& edges);
