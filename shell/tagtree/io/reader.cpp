#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "io/byte_source.h"
#include "tagtree/tag_tree_file.h"

namespace tagtree {
namespace {

bool isWhiteSpace(unsigned char byte) { return byte <= ' '; }
bool endsName(unsigned char byte) {
  return byte <= ' ' || byte == '/' || byte == '>' || byte == '=';
}
bool endsTag(unsigned char byte) { return byte == '/' || byte == '>'; }

constexpr std::size_t kMaxReferenceDigits = 3;

// One pass over the file; a byte that does not fit ends the attribute list or the element
// being read, and the end of the source ends every step. An end tag closes the element it
// names when that one is open, with every element inside it; any other end tag closes the
// innermost open element.
class TagTreeReader {
 public:
  explicit TagTreeReader(ByteSource& source) : source_(source) {}

  std::unique_ptr<TElement> readRoot() {
    skipUntil('<');
    return source_.atEnd() ? nullptr : readElement(1);
  }

 private:
  bool at(unsigned char byte) { return !source_.atEnd() && source_.current() == byte; }

  void skipWhiteSpace() {
    while (!source_.atEnd() && isWhiteSpace(source_.current())) source_.advance();
  }

  void skipUntil(unsigned char byte) {
    while (!source_.atEnd() && source_.current() != byte) source_.advance();
  }

  void skipPast(unsigned char byte) {
    skipUntil(byte);
    if (!source_.atEnd()) source_.advance();
  }

  // Skips to the byte; false when the end of the tag or of the source comes first.
  bool skipWithinTagUntil(unsigned char byte) {
    while (!source_.atEnd() && source_.current() != byte) {
      if (endsTag(source_.current())) return false;
      source_.advance();
    }
    return !source_.atEnd();
  }

  // Takes bytes while the predicate holds; bytes beyond the length limit are passed over.
  template <typename Predicate>
  void takeInto(std::string& text, Predicate keepGoing) {
    while (!source_.atEnd() && keepGoing(source_.current())) {
      if (text.size() < kMaxTextLength) text += static_cast<char>(source_.current());
      source_.advance();
    }
  }

  template <typename Predicate>
  std::string takeWhile(Predicate keepGoing) {
    std::string text;
    takeInto(text, keepGoing);
    return text;
  }

  std::string readName() {
    return takeWhile([](unsigned char byte) { return !endsName(byte); });
  }

  // On "<". Answers none for an end tag, which is then pending, and at the end of the source.
  std::unique_ptr<TElement> readElement(std::size_t depth) {
    source_.advance();
    skipWhiteSpace();
    if (source_.atEnd()) return nullptr;
    if (source_.current() == '/') {
      source_.advance();
      skipWhiteSpace();
      pendingEndTag_ = readName();
      skipPast('>');
      return nullptr;
    }
    auto element = std::make_unique<TElement>(TagKind::Element, readName());
    readAttributes(*element);
    if (at('/')) {
      skipPast('>');
      return element;
    }
    if (!source_.atEnd()) source_.advance();
    readText(*element);
    openNames_.push_back(element->GetName());
    readChildren(*element, depth);
    openNames_.pop_back();
    return element;
  }

  void readAttributes(TElement& element) {
    if (source_.atEnd() || endsTag(source_.current())) return;
    skipWhiteSpace();
    while (!source_.atEnd() && !endsTag(source_.current())) {
      std::string name = readName();
      if (!skipWithinTagUntil('=')) return;
      source_.advance();
      skipWhiteSpace();
      if (!skipWithinTagUntil('"')) return;
      source_.advance();
      std::string value = takeWhile([](unsigned char byte) { return byte != '"'; });
      source_.advance();
      element.CreateChild(TagKind::Attribute, std::move(name), std::move(value));
      skipWhiteSpace();
    }
  }

  // The text runs up to the first "<" that does not begin a byte reference "<#N>".
  void readText(TElement& element) {
    skipWhiteSpace();
    std::string text;
    for (;;) {
      takeInto(text, [](unsigned char byte) { return byte != '<'; });
      const std::optional<char> byte = readByteReference();
      if (!byte) break;
      if (text.size() < kMaxTextLength) text += *byte;
    }
    if (!text.empty()) element.SetValue(std::move(text));
  }

  // On "<": the byte a reference stands for; otherwise none, with the source back on the "<".
  std::optional<char> readByteReference() {
    if (source_.atEnd()) return std::nullopt;
    std::string taken(1, '<');
    source_.advance();
    if (at('#')) {
      source_.advance();
      taken += '#';
      std::string digits;
      while (digits.size() < kMaxReferenceDigits && !source_.atEnd() && std::isdigit(source_.current())) {
        digits += static_cast<char>(source_.current());
        source_.advance();
      }
      taken += digits;
      if (!digits.empty() && at('>') && std::stoi(digits) <= 255) {
        source_.advance();
        return static_cast<char>(std::stoi(digits));
      }
    }
    source_.giveBack(taken);
    return std::nullopt;
  }

  // Bytes between child elements that are not a tag are passed over.
  void readChildren(TElement& element, std::size_t depth) {
    while (!pendingEndTag_) {
      skipUntil('<');
      if (source_.atEnd()) return;
      if (depth >= kMaxDepth) {
        source_.stop();
        return;
      }
      std::unique_ptr<TElement> child = readElement(depth + 1);
      if (!child && !pendingEndTag_) return;
      if (child) element.AddChild(std::move(child));
    }
    // The end tag closes this element, and the outer ones up to the one it names, if any.
    if (*pendingEndTag_ == element.GetName() || !namesAnOuterElement(*pendingEndTag_)) pendingEndTag_.reset();
  }

  bool namesAnOuterElement(const std::string& name) const {
    return std::find(openNames_.begin(), openNames_.end() - 1, name) != openNames_.end() - 1;
  }

  ByteSource& source_;
  // The names of the elements being read, outermost first.
  std::vector<std::string> openNames_;
  // An end tag read and not yet matched to the element it closes.
  std::optional<std::string> pendingEndTag_;
};

}  // namespace

std::unique_ptr<TElement> ReadTagTreeFile(const std::filesystem::path& file) {
  ByteSource source(file, kMaxFileBytes);
  if (!source.isOpen()) return nullptr;
  return TagTreeReader(source).readRoot();
}

}  // namespace tagtree
