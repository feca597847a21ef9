#pragma once
// Small operations on the dialog trees that transformations build of D# objects.
#include <cstdint>
#include <string>

#include "entry/tool_names.h"
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// At most one handler per event name: an existing one gets the new procedure name.
T7_EXPORT void T7_Func_add_d_eventHandler(t7::T7_Var_2 component, std::string eventName, std::string procedureName);
// The n-th direct child (counted from 1) with that id; a message and null when there is none.
T7_EXPORT t7::T7_Var_2 T7_Func_get_exact_component_from_container_by_id(t7::T7_Var_2 container, std::string id,
                                                                        int32_t n);
T7_EXPORT t7::T7_Var_2 T7_Func_get_component_from_container_by_id(t7::T7_Var_2 container, std::string id);
T7_EXPORT void T7_Func_delete_container_components(t7::T7_Var_2 container);
// Closes the form of the current dialog event's source (the first form without an event) and
// deletes the event.
T7_EXPORT void T7_Func_close_active_form();

}  // extern "C"

namespace t7main {

// The form of the current dialog event's source, else the first form of the repository.
t7::T7_Var_2 activeDialogForm();

// A new object of the class, linked to nothing yet.
t7::T7_Var_2 newDialogObject(const toolmm::Name& objectClass);
// A new component of a class that no builder makes, last in the container.
t7::T7_Var_2 newDialogComponent(const toolmm::Name& componentClass, t7::T7_Var_2& container);
// The same for traced procedures: an object or link not made is marked in the trace.
t7::T7_Var_2 newTracedDialogObject(const toolmm::Name& objectClass);
t7::T7_Var_2 newTracedDialogComponent(const toolmm::Name& componentClass, t7::T7_Var_2& container);
// A new traced item of the value, last in the combo box.
t7::T7_Var_2 newTracedComboBoxItem(t7::T7_Var_2& comboBox, const std::string& value);
// The repository's first dialog object of the class with the component id; null when none.
t7::T7_Var_2 firstDialogObjectById(const toolmm::Name& objectClass, const std::string& id);

}  // namespace t7main
