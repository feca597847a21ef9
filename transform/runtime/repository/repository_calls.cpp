#include "repository/repository_calls.h"

#include <algorithm>
#include <array>

#include "platform/bstr.h"
#include "platform/codepage.h"
#include "repository/oxu_rep.h"

namespace t7::repository_calls {

// Names and values are mostly plain ASCII, which every system code page maps to itself; the
// code-page converter is needed for the rest only.
bool isAscii(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

KeptResult& KeptResult::forNames() {
  static KeptResult kept;
  return kept;
}

KeptResult& KeptResult::forValues() {
  static KeptResult kept;
  return kept;
}

namespace {

// False, leaving the buffer half filled, when the text is not plain ASCII.
bool widenAscii(const std::string& text, WideString& converted) {
  converted.resize(text.size());
  for (size_t index = 0; index < text.size(); ++index) {
    const auto c = static_cast<unsigned char>(text[index]);
    if (c >= 0x80) return false;
    converted[index] = c;
  }
  return true;
}

}  // namespace

WideString wide(const std::string& text) {
  WideString converted;
  if (!widenAscii(text, converted)) return platform::ansiToWide(text);
  return converted;
}

// A step of a walk asks the same few names again and again: the last plain ASCII names are
// kept with their wide form, each in a buffer of its own, so a name asked again needs no
// conversion and the text handed out stays valid until the next call.
const char16_t* wideName(const std::string& text) {
  struct Kept {
    std::string name;  // empty in a slot that keeps nothing
    WideString converted;
  };
  static std::array<Kept, 4> kept;
  static size_t oldest = 0;
  static WideString otherName;
  // The kept names are mostly of one length, so the first letter settles most of them.
  for (const Kept& known : kept) {
    if (!known.name.empty() && known.name[0] == text[0] && known.name == text) {
      return known.converted.c_str();
    }
  }
  Kept& slot = kept[oldest];
  oldest = (oldest + 1) % kept.size();
  slot.name.clear();
  if (!widenAscii(text, slot.converted)) {
    otherName = platform::ansiToWide(text);
    return otherName.c_str();
  }
  slot.name = text;
  return slot.converted.c_str();
}

std::string ansi(const platform::BstrHolder& text) {
  return ansi(std::u16string_view(text.get(), SysStringLen(text.get())));
}

std::string ansi(std::u16string_view text) {
  return isAscii(text) ? std::string(text.begin(), text.end()) : platform::wideToAnsi(text);
}

std::string typeName(int32_t typeID) {
  platform::BstrHolder name;
  GetTypeName(name.out(), typeID);
  return ansi(name);
}

bool namesType(int32_t typeID) {
  KeptResult& name = KeptResult::forNames();
  GetTypeName(name.variable(), typeID);
  return !name.text().empty();
}

bool holds(OxuIdList* list, int32_t id) {
  if (list == nullptr) return false;
  const bool found = contains(list->items(), id);
  list->Destroy();
  return found;
}

std::vector<int32_t> takeIds(OxuIdList* list) {
  if (list == nullptr) return {};
  std::vector<int32_t> ids = list->items();
  list->Destroy();
  return ids;
}

bool contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace t7::repository_calls
