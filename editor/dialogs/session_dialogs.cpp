// The session's workers of the style and align-and-size dialogs: each dialog works on a preview,
// and only OK brings its result into the diagram.
#include <memory>

#include "dialogs/align_size_form.h"
#include "dialogs/box_style_dialog.h"
#include "dialogs/line_style_dialog.h"
#include "platform/qt_ui.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/session.h"

namespace {

constexpr int32_t kStyleUndo = 6;

// Repaints the rectangle around the selection.
void RepaintSelection(GEDiagram& diagram) {
  GERect rect;
  if (diagram.GetSelectionRect(rect)) diagram.Host().Window().RepaintRect(rect, 3, true);
}

}  // namespace

int32_t GESession::SymbolStyleDialog(int32_t symbolId) {
  // An unknown id or another kind of object ends as null here, and the function returns 0 without
  // showing a dialog.
  auto* symbol = dynamic_cast<GEGraphicalSymbol*>(FindObject(symbolId));
  GEDiagram* diagram = symbol ? symbol->FindDiagram() : nullptr;
  auto* box = dynamic_cast<GEAbstractBox*>(symbol);
  auto* line = dynamic_cast<GELine*>(symbol);
  if (!diagram || (!box && !line)) return 0;
  std::unique_ptr<TSymbolStyleDialog> dialog;
  if (line) dialog = std::make_unique<TLineStyleDialog>(owner_, *diagram, *line, *this);
  if (box) dialog = std::make_unique<TBoxStyleDialog>(owner_, *diagram, *box, *this);
  if (platform::showModal(*dialog) != QDialog::Accepted) return 0;
  // The appearance bit tells whether the copy changed anything.
  const uint8_t appearance = symbol->Flags & kChangedAppearance;
  // The bit is cleared before the copy so that finding it set afterwards means this copy changed
  // something. The earlier value is put back below, so a change noted before is not lost.
  symbol->Flags &= uint8_t(~kChangedAppearance);
  symbol->CopyFrom(&dialog->PreviewSymbol(), true);
  if (box) {
    const GEGraphicalSymbol& preview = dialog->PreviewSymbol();
    // The size is set in a step of its own, from the preview's DW and DH.
    box->SetSize(preview.DW, preview.DH);
  }
  if (symbol->Flags & kChangedAppearance) diagram->SetModified(true);
  symbol->Flags |= appearance;
  symbol->Invalidate(diagram->Host().Window());
  // A new style or size can leave the compartments out of place; they are arranged again before
  // the diagram is refreshed.
  if (!symbol->CompartmentsArranged(*diagram)) {
    symbol->ArrangeCompartments(*diagram);
    diagram->Refresh();
  }
  // Saved after the change, and on every OK, even one that altered nothing.
  diagram->SaveForUndo(kStyleUndo);
  return 1;
}

int32_t GESession::AlignSizeDialog() {
  // Aligning needs at least two boxes; the first selected one is the form's reference.
  if (!active_ || active_->GetSelectedCount(kClassBox) < 2) return 0;
  GEDiagram& diagram = *active_;
  auto& reference = *static_cast<GEBox*>(diagram.GetSelected(kClassBox, 0));
  TAlignSizeForm form(owner_, diagram.GetBkgColor(), reference, *this);
  form.setWindowIcon(alignIcon_);
  const bool ok = platform::showModal(form) == QDialog::Accepted;
  if (ok) {
    const auto [x, y, width, height] = form.Choices();
    // Repainted twice because the boxes may move: first the area they leave, then the area they
    // take.
    RepaintSelection(diagram);
    diagram.AlignAndSize(x, y, width, height);
    RepaintSelection(diagram);
  }
  // This also runs after a cancel, unlike the two repaints above.
  RepaintOverview();
  return ok ? 1 : 0;
}
