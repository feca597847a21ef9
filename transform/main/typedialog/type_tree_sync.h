#pragma once
// The element-type dialog's tree shows a compartment type that stands under several owners once
// below each of them, every such node with the type's sub-types. After a change made at one of
// those nodes the others are brought in line with it, so that the tool definition, written from
// whichever node of a type comes first, says what the tree shows wherever the user acted.
#include "entry/tool_names.h"
#include "t7/var.h"

namespace t7main {

// The root: the first node that the first tree lists without a parent.
bool findRootNode(t7::T7_Var_2& root);
// The type that the node shows; null when it shows none.
t7::T7_Var_2 typeShownBy(const t7::T7_Var_2& node);
// Every other node of the node's type comes to show the same nodes below it as the node does,
// at every depth: a node that shows a type the node also shows below it stays where it is and
// moves into the node's order, the others go with their subtrees, and missing ones are made.
// True when any node changed.
bool showAlikeAtEveryNodeOfItsType(const t7::T7_Var_2& node);
// Every other node of the node's type takes the node's text.
void nameAlikeAtEveryNodeOfItsType(const t7::T7_Var_2& node);
// Queues the refresh of the first tree, which shows it again from its nodes.
void refreshTree();

}  // namespace t7main
