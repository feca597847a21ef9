/*
 * Reads a selection text once, in the constructor, into flags and a list of classes with
 * positions; the queries afterwards only read these. A text starting with "*" sets flags alone,
 * and other texts are lists such as "A(1,3)B(*)".
 */
#include "scripts/export_selection.h"

#include "platform/vcl.h"
#include "repository/repository_calls.h"

namespace t7::scripts {

namespace {

int32_t positionFrom(const std::string& element) {
  return platform::StrToInt(repository_calls::wide(element));
}

}  // namespace

ExportSelection::ExportSelection(std::string selection) {
  if (selection.empty()) return;
  if (selection.front() == '*') {
    allClasses_ = true;
    // "*" and "*1" take every object, while "*0" takes every class but no object.
    allObjects_ = selection.size() == 1 || selection[1] == '1';
    return;
  }
  parseItems(std::move(selection));
}

void ExportSelection::parseItems(std::string text) {
  // For "A(1,3)B(*)" the first round stores class "A", parses "1,3" and leaves "B(*)" for the
  // second. Text without a further "(" ends the loop.
  for (size_t open = text.find('('); open != std::string::npos; open = text.find('(')) {
    items_.emplace_back().className = text.substr(0, open);
    text.erase(0, open + 1);
    const size_t close = text.find(')');
    if (close == std::string::npos) return;
    parseList(text.substr(0, close), items_.back());
    text.erase(0, close + 1);
  }
}

void ExportSelection::parseList(const std::string& list, Item& item) {
  size_t start = 0;
  for (size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', start)) {
    item.positions.insert(positionFrom(list.substr(start, comma - start)));
    start = comma + 1;
  }
  // Only the last element may be "*". An empty one is skipped, so "A()" selects the class without
  // objects.
  const std::string last = list.substr(start);
  if (last == "*")
    item.allObjects = true;
  else if (!last.empty())
    item.positions.insert(positionFrom(last));
}

const ExportSelection::Item* ExportSelection::findItem(const std::string& className) const {
  for (const Item& item : items_)
    if (item.className == className) return &item;
  return nullptr;
}

bool ExportSelection::isClassSelected(const std::string& className) const {
  return allClasses_ || findItem(className) != nullptr;
}

bool ExportSelection::isObjectSelected(const std::string& className, int32_t position) const {
  if (allObjects_) return true;
  const Item* item = findItem(className);
  return item != nullptr && (item->allObjects || item->positions.count(position) != 0);
}

}  // namespace t7::scripts
