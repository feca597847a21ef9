/*
 * Works out the window size, its lower limits and the button positions from plain pixel sizes,
 * keeping no state between calls.
 */
#include "layout/form_geometry.h"

namespace property::layout {
namespace {

constexpr int kMaximumWidth = 600;
constexpr int kMaximumHeight = 400;
constexpr int kButtonGap = 10;

}  // namespace

// A block 500 wide in a frame of 16 gives width and minimum 516. A block 600 wide gives 616, so
// the width is held at 600 and the minimum stays 0.
FormSize formSizeFor(Size block, Size frame) {
  FormSize form;
  if (block.width + frame.width < kMaximumWidth) {
    form.size.width = form.minimum.width = block.width + frame.width;
  } else {
    form.size.width = kMaximumWidth;
  }
  if (block.height < kMaximumHeight) {
    form.size.height = form.minimum.height = block.height + frame.height;
  } else {
    form.size.height = kMaximumHeight;
  }
  return form;
}

Size minimumFormSize(Size okButton, Size cancelButton, int frameHeight) {
  return {okButton.width + cancelButton.width + 30, okButton.height + frameHeight + 70};
}

ButtonPlaces centreButtons(int clientWidth, int okWidth, int cancelWidth) {
  // With a client width of 300 and two buttons of 80, okLeft is (300 - 160 - 10) / 2 = 65 and
  // cancelLeft is 155.
  const int okLeft = (clientWidth - okWidth - cancelWidth - kButtonGap) / 2;
  return {okLeft, okLeft + okWidth + kButtonGap, kButtonGap};
}

int bottomPanelHeight(int okHeight) { return okHeight + 2 * kButtonGap; }

}  // namespace property::layout
