#pragma once
// The choices of one export of project data: what for, which partners of the scope's objects
// are taken along, and the scope. Every export starts from the defaults.
#include <cstdint>

class MyObjType;
class MyObject;

namespace exchange {

// The purpose is also the compact-form mode of the objects written.
enum ExportPurpose : uint8_t {
  kPurposeAddToAnother = 0,
  kPurposeReturnData = 1,
  kPurposeOfflineCopy = 2,
  kPurposeReadable = 3,
  kPurposeSpellingCheck = 4,
};

struct ExportSettings {
  uint8_t purpose = kPurposeReturnData;
  bool standardInclusion = true;
  bool includeMembers = true;
  bool includeDependentPartners = true;
  bool includeGroups = true;
  bool includeIndependentPartners = true;
  MyObjType* scopeType = nullptr;
  MyObject* scopeObject = nullptr;
};

}  // namespace exchange
