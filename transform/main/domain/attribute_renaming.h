#pragma once
// A class's own attribute given another name in the attribute table. The metamodel's attributes
// are global by name, so the class takes the global attribute of the new name, made when there
// is none, and lets go of the old one; other classes keep theirs.
#include <string>

namespace t7main {

// An attribute as a row of the table shows it.
struct ShownAttribute {
  std::string name;
  std::string typeName;
};

// Gives the class the attribute `renamed` in place of its own attribute `oldName`, unless the
// class belongs to the tool's own metamodel, the new name is empty or refused, the class has an
// attribute of that name already, an object keeps a value of the old attribute, or the global
// attribute of the new name has another type and a class or an object holds it: each of those is
// shown, and the class keeps the old attribute. Answers the attribute the class has afterwards.
ShownAttribute renamedAttribute(const std::string& className, const std::string& oldName,
                                const ShownAttribute& renamed);

}  // namespace t7main
