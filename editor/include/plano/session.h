#pragma once
// The identifier table of the editor's objects and the session values the object model reads.
#include <cstdint>
#include <unordered_map>

#include "platform/wide_string.h"
#include "plano/diagram_host.h"
#include "plano/export.h"

class GEObject;
class TextLayout;

// Diagrams, symbols and compartments share one number space, counted from 1; numbers are not
// reused until the table is replaced.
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

class PLANO_API GESession {
 public:
  ObjectTable& Objects() { return objects_; }
  GEObject* FindObject(int32_t id) const { return objects_.FindObject(id); }
  void RegisterObject(GEObject& object) { objects_.RegisterObject(object); }

  // Folder of symbol pictures, ending in a separator; empty when not set.
  const WideString& GetPicturePath() const { return picturePath_; }
  void SetPicturePath(const WideString& path) { picturePath_ = path; }
  TextLayout* GetTextLayout() const { return textLayout_; }
  void SetTextLayout(TextLayout* layout) { textLayout_ = layout; }
  // The window side of the session; the quiet host until one is set (null restores it).
  GEDiagramHost& Host() const { return host_ ? *host_ : quietHost_; }
  void SetHost(GEDiagramHost* host) { host_ = host; }

  int32_t ObjectDistance = 12;
  int32_t LabelDistance = 6;
  int32_t SmallMoveDistance = 300;

 private:
  ObjectTable objects_;
  WideString picturePath_;
  TextLayout* textLayout_ = nullptr;
  GEDiagramHost* host_ = nullptr;
  mutable GEQuietHost quietHost_;
};
