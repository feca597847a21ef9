#pragma once
// The writer of the diagram text format.
#include "platform/wide_string.h"

class GEDiagram;

WideString WriteDiagramText(GEDiagram& diagram);
