#pragma once
// The generated accessor classes: one header declaring metamodel::Class and one class per
// dialog class, and two sources defining their members (the classes before "Image" in name
// order with metamodel::Class, and the rest). Every class gets the same kinds of members for
// all its attributes and roles.

#include "dialog_model.h"

#include <string>
#include <vector>

namespace metamodel::gen {

std::string accessorsHeader(const std::vector<DialogClass>& classes);

enum class Half { First, Second };
std::string accessorsSource(const std::vector<DialogClass>& classes, Half half);

}  // namespace metamodel::gen
