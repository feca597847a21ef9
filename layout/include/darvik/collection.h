#pragma once
// A growable list of diagram objects. The typed lists of a diagram keep each object's index equal
// to its position; the list of all objects owns them.
#include <cstdint>
#include <string>
#include <vector>

#include "darvik/export.h"

class GVisualDiagramObject;

class DARVIK_API TmyCollection {
 public:
  TmyCollection(int32_t capacity, int32_t growthStep, bool numbering);

  void Add(GVisualDiagramObject* object);
  GVisualDiagramObject* Get(int32_t index) const;
  int32_t IndexOf(const GVisualDiagramObject* object) const;
  void Remove(GVisualDiagramObject* object);
  void Delete(GVisualDiagramObject* object);
  void DeleteAll();
  // Forgets every object without destroying it.
  void Clear() { items_.clear(); }
  GVisualDiagramObject* FindById(const std::string& id) const;
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  int32_t Capacity() const { return capacity_; }
  // Lets a caller work as if the list were empty; Restore puts the items back.
  std::vector<GVisualDiagramObject*> Hide();
  void Restore(std::vector<GVisualDiagramObject*> items);

 private:
  // An object is in a list once; looking from the end finds it soonest when it came last.
  int32_t LastIndexOf(const GVisualDiagramObject* object) const;
  void Renumber(size_t from);

  int32_t capacity_;
  std::vector<GVisualDiagramObject*> items_;
  int32_t growthStep_;
  bool numbering_;
};
