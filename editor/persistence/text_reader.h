#pragma once
// The reader of the diagram text format.
#include <string_view>

#include "plano/text_format.h"

class GEDiagram;

// Reads the text into the diagram; a reading error is shown, logged, and stops the reading with
// what was read so far kept.
TextLoadResult ReadDiagramText(GEDiagram& diagram, std::u16string_view text);
