#include "plano/diagram.h"

#include <algorithm>
#include <cmath>

#include "darvik/diagram.h"
#include "platform/muldiv.h"
#include "plano/boxes.h"
#include "plano/lines.h"
#include "plano/session.h"

GEDiagram::GEDiagram(GESession& session)
    : GEGraphicalObject(kClassDiagram),
      session_(session),
      layoutDiagram_(CreDiagram(session.ObjectDistance, session.SmallMoveDistance, session.LabelDistance)) {
  defaultFont_.SetDefault();
}

GEDiagram::~GEDiagram() {
  lines_.clear();
  forks_.clear();
  freeComments_.clear();
  boxes_.clear();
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

GEBox* GEDiagram::AddBox(std::unique_ptr<GEBox> box) {
  if (!box->GetOwner()) box->SetOwner(this);
  boxes_.push_back(std::move(box));
  return boxes_.back().get();
}

GELine* GEDiagram::AddLine(std::unique_ptr<GELine> line) {
  line->SetOwner(this);
  lines_.push_back(std::move(line));
  return lines_.back().get();
}

void GEDiagram::ArrangeAllCompartments() {
  for (auto& box : boxes_) {
    box->ArrangeCompartments(*this);
    for (int32_t i = 0; i < box->GetPinCount(); ++i) box->GetPin(i)->ArrangeCompartments(*this);
  }
  for (auto& line : lines_) line->ArrangeCompartments(*this);
  for (auto& comment : freeComments_) comment->ArrangeCompartments(*this);
}

bool GEDiagram::CompartmentsArranged() {
  bool arranged = true;
  for (auto& box : boxes_) {
    arranged &= box->CompartmentsArranged(*this);
    for (int32_t i = 0; i < box->GetPinCount(); ++i) arranged &= box->GetPin(i)->CompartmentsArranged(*this);
  }
  for (auto& line : lines_) arranged &= line->CompartmentsArranged(*this);
  for (auto& comment : freeComments_) arranged &= comment->CompartmentsArranged(*this);
  return arranged;
}

GEFork* GEDiagram::AddFork(std::unique_ptr<GEFork> fork) {
  fork->SetOwner(this);
  forks_.push_back(std::move(fork));
  return forks_.back().get();
}

GEFreeComment* GEDiagram::AddFreeComment(std::unique_ptr<GEFreeComment> comment) {
  comment->SetOwner(this);
  freeComments_.push_back(std::move(comment));
  return freeComments_.back().get();
}

GEFont* GEDiagram::AddLoadedFont(std::unique_ptr<GEFont> font) {
  font->SetOwner(this);
  fonts_.push_back(std::move(font));
  return fonts_.back().get();
}

void GEDiagram::SetDefaultFont(const GEFont& font) {
  defaultFont_.SetFaceName(font.GetFaceName());
  defaultFont_.SetShortName(font.GetShortName());
  defaultFont_.CharSet = font.CharSet;
  defaultFont_.Color = font.Color;
  defaultFont_.Height = font.Height;
  defaultFont_.Pitch = font.Pitch;
  defaultFont_.Style = font.Style;
}

void GEDiagram::DropUnusedFonts() {
  for (auto& font : fonts_) font->UseCount = 0;
  for (auto& box : boxes_) {
    box->CountFontUses();
    for (int32_t i = 0; i < box->GetPinCount(); ++i) box->GetPin(i)->CountFontUses();
  }
  for (auto& line : lines_) line->CountFontUses();
  for (auto& fork : forks_) fork->CountFontUses();
  for (auto& comment : freeComments_) comment->CountFontUses();
  std::erase_if(fonts_, [](const std::unique_ptr<GEFont>& font) { return font->UseCount == 0; });
}

void GEDiagram::FontPointsToPixels() {
  auto convert = [](GEFont& font) {
    font.Height = -int32_t(std::lround(double(font.Height) * platform::kScreenPixelsPerInch / 72));
  };
  convert(defaultFont_);
  for (auto& font : fonts_) convert(*font);
}

void GEDiagram::LinkForksAfterLoad() {
  for (auto& fork : forks_) fork->SetFlag(kChangedContents);
  for (auto& line : lines_) {
    if (!line->Flags) continue;
    if (line->StartBox && line->StartBox->IsFork()) static_cast<GEFork*>(line->StartBox)->AddBranch(line.get());
    if (line->EndBox && line->EndBox->IsFork()) static_cast<GEFork*>(line->EndBox)->Root = line.get();
  }
  for (auto& box : boxes_) {
    GEObject* owner = box->GetOwner();
    if (owner && owner->IsBox()) box->SetFather(owner);
  }
}
