#pragma once
// The tokenizer of the layout diagram text format. Every read reports a syntax error by
// returning false; nothing reads past the end of the text.
#include <cstdint>
#include <string>
#include <vector>

#include "darvik/values.h"

class GTextReader {
 public:
  enum class Token { read, none, error };
  static constexpr size_t kMaxTokenLength = 33;

  GTextReader(const char* text, int32_t length, bool firstPass);

  bool FirstPass() const { return firstPass_; }
  // The next token in lower case; none at the end of the text.
  Token NextToken(std::string& token);
  // A token that must be there.
  bool Word(std::string& token) { return NextToken(token) == Token::read; }
  // Skips line ends, spaces, commas and semicolons; true when c follows (c is not consumed).
  bool Follows(char c);
  bool Expect(char c);
  bool Integer(int32_t& value);
  bool Byte(uint8_t& value);
  bool Float(float& value);
  // "=" and an integer.
  bool IntegerValue(int32_t& value) { return Expect('=') && Integer(value); }
  // "{", four entries x, y, l, h (another name takes no value), "}".
  bool Rectangle(GRectangle& r);
  // "(", identifiers (each optionally written id = identifier), ")".
  bool IdentifierList(std::vector<std::string>& identifiers);
  // "(", points "{x y}" with optional "x =" and "y =", ")".
  bool PointList(std::vector<GPoint>& points);

 private:
  template <typename Value>
  bool ReadNumber(Value& value);
  bool Coordinate(const char* name, int32_t& value);

  const char* text_;
  size_t length_;
  size_t position_ = 0;
  bool firstPass_;
};
