/*
 * Cuts a text into lower-case tokens and builds numbers, rectangles, identifier lists and point
 * lists from them. The readers share one cursor, position_, and each continues where the last one
 * stopped. NextToken jumps over all delimiters, brackets included, while Expect tests for one
 * given character, so a bracket that matters has to be asked for before the next word is read. A
 * failed read does not put the cursor back.
 */
#include "io/text_reader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// strchr also finds the terminating zero of its search string, so without the second test a zero
// byte would count as a delimiter.
bool isDelimiter(char c) { return std::strchr("\n\r (),:;={}", c) != nullptr && c != '\0'; }

bool isSkippedBeforePunctuation(char c) { return c == '\n' || c == '\r' || c == ' ' || c == ',' || c == ';'; }

}  // namespace

GTextReader::GTextReader(const char* text, int32_t length, bool firstPass)
    : text_(text), length_(length > 0 ? static_cast<size_t>(length) : 0), firstPass_(firstPass) {}

GTextReader::Token GTextReader::NextToken(std::string& token) {
  while (position_ < length_ && isDelimiter(text_[position_])) ++position_;
  if (position_ >= length_) return Token::none;
  const size_t start = position_;
  while (position_ < length_ && !isDelimiter(text_[position_])) ++position_;
  // A token of 33 characters passes, one of 34 does not. A token must also be closed by a
  // delimiter before the text ends.
  if (position_ - start > kMaxTokenLength || position_ >= length_) return Token::error;
  token.assign(text_ + start, position_ - start);
  for (char& c : token) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Token::read;
}

bool GTextReader::Follows(char c) {
  while (position_ < length_ && isSkippedBeforePunctuation(text_[position_])) ++position_;
  return position_ < length_ && text_[position_] == c;
}

bool GTextReader::Expect(char c) {
  if (!Follows(c)) return false;
  ++position_;
  return true;
}

// Reads the leading number of the next token; an explicit plus sign is allowed.
template <typename Value>
bool GTextReader::ReadNumber(Value& value) {
  std::string token;
  if (!Word(token)) return false;
  const char* first = token.data();
  const char* last = token.data() + token.size();
  // from_chars refuses a leading plus. Characters behind the number are ignored: 12ab reads as 12.
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end != first;
}

bool GTextReader::Integer(int32_t& value) { return ReadNumber(value); }

bool GTextReader::Byte(uint8_t& value) {
  int32_t wide = 0;
  if (!Integer(wide)) return false;
  value = static_cast<uint8_t>(wide);
  return true;
}

// from_chars accepts inf and nan, which isfinite then turns away.
bool GTextReader::Float(float& value) { return ReadNumber(value) && std::isfinite(value); }

bool GTextReader::Rectangle(GRectangle& r) {
  if (!Expect('{')) return false;
  for (int entry = 0; entry < 4; ++entry) {
    std::string name;
    if (!Word(name)) return false;
    int32_t* field = name == "x" ? &r.x : name == "y" ? &r.y : name == "l" ? &r.l : name == "h" ? &r.h : nullptr;
    if (field != nullptr && !Integer(*field)) return false;
  }
  return Expect('}');
}

bool GTextReader::IdentifierList(std::vector<std::string>& identifiers) {
  if (!Expect('(')) return false;
  while (!Follows(')')) {
    std::string identifier;
    if (!Word(identifier)) return false;
    if (identifier == "id" && !Word(identifier)) return false;
    identifiers.push_back(identifier);
  }
  return Expect(')');
}

bool GTextReader::Coordinate(const char* name, int32_t& value) {
  std::string token;
  if (!Word(token)) return false;
  // Stepping back works because NextToken stops directly behind the token and lower-casing keeps
  // its length. In {x = 5 7} the first call consumes x and reads 5; the second meets 7, steps back
  // and reads it as the value.
  if (token != name) {
    // A bare number: read it again as the value.
    position_ -= token.size();
  }
  return Integer(value);
}

bool GTextReader::PointList(std::vector<GPoint>& points) {
  if (!Expect('(')) return false;
  while (!Follows(')')) {
    GPoint p;
    if (!Expect('{') || !Coordinate("x", p.x) || !Coordinate("y", p.y) || !Expect('}')) return false;
    points.push_back(p);
  }
  return Expect(')');
}
