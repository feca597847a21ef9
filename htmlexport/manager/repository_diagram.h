#pragma once
// Rebuilding a project diagram in an editor session from what the repository stores of it.
#include <cstdint>

#include "platform/wide_string.h"

class GEDiagram;
class GESession;

namespace pexo {

// The font given to the diagram's texts when its name is not empty.
struct DiagramFont {
  WideString name;
  int32_t charset = 0;
};

// The diagram built as a new diagram of the session, or null when none could be built.
GEDiagram* LoadRepositoryDiagram(GESession& session, int32_t diagram, const DiagramFont& font);

}  // namespace pexo
