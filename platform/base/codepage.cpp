#include "platform/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <string>

namespace platform {
namespace {

int gSystemCodePage = kDefaultSystemCodePage;

std::string iconvName(int codePage) {
  switch (codePage) {
    case kCodePageUtf8: return "UTF-8";
    case 1200: return "UTF-16LE";
    case 1201: return "UTF-16BE";
    case 20127: return "ASCII";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    default: break;
  }
  if (codePage >= 28591 && codePage <= 28606) return "ISO-8859-" + std::to_string(codePage - 28590);
  return "CP" + std::to_string(codePage);
}

// One converter per code page and direction, opened on first use and kept until exit.
class ConverterCache {
 public:
  ~ConverterCache() {
    for (auto& [key, cd] : converters_) iconv_close(cd);
  }
  std::map<std::pair<int, bool>, iconv_t>& converters() { return converters_; }

 private:
  std::map<std::pair<int, bool>, iconv_t> converters_;
};

iconv_t converter(int codePage, bool fromWide) {
  static ConverterCache cache;
  auto& converters = cache.converters();
  auto key = std::make_pair(codePage, fromWide);
  auto found = converters.find(key);
  if (found != converters.end()) return found->second;
  const std::string name = iconvName(codePage);
  iconv_t cd = fromWide ? iconv_open(name.c_str(), "UTF-16LE") : iconv_open("UTF-16LE", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // An unknown code page converts as Windows-1252 would; the text still round-trips ASCII.
    cd = fromWide ? iconv_open("CP1252", "UTF-16LE") : iconv_open("UTF-16LE", "CP1252");
  }
  converters.emplace(key, cd);
  return cd;
}

// Runs iconv over the input; `onInvalid` is told how many input bytes to skip and what to write
// for a sequence the target cannot take.
template <typename OnInvalid>
std::string runIconv(iconv_t cd, const char* input, size_t inputBytes, OnInvalid onInvalid) {
  std::string out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buffer[1024];
  auto* in = const_cast<char*>(input);
  size_t inLeft = inputBytes;
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    if (result != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL (a sequence cut at the end): replace and go on.
    const size_t skip = onInvalid(in, inLeft, out);
    in += skip;
    inLeft -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

}  // namespace

int systemCodePage() { return gSystemCodePage; }
void setSystemCodePage(int codePage) { gSystemCodePage = codePage; }

std::string wideToCodePage(std::u16string_view text, int codePage) {
  return runIconv(converter(codePage, true), reinterpret_cast<const char*>(text.data()),
                  text.size() * sizeof(char16_t), [](const char* at, size_t left, std::string& out) {
                    out += '?';
                    const auto unit = static_cast<uint16_t>(static_cast<unsigned char>(at[0]) |
                                                            (left > 1 ? static_cast<unsigned char>(at[1]) << 8 : 0));
                    const bool pair = unit >= 0xD800 && unit <= 0xDBFF && left >= 4;
                    return std::min(left, size_t{pair ? 4u : 2u});
                  });
}

WideString codePageToWide(std::string_view text, int codePage) {
  const std::string bytes = runIconv(converter(codePage, false), text.data(), text.size(),
                                     [](const char* at, size_t, std::string& out) {
                                       // An undefined byte stands for the character of its number.
                                       out += at[0];
                                       out += '\0';
                                       return size_t{1};
                                     });
  WideString result(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < result.size(); ++i) {
    result[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                      (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return result;
}

std::string wideToAnsi(std::u16string_view text) { return wideToCodePage(text, gSystemCodePage); }
WideString ansiToWide(std::string_view text) { return codePageToWide(text, gSystemCodePage); }

bool codePageHolds(std::u16string_view text, int codePage) {
  // Stops at the first character the code page cannot take, so a long foreign text costs one pass.
  iconv_t cd = converter(codePage, true);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  auto* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
  size_t inLeft = text.size() * sizeof(char16_t);
  char buffer[1024];
  while (inLeft > 0) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && errno != E2BIG) return false;
  }
  return true;
}

}  // namespace platform
