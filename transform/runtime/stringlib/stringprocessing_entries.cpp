/*
 * Cuts texts by zero-based character indexes, with both ends of T7_Func_Substring inclusive. Work
 * at the end of a text is done by reversing it, cutting at the front and reversing the result. The
 * iterator and the balanced cut take their text by reference and remove what they return, so
 * repeated calls walk through it.
 */
#include "t7/stringprocessing.h"

#include <utility>

#include "t7/natives.h"

namespace {

// The characters after index, the empty text when index is the last one.
std::string after(const std::string& s, int32_t index) {
  return T7_Func_Substring(s, index + 1, T7_Func_Size(s) - 1);
}

}  // namespace

extern "C" {

std::string T7_Func_reverse_string(std::string s) { return std::string(s.rbegin(), s.rend()); }

// Returns the piece before the separator and leaves in text what follows it; the separator itself
// is dropped. With "," the text "a,b" gives "a", then "b", and is then empty. An empty separator
// gives one character per call.
std::string T7_Func_string_iterator(std::string& text, std::string separator) {
  if (text.empty()) return {};
  if (separator.empty()) {
    std::string first = T7_Func_Char(text, 0);
    text = after(text, 0);
    return first;
  }
  const int32_t length = T7_Func_Size(text);
  const int32_t lastOfSeparator = T7_Func_Size(separator) - 1;
  int32_t k = 0;
  for (int32_t i = 0; i < length; ++i) {
    if (T7_Func_Char(text, i) != T7_Func_Char(separator, k)) {
      k = 0;
    } else if (k < lastOfSeparator) {
      ++k;
    } else {
      // Here i is the last character of the separator: in "ab::c" it is 3, so the piece ends at 3
      // - 2 = 1, giving "ab" and leaving "c".
      std::string before = T7_Func_Substring(text, 0, i - T7_Func_Size(separator));
      text = after(text, i);
      return before;
    }
  }
  return std::exchange(text, std::string());
}

std::string T7_Func_get_char_at_index(std::string s, int32_t index) { return T7_Func_Substring(s, index, index); }

// True when b begins with a: "ab" matches "abc", while "bc" does not.
bool T7_Func_is_substring_of(std::string a, std::string b) {
  if (T7_Func_Size(a) > T7_Func_Size(b)) return false;
  for (int32_t i = 0; i < T7_Func_Size(a); ++i) {
    if (T7_Func_Char(a, i) != T7_Func_Char(b, i)) return false;
  }
  return true;
}

std::string T7_Func_get_first_n_from_string(int32_t n, std::string s) { return T7_Func_Substring(s, 0, n - 1); }

std::string T7_Func_drop_first_n_from_string(int32_t n, std::string s) {
  const int32_t lastIndex = T7_Func_Size(s) - 1;
  // Dropping the whole length or more gives the empty text: for "abc" the last index is 2, so n =
  // 3 no longer cuts.
  return n <= lastIndex ? T7_Func_Substring(s, n, lastIndex) : std::string();
}

std::string T7_Func_get_last_n_from_string(int32_t n, std::string s) {
  // For "abcd" and n = 2: reversed "dcba", its first two "dc", reversed back "cd".
  return T7_Func_reverse_string(T7_Func_get_first_n_from_string(n, T7_Func_reverse_string(s)));
}

std::string T7_Func_drop_last_n_from_string(int32_t n, std::string s) {
  return T7_Func_reverse_string(T7_Func_drop_first_n_from_string(n, T7_Func_reverse_string(s)));
}

std::string T7_Func_remove_prefix(std::string s, std::string prefix) {
  const int32_t prefixLength = T7_Func_Size(prefix);
  if (T7_Func_get_first_n_from_string(prefixLength, s) != prefix) return s;
  return T7_Func_drop_first_n_from_string(prefixLength, s);
}

std::string T7_Func_remove_suffix(std::string s, std::string suffix) {
  return T7_Func_reverse_string(T7_Func_remove_prefix(T7_Func_reverse_string(s), T7_Func_reverse_string(suffix)));
}

// Both marks are compared with single characters. "(a(b))c" returns "(a(b))" and leaves "c"; when
// the depth never comes back to 0, the result is empty and text stays as it was.
std::string T7_Func_get_balanced_substring(std::string& text, std::string open, std::string close) {
  int32_t depth = 0;
  for (int32_t i = 0; i < T7_Func_Size(text); ++i) {
    const std::string c = T7_Func_Char(text, i);
    if (c == open) {
      ++depth;
    } else if (c == close && --depth == 0) {
      std::string balanced = T7_Func_Substring(text, 0, i);
      text = after(text, i);
      return balanced;
    }
  }
  return {};
}

}  // extern "C"
