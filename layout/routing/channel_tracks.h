#pragma once
// Between two rows of a layered drawing, routes that step sideways cross each other when their
// sideways runs are stacked in the wrong order; this puts them in an order that crosses less.

class GDiagram;

// Reorders the sideways runs of the routes that go from one row straight down to the next
// (down, across, down), keeping the heights the router found, and keeping every run clear of
// the nodes.
void OrderChannelTracks(GDiagram& d);
