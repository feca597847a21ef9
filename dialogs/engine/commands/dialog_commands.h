#pragma once
// The three things the head library asks of the engine.
#include <string_view>

namespace formara {

// Carries out the D#Command at the head of the chain; true when it was carried out.
bool executeDialogCommand();
// Asks every open window to close, as the user's close box would.
void closeAllDialogWindows();
// Writes each open window's place into its form and releases the windows.
void finalizeFormara();

// Command words compare without regard to case (in the system code page); empty matches empty.
bool sameInfoText(std::u16string_view a, std::u16string_view b);

}  // namespace formara
