#pragma once
// Symbol pictures are named by project data; they may only be read from the project's
// Pictures folder.
#include "platform/wide_string.h"

class GEDiagram;

namespace pexo {

// Drops every picture name of the diagram, its symbols and their compartments that leads
// out of the folder (an absolute name elsewhere, or one climbing out with ".."): the symbol
// then shows no picture.
void KeepPicturesInFolder(GEDiagram& diagram, const WideString& pictureFolder);

}  // namespace pexo
