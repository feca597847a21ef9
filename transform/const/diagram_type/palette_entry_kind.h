#pragma once
// The two palette-entry kinds of the diagram-type diagram, which stand for a palette entry of
// the tool being defined, differ only in a few values; the rest is one family.
#include <optional>
#include <string>

#include "t7/var.h"

namespace t7const {

struct PaletteEntryKind {
  std::string id;
  std::string createElement;
  std::optional<std::string> procCreateElementDomain;
  std::string paletteEntryId;
  std::string styleCaption;
};

t7::T7_Var_2 createPaletteEntryType(const PaletteEntryKind& kind, const t7::T7_Var_2& graphDiagramType,
                                    const t7::T7_Var_2& palette);
t7::T7_Var_2 createPaletteEntryStyle(const PaletteEntryKind& kind);

}  // namespace t7const
