#include "io/byte_source.h"
#include "tagtree/tag_tree_file.h"

namespace tagtree {
namespace {

bool isWhiteSpace(unsigned char byte) { return byte <= ' '; }
bool endsName(unsigned char byte) {
  return byte <= ' ' || byte == '/' || byte == '>' || byte == '=';
}
bool endsTag(unsigned char byte) { return byte == '/' || byte == '>'; }

// One pass over the file; a byte that does not fit ends the attribute list or the element
// being read, and the end of the source ends every step.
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
  std::string takeWhile(Predicate keepGoing) {
    std::string text;
    while (!source_.atEnd() && keepGoing(source_.current())) {
      if (text.size() < kMaxTextLength) text += static_cast<char>(source_.current());
      source_.advance();
    }
    return text;
  }

  std::string readName() {
    return takeWhile([](unsigned char byte) { return !endsName(byte); });
  }

  // On "<". Answers none for an end tag (whatever its name) and at the end of the source.
  std::unique_ptr<TElement> readElement(std::size_t depth) {
    source_.advance();
    skipWhiteSpace();
    if (source_.atEnd()) return nullptr;
    if (source_.current() == '/') {
      source_.advance();
      skipWhiteSpace();
      readName();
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
    readChildren(*element, depth);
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

  void readText(TElement& element) {
    skipWhiteSpace();
    std::string text = takeWhile([](unsigned char byte) { return byte != '<'; });
    if (!text.empty()) element.SetValue(std::move(text));
  }

  // Bytes between child elements that are not a tag are passed over.
  void readChildren(TElement& element, std::size_t depth) {
    for (;;) {
      skipUntil('<');
      if (source_.atEnd()) return;
      if (depth >= kMaxDepth) {
        source_.stop();
        return;
      }
      std::unique_ptr<TElement> child = readElement(depth + 1);
      if (!child) return;
      element.AddChild(std::move(child));
    }
  }

  ByteSource& source_;
};

}  // namespace

std::unique_ptr<TElement> ReadTagTreeFile(const std::filesystem::path& file) {
  ByteSource source(file, kMaxFileBytes);
  if (!source.isOpen()) return nullptr;
  return TagTreeReader(source).readRoot();
}

}  // namespace tagtree
