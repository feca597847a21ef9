#pragma once
// The editor diagram as its symbols use it: session, fonts, modified flag, layout diagram.
#include <cstdint>
#include <memory>
#include <vector>

#include "plano/graphical.h"

class GDiagram;
class GEBox;
class GEFork;
class GEFreeComment;
class GELine;
class GESession;

// A negative colour names a system colour by its low byte; 5 is the window colour.
constexpr int32_t kSystemWindowColor = int32_t(0x80000005u);

class PLANO_API GEDiagram : public GEGraphicalObject {
 public:
  explicit GEDiagram(GESession& session);
  ~GEDiagram() override;

  bool IsDiagram() const override { return true; }

  GESession& Session() const { return session_; }
  GDiagram* LayoutDiagram() const { return layoutDiagram_; }
  bool IsModified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }
  GEFont& DefaultFont() { return defaultFont_; }
  // The diagram's font with these values, made when there is none.
  GEFont* FindOrAddFont(int32_t height, int32_t style, uint8_t charSet, uint32_t color, const WideString& faceName);
  // The diagram's font equal to the given one, copied into the diagram when there is none.
  GEFont* FindOrCopyFont(const GEFont& font);
  int32_t GetFontCount() const { return int32_t(fonts_.size()); }

  // The diagram owns its boxes and lines; a box without an owner gets the diagram.
  GEBox* AddBox(std::unique_ptr<GEBox> box);
  GELine* AddLine(std::unique_ptr<GELine> line);
  const std::vector<std::unique_ptr<GEBox>>& Boxes() const { return boxes_; }
  const std::vector<std::unique_ptr<GELine>>& Lines() const { return lines_; }
  GEFork* AddFork(std::unique_ptr<GEFork> fork);
  GEFreeComment* AddFreeComment(std::unique_ptr<GEFreeComment> comment);
  GEFont* AddLoadedFont(std::unique_ptr<GEFont> font);
  const std::vector<std::unique_ptr<GEFork>>& Forks() const { return forks_; }
  const std::vector<std::unique_ptr<GEFreeComment>>& FreeComments() const { return freeComments_; }
  const std::vector<std::unique_ptr<GEFont>>& Fonts() const { return fonts_; }
  // Takes over the values of the font.
  void SetDefaultFont(const GEFont& font);
  // Deletes the fonts that no compartment uses.
  void DropUnusedFonts();
  // Every font height in points becomes the negative pixel height of the screen.
  void FontPointsToPixels();
  // Links what a text gives only as references: fork branches and roots, contained boxes.
  void LinkForksAfterLoad();
  void ArrangeAllCompartments();
  // Whether every box (with its pins) and line finds its compartments as they are laid out.
  bool CompartmentsArranged();
  // Re-routes through the layout library and repaints what changed.
  void Refresh();

  int32_t Bkg = kSystemWindowColor;
  int32_t ScreenZoomCoeff = 1000;
  int32_t PrintZoomCoeff = 1000;
  int32_t LayoutType = 0;
  int32_t Layout = 3;
  int32_t Status = 0;

 private:
  GEFont* AddFont();

  GESession& session_;
  GDiagram* layoutDiagram_;
  GEFont defaultFont_;
  std::vector<std::unique_ptr<GEFont>> fonts_;
  // Lines go first: they point at boxes.
  std::vector<std::unique_ptr<GEBox>> boxes_;
  std::vector<std::unique_ptr<GEFork>> forks_;
  std::vector<std::unique_ptr<GEFreeComment>> freeComments_;
  std::vector<std::unique_ptr<GELine>> lines_;
  bool modified_ = false;
};
