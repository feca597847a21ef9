/*
 * Keeps a tree of named nodes in which a parent owns its children through unique_ptr and a child
 * holds a plain pointer back. Attributes and child elements share one ordered list and are told
 * apart by kind, so the lookups compare kind and name, and those for a single node answer the
 * first match. Adding, removing and moving change the list and the back pointer together.
 */
#include "tagtree/element.h"

#include <algorithm>

namespace tagtree {

TElement::TElement(TagKind kind, std::string name, std::string value)
    : kind_(kind), name_(std::move(name)), value_(std::move(value)) {}

TElement& TElement::CreateChild(TagKind kind, std::string name, std::string value) {
  return AddChild(std::make_unique<TElement>(kind, std::move(name), std::move(value)));
}

TElement& TElement::AddChild(std::unique_ptr<TElement> child) {
  // Set before the move below, which leaves child null.
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

std::unique_ptr<TElement> TElement::RemoveChild(const TElement& child) {
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [&](const auto& each) { return each.get() == &child; });
  if (found == children_.end()) return nullptr;
  // Ownership is taken out first, since erase would otherwise destroy the node.
  std::unique_ptr<TElement> released = std::move(*found);
  children_.erase(found);
  released->parent_ = nullptr;
  return released;
}

void TElement::MoveChild(const TElement& child, std::size_t index) {
  std::unique_ptr<TElement> moving = RemoveChild(child);
  // A node that is not a child here gives null, and the list stays as it was.
  if (!moving) return;
  moving->parent_ = this;
  // The index counts places after the removal: in A, B, C, moving A to 2 gives B, C, A. A larger
  // index is cut to the end.
  const auto at = children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
  children_.insert(at, std::move(moving));
}

TElement* TElement::findChild(TagKind kind, std::string_view name) const {
  for (const auto& child : children_) {
    if (child->kind_ == kind && child->name_ == name) return child.get();
  }
  return nullptr;
}

TElement* TElement::FindElement(std::string_view name) const {
  return findChild(TagKind::Element, name);
}

TElement& TElement::GetOrAddElement(std::string_view name) {
  if (TElement* found = FindElement(name)) return *found;
  return CreateChild(TagKind::Element, std::string(name));
}

std::vector<TElement*> TElement::FindElements(std::string_view name) const {
  std::vector<TElement*> found;
  for (const auto& child : children_) {
    if (child->kind_ == TagKind::Element && child->name_ == name) found.push_back(child.get());
  }
  return found;
}

TElement* TElement::FindElementWithValue(std::string_view name, std::string_view value) const {
  for (const auto& child : children_) {
    if (child->kind_ == TagKind::Element && child->name_ == name && child->value_ == value) {
      return child.get();
    }
  }
  return nullptr;
}

// A missing attribute and one with an empty value give the same answer.
std::string TElement::GetAttribute(std::string_view name) const {
  const TElement* attribute = findChild(TagKind::Attribute, name);
  return attribute ? attribute->value_ : std::string();
}

void TElement::SetAttribute(std::string_view name, std::string value) {
  if (TElement* attribute = findChild(TagKind::Attribute, name)) {
    // Replacing the value in place keeps the attribute's position in the list; a new name goes to
    // the end.
    attribute->value_ = std::move(value);
  } else {
    CreateChild(TagKind::Attribute, std::string(name), std::move(value));
  }
}

}  // namespace tagtree
