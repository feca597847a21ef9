#include "platform/path.h"
#include "tagtree/tag_tree_file.h"

namespace tagtree {
namespace {
constexpr std::string_view kLineBreak = "\r\n";
}  // namespace

void TagTreeWriter::closeStartTag(std::string_view ending) {
  bytes_ += ending;
  startTagOpen_ = false;
}

// Nothing is escaped: a value holding a quote or a text holding "<" is written as it is.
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
      bytes_ += element.GetValue();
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
