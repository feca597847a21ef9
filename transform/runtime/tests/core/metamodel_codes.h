#pragma once
// The repository's codes of attribute base types, cardinalities and link-end roles, as its C
// interface and the metamodel natives take them.
#include <cstdint>

namespace metamodel_codes {

inline constexpr uint8_t kString = 0;
inline constexpr uint8_t kInteger = 1;
inline constexpr uint8_t kReal = 2;
inline constexpr uint8_t kBoolean = 3;
inline constexpr uint8_t kDateTime = 5;
inline constexpr uint8_t kEnumeration = 7;

inline constexpr uint8_t kSingle = 1;  // zero or one
inline constexpr uint8_t kMany = 2;
inline constexpr uint8_t kOne = 3;
inline constexpr uint8_t kOneOrMore = 4;

inline constexpr uint8_t kWhole = 2;
inline constexpr uint8_t kAssociation = 4;
inline constexpr uint8_t kPart = 12;

}  // namespace metamodel_codes
