#pragma once
// Between two rows of a layered drawing, routes that step sideways cross each other when their
// sideways runs are stacked in the wrong order; this puts them in an order that crosses less.

class GDiagram;

// Restacks the sideways runs of the routes that go from one row down to the next (down, across,
// down) when the new order crosses less than the router's; every run stays clear of the nodes.
void OrderChannelTracks(GDiagram& d);
