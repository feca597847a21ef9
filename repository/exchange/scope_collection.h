#pragma once
// The objects an export of a scope writes: each start object and the partners reached from it
// over links, as the inclusion settings choose them.
#include <cstdint>
#include <vector>

#include "exchange/export_settings.h"

class MyHashTable;
class MyModel;
class MyObject;

namespace exchange {

constexpr int32_t kMaxScopeObjects = 65000;
constexpr int32_t kMaxScopeDepth = 64;

// The object and the objects walked from it, none of them collected before for the same table
// (which spans all start objects of one export). A walk cut at the depth limit is reported with
// 13003, a list cut at its size limit with 13004, once per start object.
std::vector<int32_t> CollectScopeObjects(const ExportSettings& settings, MyModel& model, MyHashTable& collected,
                                         int32_t objectId);

}  // namespace exchange
