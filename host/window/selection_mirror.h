#pragma once
// The diagram's collection mirrors what its window shows selected: the transformations read it
// as the user's selection (Delete, Cut and Copy take it, the pop-up menu of a selection and the
// active element come from it). It changes without becoming an undo step of the model.
#include <cstdint>

namespace host {

class TMyMDIForm;

// The control reported its active symbol (0: none): the mirror holds that symbol's element alone.
void MirrorActiveSymbol(TMyMDIForm& window, int32_t symbol);
// The control reported a symbol selected or unselected; symbol 0 unselected is the whole selection.
void MirrorSelectedSymbol(TMyMDIForm& window, int32_t symbol, bool selected);
// Each open diagram's mirror made to hold exactly the elements of what its window shows selected
// or active. The control changes its selection without a report when it goes back to an undo
// state, and an undo of the model brings back the mirror's links to elements it brings back, so
// the mirror is made right before the transformations are given an event.
void MirrorShownSelections();

}  // namespace host
