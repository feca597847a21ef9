#pragma once
// Tool data may link element types into a supertype cycle. A walk along supertypes meets each
// type once through this guard, which reports a cycle once per walk.
#include <cstdint>
#include <vector>
#include <string>

namespace t7 {
class T7_Var_2;
}

namespace t7main {

class SupertypeGuard {
 public:
  explicit SupertypeGuard(std::string procedure) : procedure_(std::move(procedure)) {}

  // False when the walk met the type before. Meeting a type again while the walk is still
  // below it closes a cycle, which is reported the first time.
  bool enter(const t7::T7_Var_2& type);
  // The walk is done with the type and everything above it.
  void leave(const t7::T7_Var_2& type);

 private:
  std::string procedure_;
  // Hierarchies are small; plain lists keep the library's exports free of container code.
  std::vector<int32_t> onPath_;
  std::vector<int32_t> done_;
  bool reported_ = false;
};

}  // namespace t7main
