/*
 * Reads and writes files byte for byte and turns an element tree into one line of text, so that a
 * test can compare a whole file or tree with a single string.
 */
#pragma once
// Small file and tree helpers shared by the tag-tree tests.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tagtree/element.h"

namespace tagtree::testing {

// A file that cannot be opened gives an empty string, just as an empty file does.
inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  // Binary mode keeps "\r\n" as given, and the temporary stream closes the file when this
  // statement ends.
  std::ofstream(file, std::ios::binary) << bytes;
}

// A compact picture of a tree: name[attr=value,...]:"text"(children...)
inline std::string describe(const TElement* element) {
  if (!element) return "none";
  std::string attributes, children;
  for (const auto& child : element->GetChildren()) {
    // Attributes sit among the children and differ only by kind, so they are sorted out here.
    if (child->GetKind() == TagKind::Attribute) {
      attributes += (attributes.empty() ? "" : ",") + child->GetName() + "=" + child->GetValue();
    } else {
      children += (children.empty() ? "" : " ") + describe(child.get());
    }
  }
  std::string picture = element->GetName().empty() ? "\"\"" : element->GetName();
  if (!attributes.empty()) picture += "[" + attributes + "]";
  if (!element->GetValue().empty()) picture += ":\"" + element->GetValue() + "\"";
  if (!children.empty()) picture += "(" + children + ")";
  return picture;
}

}  // namespace tagtree::testing
