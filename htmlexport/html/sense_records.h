#pragma once
// The areas of a diagram's image map: boxes that lead to the diagram of their element, and the
// links written in compartment texts.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/wide_string.h"

class CompartmentTextEngine;
class GEDiagram;

namespace pexo {

struct TSenseRecord {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t targetDiagram = 0;  // a repository diagram, 0 none
  WideString targetText;      // an address, empty none
};

// The repository diagram an element's box leads to, 0 none.
using DiagramOfElementFn = std::function<int32_t(int32_t element)>;

// The areas in picture pixels, in map order: the boxes from the outermost down, each box's
// inner areas before its own, then the links of the lines' texts. The engine measures the
// texts as the pictures paint them.
std::vector<TSenseRecord> CollectSenseRecords(GEDiagram& diagram, CompartmentTextEngine& text,
                                              const DiagramOfElementFn& diagramOf);

// A diagram coordinate as a picture pixel: zoomed (per mille) from the picture's corner and
// rounded, in 64 bits.
int64_t ToPicturePixel(int32_t value, int32_t corner, int32_t zoom);

}  // namespace pexo
