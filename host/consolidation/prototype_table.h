#pragma once
// The window's prototype symbols by style object: one look per style, built once and copied
// onto every symbol of that style.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace host {

// Open addressing with linear probing from a non-zero key to a value; key 0 marks an empty
// slot. Entries are never removed one by one, only all at once.
class TMyHashMap {
 public:
  TMyHashMap();

  // The key's value, 0 when absent. A miss that ends at an empty slot remembers it, so that
  // the Add for the same key that follows takes it at once.
  int32_t Find(int32_t key);
  // Callers Find the key first and Add it only when that answered 0.
  void Add(int32_t key, int32_t value);
  void Clear();
  int32_t Count() const { return count_; }
  int32_t Capacity() const { return capacity_; }
  int32_t Threshold() const { return threshold_; }

 private:
  using Slot = std::pair<int32_t, int32_t>;

  int32_t homeSlot(int32_t key) const;
  void grow();

  int32_t capacity_;
  int32_t count_ = 0;
  int32_t threshold_;
  int32_t freeSlot_ = -1;
  std::vector<Slot> slots_;
};

enum class PrototypeKind { Box, Pin, Line, Compartment };

// The styled prototypes in one table for every kind of symbol (style objects differ between
// kinds); a symbol of no style (key 0, which the table cannot keep) has one prototype per kind
// of its own, so that it is built once like any other.
class PrototypeTable {
 public:
  int32_t Find(PrototypeKind kind, int32_t style);
  void Add(PrototypeKind kind, int32_t style, int32_t prototype);
  void Clear();
  int32_t Count() const;

 private:
  TMyHashMap styled_;
  std::array<int32_t, 4> unstyled_{};
};

}  // namespace host
