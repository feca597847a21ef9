#pragma once
// The host's identifiers turned into objects of the kind a member works on.
#include <cstdint>

#include "plano/diagram.h"
#include "plano/session.h"

// The host's identifier of an object, 0 for none.
inline int32_t IdOf(const GEObject* object) { return object ? object->GetId() : 0; }

// The object under the identifier when it is of kind T, else null.
template <typename T>
T* FindAs(const GESession& session, int32_t id) {
  return dynamic_cast<T*>(session.FindObject(id));
}
