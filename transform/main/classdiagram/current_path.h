#pragma once
// Class and package structures drawn by users may loop: a generalization cycle, a package
// node drawn inside its own package. The walks keep the objects of their current path here and
// do not enter one of them again; an object reached along two different paths is still walked
// along each.
#include <cstdint>
#include <vector>

#include "t7/var.h"

namespace t7main {

class CurrentPath {
 public:
  explicit CurrentPath(const t7::T7_Var_2& start) { objects_.push_back(start.getCurrentObjID()); }

  bool holds(const t7::T7_Var_2& object) const;

  // The object is on the path for as long as the step lives.
  class Step {
   public:
    Step(CurrentPath& path, const t7::T7_Var_2& object) : path_(path) {
      path_.objects_.push_back(object.getCurrentObjID());
    }
    ~Step() { path_.objects_.pop_back(); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    CurrentPath& path_;
  };

 private:
  std::vector<int32_t> objects_;
};

}  // namespace t7main
