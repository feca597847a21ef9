#pragma once
// The editor diagram as its symbols use it: session, fonts, modified flag, layout diagram.
#include <cstdint>
#include <memory>
#include <vector>

#include "plano/graphical.h"

class GDiagram;
class GESession;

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

 private:
  GEFont* AddFont();

  GESession& session_;
  GDiagram* layoutDiagram_;
  GEFont defaultFont_;
  std::vector<std::unique_ptr<GEFont>> fonts_;
  bool modified_ = false;
};
