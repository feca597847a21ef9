/*
 * Trims, escapes and splits texts without keeping any state. Trimming works in place, escaping
 * returns a new text, and splitting trims each piece it cuts.
 */
#include "t7/strroutine.h"

namespace t7 {
namespace {

// Without the cast, bytes above 127 would be negative where char is signed and would count as
// blanks.
bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// The letter that follows the backslash for a byte that is escaped, or 0.
char escapeLetter(char c) {
  switch (c) {
    case '\'': return '\'';
    case '"': return '"';
    case '\\': return '\\';
    case '\t': return 't';
    case '\v': return 'v';
    case '\n': return 'n';
    case '\r': return 'r';
    case '\f': return 'f';
    case '\b': return 'b';
    default: return 0;
  }
}

constexpr std::string_view kSeparator = "::";

}  // namespace

void trimString(std::string& s) {
  size_t end = s.size();
  while (end > 0 && isBlankOrControl(s[end - 1])) --end;
  size_t start = 0;
  while (start < end && isBlankOrControl(s[start])) ++start;
  s = s.substr(start, end - start);
}

std::string escapeString(const std::string& s) {
  std::string escaped;
  escaped.reserve(s.size());
  for (char c : s) {
    if (const char letter = escapeLetter(c)) {
      escaped += '\\';
      escaped += letter;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// "A::B::C" appends "A" and "B" to parts and puts "C" in last. Entries already in parts are kept,
// and an empty name changes neither output.
void splitQualifiedName(const std::string& name, std::vector<std::string>& parts, std::string& last) {
  if (name.empty()) return;
  size_t start = 0;
  // Searching from 1 keeps a leading separator in the first piece: "::A::B" gives "::A" and "B".
  size_t next = name.find(kSeparator, 1);
  while (true) {
    std::string piece = name.substr(start, next == std::string::npos ? std::string::npos : next - start);
    trimString(piece);
    parts.push_back(std::move(piece));
    if (next == std::string::npos) break;
    start = next + kSeparator.size();
    next = name.find(kSeparator, start);
  }
  // The loop has pushed at least one piece, so back() is valid here.
  last = std::move(parts.back());
  parts.pop_back();
}

}  // namespace t7
