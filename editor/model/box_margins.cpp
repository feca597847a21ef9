/*
 * Gives the inner margins for a shape code, fixed or as a fraction of the symbol's current size.
 */
#include "model/box_margins.h"

BoxMargins MarginsOf(int32_t shapeCode, int32_t w, int32_t h) {
  switch (shapeCode) {
    case 3: return {14, 12, 2, 2};
    case 4: return {12, 10, 2, 2};
    case 5: return {8, 4, h / 8, h / 16};
    case 6: return {8, 8, 2, 2};
    case 7:
    case 8: return {18, 16, 2, 2};
    case 9: return {w / 4, w / 4, h / 4, h / 4};
    // Integer division rounds down: 150 by 25 gives 37 at the sides and 6 above and below.
    case 10: return {w / 4, w / 4, h / 4, 2};
    case 12: return {12, 2, 2, 2};
    case 13: return {4, 8, 2, 2};
    case 14: return {8, 8, 2, 2};
    case 15: return {4, 2, 4, 4};
    case 16: return {4, 2, 10, 2};
    case 17: return {8, 4, 2, 2};
    case 18: return {4, 14, 14, 14};
    case 20: return {16, 2, 2, 2};
    case 21: return {4, 2, h / 8, h / 16};
    case 22: return {w / 16, w / 8, 2, 2};
    default: return {4, 2, 2, 2};
  }
}
