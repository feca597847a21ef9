#pragma once
// The value objects that evaluations make. They are remembered for the current runtime
// session, so that the objects made only to decide a predicate can be told from model objects
// that a path reaches, and removed again.
#include <string>

#include "t7/var.h"

namespace t7main {

// A new object of the value class, remembered as made by an evaluation.
void makeValueObject(t7::T7_Var_2& value, const std::string& valueClass);

}  // namespace t7main
