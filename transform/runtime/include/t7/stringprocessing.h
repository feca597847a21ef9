#pragma once
// The string library of the transformations, built on the natives Size, Char and Substring.
// Arguments by value; an in/out string is passed by reference and changed.
#include <cstdint>
#include <string>

#include "t7/export.h"

extern "C" {

T7_EXPORT std::string T7_Func_reverse_string(std::string s);
// The part of text before the first separator found by a forward scan that restarts after a
// mismatch (no backtracking); text keeps the part after it. An empty separator splits off
// the first character; no separator found gives all of text and leaves it empty.
T7_EXPORT std::string T7_Func_string_iterator(std::string& text, std::string separator);
T7_EXPORT std::string T7_Func_get_char_at_index(std::string s, int32_t index);
// True when a is a prefix of b.
T7_EXPORT bool T7_Func_is_substring_of(std::string a, std::string b);
T7_EXPORT std::string T7_Func_get_first_n_from_string(int32_t n, std::string s);
T7_EXPORT std::string T7_Func_drop_first_n_from_string(int32_t n, std::string s);
T7_EXPORT std::string T7_Func_get_last_n_from_string(int32_t n, std::string s);
T7_EXPORT std::string T7_Func_drop_last_n_from_string(int32_t n, std::string s);
T7_EXPORT std::string T7_Func_remove_prefix(std::string s, std::string prefix);
T7_EXPORT std::string T7_Func_remove_suffix(std::string s, std::string suffix);
// The leading part of text up to the character that balances the open characters before
// it; text keeps the rest. Without a balancing character: empty, text unchanged.
T7_EXPORT std::string T7_Func_get_balanced_substring(std::string& text, std::string open, std::string close);

}  // extern "C"
