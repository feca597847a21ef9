#pragma once
// The attribute table of the class dialog: one row per attribute that the class declares itself
// (also one a superclass declares too), with its name and type. Leaving the table or deleting a row writes the rows back: new rows become
// attributes of the class, a renamed row's attribute takes its new name, a deleted row's attribute
// leaves it (unless an object holds a value of it: then the row comes back and a message names
// the object), and the rows become the lines "<name>:<type>" of the box's Attributes compartment.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_add_attributeTable(t7::T7_Var_2 form);
T7_EXPORT t7::T7_Var_2 T7_Func_add_attributeElements(t7::T7_Var_2 form);
T7_EXPORT t7::T7_Var_2 T7_Func_add_ColumnType_attribute_ComboBox(t7::T7_Var_2 tableType, std::string caption);
// Filled from the class named on the active element's box.
T7_EXPORT void T7_Func_fill_attributeTable(t7::T7_Var_2 table);
// "FocusLost" and "DeleteButtonClick" handlers.
T7_EXPORT void T7_Func_update_attributeTable();
T7_EXPORT void T7_Func_delete_attributeTable();
// Adds the rows' missing attributes to the class, when it exists, renames the attributes whose
// rows the user renamed, and returns the compartment text. A new row the class does not take (an
// attribute the class has already, its own or one it inherits, a name the metamodel cannot hold, a type other than the four
// base types, a global attribute of that name with another type that a class or an object holds)
// is reported, left out and taken from the table; a row whose name or type the class keeps shows them, so the table shows what the class
// holds, in the order of the class's own attributes.
T7_EXPORT std::string T7_Func_add_atributes_from_table(std::string className, t7::T7_Var_2 table);

}  // extern "C"
