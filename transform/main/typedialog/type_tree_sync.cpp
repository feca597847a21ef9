/*
 * Carries the shape or the text of one tree node over to the other nodes that show the same type.
 * Both entry points read the node's type, find the root and collect the type's nodes by walking
 * down from it, then change them one after another. For the shape, each such node is compared with
 * the given one level by level, and only differences are recorded as a change. The changes touch
 * the dialog's node objects; the display follows once a refresh is queued.
 */
#include "typedialog/type_tree_sync.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/commands.h"
#include "elements/model_accessors.h"
#include "entry/traced_procedure.h"
#include "forms/type_tree_nodes.h"

using t7::T7_Var_2;

namespace t7main {
namespace {

using Cursors = std::vector<T7_Var_2>;

Cursors childrenOf(const T7_Var_2& node) {
  return linkedObjects(node, nm(cls::D_TreeNode), nm(role::D_TreeNode_childNode));
}

// Compares the objects themselves, in order; lists of different length are unequal.
bool sameObjects(const Cursors& a, const Cursors& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const T7_Var_2& x, const T7_Var_2& y) { return x.isEqual(y); });
}

void deleteSubtree(T7_Var_2& node) {
  // The children go first because they are reached through this node's links. The list is taken
  // before the loop, so deleting does not disturb the walk.
  for (T7_Var_2& child : childrenOf(node)) deleteSubtree(child);
  node.deleteObj();
}

// A node below the parent for the type that the model node shows, with the model's text.
T7_Var_2 copyOf(const T7_Var_2& model, const T7_Var_2& parent) {
  T7_Var_2 type = typeShownBy(model);
  T7_Var_2 node = T7_Func_add_Tree_Node(T7_Var_2(parent));
  node.setAttrString(nm(attr::D_TreeNode_text), model.getAttrString(nm(attr::D_TreeNode_text)));
  addLinkTraced(type, node, nm(role::Mapping_TypeWithMapping_treeNode));
  return node;
}

// Appends matches in tree order, a node before those below it. A match is searched further down as
// well, while the node passed in is not tested itself.
void nodesOfType(const T7_Var_2& node, const T7_Var_2& type, Cursors& found) {
  for (const T7_Var_2& child : childrenOf(node)) {
    if (typeShownBy(child).isEqual(type)) found.push_back(child);
    nodesOfType(child, type, found);
  }
}

// Brings the nodes below a node in line with those below its model, at every depth.
class Mirroring {
 public:
  bool changed() const { return changed_; }

  // With model children A, B, C and node children C, A, D, the node keeps A and C, gets a new B
  // and loses D. That leaves C, A, B, which is then relinked as A, B, C. shown[i] pairs with
  // wanted[i], which the descent relies on.
  void mirror(const T7_Var_2& node, const T7_Var_2& model) {
    Cursors wanted = childrenOf(model);
    Cursors children = childrenOf(node);
    std::vector<bool> kept(children.size(), false);
    Cursors shown;
    for (const T7_Var_2& modelChild : wanted) shown.push_back(keptOrCopied(node, children, kept, modelChild));
    dropUnkept(children, kept);
    putInOrder(node, shown);
    for (size_t i = 0; i < shown.size(); ++i) mirror(shown[i], wanted[i]);
  }

 private:
  // The first child not taken yet that shows the model's type, else a new node for it.
  T7_Var_2 keptOrCopied(const T7_Var_2& node, const Cursors& children, std::vector<bool>& kept,
                        const T7_Var_2& modelChild) {
    const T7_Var_2 type = typeShownBy(modelChild);
    for (size_t i = 0; i < children.size(); ++i) {
      // The kept flag stops one child from serving two model children of the same type.
      if (!kept[i] && typeShownBy(children[i]).isEqual(type)) {
        kept[i] = true;
        return children[i];
      }
    }
    changed_ = true;
    return copyOf(modelChild, node);
  }

  void dropUnkept(Cursors& children, const std::vector<bool>& kept) {
    for (size_t i = 0; i < children.size(); ++i) {
      if (kept[i]) continue;
      deleteSubtree(children[i]);
      changed_ = true;
    }
  }

  void putInOrder(const T7_Var_2& node, Cursors& shown) {
    // Runs after the surplus children are gone, so a difference left here is one of order. All
    // parent links are removed before any is added again, since the order of adding gives the new
    // order.
    if (sameObjects(childrenOf(node), shown)) return;
    changed_ = true;
    for (T7_Var_2& child : shown) child.deleteLink(node, nm(role::D_TreeNode_parentNode));
    for (T7_Var_2& child : shown) addLinkTraced(child, node, nm(role::D_TreeNode_parentNode));
  }

  bool changed_ = false;
};

}  // namespace

bool findRootNode(T7_Var_2& root) {
  T7_Var_2 tree(nm(cls::D_Tree));
  T7_Var_2 parent(nm(cls::D_TreeNode));
  if (!tree.setFirstToRoot(nm(cls::D_Tree)) || !root.setFirstByRelation(tree, nm(role::D_Tree_treeNode))) return false;
  do {
    // On success root stays at the node found; parent only serves the test.
    if (!parent.setFirstByRelation(root, nm(role::D_TreeNode_parentNode))) return true;
  } while (root.next());
  return false;
}

T7_Var_2 typeShownBy(const T7_Var_2& node) {
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  type.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping));
  return type;
}

bool showAlikeAtEveryNodeOfItsType(const T7_Var_2& node) {
  T7_Var_2 root(nm(cls::D_TreeNode));
  const T7_Var_2 type = typeShownBy(node);
  if (type.isNull() || !findRootNode(root)) return false;
  Cursors others;
  nodesOfType(root, type, others);
  Mirroring mirroring;
  for (const T7_Var_2& other : others) {
    // The walk finds the given node too, and it must not be mirrored onto itself.
    if (!other.isEqual(node)) mirroring.mirror(other, node);
  }
  return mirroring.changed();
}

void nameAlikeAtEveryNodeOfItsType(const T7_Var_2& node) {
  T7_Var_2 root(nm(cls::D_TreeNode));
  const T7_Var_2 type = typeShownBy(node);
  if (type.isNull() || !findRootNode(root)) return;
  Cursors others;
  nodesOfType(root, type, others);
  const std::string text = node.getAttrString(nm(attr::D_TreeNode_text));
  for (T7_Var_2& other : others) other.setAttrString(nm(attr::D_TreeNode_text), text);
}

void refreshTree() {
  T7_Var_2 tree(nm(cls::D_Tree));
  if (tree.setFirstToRoot(nm(cls::D_Tree))) T7_Func_d_componentRefreshCmd(T7_Var_2(tree), "Refresh");
}

}  // namespace t7main
