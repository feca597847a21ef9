#pragma once
// The steps of a KPath taken off its front without copying the rest, so that walking a long path
// takes time in proportion to its length.
#include <string>
#include <string_view>

namespace t7main {

struct KPathStep {
  std::string role;
  std::string type;
  std::string predicates;
};

// The first step of the path, which then begins after the step's slash or predicates.
KPathStep takeKPathStep(std::string_view& path);
// Takes one slash off the front of the path, if it begins with one.
void dropLeadingSlash(std::string_view& path);

}  // namespace t7main
