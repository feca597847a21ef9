#pragma once
// How many rows or columns of buttons the palette bar shows on its side of the window.
#include <cstdint>

namespace host {

enum class BarSide : int32_t { Top = 1, Bottom = 2, Left = 3, Right = 4 };

struct BarFitting {
  int32_t buttonWidth = 0;
  int32_t buttonHeight = 0;
  int32_t buttonCount = 0;
  int32_t borderWidth = 0;
};

// A bar on the left or right keeps its height and gets this width: as many rows as fit into
// the height (at least one), and as many columns as the buttons then need.
int32_t fittedWidth(const BarFitting& bar, int32_t height);
// A bar on the top or bottom keeps its width and gets this height.
int32_t fittedHeight(const BarFitting& bar, int32_t width);
// The columns of a bar of that width.
int32_t columnsIn(const BarFitting& bar, int32_t width);

inline bool isUpright(BarSide side) { return side == BarSide::Left || side == BarSide::Right; }

}  // namespace host
