#pragma once
// The host's identifiers turned into objects of the kind a member works on.
#include <cstdint>

#include "plano/diagram.h"
#include "plano/session.h"

// The object under the identifier when it is of kind T, else null.
template <typename T>
T* FindAs(const GESession& session, int32_t id) {
  return dynamic_cast<T*>(session.FindObject(id));
}
