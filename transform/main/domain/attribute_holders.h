#pragma once
// Who holds a global attribute of the metamodel: the classes that declare it themselves and the
// objects that keep a value of it. An attribute that no one holds any more stands in no one's
// way, so its name may be made again with another type.
#include <cstdint>
#include <string>
#include <vector>

namespace t7main {

// The attributes the class declares itself, in its order, also one a superclass declares too:
// the class keeps such an attribute when the superclass lets it go, so the box and the attribute
// table show it and another class's change of it must reckon with it.
std::vector<int32_t> ownAttributeIDs(const std::string& className);
std::vector<std::string> ownAttributeNames(const std::string& className);
bool declaresAttribute(const std::string& className, int32_t attrID);
// The nearest superclass that declares the attribute, which the class inherits it from; empty
// when none does.
std::string superclassDeclaring(const std::string& className, int32_t attrID);
// Another class that declares the attribute itself; empty when there is none.
std::string otherClassDeclaring(const std::string& className, int32_t attrID);
// Why the class must keep its attribute: an object of the class, or of a class below it, holds
// a value of it; empty when none does. The object is named by its class and its identifier (the
// "Repository Id." of the class's instance list), since an object of a domain class has no name.
std::string heldValueReason(const std::string& className, int32_t attrID);
// The object as such a reason names it: 'object <identifier> of class "<its class>"'.
std::string namedObject(int32_t object);

// The global attribute of that name goes when its type is not the one asked for and no class
// declares it and no object keeps a value of it.
void releaseUnheldAttribute(const std::string& attrName, const std::string& typeName);

}  // namespace t7main
