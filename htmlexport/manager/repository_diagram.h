#pragma once
// Rebuilding a project diagram in an editor session from what the repository stores of it.
#include <cstdint>

#include "host/stored_diagram.h"

class GEDiagram;
class GESession;

namespace pexo {

// The diagram built as a new diagram of the session, or null when none could be built. The
// font is given to the diagram's texts when its name is not empty.
GEDiagram* LoadRepositoryDiagram(GESession& session, int32_t diagram, const host::ProjectFont& font);

}  // namespace pexo
