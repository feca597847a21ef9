#include "platform/path.h"
#include "tagtree/tag_tree_file.h"

namespace tagtree {
namespace {
constexpr std::string_view kLineBreak = "\r\n";

// A text as the reader gives it back: "<" would begin a tag and white space at the start would
// be skipped, so those bytes are written as references "<#N>". Every other byte stays as it is,
// so a text that needs none reads as it always did.
std::string textAsWritten(std::string_view text) {
  std::string written;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const auto byte = static_cast<unsigned char>(text[index]);
    if (byte == '<' || (index == 0 && byte <= ' ')) {
      written += "<#" + std::to_string(byte) + ">";
    } else {
      written += static_cast<char>(byte);
    }
  }
  return written;
}
}  // namespace

void TagTreeWriter::closeStartTag(std::string_view ending) {
  bytes_ += ending;
  startTagOpen_ = false;
}

// Attribute values are written as they are: one holding a quote does not read back.
void TagTreeWriter::WriteTagTreeElement(const TElement& element) {
  if (startTagOpen_) bytes_ += '>';
  bytes_ += kLineBreak;
  bytes_ += '<';
  bytes_ += element.GetName();
  startTagOpen_ = true;

  for (const auto& child : element.GetChildren()) {
    if (child->GetKind() != TagKind::Attribute) continue;
    bytes_ += ' ';
    bytes_ += child->GetName();
    bytes_ += "=\"";
    bytes_ += child->GetValue();
    bytes_ += '"';
  }
  for (const auto& child : element.GetChildren()) {
    if (child->GetKind() == TagKind::Element) WriteTagTreeElement(*child);
  }

  if (!element.GetValue().empty()) {
    // An element that has child elements has its start tag closed: its text is not written.
    if (startTagOpen_) {
      closeStartTag(">");
      bytes_ += textAsWritten(element.GetValue());
    }
  } else if (startTagOpen_) {
    closeStartTag("/>");
    return;
  } else {
    bytes_ += kLineBreak;
  }
  bytes_ += "</";
  bytes_ += element.GetName();
  bytes_ += '>';
}

bool WriteTagTreeFile(const std::filesystem::path& file, const TElement& root) {
  TagTreeWriter writer;
  writer.WriteTagTreeElement(root);
  return platform::writeFileAtomically(file, writer.bytes());
}

}  // namespace tagtree
