#pragma once
// Metamodel changes made by running transformations ("addClass", "addAttr", "addAssoc",
// "addCompos" and the generalization statements). Names are 8-bit texts; "::" separates
// packages, which are created when missing. Every refusal is shown in a box and the
// transformation goes on; a refused change leaves the metamodel as it was, apart from the
// packages and global attributes made on the way.
#include <cstdint>
#include <string>

namespace t7 {

void MM_addClass(const std::string& name);
// False for an unknown class or one the repository will not delete.
bool MM_deleteClass(const std::string& name);

// Base-type codes: 0 String, 1 Integer, 2 Real, 3 Boolean.
void MM_addAttr(const std::string& className, const std::string& attrName, int32_t baseTypeCode);
void MM_addAttrByTypeName(const std::string& className, const std::string& attrName, const std::string& typeName);
void MM_createGlobalAttr(const std::string& name, int32_t baseTypeCode);
void MM_deleteGlobalAttr(const std::string& name);
// Adds an existing global attribute to the class, or removes it from the class.
void MM_attachAttr(const std::string& attrName, const std::string& className);
void MM_detachAttr(const std::string& attrName, const std::string& className);

// Cardinality codes 1 "0..1", 2 "0..N", 3 "1", 4 "1..N". A role may carry its own package
// path; both roles of one pair must lie in the same package. In a composition A is the whole.
void MM_addAssoc(const std::string& classA, const std::string& role, int32_t cardinalityA, const std::string& classB,
                 const std::string& inverseRole, int32_t cardinalityB, bool orderedA, bool orderedB);
void MM_addCompos(const std::string& classA, const std::string& role, int32_t cardinalityA, const std::string& classB,
                  const std::string& inverseRole, int32_t cardinalityB, bool orderedA, bool orderedB);
// Deletes A's link type of that role (inherited ones included); an unknown role does nothing.
void MM_deleteAssoc(const std::string& classA, const std::string& role, const std::string& classB);

// Makes the subclass extend the superclass; the removal takes away whatever superclass the
// subclass has.
void MM_addRel(const std::string& superClassName, const std::string& subClassName);
void MM_deleteRel(const std::string& superClassName, const std::string& subClassName);

}  // namespace t7
