// Stand-in for the editor control until the creatable control lands: a blank widget that keeps
// the options and diagrams it is given and draws nothing.
#include <QWidget>
#include <map>

#include "control/editor_control.h"

namespace host {
namespace {

// GECreateDiagram gives each new diagram this background, and it stays until GEDiagramSetBkgColor
// replaces it.
constexpr int32_t kDefaultBackground = 0xFFFFFF;
constexpr int32_t kUniversalLayout = 3;

// Only options, backgrounds and the active diagram's number are remembered here. Setters without a
// body drop their arguments, and box, line and compartment counts are 0, so a caller looping over
// symbols does no work.
class PendingControl final : public EditorControl {
 public:
  QWidget* widget() override { return &widget_; }
  // The value is narrowed to 32 bits, the width in which GEGetOption answers.
  void GESetOption(int32_t option, intptr_t value) override { options_[option] = static_cast<int32_t>(value); }
  // The contains test keeps a read from inserting an entry; an option never set reads as 0.
  int32_t GEGetOption(int32_t option) override { return options_.contains(option) ? options_[option] : 0; }
  void GESetPicturePath(const WideString&) override {}
  void GECancelUserNew() override {}
  // Numbers start at 1 because the counter rises before use. That leaves 0 free to mean the active
  // diagram in the background calls.
  int32_t GECreateDiagram(int32_t) override {
    backgrounds_[++lastDiagram_] = kDefaultBackground;
    return lastDiagram_;
  }
  void GESetActiveDiagram(int32_t diagram) override { active_ = diagram; }
  void GEDiagramSetFont(int32_t, int32_t, int32_t, int32_t, int32_t, const WideString&) override {}
  void GEDiagramReposition(int32_t, int32_t) override {}
  int32_t GEDiagramGetLayout(int32_t) override { return kUniversalLayout; }
  void GEDiagramSetLayoutStyle(int32_t, int32_t) override {}
  int32_t GEDiagramGetLayoutStyle(int32_t) override { return 0; }
  void GEDiagramClean(int32_t) override {}
  void GEDiagramRefresh(int32_t) override {}
  void GEDiagramStretch(int32_t, double) override {}
  bool GEDiagramGetModified(int32_t, int32_t) override { return false; }
  // With diagram 2 active, a call for diagram 0 colours diagram 2, while a call for diagram 1
  // colours 1 whichever is active.
  void GEDiagramSetBkgColor(int32_t diagram, int32_t color) override { backgrounds_[diagram ? diagram : active_] = color; }
  int32_t GEDiagramGetBkgColor(int32_t diagram) override { return backgrounds_[diagram ? diagram : active_]; }
  void GEDiagramSetSelected(int32_t, int32_t, int32_t) override {}
  void GEDiagramPrint(int32_t) override {}
  void GEDiagramSaveAsPicture(int32_t, const WideString&) override {}
  int32_t GEDiagramCreateBox(int32_t, int32_t) override { return 0; }
  int32_t GEDiagramGetBoxCount(int32_t) override { return 0; }
  int32_t GEDiagramGetLineCount(int32_t) override { return 0; }
  int32_t GEDiagramGetBox(int32_t, int32_t) override { return 0; }
  int32_t GEDiagramGetLine(int32_t, int32_t) override { return 0; }
  int32_t GEDiagramGetActiveSymbol() override { return 0; }
  void GESymbolSetName(int32_t, const WideString&) override {}
  int32_t GESymbolGetExtId(int32_t) override { return 0; }
  bool GESymbolSetVisible(int32_t, bool) override { return false; }
  int32_t GESymbolGetCompartmentCount(int32_t) override { return 0; }
  int32_t GESymbolGetCompartment(int32_t, int32_t) override { return 0; }
  void GESymbolRearrangeCompartments(int32_t) override {}

 private:
  // Held by value, so the pointer from widget() is good only as long as this control lives.
  QWidget widget_;
  std::map<int32_t, int32_t> options_;
  std::map<int32_t, int32_t> backgrounds_;
  int32_t lastDiagram_ = 0;
  int32_t active_ = 0;
};

std::unique_ptr<EditorControl> createPendingControl() { return std::make_unique<PendingControl>(); }

EditorControlFactory gFactory = nullptr;

}  // namespace

// The factory is consulted at each creation, so setting one affects later controls only; setting
// null brings the blank control back.
std::unique_ptr<EditorControl> createEditorControl() { return gFactory ? gFactory() : createPendingControl(); }

void setEditorControlFactory(EditorControlFactory factory) { gFactory = factory; }

}  // namespace host
