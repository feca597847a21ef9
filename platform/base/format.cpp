/*
 * Formats printf-like patterns into narrow or wide strings. Format wraps the arguments in an
 * ArgumentList, formatText walks the pattern and fills a Spec for each conversion, and convert
 * turns the next argument into text, which formatText then pads. Arguments are taken strictly from
 * left to right, so a * width or precision uses up its own argument before the value. Missing
 * arguments, unsuitable types and unknown conversions throw EConvertError, while surplus arguments
 * are ignored.
 */
#include "platform/format.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "platform/codepage.h"
#include "platform/vcl.h"

namespace platform {
namespace {

struct Spec {
  bool leftAlign = false, zeroPad = false, plus = false, space = false;
  // -1 means not given. This matters for precision, where 0 is a real request: %.0f prints no
  // decimals.
  int width = -1, precision = -1;
  char conversion = 0;
};

// Hands out the arguments one by one. An initializer_list does not own its elements, so an
// ArgumentList must not outlive the Format call that made it.
class ArgumentList {
 public:
  explicit ArgumentList(std::initializer_list<FormatArg> args) : args_(args) {}

  const FormatArg::Value& next() {
    if (index_ >= args_.size()) throw EConvertError("Format: too few arguments");
    return args_.begin()[index_++].value();
  }
  int64_t nextInteger() {
    const auto& v = next();
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    if (auto* u = std::get_if<uint64_t>(&v)) return static_cast<int64_t>(*u);
    throw EConvertError("Format: an integer argument was expected");
  }

