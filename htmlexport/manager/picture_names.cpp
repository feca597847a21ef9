/*
 * Clears picture names that lead outside a folder, comparing the paths as text without asking the
 * disk. KeepPicturesInFolder passes the diagram and its boxes, pins, lines and free comments
 * through one PictureFilter, which also visits each symbol's compartments.
 */
#include "manager/picture_names.h"

#include <filesystem>

#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"

namespace pexo {
namespace {

namespace fs = std::filesystem;

bool InsideFolder(const WideString& name, const fs::path& folder) {
  fs::path path(platform::toUtf8(name));
  if (path.is_relative()) path = folder / path;
  // With the folder /p/Pictures/, the name a/../../x.bmp becomes /p/x.bmp, relatively ../x.bmp,
  // and is refused for its leading "..". The folder itself gives "." and is refused too.
  const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

class PictureFilter {
 public:
  explicit PictureFilter(const WideString& folder) : folder_(platform::toUtf8(folder)) {}

  void Keep(GEGraphicalObject& object) const {
    // Without a folder no name can be inside, so each one is cleared.
    if (!object.Picture.empty() && (folder_.empty() || !InsideFolder(object.Picture, folder_))) object.Picture.clear();
  }

  void KeepSymbol(GEGraphicalSymbol& symbol) const {
    Keep(symbol);
    for (int32_t i = 0; i < symbol.GetCompartmentCount(); ++i) Keep(*symbol.GetCompartment(i));
  }

 private:
  fs::path folder_;
};

}  // namespace

void KeepPicturesInFolder(GEDiagram& diagram, const WideString& pictureFolder) {
  const PictureFilter filter(pictureFolder);
  filter.Keep(diagram);
  for (const auto& box : diagram.Boxes()) {
    filter.KeepSymbol(*box);
    for (int32_t i = 0; i < box->GetPinCount(); ++i) filter.KeepSymbol(*box->GetPin(i));
  }
  for (const auto& pin : diagram.Pins()) filter.KeepSymbol(*pin);
  for (const auto& line : diagram.Lines()) filter.KeepSymbol(*line);
  for (const auto& comment : diagram.FreeComments()) filter.KeepSymbol(*comment);
}

}  // namespace pexo
