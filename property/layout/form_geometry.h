#pragma once
// The dialog's own sizes: the window fits the row block up to 600 by 400 pixels, and the two
// buttons sit centred in the bottom panel.
#include "layout/row_layout.h"

namespace property::layout {

struct FormSize {
  Size size;
  // A window that fits its block whole may not become smaller; 0 leaves that side free.
  Size minimum;
  bool operator==(const FormSize&) const = default;
};

// `frame` is what the window has around the panel's visible area. The height test leaves the
// frame out, the width test counts it.
FormSize formSizeFor(Size block, Size frame);

// The smallest window that still shows both buttons.
Size minimumFormSize(Size okButton, Size cancelButton, int frameHeight);

struct ButtonPlaces {
  int okLeft = 0;
  int cancelLeft = 0;
  int top = 0;
  bool operator==(const ButtonPlaces&) const = default;
};

ButtonPlaces centreButtons(int clientWidth, int okWidth, int cancelWidth);

// The bottom panel holds the buttons with 10 pixels above and below.
int bottomPanelHeight(int okHeight);

}  // namespace property::layout
