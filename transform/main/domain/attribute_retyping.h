#pragma once
// A class's own attribute given another of the types the attribute table offers. The metamodel's
// attributes are global by name, so the attribute is made anew with the new type; that is done
// only where nothing else depends on the old one.
#include <optional>
#include <string>

namespace t7main {

// The types the attribute table offers, in the order it offers them.
inline constexpr const char* kTableAttributeTypes[] = {"String", "Integer", "Boolean"};

// The type of the class's own attribute of that name, when it is one the table offers.
std::optional<std::string> ownOfferedType(const std::string& className, const std::string& attrName);
// Gives the class's own attribute the new type, unless another class declares it too or an object
// holds a value of it, or the class belongs to the tool's own metamodel: each of those is shown.
// Answers the type the attribute has afterwards.
std::string retypedAttribute(const std::string& className, const std::string& attrName, const std::string& oldType,
                             const std::string& newType);

}  // namespace t7main
