#pragma once
// The graph clipboard: the repository's single GraphClipboard holds copies of diagram elements
// that lie on no diagram. Copy fills it from a diagram's selection, paste builds diagram elements
// from it, cut copies and then deletes what was copied. While a copy or a paste runs, each element
// is linked to the element made from it by `copy`; none of these links outlives the procedure.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Pop-up procedures; the active element they are handed is ignored.
T7_EXPORT void T7_Func_copy(t7::T7_Var_2 activeElement);
T7_EXPORT void T7_Func_cut(t7::T7_Var_2 activeElement);
T7_EXPORT void T7_Func_paste(t7::T7_Var_2 activeElement);

// Copy: the editor first saves the diagram, then a deferred step copies its selection.
T7_EXPORT void T7_Func_CopyCollection();
T7_EXPORT void T7_Func_finishCopyCollection();
T7_EXPORT void T7_Func_clearGraphClipboard();
T7_EXPORT void T7_Func_copy_contents_from_to(t7::T7_Var_2 collection, t7::T7_Var_2 clipboard);
// The copy of an element: the one made already, a new one, or null when the copy rules skip it.
T7_EXPORT t7::T7_Var_2 T7_Func_copy_element_to_by(t7::T7_Var_2 element, t7::T7_Var_2 clipboard,
                                                   t7::T7_Var_2 collection);
T7_EXPORT t7::T7_Var_2 T7_Func_copy_port_to_by(t7::T7_Var_2 port, t7::T7_Var_2 clipboard, t7::T7_Var_2 collection);
T7_EXPORT t7::T7_Var_2 T7_Func_copy_node_to_by(t7::T7_Var_2 node, t7::T7_Var_2 clipboard, t7::T7_Var_2 collection);
T7_EXPORT t7::T7_Var_2 T7_Func_copy_edge_to_by(t7::T7_Var_2 edge, t7::T7_Var_2 clipboard, t7::T7_Var_2 collection);
T7_EXPORT void T7_Func_copy_ports_from_to_by(t7::T7_Var_2 node, t7::T7_Var_2 clipboard, t7::T7_Var_2 collection);
T7_EXPORT void T7_Func_copy_components_from_to_by(t7::T7_Var_2 node, t7::T7_Var_2 clipboard,
                                                  t7::T7_Var_2 collection);
T7_EXPORT t7::T7_Var_2 T7_Func_get_copy_of(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_removeCopyOriginalLinks(t7::T7_Var_2 clipboard);
T7_EXPORT void T7_Func_removeCopyOriginalLinksFromNodePorts(t7::T7_Var_2 node);
T7_EXPORT void T7_Func_removeCopyOriginalLinksFromNodeChildren(t7::T7_Var_2 node);

// Cut: the copy, then a deferred step that deletes what the copy took.
T7_EXPORT void T7_Func_CopyCutCollection();
T7_EXPORT void T7_Func_finishCopyCutCollection();

// Paste into the current diagram.
T7_EXPORT void T7_Func_PasteGraphClipboard();
T7_EXPORT void T7_Func_paste_contents_from_to(t7::T7_Var_2 clipboard, t7::T7_Var_2 diagram);
T7_EXPORT bool T7_Func_can_graphDiagram_contain_elemType(t7::T7_Var_2 diagram, t7::T7_Var_2 elemType);
T7_EXPORT t7::T7_Var_2 T7_Func_paste_element_to(t7::T7_Var_2 element, t7::T7_Var_2 diagram);
T7_EXPORT t7::T7_Var_2 T7_Func_paste_port_to(t7::T7_Var_2 port, t7::T7_Var_2 diagram);
T7_EXPORT t7::T7_Var_2 T7_Func_paste_node_to(t7::T7_Var_2 node, t7::T7_Var_2 diagram);
T7_EXPORT t7::T7_Var_2 T7_Func_paste_edge_to(t7::T7_Var_2 edge, t7::T7_Var_2 diagram);
T7_EXPORT void T7_Func_paste_ports_from_to(t7::T7_Var_2 node, t7::T7_Var_2 diagram);
T7_EXPORT void T7_Func_paste_components_from_to(t7::T7_Var_2 node, t7::T7_Var_2 diagram);

}  // extern "C"
