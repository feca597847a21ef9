// Picture files that symbols and compartments name: the input's first byte picks the file's
// extension and the compartment's picture position, the rest is the file. The box takes the
// picture's size from the file, and a compartment beside or below its text is laid out with it.
#include <array>
#include <filesystem>
#include <string>

#include "plano/boxes.h"
#include "plano/compartment_text.h"
#include "plano/objects.h"
#include "reader_entries.h"
#include "scratch_folder.h"

namespace fuzzentry {

namespace {

constexpr std::array<const char*, 8> kExtensions = {"png", "bmp", "gif", "jpg", "ico", "xpm", "svg", "ppm"};

const std::filesystem::path& PictureFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path made = ScratchFolder() / "Pictures";
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
}

}  // namespace

int FeedPictureFiles(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string name = std::string("picture.") + kExtensions[data[0] % kExtensions.size()];
  WriteNewFile(PictureFolder() / name, data + 1, size - 1);
  const WideString folder = PictureFolder().u16string() + u"/";

  GEBox box;
  box.SetPicture(WideString(name.begin(), name.end()));
  box.UpdatePictureSize(folder);

  PaintSettings settings;
  settings.picturePath = folder;
  FixedTextMeasurer measurer(7, 14);
  CompartmentTextEngine engine(measurer, settings);
  GEFont font;
  engine.DefaultFont = &font;
  GECompartment& compartment = *box.CreateCompartment(nullptr);
  compartment.SetText(u"Account");
  compartment.SetPictureStyle(2, 1 + (data[0] >> 3) % 4, 0, 0, 0, 0);
  compartment.Picture = box.Picture;
  engine.LayOut(compartment, 100);
  engine.LayOutLineLabel(compartment, 100);
  return 0;
}

}  // namespace fuzzentry
