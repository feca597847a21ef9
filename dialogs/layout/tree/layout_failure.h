#pragma once
// A layout pass that cannot be completed: the solver found no solution, or a solved value
// cannot be a pixel position.
#include <stdexcept>

namespace formara::layout {

class LayoutFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace formara::layout
