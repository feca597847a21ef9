#pragma once
// Key orders of the dialog engine's sets and maps of references: by object identifier, signed.

#include "metamodel/accessors.h"

namespace metamodel {

template <typename Reference>
struct IdentifierLess {
  bool operator()(const Reference& a, const Reference& b) const { return a.id() < b.id(); }
};

using FormLess = IdentifierLess<Form>;
using ComponentLess = IdentifierLess<Component>;
using TreeNodeLess = IdentifierLess<TreeNode>;

}  // namespace metamodel
