#pragma once
// One node of a tag tree: an element (with text and children) or an attribute (with a value).
// Names and values are 8-bit text kept byte for byte; names compare case-sensitively.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tagtree {

enum class TagKind : uint8_t { Element = 0, Attribute = 1 };

class TElement {
 public:
  TElement(TagKind kind, std::string name, std::string value = {});
  TElement(const TElement&) = delete;
  TElement& operator=(const TElement&) = delete;

  // A new node appended to this node's children.
  TElement& CreateChild(TagKind kind, std::string name, std::string value = {});
  // Takes ownership and appends; the node's previous parent must have released it.
  TElement& AddChild(std::unique_ptr<TElement> child);
  // Hands the child back to the caller (empty when it is not a child of this node).
  std::unique_ptr<TElement> RemoveChild(const TElement& child);
  // Moves the child to that place of the children list (clamped to its end).
  void MoveChild(const TElement& child, std::size_t index);

  TagKind GetKind() const { return kind_; }
  TElement* GetParent() const { return parent_; }
  const std::string& GetName() const { return name_; }
  const std::string& GetValue() const { return value_; }
  void SetValue(std::string value) { value_ = std::move(value); }
  const std::vector<std::unique_ptr<TElement>>& GetChildren() const { return children_; }

  TElement* FindElement(std::string_view name) const;
  TElement& GetOrAddElement(std::string_view name);
  std::vector<TElement*> FindElements(std::string_view name) const;
  TElement* FindElementWithValue(std::string_view name, std::string_view value) const;

  // Empty text when the attribute is missing.
  std::string GetAttribute(std::string_view name) const;
  void SetAttribute(std::string_view name, std::string value);

 private:
  TElement* findChild(TagKind kind, std::string_view name) const;

  TagKind kind_;
  TElement* parent_ = nullptr;
  std::string name_;
  std::string value_;
  std::vector<std::unique_ptr<TElement>> children_;
};

}  // namespace tagtree
