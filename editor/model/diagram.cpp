/*
 * Owns the symbols and fonts of one diagram and adds, finds, arranges and destroys them. The Add
 * methods take ownership and return a plain pointer that is good for as long as the list holds the
 * object. Compartments point at fonts in the shared list, so font lookups reuse an equal entry,
 * and purging counts the users first. After loading, LinkForksAfterLoad rebuilds the links that
 * forks and nested boxes need. Arranging goes through the symbols one by one and lets each fit
 * itself to its texts.
 */
#include "plano/diagram.h"
#include "plano/diagram_owner.h"

#include <algorithm>
#include <cmath>

#include "darvik/diagram.h"
#include "platform/muldiv.h"
#include "plano/boxes.h"
#include "plano/lines.h"

GEDiagram::GEDiagram(GEDiagramOwner& owner)
    : GEGraphicalObject(kClassDiagram),
      ObjectDistance(owner.LayoutDistances().object),
      SmallMoveDistance(owner.LayoutDistances().smallMove),
      LabelNodeDistance(owner.LayoutDistances().label),
      owner_(owner) {
  defaultFont_.SetDefault();
  RecreateLayoutDiagram();
}

GEDiagram::~GEDiagram() {
  // Symbols go before the fonts, since their compartments hold plain pointers into the font list.
  // The layout diagram is deleted last.
  DestroySymbols();
  fonts_.clear();
  DelDiagram(layoutDiagram_);
}

void GEDiagram::DestroySymbols() {
  // The layout diagram goes whole: the symbols need not give back their layout objects.
  DetachMirror();
  // Lines go first: they point at boxes and forks.
  lineEnds_.Clear();
  lines_.clear();
  forks_.clear();
  freeComments_.clear();
  pins_.clear();
  // Boxes may go in any order although they nest: a dying box clears the owner of the boxes inside
  // it and takes itself out of its father's list.
  boxes_.clear();
}

void GEDiagram::CopyStyleTo(GEGraphicalObject& target, bool withCompartments) {
  GEGraphicalObject::CopyStyleTo(target, withCompartments);
  static_cast<GEDiagram&>(target).Bkg = Bkg;
}

GEDiagramHost& GEDiagram::Host() const { return owner_.Host(); }

bool GEDiagram::IsShown() const { return Host().IsShown(*this); }

// Returns the flag as it was before the call; a non-zero argument also resets it, so the next call
// reports only later changes.
bool GEDiagram::GetModified(int32_t clear) {
  const bool modified = modified_;
  if (clear != 0) modified_ = false;
  return modified;
}

void GEDiagram::SetPrintZoom(int32_t zoom) {
  // Setting the same value again must not mark the diagram as modified.
  if (zoom == PrintZoomCoeff) return;
  PrintZoomCoeff = zoom;
  modified_ = true;
}

void GEDiagram::SetBkgColor(int32_t color) {
  if (color == Bkg) return;
  Bkg = color;
  modified_ = true;
}

namespace {

// An index below zero or past the end gives null, so callers can probe without checking the count.
template <typename T>
T* At(const std::vector<std::unique_ptr<T>>& list, int32_t index) {
  return index >= 0 && index < int32_t(list.size()) ? list[index].get() : nullptr;
}

template <typename T, typename Key>
GEGraphicalSymbol* FirstWith(const std::vector<std::unique_ptr<T>>& list, int32_t value, Key key) {
  for (auto& symbol : list) {
    if (key(*symbol) == value) return symbol.get();
  }
  return nullptr;
}

// Class code 0 searches boxes first and then lines, so a box wins over a line with the same
// number. Codes other than those of boxes and lines find nothing.
template <typename Key>
GEGraphicalSymbol* FindBy(const GEDiagram& diagram, int32_t value, int32_t classCode, Key key) {
  GEGraphicalSymbol* found = nullptr;
  if (classCode == 0 || classCode == kClassBox) found = FirstWith(diagram.Boxes(), value, key);
  if (!found && (classCode == 0 || classCode == kClassLine)) found = FirstWith(diagram.Lines(), value, key);
  return found;
}

}  // namespace

