#pragma once
// The identifier lists that the type queries answer and the lookups search.
#include <cstdint>
#include <vector>

class MyModel;
class MyNamedEntity;
class MyObjType;

namespace repif {

// The type's own property types, then each super type's, nearest first.
std::vector<int32_t> PropertyTypeIds(MyObjType& type);
// The link types whose side 1 is the type, then each super type's; for no type, every link
// type of the model.
std::vector<int32_t> LinkTypeIds(const MyModel& model, MyObjType* type);
// The super types, nearest first.
std::vector<int32_t> SuperTypeIds(MyObjType& type);
// Every subtype, depth first, each followed by its own subtypes.
void AppendAllSubtypes(const MyObjType& type, std::vector<int32_t>& ids);
// The type and its subtypes depth first, leaving out each abstract type that has subtypes.
void AppendConcreteTypes(const MyObjType& type, std::vector<int32_t>& ids);

}  // namespace repif
