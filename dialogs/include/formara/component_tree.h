#pragma once
// The layout tree with which the dialog engine places the controls of a dialog window, and the
// entries that build, destroy and lay it out. The engine never touches a control itself: it
// only hands each control's rectangle back through the caller's callback.
#include <cstdint>
#include <list>

#include "formara/formara.h"

class QWidget;

// How a node arranges its children.
struct ComponentTreeNodeKind {
  enum : int32_t {
    Leaf = 0,
    VerticalBox = 1,
    HorizontalBox = 2,
    VerticalScrollBox = 3,    // flows left to right, wrapping into rows
    HorizontalScrollBox = 4,  // flows top to bottom, wrapping into columns
    ScrollBox = 5,
    VerticalScrollBoxWrapper = 6,
    HorizontalScrollBoxWrapper = 7,
    Row = 8,     // a grid row among the children of a vertical container
    Column = 9,  // a grid column among the children of a horizontal container
    TabContainer = 10,
  };
};

// 9999 stands for "no limit" in sizes, relative sizes and grow factors.
inline constexpr int32_t kNoSizeLimit = 9999;
// The largest width or height of a control; sizes read from form descriptions are held within it
// either way, so that sums of a few of them stay within 32 bits.
inline constexpr int32_t kLargestControlSize = 16777215;

// The settings of one node, filled directly by the dialog engine.
struct ComponentTreeNode {
  QWidget* control = nullptr;  // never dereferenced here; null for a pure layout box
  int32_t kind = ComponentTreeNodeKind::Leaf;
  int32_t minimumWidth = 0, minimumHeight = 0;
  int32_t preferredWidth = -1, preferredHeight = -1;  // negative: none
  int32_t maximumWidth = kNoSizeLimit, maximumHeight = kNoSizeLimit;
  double minimumRelativeWidth = 0.0, minimumRelativeHeight = 0.0;
  double preferredRelativeWidth = 0.0, preferredRelativeHeight = 0.0;
  double maximumRelativeWidth = kNoSizeLimit, maximumRelativeHeight = kNoSizeLimit;
  int32_t relativeWidthGroup = 0, relativeHeightGroup = 0;  // 0: the group of the siblings
  double minimumHorizontalShrinkFactor = 0.0;
  double maximumHorizontalGrowFactor = kNoSizeLimit;
  double minimumVerticalShrinkFactor = 0.0;
  double maximumVerticalGrowFactor = kNoSizeLimit;
  int32_t leftMargin = 0, rightMargin = 0, topMargin = 0, bottomMargin = 0;
  int32_t horizontalAlignment = 0, verticalAlignment = 0;  // -1 left/top, 0 centre, 1 right/bottom
  int32_t leftPadding = 0, rightPadding = 0, topPadding = 0, bottomPadding = 0;
  int32_t horizontalSpacing = 0, verticalSpacing = 0;
  int32_t leftBorder = 0, rightBorder = 0, topBorder = 0, bottomBorder = 0;
  int32_t childOffsetX = 0, childOffsetY = 0;
  int32_t scrollBarSize = 0;
  int32_t horizontalSpan = 1, verticalSpan = 1;
};

class ComponentTreeNodeClass;
template <class T>
using MyList = std::list<T>;

// A node of the caller's tree. It owns neither its control nor its children.
class FORMARA_API ComponentTreeNodeClass : public ComponentTreeNode {
 public:
  explicit ComponentTreeNodeClass(int32_t kind);
  virtual ~ComponentTreeNodeClass() = default;

  ComponentTreeNodeClass* parent = nullptr;
  MyList<ComponentTreeNodeClass*> children;  // in the order of attachment
};

class ComponentTreeNodeWorkingClass;

// One control's place, handed to the callback of DoLayout and freed after the call.
struct ComponentTreeNodeLayout {
  QWidget* control = nullptr;
  ComponentTreeNodeWorkingClass* node = nullptr;  // valid during the call only
  int32_t left = 0, top = 0;  // in the client area of the parent control
  int32_t width = 0, height = 0;
  int32_t contentWidth = 0, contentHeight = 0;  // scroll ranges of a scrolling control or form
};

using ComponentTreeNodeLayoutCallback = void (*)(ComponentTreeNodeLayout*);

extern "C" {

// A node of the given kind with the initial settings; a kind outside 0..10 gives a leaf.
FORMARA_API ComponentTreeNodeClass* CreateComponentTreeNode(uint8_t kind) noexcept;
// A new node attached as the parent's last child; null without a parent.
FORMARA_API ComponentTreeNodeClass* CreateComponentTreeChildNode(ComponentTreeNodeClass* parent,
                                                                 uint8_t kind) noexcept;
// Appends the child to the parent's children; answers the child.
FORMARA_API ComponentTreeNodeClass* AttachComponentTreeChildNode(ComponentTreeNodeClass* parent,
                                                                 ComponentTreeNodeClass* child) noexcept;
// Destroys the node only; its children stay alive.
FORMARA_API void DestroyComponentTreeNode(ComponentTreeNodeClass* node) noexcept;
// Destroys every subtree below the node; the node stays, with no children.
FORMARA_API void DestroyComponentTreeNodeSubTrees(ComponentTreeNodeClass* node) noexcept;
FORMARA_API void DestroyComponentTree(ComponentTreeNodeClass* node) noexcept;

// Lays the tree out in a client area of width x height (-1, -1: the natural size) and reports
// every control's place, parents before children. Answers 1, or 0 when the tree cannot be laid
// out; then nothing is reported. The caller's tree is never changed.
FORMARA_API int32_t DoLayout(ComponentTreeNodeClass* root, int32_t width, int32_t height,
                             ComponentTreeNodeLayoutCallback callback) noexcept;

}  // extern "C"
