#pragma once
// The character classes of the reader and the scan over a run of ordinary characters, shared by
// the general tag reader, the reader of the usual units and the text decoder.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace repxml {

inline bool IsXmlWhitespace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Names are ASCII letters, digits, full stops, colons and underscores.
inline constexpr std::array<bool, 128> kNameChars = [] {
  std::array<bool, 128> table{};
  for (char16_t c = u'a'; c <= u'z'; ++c) table[c] = true;
  for (char16_t c = u'A'; c <= u'Z'; ++c) table[c] = true;
  for (char16_t c = u'0'; c <= u'9'; ++c) table[c] = true;
  table[u'.'] = table[u':'] = table[u'_'] = true;
  return table;
}();

inline bool IsNameChar(char16_t c) { return c < kNameChars.size() && kNameChars[c]; }

// Where the run of name characters from `at` ends.
inline const char16_t* NameRunEnd(const char16_t* at, const char16_t* end) {
  while (at < end && IsNameChar(*at)) ++at;
  return at;
}

// The same as a position in the text.
inline size_t NameRunEnd(std::u16string_view text, size_t from) {
  const char16_t* const begin = text.data();
  return static_cast<size_t>(NameRunEnd(begin + from, begin + text.size()) - begin);
}

// Where the run of ordinary characters from `at` ends: at the stop character, a "[" (which may
// open a CDATA section) or an "&" (which may open an entity), or at the end. Runs are scanned
// eight characters at a time where the processor allows.
[[gnu::always_inline]] inline const char16_t* PlainRunEnd(const char16_t* at, const char16_t* end, char16_t stop) {
#if defined(__SSE2__)
  const __m128i stops = _mm_set1_epi16(static_cast<int16_t>(stop));
  const __m128i brackets = _mm_set1_epi16(u'[');
  const __m128i ampersands = _mm_set1_epi16(u'&');
  constexpr ptrdiff_t kLanes = sizeof(__m128i) / sizeof(char16_t);
  for (; end - at >= kLanes; at += kLanes) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(chunk, stops), _mm_cmpeq_epi16(chunk, brackets)),
                                      _mm_cmpeq_epi16(chunk, ampersands));
    if (const int mask = _mm_movemask_epi8(hits)) return at + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
  }
#endif
  for (; at < end; ++at) {
    const char16_t c = *at;
    if (c == stop || c == u'[' || c == u'&') break;
  }
  return at;
}

// The same as a position in the text.
inline int32_t PlainRunEnd(std::u16string_view text, int32_t from, char16_t stop) {
  const char16_t* const begin = text.data();
  return static_cast<int32_t>(PlainRunEnd(begin + from, begin + text.size(), stop) - begin);
}

}  // namespace repxml
