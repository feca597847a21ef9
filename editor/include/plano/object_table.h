#pragma once
// Diagrams, symbols and compartments share one number space, counted from 1; numbers are not
// reused until the table is replaced.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "plano/export.h"

class GEObject;

class PLANO_API ObjectTable {
 public:
  ObjectTable() = default;
  ObjectTable(const ObjectTable&) = delete;
  ObjectTable& operator=(const ObjectTable&) = delete;
  ~ObjectTable();

  void RegisterObject(GEObject& object);
  // Keeps the stored identifier when it is positive and free (raising the counter to it);
  // otherwise hands out the next number.
  void RegisterObjectAs(GEObject& object, int32_t storedId);
  GEObject* FindObject(int32_t id) const;
  void Forget(GEObject& object);
  size_t Size() const { return objects_.size(); }

 private:
  void Enter(GEObject& object, int32_t id);

  std::unordered_map<int32_t, GEObject*> objects_;
  int32_t counter_ = 0;
};
