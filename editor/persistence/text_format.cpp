/*
 * Saves a diagram as text and builds one from text, held in memory or in a file. The public
 * functions settle where the text comes from or goes to; saving first stamps the current status on
 * the diagram, and loading uses the status it finds to decide what older texts need converted or
 * laid out again.
 */
#include "plano/text_format.h"

#include "darvik/diagram.h"
#include "persistence/after_load.h"
#include "persistence/text_reader.h"
#include "persistence/text_writer.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "platform/ui_services.h"
#include "repository/text_files.h"

namespace {

// Texts of this status and later keep font heights in pixels and their compartments as laid out.
constexpr int32_t kCurrentStatus = 120;
constexpr int32_t kPixelFontsStatus = 120;
constexpr int32_t kArrangedStatus = 110;

}  // namespace

// With a file name the text goes to the file alone and `text` is left as it was.
bool SaveContents(GEDiagram& diagram, WideString& text, const WideString& fileName) {
  WideString written = WriteDiagramText(diagram);
  if (!fileName.empty()) return WriteTextFile(written, fileName);
  text = std::move(written);
  return true;
}

TextLoadResult LoadContentsInt(GEDiagram& diagram, std::u16string_view text, const WideString& fileName) {
  // A file name takes precedence: `text` is then ignored.
  if (fileName.empty()) return ReadDiagramText(diagram, text);
  const std::optional<WideString> contents = ReadTextFile(fileName);
  if (!contents) return TextLoadResult::NoText;
  return ReadDiagramText(diagram, *contents);
}

// Status 120 needs neither step, 115 has its fonts converted but keeps its geometry, and 105 has
// its fonts converted and is arranged anew. Fonts come before the arranging, so that the
// compartments are arranged with pixel heights.
void FinishLoad(GEDiagram& diagram) {
  diagram.LinkForksAfterLoad();
  if (diagram.Status < kPixelFontsStatus) diagram.FontPointsToPixels();
  if (diagram.Status >= kArrangedStatus) {
    RefreshKeepingGeometry(diagram);
    return;
  }
  diagram.ArrangeAllCompartments();
  // Here the mode is set before the refresh, the reverse of the path that keeps the read geometry.
  diagram.LayoutDiagram()->SetLayoutStyle(LayoutModeOf(diagram));
  diagram.Refresh();
}

namespace {

// Changes the diagram itself and not just the written text: its status becomes 120, whatever it
// was loaded with.
void PrepareForSave(GEDiagram& diagram) {
  diagram.Status = kCurrentStatus;
  diagram.PurgeUnusedFonts();
}

}  // namespace

bool SaveDiagramToText(GEDiagram& diagram, WideString& text) {
  PrepareForSave(diagram);
  return SaveContents(diagram, text, {});
}

bool SaveDiagramFile(GEDiagram& diagram, const WideString& fileName) {
  const std::optional<WideString> target =
      fileName.empty() ? platform::ui().chooseSaveFile({.caption = u"Save Diagram as File"}) : fileName;
  // Without a target the function returns before PrepareForSave, so a diagram that is not saved
  // stays unchanged.
  if (!target || target->empty()) return false;
  PrepareForSave(diagram);
  WideString unused;
  return SaveContents(diagram, unused, *target);
}

namespace {

std::unique_ptr<GEDiagram> Load(GEDiagramOwner& owner, std::u16string_view text, const WideString& fileName,
                                 TextLoadResult* result) {
  auto diagram = std::make_unique<GEDiagram>(owner);
  owner.Objects().RegisterObject(*diagram);
  const TextLoadResult read = LoadContentsInt(*diagram, text, fileName);
  if (result) *result = read;
  // Any result other than NoText is finished, since the diagram may then hold what was read. With
  // NoText the caller still gets a diagram, registered but without the steps of FinishLoad, and
  // must look at `result`.
  if (read != TextLoadResult::NoText) FinishLoad(*diagram);
  return diagram;
}

}  // namespace

std::unique_ptr<GEDiagram> LoadDiagramFromText(GEDiagramOwner& owner, std::u16string_view text,
                                               TextLoadResult* result) {
  return Load(owner, text, {}, result);
}

std::unique_ptr<GEDiagram> LoadDiagramFile(GEDiagramOwner& owner, const WideString& fileName, TextLoadResult* result) {
  const std::optional<WideString> source =
      fileName.empty() ? platform::ui().chooseOpenFile({.caption = u"Load Diagram from File"}) : fileName;
  // Null is returned only when there is no file name; a file that cannot be read gives a diagram
  // and NoText.
  if (!source || source->empty()) {
    if (result) *result = TextLoadResult::NoText;
    return nullptr;
  }
  return Load(owner, {}, *source, result);
}
