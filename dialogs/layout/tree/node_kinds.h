#pragma once
// Kind tests shared by the working tree, the constraint builder and the flow arrangement.
#include <cstdint>

#include "formara/component_tree.h"

namespace formara::layout {

using Kind = ComponentTreeNodeKind;

// Node settings come from dialog definitions: a kind the engine does not know is a leaf.
inline int32_t knownKind(int32_t kind) { return kind >= Kind::Leaf && kind <= Kind::TabContainer ? kind : Kind::Leaf; }

inline bool isVerticalKind(int32_t kind) {
  return kind == Kind::VerticalBox || kind == Kind::VerticalScrollBox || kind == Kind::ScrollBox ||
         kind == Kind::VerticalScrollBoxWrapper || kind == Kind::Column;
}

inline bool isHorizontalKind(int32_t kind) {
  return kind == Kind::HorizontalBox || kind == Kind::HorizontalScrollBox ||
         kind == Kind::HorizontalScrollBoxWrapper || kind == Kind::Row;
}

}  // namespace formara::layout
