#include "repository/repository_calls.h"

#include <algorithm>
#include <array>

#include "platform/bstr.h"
#include "platform/codepage.h"
#include "repository/oxu_rep.h"
#include "t7/kept_wide_name.h"

namespace t7::repository_calls {

// Names and values are mostly plain ASCII, which every system code page maps to itself; the
// code-page converter is needed for the rest only.
bool isAscii(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

bool widenAscii(const std::string& text, WideString& converted) {
  converted.resize(text.size());
  for (size_t index = 0; index < text.size(); ++index) {
    const auto c = static_cast<unsigned char>(text[index]);
    if (c >= 0x80) return false;
    converted[index] = c;
  }
  return true;
}

WideString wide(const std::string& text) {
  WideString converted;
  if (!widenAscii(text, converted)) return platform::ansiToWide(text);
  return converted;
}

namespace {

// A step of a walk asks the same few names again and again, mostly in the same order: the
// last plain ASCII names are kept with their wide form, each in a buffer of its own, so a name
// asked again needs no conversion and the text handed out stays valid until the next call.
// Each kept name remembers which name was asked after it last time, and that one is tried
// first.
class KeptNames {
 public:
  const char16_t* wide(const std::string& text) {
    if (lastFound_ < kKept) {
      const size_t predicted = kept_[lastFound_].askedNext;
      if (sameName(kept_[predicted].name, text)) {
        lastFound_ = predicted;
        return kept_[predicted].converted.c_str();
      }
    }
    return wideAfresh(text);
  }

 private:
  // Kept out of the look-up above, which then needs no registers saved.
  [[gnu::noinline]] const char16_t* wideAfresh(const std::string& text) {
    for (size_t index = 0; index < kKept; ++index) {
      if (sameName(kept_[index].name, text)) return found(index);
    }
    const size_t index = oldest_;
    oldest_ = (oldest_ + 1) % kKept;
    Kept& slot = kept_[index];
    slot.name.clear();
    if (!widenAscii(text, slot.converted)) {
      lastFound_ = kKept;
      otherName_ = platform::ansiToWide(text);
      return otherName_.c_str();
    }
    slot.name = text;
    return found(index);
  }

  const char16_t* found(size_t index) {
    if (lastFound_ < kKept) kept_[lastFound_].askedNext = index;
    lastFound_ = index;
    return kept_[index].converted.c_str();
  }

  struct Kept {
    std::string name;  // empty in a slot that keeps nothing
    WideString converted;
    size_t askedNext = 0;
  };
  static constexpr size_t kKept = 4;

  std::array<Kept, kKept> kept_;
  size_t oldest_ = 0;
  size_t lastFound_ = kKept;  // none
  WideString otherName_;
};

KeptNames keptNames;
KeptResult keptTypeNames;

}  // namespace

const char16_t* wideName(const std::string& text) { return keptNames.wide(text); }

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
  GetTypeName(keptTypeNames.variable(), typeID);
  return keptTypeNames.hasText();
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
