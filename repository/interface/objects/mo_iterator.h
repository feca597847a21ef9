#pragma once
// Cursor-style walks over objects, kept in the model's iterator list. They hold identifiers and
// positions in the model's live lists, never pointers: an object or type deleted during a walk
// only changes what the walk yields next.
#include <cstddef>
#include <cstdint>
#include <vector>

// One depth of a walk. A type walk uses the type, the next direct subtype to descend into and
// the next own object; a link walk uses the object, the link type and the position of the
// current link in the object's link list (-1 for none).
struct MoIteratorParameter {
  int32_t typeId = 0;
  int32_t subtypePosition = 0;
  int32_t position = 0;
  int32_t objectId = 0;
  int32_t linkTypeId = 0;
};

class MoIterator {
 public:
  static constexpr uint8_t kTypeWalk = 1;
  static constexpr uint8_t kLinkPathWalk = 2;

  MoIterator(int32_t handle, uint8_t kind, std::vector<MoIteratorParameter> levels)
      : handle_(handle), kind_(kind), levels_(std::move(levels)) {}

  // The next object's id, or 0 when the walk is over.
  int32_t Next();
  int32_t handle() const { return handle_; }

 private:
  int32_t NextOfType();
  int32_t NextAlongPath();
  // Moves the level to its next link of its type and restarts the levels below it; false when
  // the first level's run is over.
  bool MoveOn(size_t index);

  int32_t handle_;
  uint8_t kind_;
  std::vector<MoIteratorParameter> levels_;
};

namespace repif {

// Position of the object's first link of the type in its link list, -1 for none.
int32_t FirstLinkOf(int32_t objectId, int32_t linkTypeId);

}  // namespace repif
