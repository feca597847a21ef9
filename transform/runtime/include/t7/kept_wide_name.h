#pragma once
// Names the runtime asks the repository on every step of a walk, kept with the wide form the
// repository is asked in, so that a name asked again is only compared, not converted.
#include <cstdint>
#include <cstring>
#include <string>

namespace t7 {

namespace kept_names_detail {

template <typename Word>
Word load(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof(Word));
  return word;
}

template <typename Word>
bool sameEnds(const char* a, const char* b, size_t size) {
  const size_t last = size - sizeof(Word);
  return load<Word>(a) == load<Word>(b) && load<Word>(a + last) == load<Word>(b + last);
}

}  // namespace kept_names_detail

// The two names hold the same text, which is not empty. Names are short: compared a word at
// a time, the last word overlapping the one before.
inline bool sameName(const std::string& known, const std::string& text) {
  using kept_names_detail::load;
  using kept_names_detail::sameEnds;
  const size_t size = text.size();
  if (known.size() != size || size == 0) return false;
  const char* a = known.data();
  const char* b = text.data();
  if (size >= 8) {
    for (size_t done = 8; done < size; done += 8) {
      if (load<uint64_t>(a + done - 8) != load<uint64_t>(b + done - 8)) return false;
    }
    return load<uint64_t>(a + size - 8) == load<uint64_t>(b + size - 8);
  }
  if (size >= 4) return sameEnds<uint32_t>(a, b, size);
  for (size_t index = 0; index < size; ++index) {
    if (a[index] != b[index]) return false;
  }
  return true;
}

// The name last asked at one place (the role a relation walk follows, an attribute a variable
// reads). Another name is asked through the runtime's shared kept names; after two such misses
// in a row the name asked takes the place, so that a place asking two names by turns does not
// replace its name on every call.
class KeptWideName {
 public:
  // The name's wide form, valid until the next call here or of the shared kept names.
  const char16_t* wide(const std::string& name) {
    if (sameName(name_, name)) {
      misses_ = 0;
      return wide_.c_str();
    }
    return missed(name);
  }

 private:
  const char16_t* missed(const std::string& name);

  std::string name_;  // empty while nothing is kept
  std::u16string wide_;
  int32_t misses_ = 0;
};

}  // namespace t7
