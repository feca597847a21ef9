#pragma once
// Association, composition and generalization lines between class boxes and the link types and
// generalizations of the domain metamodel behind them, found again by the class names on the
// boxes and the role names on the line.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Both read the open association dialog and the active line. A pair whose role is already
// there, or that has an empty or unusable role name, changes nothing; a new pair replaces the
// line's old one only once the metamodel has made it.
T7_EXPORT void T7_Func_diagramType_create_association();
T7_EXPORT void T7_Func_diagramType_create_compostion();
// The text of the open dialog's field or list with that id, in its row of the same id; empty
// without a dialog.
T7_EXPORT std::string T7_Func_get_inputField_name(std::string id);
T7_EXPORT std::string T7_Func_get_combo_name(std::string id);

// The start class becomes a subclass of the end class, in place of a superclass that no line
// stands for; a line to the superclass it has stands for that one too, and a line that would
// close a ring, or joins a class without a name, changes nothing (superclassRefusal keeps such a
// line from being made). Deleting the last line of a superclass takes it away. A class of the
// tool's own metamodel keeps its superclass, and its roles stay when a line is deleted.
T7_EXPORT void T7_Func_subclassOf_domain(t7::T7_Var_2& line);
T7_EXPORT void T7_Func_delete_subclassOf_domain(t7::T7_Var_2& line);
// Runs while the line still has its compartments: the role on the start side names the pair.
T7_EXPORT void T7_Func_delete_association_domain(t7::T7_Var_2& line);

}  // extern "C"

namespace t7main {

// Why a generalization line of the edge type from the start box to the end box could not stand
// for the start class's superclass; empty when it could.
std::string superclassRefusal(const t7::T7_Var_2& edgeType, const t7::T7_Var_2& start, const t7::T7_Var_2& end);

}  // namespace t7main
