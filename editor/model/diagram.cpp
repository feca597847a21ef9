#include "plano/diagram.h"

#include "darvik/diagram.h"
#include "plano/session.h"

GEDiagram::GEDiagram(GESession& session)
    : GEGraphicalObject(kClassDiagram),
      session_(session),
      layoutDiagram_(CreDiagram(session.ObjectDistance, session.SmallMoveDistance, session.LabelDistance)) {
  defaultFont_.SetDefault();
}

GEDiagram::~GEDiagram() {
  fonts_.clear();
  DelDiagram(layoutDiagram_);
}

GEFont* GEDiagram::AddFont() {
  fonts_.push_back(std::make_unique<GEFont>());
  fonts_.back()->SetOwner(this);
  return fonts_.back().get();
}

GEFont* GEDiagram::FindOrAddFont(int32_t height, int32_t style, uint8_t charSet, uint32_t color,
                                 const WideString& faceName) {
  for (auto& font : fonts_) {
    if (font->Matches(height, style, charSet, color, faceName)) return font.get();
  }
  GEFont* font = AddFont();
  font->Height = height;
  font->Style = style;
  font->CharSet = charSet;
  font->Color = color;
  font->SetFaceName(faceName);
  return font;
}

GEFont* GEDiagram::FindOrCopyFont(const GEFont& model) {
  // Equal fonts are those that match in these five values.
  const int32_t before = GetFontCount();
  GEFont* font = FindOrAddFont(model.Height, model.Style, model.CharSet, model.Color, model.GetFaceName());
  if (GetFontCount() != before) {
    font->Pitch = model.Pitch;
    font->SetShortName(model.GetShortName());
  }
  return font;
}
