#include "repository/repository_calls.h"

#include <algorithm>

#include "platform/bstr.h"
#include "platform/codepage.h"
#include "repository/oxu_rep.h"

namespace t7::repository_calls {

WideString wide(const std::string& text) { return platform::ansiToWide(text); }

std::string ansi(std::u16string_view text) { return platform::wideToAnsi(text); }

std::string typeName(int32_t typeID) {
  platform::BstrHolder name;
  GetTypeName(name.out(), typeID);
  return ansi(name.text());
}

std::vector<int32_t> takeIds(OxuIdList* list) {
  if (list == nullptr) return {};
  std::vector<int32_t> ids = list->items();
  list->Destroy();
  return ids;
}

bool contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace t7::repository_calls
