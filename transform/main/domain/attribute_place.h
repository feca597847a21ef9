#pragma once
// The place of a class's own attribute in the class's list, which the box and the attribute table
// show in that order. A rename or a new type takes the attribute out of the class and makes it anew
// at the end of the list; the attributes that followed it are then taken out and put back behind
// it, so that it is where its row is.
#include <string>
#include <vector>

namespace t7main {

class AttributePlace {
 public:
  // The place of the class's own attribute of that name, before the change.
  AttributePlace(const std::string& className, const std::string& attrName);
  // Puts the attributes that followed it behind the one the class took last. An attribute an
  // object holds a value of stays where it is, and so do the rest, since taking it out and putting
  // it back would make the step one whose Undo the data refuse.
  void keep() const;

 private:
  std::string className_;
  std::vector<std::string> followers_;
};

}  // namespace t7main
