#pragma once

#include <cassert>

namespace funcmin {

// A singly linked list whose elements never move, so callers may keep plain pointers to the
// values, and whose iterators survive appends. An iterator holds a node and designates the
// element after it: begin() holds the header, end() holds the last node. An end() taken
// earlier therefore designates, after further appends, the first element appended since.
template <typename T>
class linked_list {
  struct node_base {
    node_base* next = nullptr;
  };
  struct element_t : node_base {
    explicit element_t(const T& v) : value(v) {}
    T value;
  };

 public:
  class temporary_iterator {
   public:
    temporary_iterator() = default;
    T& operator*() const { return designated()->value; }
    T* operator->() const { return &designated()->value; }
    temporary_iterator& operator++() {
      node_ = node_->next;
      return *this;
    }
    bool operator==(const temporary_iterator& other) const { return node_ == other.node_; }

   private:
    friend class linked_list;
    explicit temporary_iterator(node_base* node) : node_(node) {}
    element_t* designated() const {
      assert(node_ != nullptr && node_->next != nullptr);
      return static_cast<element_t*>(node_->next);
    }
    node_base* node_ = nullptr;
  };

  linked_list() = default;
  linked_list(const linked_list& other) { append_copies_of(other); }
  linked_list& operator=(const linked_list& other) {
    if (this != &other) {
      clear();
      append_copies_of(other);
    }
    return *this;
  }
  ~linked_list() { clear(); }

  temporary_iterator begin() { return temporary_iterator(&header_); }
  temporary_iterator end() { return temporary_iterator(back_ptr_); }
  bool empty() const { return header_.next == nullptr; }

  temporary_iterator push_back(const T& value) {
    node_base* former_last = back_ptr_;
    auto* element = new element_t(value);
    former_last->next = element;
    back_ptr_ = element;
    check_invariants();
    return temporary_iterator(former_last);
  }

  // Frees the designated element; the iterator then designates the element that followed.
  void erase(temporary_iterator it) {
    element_t* doomed = it.designated();
    it.node_->next = doomed->next;
    if (back_ptr_ == doomed) back_ptr_ = it.node_;
    delete doomed;
    check_invariants();
  }

  // Removes the designated element and every element after it.
  void truncate(temporary_iterator it) {
    while (!(it == end())) erase(it);
  }

  // Moves the designated element to the front. The result designates the element that
  // followed the moved one.
  temporary_iterator move_to_front(temporary_iterator it) {
    element_t* moved = it.designated();
    if (it.node_ == &header_) return temporary_iterator(moved);
    it.node_->next = moved->next;
    if (back_ptr_ == moved) back_ptr_ = it.node_;
    moved->next = header_.next;
    header_.next = moved;
    check_invariants();
    return it;
  }

  void clear() {
    node_base* n = header_.next;
    while (n != nullptr) {
      node_base* following = n->next;
      delete static_cast<element_t*>(n);
      n = following;
    }
    header_.next = nullptr;
    back_ptr_ = &header_;
  }

 private:
  void append_copies_of(const linked_list& other) {
    for (const node_base* n = other.header_.next; n != nullptr; n = n->next) {
      push_back(static_cast<const element_t*>(n)->value);
    }
  }
  void check_invariants() const {
    assert((header_.next == nullptr) == (back_ptr_ == &header_));
    assert(back_ptr_->next == nullptr);
  }

  node_base header_;  // its next is the front element
  node_base* back_ptr_ = &header_;
};

}  // namespace funcmin
