#pragma once
// Which classes and objects a script export takes, read from the selection text.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace t7::scripts {

class ExportSelection {
 public:
  // Throws platform::EConvertError for a list element that is neither a number nor a final "*".
  explicit ExportSelection(std::string selection);

  bool isClassSelected(const std::string& className) const;
  // position: the object's index among its own class's instances.
  bool isObjectSelected(const std::string& className, int32_t position) const;

 private:
  struct Item {
    std::string className;
    bool allObjects = false;
    std::set<int32_t> positions;
  };

  const Item* findItem(const std::string& className) const;
  void parseItems(std::string text);
  static void parseList(const std::string& list, Item& item);

  bool allClasses_ = false;
  bool allObjects_ = false;
  std::vector<Item> items_;
};

}  // namespace t7::scripts
