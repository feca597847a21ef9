/*
 * Builds a load block from a repository diagram, loads it and moves the result into the session,
 * returning null as soon as a step yields nothing and setting the font only on the adopted
 * diagram.
 */
#include "manager/repository_diagram.h"

#include "plano/diagram.h"
#include "plano/host_format.h"
#include "plano/session.h"

namespace pexo {

namespace {
constexpr int32_t kFontPoints = 10;
}

GEDiagram* LoadRepositoryDiagram(GESession& session, int32_t diagram, const host::ProjectFont& font) {
  host::LoadBlock load = host::BuildLoadBlock(diagram, font);
  if (!load.block) return nullptr;
  std::unique_ptr<GEDiagram> loaded = LoadDiagramForVL(session, std::move(load.block));
  if (!loaded) return nullptr;
  GEDiagram* built = session.AdoptDiagram(std::move(loaded));
  if (!font.name.empty()) built->SetFont(kFontPoints, 0, uint8_t(font.charset), 0, font.name);
  return built;
}

}  // namespace pexo