 private:
  std::initializer_list<FormatArg> args_;
  size_t index_ = 0;
};

// Texts cross between the two widths through the system code page, as AnsiString does.
void toOutput(const WideString& text, WideString& out) { out = text; }
void toOutput(const WideString& text, std::string& out) { out = wideToAnsi(text); }
void toOutput(const std::string& text, WideString& out) { out = ansiToWide(text); }
void toOutput(const std::string& text, std::string& out) { out = text; }

// Fetches a text argument of either width; the type of String selects the toOutput overload that
// converts it if needed.
template <typename String>
String textArgument(const FormatArg::Value& value) {
  String text;
  if (auto* w = std::get_if<WideString>(&value)) toOutput(*w, text);
  else if (auto* n = std::get_if<std::string>(&value)) toOutput(*n, text);
  else throw EConvertError("Format: a text argument was expected for %s");
  return text;
}

// Builds a small snprintf pattern from the sign flags and the precision. Width, left alignment and
// zero padding are left out because formatText applies them to the finished text.
std::string numberText(const Spec& spec, const FormatArg::Value& value) {
  // The largest double under a plain %f has 309 digits before the point and 6 after it, which
  // fits.
  char buffer[512];
  std::string pattern = "%";
  if (spec.plus) pattern += '+';
  if (spec.space) pattern += ' ';
  if (spec.precision >= 0) pattern += "." + std::to_string(spec.precision);
  if (spec.conversion == 'f' || spec.conversion == 'e' || spec.conversion == 'E' ||
      spec.conversion == 'g' || spec.conversion == 'G') {
    double number;
    if (auto* d = std::get_if<double>(&value)) number = *d;
    else if (auto* i = std::get_if<int64_t>(&value)) number = static_cast<double>(*i);
    else if (auto* u = std::get_if<uint64_t>(&value)) number = static_cast<double>(*u);
    else throw EConvertError("Format: a number argument was expected");
    std::snprintf(buffer, sizeof buffer, (pattern + spec.conversion).c_str(), number);
    std::string text = buffer;
    for (auto& c : text) {
      if (c == '.') c = static_cast<char>(formatSettings().decimalSeparator);
    }
    return text;
  }
  // Unsigned values travel through int64_t here, and the %u case casts them back to the same 64
  // bits, so large ones print unchanged.
  int64_t number;
  if (auto* i = std::get_if<int64_t>(&value)) number = *i;
  else if (auto* u = std::get_if<uint64_t>(&value)) number = static_cast<int64_t>(*u);
  else throw EConvertError("Format: an integer argument was expected");
  switch (spec.conversion) {
    case 'x': case 'X': {
      // A negative 32-bit value shows its 32-bit pattern, as on the original platform.
      uint64_t bits = (number < 0 && number >= INT32_MIN) ? static_cast<uint32_t>(number) : static_cast<uint64_t>(number);
      // The PRI macros supply the 64-bit length modifier, since formatText skips any l or h
      // written in the pattern.
      std::snprintf(buffer, sizeof buffer, (pattern + (spec.conversion == 'x' ? PRIx64 : PRIX64)).c_str(), bits);
      break;
    }
    case 'u':
      std::snprintf(buffer, sizeof buffer, (pattern + PRIu64).c_str(), static_cast<uint64_t>(number));
      break;
    case 'd': case 'i':
      std::snprintf(buffer, sizeof buffer, (pattern + PRId64).c_str(), number);
      break;
    default:
      throw EConvertError(std::string("Format: unknown conversion %") + spec.conversion);
  }
  return buffer;
}

// The conversion's text without padding.
template <typename String>
String convert(const Spec& spec, ArgumentList& args) {
  const auto& value = args.next();
  if (spec.conversion == 's') {
    String text = textArgument<String>(value);
    // Precision cuts the text after conversion, counted in units of the output string: %.3s of
    // abcdef gives abc.
    if (spec.precision >= 0 && text.size() > static_cast<size_t>(spec.precision)) text.resize(spec.precision);
    return text;
  }
  if (spec.conversion == 'c') {
    // An integer is taken as the character's code; a text gives its first unit, or nothing when it
    // is empty.
    if (auto* i = std::get_if<int64_t>(&value)) return String(1, static_cast<typename String::value_type>(*i));
    String text = textArgument<String>(value);
    return text.substr(0, 1);
  }
  const std::string digits = numberText(spec, value);
  return String(digits.begin(), digits.end());
}

template <typename Char>
std::basic_string<Char> formatText(std::basic_string_view<Char> pattern, ArgumentList& args) {
  using String = std::basic_string<Char>;
  String out;
  size_t i = 0;
  // Reading past the end yields zero, so the scanning below needs no bounds checks and a cut
  // pattern such as %5 is caught where the conversion letter is expected.
  auto at = [&](size_t k) -> Char { return k < pattern.size() ? pattern[k] : Char(0); };
  auto readNumber = [&]() {
    if (at(i) == Char('*')) {
      ++i;
      return static_cast<int>(args.nextInteger());
    }
    int n = 0;
    while (at(i) >= Char('0') && at(i) <= Char('9') && n < 100000) n = n * 10 + (at(i++) - Char('0'));
    // The limit stops reading before an int could overflow. In %1234567d the width ends at 123456
    // and the 7 is then refused as an unknown conversion.
    return n;
  };
  while (i < pattern.size()) {
    if (at(i) != Char('%')) {
      out += at(i++);
      continue;
    }
    ++i;
    if (at(i) == Char('%')) {
      out += Char('%');
      ++i;
      continue;
    }
    Spec spec;
    // A leading 0 is taken as a flag here, so %05d reads as zero padding with width 5.
    for (;; ++i) {
      if (at(i) == Char('-')) spec.leftAlign = true;
      else if (at(i) == Char('0')) spec.zeroPad = true;
      else if (at(i) == Char('+')) spec.plus = true;
      else if (at(i) == Char(' ')) spec.space = true;
      else break;
    }
    if ((at(i) >= Char('1') && at(i) <= Char('9')) || at(i) == Char('*')) spec.width = readNumber();
    if (at(i) == Char('.')) {
      ++i;
      // A point without digits gives precision 0.
      spec.precision = readNumber();
    }
    while (at(i) == Char('l') || at(i) == Char('h')) ++i;
    if (at(i) == Char(0) || at(i) > Char(127)) throw EConvertError("Format: the pattern ends inside a conversion");
    spec.conversion = static_cast<char>(at(i++));
    String text = convert<String>(spec, args);
    if (spec.width > 0 && text.size() < static_cast<size_t>(spec.width)) {
      const size_t pad = spec.width - text.size();
      // Zero padding applies to numbers only; %05s is filled with spaces.
      const bool numeric = spec.conversion != 's' && spec.conversion != 'c';
      if (spec.leftAlign) {
        text.append(pad, Char(' '));
      } else if (spec.zeroPad && numeric) {
        const bool signed_ = !text.empty() && (text[0] == Char('-') || text[0] == Char('+') || text[0] == Char(' '));
        // Zeros go behind the sign: %05d of -42 has two places to fill and becomes -0042, not
        // 00-42.
        text.insert(signed_ ? 1 : 0, pad, Char('0'));
      } else {
        text.insert(0, pad, Char(' '));
      }
    }
    out += text;
  }
  return out;
}

}  // namespace

WideString Format(std::u16string_view pattern, std::initializer_list<FormatArg> args) {
  ArgumentList list(args);
  return formatText(pattern, list);
}

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
  ArgumentList list(args);
  return formatText(pattern, list);
}

}  // namespace platform