GEBox* GEDiagram::GetBox(int32_t index) const { return At(boxes_, index); }
GELine* GEDiagram::GetLine(int32_t index) const { return At(lines_, index); }
GEFork* GEDiagram::GetFork(int32_t index) const { return At(forks_, index); }

GEGraphicalSymbol* GEDiagram::FindByExtId(int32_t id, int32_t classCode) const {
  return FindBy(*this, id, classCode, [](const GEGraphicalObject& o) { return o.ExtId1; });
}

GEGraphicalSymbol* GEDiagram::FindByOwnNumber(int32_t number, int32_t classCode) const {
  return FindBy(*this, number, classCode, [](const GEGraphicalObject& o) { return o.GetOwnNumber(); });
}

GEBox* GEDiagram::AddBox(std::unique_ptr<GEBox> box) {
  // A box that already has an owner keeps it, because that owner may be the box it lies in. The
  // other Add methods always make the diagram the owner.
  if (!box->GetOwner()) box->SetOwner(this);
  boxes_.push_back(std::move(box));
  return boxes_.back().get();
}

GELine* GEDiagram::AddLine(std::unique_ptr<GELine> line) {
  line->SetOwner(this);
  // The line is entered in lineEnds_ before the move, which leaves the local pointer empty.
  lineEnds_.Add(*line);
  lines_.push_back(std::move(line));
  return lines_.back().get();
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

GEPin* GEDiagram::AddPin(std::unique_ptr<GEPin> pin) {
  pin->SetOwner(this);
  pins_.push_back(std::move(pin));
  return pins_.back().get();
}

GEFont* GEDiagram::AddFont(std::unique_ptr<GEFont> font) {
  font->SetOwner(this);
  fonts_.push_back(std::move(font));
  return fonts_.back().get();
}

GEFont* GEDiagram::AddLoadedFont(std::unique_ptr<GEFont> font) { return AddFont(std::move(font)); }

// Registers the font with the session's objects as well as listing it; AddLoadedFont only lists
// it.
GEFont* GEDiagram::NewFont() {
  GEFont* font = AddFont(std::make_unique<GEFont>());
  owner_.Objects().RegisterObject(*font);
  return font;
}

void GEDiagram::SetDefaultFont(const GEFont& font) {
  // The values are copied into a member that is not an entry of fonts_, so purging never removes
  // the default font.
  defaultFont_.SetFaceName(font.GetFaceName());
  defaultFont_.SetShortName(font.GetShortName());
  defaultFont_.CharSet = font.CharSet;
  defaultFont_.Color = font.Color;
  defaultFont_.Height = font.Height;
  defaultFont_.Pitch = font.Pitch;
  defaultFont_.Style = font.Style;
}

void GEDiagram::SetFont(int32_t points, int32_t style, uint8_t charSet, uint32_t color, const WideString& faceName) {
  defaultFont_.SetFaceName(faceName);
  defaultFont_.Color = color;
  defaultFont_.Height = -platform::MulDiv(points, platform::kScreenPixelsPerInch, 72);
  defaultFont_.Pitch = 0;
  defaultFont_.Style = style;
  defaultFont_.CharSet = charSet;
  owner_.Objects().RegisterObject(defaultFont_);
  // Another default font can change the room that texts need, so the symbols are fitted again at
  // once.
  ArrangeAllCompartments();
}

GEFont* GEDiagram::FindOrAddFont(int32_t height, int32_t style, uint8_t charSet, uint32_t color,
                                 const WideString& faceName) {
  for (auto& font : fonts_) {
    if (font->Matches(height, style, charSet, color, faceName)) return font.get();
  }
  GEFont* font = NewFont();
  font->Height = height;
  font->Style = style;
  font->CharSet = charSet;
  font->Color = color;
  font->SetFaceName(faceName);
  return font;
}

// Returns the first equal font in the list, so compartments with the same font share one object; a
// copy is made only if there is none.
GEFont* GEDiagram::FindOrCopyFont(const GEFont& model) {
  for (auto& font : fonts_) {
    if (font->Equals(&model)) return font.get();
  }
  GEFont* font = NewFont();
  // The cast is needed because AssignTo is not const.
  const_cast<GEFont&>(model).AssignTo(*font);
  return font;
}

void GEDiagram::FontPointsToPixels() {
  auto convert = [](GEFont& font) {
    // Must run only once on a set of fonts: at 96 pixels per inch a height of 12 becomes -16, and
    // a second run would turn that into 21.
    font.Height = -int32_t(std::lround(double(font.Height) * platform::kScreenPixelsPerInch / 72));
  };
  convert(defaultFont_);
  for (auto& font : fonts_) convert(*font);
}

void GEDiagram::PurgeUnusedFonts() {
  // The counts are rebuilt from zero here, so whatever they held before does not matter.
  for (auto& font : fonts_) font->UseCount = 0;
  // Every symbol that can own compartments counts, forks and the diagram's pins included:
  // a font still in use must never go.
  for (auto& box : boxes_) {
    box->CountFontUses();
    for (int32_t i = 0; i < box->GetPinCount(); ++i) box->GetPin(i)->CountFontUses();
  }
  for (auto& line : lines_) line->CountFontUses();
  for (auto& fork : forks_) fork->CountFontUses();
  for (auto& comment : freeComments_) comment->CountFontUses();
  for (auto& pin : pins_) pin->CountFontUses();
  // Destroys each font that no compartment was counted for. A pointer from FindOrAddFont that has
  // not yet been given to a compartment dangles after this.
  std::erase_if(fonts_, [](const std::unique_ptr<GEFont>& font) { return font->UseCount == 0; });
  fonts_.shrink_to_fit();
}

void GEDiagram::LinkForksAfterLoad() {
  for (auto& fork : forks_) fork->SetFlag(kChangedFather);
  for (auto& line : lines_) {
    // Only lines that carry a layout change flag are linked to their forks.
    if (!(line->Flags & kLayoutChanges)) continue;
    // The direction of the line decides its part: one that starts at a fork is a branch of it, and
    // one that ends at a fork becomes its root.
    if (line->StartBox && line->StartBox->IsFork()) static_cast<GEFork*>(line->StartBox)->AddBranch(line.get());
    if (line->EndBox && line->EndBox->IsFork()) static_cast<GEFork*>(line->EndBox)->Root = line.get();
  }
  for (auto& box : boxes_) {
    GEObject* owner = box->GetOwner();
    // SetFather enters the box in its father's list unless it is there already; boxes owned
    // directly by the diagram are skipped.
    if (owner && owner->IsBox()) box->SetFather(owner);
  }
}

// Each box fits its size to its texts and may grow, or shrink if a text changed. Without a text
// layout from the owner, boxes stay as they are.
void GEDiagram::ArrangeAllCompartments() {
  for (auto& box : boxes_) {
    box->ArrangeCompartments(*this);
    for (int32_t i = 0; i < box->GetPinCount(); ++i) box->GetPin(i)->ArrangeCompartments(*this);
  }
  for (auto& line : lines_) line->ArrangeCompartments(*this);
  for (auto& comment : freeComments_) comment->ArrangeCompartments(*this);
}

// This is more than a query: boxes are laid out and may grow on the way. A box 150 wide that needs
// 180 is widened and answers false; asked again, it has the room.
bool GEDiagram::CompartmentsArranged() {
  bool arranged = true;
  for (auto& box : boxes_) {
    // The &= operator keeps calling after a false answer, so the remaining symbols are still laid
    // out in this pass.
    arranged &= box->CompartmentsArranged(*this);
    for (int32_t i = 0; i < box->GetPinCount(); ++i) arranged &= box->GetPin(i)->CompartmentsArranged(*this);
  }
  for (auto& line : lines_) arranged &= line->CompartmentsArranged(*this);
  for (auto& comment : freeComments_) arranged &= comment->CompartmentsArranged(*this);
  return arranged;
}
