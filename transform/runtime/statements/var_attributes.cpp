// Writing and reading attributes of a variable's current object. Values travel as text:
// booleans "true"/"false", integers in decimal, reals in the general float form.
#include "platform/codepage.h"
#include "platform/vcl.h"
#include "t7/repository_user.h"
#include "t7/var.h"

namespace t7 {
namespace {

constexpr const char* kBadAttribute = "Bad Attribute ID 0.";
// Differs from the message above only in lacking the final dot.
constexpr const char* kBadAttributeOnWrite = "Bad Attribute ID 0";

// Kept out of the reads, which then stay small enough to be inlined.
[[gnu::noinline, gnu::cold]] void reportBadAttribute() { T7_reportError(std::string(kBadAttribute)); }

}  // namespace

bool T7_Var_2::setAttrBool(const std::string& attrName, bool value) {
  return setAttr(attrName, value ? "true" : "false");
}

bool T7_Var_2::setAttrInt(const std::string& attrName, int32_t value) {
  return setAttr(attrName, std::to_string(value));
}

bool T7_Var_2::setAttrReal(const std::string& attrName, double value) {
  return setAttr(attrName, platform::wideToAnsi(platform::FloatToStr(value)));
}

bool T7_Var_2::setAttrString(const std::string& attrName, const std::string& value) { return setAttr(attrName, value); }

// The attribute is looked up in the class of the current object, not in the variable's declared
// class. An unknown name is reported by that lookup and again by setAttrById, which then writes
// nothing.
bool T7_Var_2::setAttr(const std::string& attrName, const std::string& value) {
  return setAttrById(reportedAttrOfObjectClass(attrName), value);
}

// The object is required before the attribute is checked, so a null variable is dealt with ahead
// of a zero attribute ID.
bool T7_Var_2::setAttrById(int32_t attrID, const std::string& value) {
  const int32_t objID = requiredObjectID();
  if (attrID == 0) {
    T7_reportError(std::string(kBadAttributeOnWrite));
    return false;
  }
  return RepositoryUser::setAttrValue(objID, attrID, value);
}

// A zero attribute ID is reported by objectToRead, but the read still goes on and its result is
// returned.
std::string T7_Var_2::getAttrById(int32_t attrID) const {
  return RepositoryUser::getAttrValue(objectToRead(attrID), attrID);
}

// Accepts "1" beside the "true" that setAttrBool writes; every other text, the empty one included,
// reads as false.
bool T7_Var_2::getAttrBoolById(int32_t attrID) const {
  const std::string value = getAttrById(attrID);
  return value == "true" || value == "1";
}

int32_t T7_Var_2::getAttrIntById(int32_t attrID) const {
  return RepositoryUser::getAttrInt(objectToRead(attrID), attrID);
}

// An unknown name gives ID 0 without a report from getAttrID; the report comes from objectToRead
// during the read.
int32_t T7_Var_2::getAttrInt(const std::string& attrName) const { return getAttrIntById(getAttrID(attrName)); }

int32_t T7_Var_2::getAttrID(const std::string& attrName) const {
  // An untyped variable has no declared class to search, so the class of its current object is
  // used; a typed one searches its declared class whatever object it stands on.
  const int32_t classID = isUntyped ? RepositoryUser::getObjectTypeID(getCurrentObjID())
                                    : RepositoryUser::getClassIDOfWideName(wideClassName);
  return RepositoryUser::getAttrTypeIDOfWideName(classID, readAttrName.wide(attrName));
}

std::string T7_Var_2::getAttrByObjType(const std::string& attrName) const {
  return getAttrById(reportedAttrOfObjectClass(attrName));
}

int32_t T7_Var_2::reportedAttrOfObjectClass(const std::string& attrName) const {
  const int32_t classID = RepositoryUser::getObjectTypeID(getCurrentObjID());
  const int32_t attrID = RepositoryUser::getAttrTypeID(classID, attrName);
  if (attrID == 0) T7_reportError(std::string(kBadAttribute));
  return attrID;
}

// Shared first step of the reads: it settles which object is read and reports a zero attribute ID
// without stopping the caller.
int32_t T7_Var_2::objectToRead(int32_t attrID) const {
  const int32_t objID = requiredObjectID();
  if (attrID == 0) reportBadAttribute();
  return objID;
}

// Reading or writing through a null variable ends the transformation call.
void T7_Var_2::reportNoObject() {
  T7_reportError(std::string(kUnexistingObjectMessage) + kExitLine);
  T7_raiseVarException();
}

}  // namespace t7
