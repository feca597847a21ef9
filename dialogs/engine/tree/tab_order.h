#pragma once
// The keyboard order of a dialog window: the D#Form's focusOrder first, then the reading order
// of the controls, each parent's order chained into one window order, depth first.
#include <QRect>
#include <cstddef>
#include <vector>

namespace formara {

class DialogForm;

// The indices of the places in reading order. Places whose tops lie within the topmost
// place's height form a line; lines go top to bottom, a line left to right, then by top and
// by index, so that the order is strict and every place keeps its turn.
std::vector<size_t> readingOrder(const std::vector<QRect>& places);

// Sets the window's tab chain and the control that has the focus when it opens.
void assignTabOrder(DialogForm& window);

}  // namespace formara
