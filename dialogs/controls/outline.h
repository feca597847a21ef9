#pragma once
// The coloured outline of an input control: a frame inside the control that takes no input.
#include <cstdint>

class QWidget;

namespace formara {

// 0x1FFFFFFF, the colour value that stands for none.
inline constexpr int32_t kNoColor = 0x1FFFFFFF;
// The outline of a text box leaves this much of the box's right and bottom free.
inline constexpr int kTextBoxOutlineInset = 4;

// Adds or recolours the outline (colour as 0x00BBGGRR) inset by `inset` on the right and
// bottom; no colour removes an outline made before.
void applyOutline(QWidget& control, bool hasColor, int32_t color, int inset);
// Fits the outline, if any, to the control's present size.
void resizeOutline(QWidget& control, int inset);

}  // namespace formara
