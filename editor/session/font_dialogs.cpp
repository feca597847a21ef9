// The font dialogs of a compartment and of a diagram's default font.
#include <cstdlib>

#include "platform/ui_services.h"
#include "plano/diagram.h"
#include "plano/graphical.h"
#include "plano/session.h"

namespace {

// Shows the font dialog for one compartment or for the active diagram's default font and writes
// the choice back. The stored font is turned into a dialog choice with its size in points, and an
// accepted choice is turned back into a font with a negative pixel height. Cancelling changes
// nothing.
constexpr int32_t kScreenPixelsPerInch = 96;
constexpr int32_t kPointsPerInch = 72;

// A stored negative height counts pixels, a positive one points.
int32_t PointSizeOf(const GEFont& font) {
  if (font.Height >= 0) return font.Height;
  // Adding half the divisor rounds to the nearest point: -13 gives (936 + 48) / 96 = 10.
  return (std::abs(font.Height) * kPointsPerInch + kScreenPixelsPerInch / 2) / kScreenPixelsPerInch;
}

int32_t PixelHeightOf(int32_t points) {
  // Here 10 points give (960 + 36) / 72 = 13, stored as -13. The round trip is not exact for every
  // height: -14 shows as 11 points and comes back as -15.
  return -((points * kScreenPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch);
}

platform::FontChoice ChoiceOf(const GEFont& font, const WideString& title) {
  platform::FontChoice choice;
  choice.title = title;
  choice.family = font.GetFaceName();
  choice.pointSize = PointSizeOf(font);
  choice.bold = (font.Style & kFontBold) != 0;
  choice.italic = (font.Style & kFontItalic) != 0;
  choice.underline = (font.Style & kFontUnderline) != 0;
  choice.strikeOut = (font.Style & kFontStrikeOut) != 0;
  choice.color = font.Color;
  choice.charset = font.CharSet;
  return choice;
}

int32_t StyleOf(const platform::FontChoice& choice) {
  return (choice.bold ? kFontBold : 0) | (choice.italic ? kFontItalic : 0) |
         (choice.underline ? kFontUnderline : 0) | (choice.strikeOut ? kFontStrikeOut : 0);
}

}  // namespace

bool GESession::FontDialog(const GEFont& initial, const WideString& title, GEFont& chosen) {
  platform::FontChoice choice = ChoiceOf(initial, title);
  // On Cancel, chosen is left untouched, so callers must test the result before using it.
  if (!platform::ui().chooseFont(choice)) return false;
  chosen.SetFaceName(choice.family);
  chosen.Height = PixelHeightOf(choice.pointSize);
  chosen.Style = StyleOf(choice);
  chosen.CharSet = uint8_t(choice.charset);
  chosen.Color = choice.color;
  return true;
}

int32_t GESession::CompartmentFontDialog(int32_t compartmentId) {
  GEFont chosen;
  // Id 0 stands for the active diagram's default font.
  if (compartmentId == 0) {
    if (!active_ || !FontDialog(active_->DefaultFont(), u"Default Font", chosen)) return 0;
    active_->SetDefaultFont(chosen);
    active_->SetModified(true);
    return 1;
  }
  auto* compartment = dynamic_cast<GECompartment*>(FindObject(compartmentId));
  GEDiagram* diagram = compartment ? compartment->FindDiagram() : nullptr;
  if (!diagram) return 0;
  return CompartmentFontDialog(*compartment, *diagram);
}

int32_t GESession::CompartmentFontDialog(GECompartment& compartment, GEDiagram& diagram) {
  GEFont chosen;
  // A compartment without a font of its own starts from the diagram's default, and accepting then
  // gives it its own font.
  const GEFont& initial = compartment.GetFont() ? *compartment.GetFont() : diagram.DefaultFont();
  if (!FontDialog(initial, u"Compartment Font", chosen)) return 0;
  compartment.SetFontPixels(chosen.Height, chosen.Style, chosen.CharSet, chosen.Color, chosen.GetFaceName());
  compartment.SetFlag(kChangedContents);
  return 1;
}
