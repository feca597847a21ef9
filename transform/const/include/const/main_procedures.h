#pragma once
// The names of main library procedures that the default tool definition writes into its
// element types and pop-up items: the contract between the two libraries, which main runs by
// name as T7_Func_<name>. Each name is marked with the issue that builds it in main, or
// "later"; the main issues test the names of their landed work against main's exports, so
// the list is public.
namespace t7const::proc {

// Pop-up items and double clicks.
inline constexpr const char* show_specificationDgr = "show_specificationDgr";  // issue 47
inline constexpr const char* navigate = "navigate";                            // issue 47
inline constexpr const char* delete_ = "delete";                               // issue 47
inline constexpr const char* cut = "cut";                                      // issue 48
inline constexpr const char* copy = "copy";                                    // issue 48
inline constexpr const char* properties = "properties";                        // later: main has none
inline constexpr const char* l2Click_BoxProperties = "l2Click_BoxProperties";  // issue 77
inline constexpr const char* new_ElemStyle1 = "new_ElemStyle1";                // issue 82
inline constexpr const char* make_compartment_style_form = "make_compartment_style_form";  // issue 82
inline constexpr const char* kavu_test = "kavu_test";                                      // issue 79
inline constexpr const char* make_elemStyle_properties = "make_elemStyle_properties";          // issue 82
inline constexpr const char* properties_test = "properties_test";                              // issue 75
inline constexpr const char* stereotype_BoxProperties = "stereotype_BoxProperties";            // issue 82
inline constexpr const char* association_properties = "association_properties";  // issue 83
inline constexpr const char* add_class_properties = "add_class_properties";      // issue 83
inline constexpr const char* add_line_elemStyle = "add_line_elemStyle";                    // issue 82
inline constexpr const char* add_toolbar = "add_toolbar";                                  // issue 81
inline constexpr const char* add_popUp = "add_popUp";                                      // issue 81
inline constexpr const char* diagram_style = "diagram_style";                              // issue 81
inline constexpr const char* specific_export = "specific_export";                          // issue 91
inline constexpr const char* import = "import";                                            // issue 52
inline constexpr const char* setara_import = "setara_import";                              // issue 52

// Creation and deletion of elements and their domain.
inline constexpr const char* create_diagramType = "create_diagramType";  // issue 51
inline constexpr const char* delete_elem = "delete_elem";                // issue 51
inline constexpr const char* add_type = "add_type";                      // issue 79
inline constexpr const char* delete_association_domain = "delete_association_domain";  // issue 83
inline constexpr const char* diagramType_create_class = "diagramType_create_class";    // issue 83
inline constexpr const char* delete_class = "delete_class";                            // issue 51
inline constexpr const char* create_subtype = "create_subtype";                        // issue 79
inline constexpr const char* delete_subtype = "delete_subtype";                        // issue 137
inline constexpr const char* default_compose = "default_compose";                      // issue 45
inline constexpr const char* default_decompose = "default_decompose";                  // issue 45
inline constexpr const char* subclassOf_domain = "subclassOf_domain";                // issue 83
inline constexpr const char* delete_subclassOf_domain = "delete_subclassOf_domain";  // issue 83
inline constexpr const char* diagramType_create_connector = "diagramType_create_connector";  // issue 83
inline constexpr const char* delete_specification_diagram_element = "delete_specification_diagram_element";  // issue 51
inline constexpr const char* newBox_Box_diagramType = "newBox_Box_diagramType";                              // issue 77
inline constexpr const char* newBox_paletteLine_diagramType = "newBox_paletteLine_diagramType";  // issue 81, never run
inline constexpr const char* newBox_paletteBox_diagramType = "newBox_paletteBox_diagramType";    // issue 81
inline constexpr const char* update_paletteElement_diagramType = "update_paletteElement_diagramType";  // issue 81, never run

}  // namespace t7const::proc
