#pragma once
// What the metamodel-editing entries share. Every successful edit counts one metamodel change,
// so that the next save writes the metamodel file.
#include <cstdint>
#include <utility>

#include "repository/my_model.h"

namespace repif {

inline void CountMetamodelChange(MyModel& model) { ++model.metamodelChanges; }

// Counts the change and answers the result.
template <typename Result>
Result Counted(MyModel& model, Result result) {
  CountMetamodelChange(model);
  return result;
}

// The body's answer for the entity, or the refusal when there is none.
template <typename Entity, typename Body>
auto WithEntity(Entity* entity, decltype(std::declval<Body>()(*entity)) refused, Body body) {
  if (entity == nullptr) return refused;
  return body(*entity);
}

// Destroys the entity once `forget` has taken from the objects what they hold of it.
template <typename Entity, typename Forget>
int32_t DeleteEntity(Entity* entity, Forget forget) {
  return WithEntity(entity, 0, [&](Entity& found) {
    MyModel& model = *found.model();
    forget(model, found);
    delete &found;
    return Counted(model, 1);
  });
}

template <typename Entity>
int32_t CanDeleteEntity(Entity* entity, uint8_t report) {
  return WithEntity(entity, 0, [&](Entity& found) { return found.CanDelete(report != 0) ? 1 : 0; });
}

}  // namespace repif
