#pragma once
// A diagram that an entry has read, taken apart as a user does: the first line or the first box,
// then a box, a line and a fork in turn until none is left, refreshing after each. Before the
// first step and after every one no line or fork may name a symbol that went, nor a line a pin
// off its end's box, every layout object of a box, line or fork must still be in the layout
// diagram and the index of line ends must agree with the lines; otherwise the process stops, as
// a fuzz target does on a fault.
class GEDiagram;

namespace fuzzentry {

enum class FirstDeleted { kLine, kBox };

void TakeApart(GEDiagram& diagram, FirstDeleted first);

// Whether every symbol a line or a fork names, a line's pins too, each on the box its end is on,
// the active symbol, every selected symbol and every layout object of a box, line or fork, is
// still there, and the diagram's index of line ends lists under each fork and line the lines that
// end on it and nothing else.
bool NamesOnlyWhatIsThere(const GEDiagram& diagram);

}  // namespace fuzzentry
