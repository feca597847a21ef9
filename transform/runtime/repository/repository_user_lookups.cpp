// Lookups and metamodel questions: no side effects.
#include "platform/bstr.h"
#include "platform/vcl.h"
#include "repository/oxu_rep.h"
#include "repository/repository_calls.h"
#include "t7/repository_user.h"

namespace t7::RepositoryUser {

using namespace repository_calls;

int32_t getClassID(const std::string& className) { return GetObjectTypeIdByName(wideName(className)); }

bool existsClass(const std::string& className) { return getClassID(className) != 0; }

int32_t getAttrTypeID(int32_t classID, const std::string& attrName) {
  return GetPropertyTypeIdByName(classID, wideName(attrName));
}

bool hasAttr(const std::string& className, const std::string& attrName) {
  const int32_t classID = getClassID(className);
  return classID != 0 && getAttrTypeID(classID, attrName) != 0;
}

bool hasAttrOfType(const std::string& className, const std::string& attrName, const std::string& typeName) {
  const int32_t classID = getClassID(className);
  if (classID == 0) return false;
  const int32_t attrID = getAttrTypeID(classID, attrName);
  if (attrID == 0) return false;
  const int32_t code = getBaseTypeCode(attrID);
  if (code != EnumCode) return baseTypesMatch(code, baseTypeCodeOf(typeName));
  return typeName == getTypeName(attrID);
}

int32_t getLinkTypeID(int32_t classID, const std::string& role) {
  return GetLinkTypeIdByName(classID, wideName(role));
}

int32_t getInverseLinkTypeID(int32_t linkTypeID) { return GetInverseLinkTypeId(linkTypeID); }

int32_t getLinkTargetClassID(int32_t linkTypeID) {
  int32_t sideType1 = 0;
  int32_t sideType2 = 0;
  uint8_t cardinality1 = 0;
  uint8_t cardinality2 = 0;
  int32_t inverseID = 0;
  if (GetLinkTypeAttributes1(linkTypeID, &sideType1, &cardinality1, &sideType2, &cardinality2, &inverseID) == 0) {
    return 0;
  }
  return sideType2;
}

bool isComposition(const std::string& className, const std::string& role) {
  const int32_t classID = getClassID(className);
  if (classID == 0) return false;
  const int32_t linkTypeID = getLinkTypeID(classID, role);
  if (linkTypeID == 0) return false;
  int32_t sideType1 = 0;
  int32_t sideType2 = 0;
  uint8_t cardinality1 = 0;
  uint8_t cardinality2 = 0;
  uint8_t role1 = 0;
  uint8_t role2 = 0;
  int32_t inverseID = 0;
  if (GetLinkTypeAttributes2(linkTypeID, &sideType1, &cardinality1, &role1, &sideType2, &cardinality2, &role2,
                             &inverseID) == 0) {
    return false;
  }
  return role1 == kWholeRole;
}

int32_t getBaseTypeCode(int32_t attrID) {
  switch (GetPropertyBaseType(attrID)) {
    case kStringBaseType: return StringCode;
    case kIntegerBaseType: return IntegerCode;
    case kFloatBaseType: return RealCode;
    case kBooleanBaseType: return BooleanCode;
    case kEnumerationBaseType: return EnumCode;
    default: return OtherCode;
  }
}

std::string getBaseTypeName(int32_t attrID) {
  switch (getBaseTypeCode(attrID)) {
    case StringCode: return "String";
    case IntegerCode: return "Integer";
    case RealCode: return "Real";
    case BooleanCode: return "Boolean";
    case EnumCode: return "Enum";
    default: return "";
  }
}

int32_t baseTypeCodeOf(const std::string& typeName) {
  if (typeName == "Integer") return kIntegerBaseType;
  if (typeName == "Real") return kFloatBaseType;
  if (typeName == "Boolean") return kBooleanBaseType;
  if (typeName == "String") return kStringBaseType;
  return kEnumerationBaseType;
}

bool isElementaryBaseType(int32_t code) { return code >= StringCode && code <= BooleanCode; }

bool baseTypesMatch(int32_t code, int32_t otherCode) { return code == otherCode && isElementaryBaseType(code); }

bool isCardinalityCode(int32_t code) { return code >= 1 && code <= 4; }

std::string getTypeName(int32_t typeID) { return typeName(typeID); }

bool isClass(int32_t typeID) { return namesType(typeID); }

bool isAssoc(int32_t typeID) { return namesType(typeID); }

// Only a known class has a list of link types, and it holds known link types only.
bool isLinkTypeOfClass(int32_t linkTypeID, int32_t classID) {
  return holds(GetLinkTypeIdList(classID), linkTypeID);
}

namespace {

KeptResult keptValues;

// Valid until the next value is read.
std::u16string_view keptValue(int32_t objID, int32_t attrID) {
  GetPropertyValue(keptValues.variable(), objID, attrID);
  return keptValues.text();
}

}  // namespace

std::string getAttrValue(int32_t objID, int32_t attrID) { return ansi(keptValue(objID, attrID)); }

namespace {

// A value of at most nine decimal digits, a minus sign allowed in front, is read as StrToIntDef
// reads it: it cannot overflow and has no blanks, base prefix or other sign. False for any
// other text, which the general reading then takes.
bool readPlainDecimal(std::u16string_view value, int32_t& number) {
  const bool negative = !value.empty() && value.front() == u'-';
  const std::u16string_view digits = value.substr(negative ? 1 : 0);
  if (digits.empty() || digits.size() > 9) return false;
  int32_t magnitude = 0;
  for (const char16_t c : digits) {
    const auto digit = static_cast<uint32_t>(c - u'0');
    if (digit > 9) return false;
    magnitude = magnitude * 10 + static_cast<int32_t>(digit);
  }
  number = negative ? -magnitude : magnitude;
  return true;
}

// Any other value, as StrToIntDef reads its 8-bit text. An ASCII value reads the same after
// the trip through 8-bit text, so it is read in place.
[[gnu::noinline]] int32_t readGeneral(std::u16string_view value) {
  if (isAscii(value)) return platform::StrToIntDef(value, 0);
  return platform::StrToIntDef(wide(ansi(value)), 0);
}

}  // namespace

int32_t getAttrInt(int32_t objID, int32_t attrID) {
  const std::u16string_view value = keptValue(objID, attrID);
  int32_t number = 0;
  return readPlainDecimal(value, number) ? number : readGeneral(value);
}

int32_t getPackageID(const std::string& qualifiedName) { return GetPackageIdByName(wide(qualifiedName).c_str()); }

}  // namespace t7::RepositoryUser
