#pragma once
// The packages of a qualified name, and the placing of new metamodel elements into them.
#include <cstdint>
#include <string>

namespace t7 {

// Element kinds that can be placed in a package.
inline constexpr char kClassKind = 'c';
inline constexpr char kAttributeKind = 'a';
inline constexpr char kAssociationKind = 'l';

// Finds or creates, from the outermost in, the packages the name names before its simple name.
// On success the simple name and the innermost package (0 when none) are written. A refusal
// is shown and answers false; packages made before it stay.
bool MM_makePackagePath(const std::string& name, std::string& simpleName, int32_t& packageID);
// Moves a new element into the package (none leaves it where it is); a refusal is shown.
void MM_placeInPackage(int32_t elementID, char kind, int32_t packageID);

}  // namespace t7
