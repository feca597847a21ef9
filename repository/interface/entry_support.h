#pragma once
// What the exported entries share: the connected model's entities by identifier (none while
// no project is connected), wide-string results and new id lists.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/bstr.h"
#include "platform/wide_string.h"

class MyLinkType;
class MyModel;
class MyNamedEntity;
class MyObjType;
class MyObject;
class MyPackage;
class MyPropType;
class OxuIdList;

namespace repif {

MyObjType* ObjTypeOf(int32_t id);
MyLinkType* LinkTypeOf(int32_t id);
MyPropType* PropTypeOf(int32_t id);
MyPackage* PackageOf(int32_t id);
MyObject* ObjectOf(int32_t id);
// A named entity of any category.
MyNamedEntity* AnyTypeOf(int32_t id);

// The partners of the object over the link type, in the run's order; none for an unknown
// object.
std::vector<int32_t> PartnersOf(int32_t objectId, int32_t linkTypeId);

// A null argument is the empty text.
WideString TextOf(const char16_t* text);
// Frees what the variable holds, stores a new string with the text and answers the variable;
// a held string of the text's length is reused for the new one.
BSTR* AssignResult(BSTR* variable, std::u16string_view text);
OxuIdList* NewIdList(std::vector<int32_t> items = {});

WideString Decimal(int64_t number);

}  // namespace repif
