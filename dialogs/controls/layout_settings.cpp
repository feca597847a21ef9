/*
 * Picks the layout node kind for a component and copies the component's layout attributes into the
 * node. Optional sizes and factors run through two tables of member pointers, so an attribute
 * without a value leaves the node's field as it was. buildComponent calls nodeKindOf first to
 * create the node and then hands that node to copyLayoutSettings.
 */
#include "layout_settings.h"

#include <algorithm>

namespace formara {
namespace {

using Kind = ComponentTreeNodeKind;

// Only the first linked group counts; 0 stands for no group.
int32_t groupOf(const metamodel::LinkSet<metamodel::Group>& groups) { return groups.count() > 0 ? groups.at(0).id() : 0; }

void copyContainerSettings(const metamodel::Container& c, ComponentTreeNodeClass& node) {
  node.horizontalAlignment = c.getHorizontalAlignment();
  node.verticalAlignment = c.getVerticalAlignment();
  node.leftPadding = c.getLeftPadding();
  node.rightPadding = c.getRightPadding();
  node.topPadding = c.getTopPadding();
  node.bottomPadding = c.getBottomPadding();
  node.leftBorder = c.getLeftBorder();
  node.rightBorder = c.getRightBorder();
  node.topBorder = c.getTopBorder();
  node.bottomBorder = c.getBottomBorder();
  // Unlike the paddings and borders above, spacing is written only when the container holds a
  // value; otherwise the node keeps what it had.
  if (c.hasHorizontalSpacing()) node.horizontalSpacing = c.getHorizontalSpacing();
  if (c.hasVerticalSpacing()) node.verticalSpacing = c.getVerticalSpacing();
}

}  // namespace

// The first test that matches decides. The two wrappers are asked for ahead of the wider isKindOf
// tests, so none of those can claim a wrapper first. A component that matches nothing becomes a
// Leaf. buildComponent casts the result to uint8_t, so a kind has to fit in 0 to 255.
int32_t nodeKindOf(const metamodel::Component& c) {
  if (c.isHorizontalScrollBoxWrapper()) return Kind::HorizontalScrollBoxWrapper;
  if (c.isVerticalScrollBoxWrapper()) return Kind::VerticalScrollBoxWrapper;
  if (c.isKindOfVerticalBox()) return Kind::VerticalBox;
  if (c.isHorizontalBox()) return Kind::HorizontalBox;
  if (c.isKindOfHorizontalScrollBox()) return Kind::HorizontalScrollBox;
  if (c.isKindOfVerticalScrollBox()) return Kind::VerticalScrollBox;
  if (c.isScrollBox()) return Kind::ScrollBox;
  if (c.isRow()) return Kind::Row;
  if (c.isColumn()) return Kind::Column;
  if (c.isTabContainer()) return Kind::TabContainer;
  return Kind::Leaf;
}

namespace {

using metamodel::Component;

// A size attribute and the node field it sets when it holds a value.
template <typename Value, typename Field>
struct Setting {
  bool (Component::*has)() const;
  Value (Component::*get)() const;
  Field ComponentTreeNode::*field;
};

// holdSizesWithinControlRange walks this table too, so a size added here is clamped as well as
// copied.
constexpr Setting<int32_t, int32_t> kSizes[] = {
    {&Component::hasMinimumWidth, &Component::getMinimumWidth, &ComponentTreeNode::minimumWidth},
    {&Component::hasMinimumHeight, &Component::getMinimumHeight, &ComponentTreeNode::minimumHeight},
    {&Component::hasPreferredWidth, &Component::getPreferredWidth, &ComponentTreeNode::preferredWidth},
    {&Component::hasPreferredHeight, &Component::getPreferredHeight, &ComponentTreeNode::preferredHeight},
    {&Component::hasMaximumWidth, &Component::getMaximumWidth, &ComponentTreeNode::maximumWidth},
    {&Component::hasMaximumHeight, &Component::getMaximumHeight, &ComponentTreeNode::maximumHeight},
};

// The getters answer float and the node fields are double, which is why Setting takes two types;
// copySettings widens the value. These factors are not clamped.
constexpr Setting<float, double> kFactors[] = {
    {&Component::hasMinimumRelativeWidth, &Component::getMinimumRelativeWidth, &ComponentTreeNode::minimumRelativeWidth},
    {&Component::hasMinimumRelativeHeight, &Component::getMinimumRelativeHeight,
     &ComponentTreeNode::minimumRelativeHeight},
    {&Component::hasPreferredRelativeWidth, &Component::getPreferredRelativeWidth,
     &ComponentTreeNode::preferredRelativeWidth},
    {&Component::hasPreferredRelativeHeight, &Component::getPreferredRelativeHeight,
     &ComponentTreeNode::preferredRelativeHeight},
    {&Component::hasMaximumRelativeWidth, &Component::getMaximumRelativeWidth, &ComponentTreeNode::maximumRelativeWidth},
    {&Component::hasMaximumRelativeHeight, &Component::getMaximumRelativeHeight,
     &ComponentTreeNode::maximumRelativeHeight},
    {&Component::hasMinimumHorizontalShrinkFactor, &Component::getMinimumHorizontalShrinkFactor,
     &ComponentTreeNode::minimumHorizontalShrinkFactor},
    {&Component::hasMaximumHorizontalGrowFactor, &Component::getMaximumHorizontalGrowFactor,
     &ComponentTreeNode::maximumHorizontalGrowFactor},
    {&Component::hasMinimumVerticalShrinkFactor, &Component::getMinimumVerticalShrinkFactor,
     &ComponentTreeNode::minimumVerticalShrinkFactor},
    {&Component::hasMaximumVerticalGrowFactor, &Component::getMaximumVerticalGrowFactor,
     &ComponentTreeNode::maximumVerticalGrowFactor},
};

template <typename Value, typename Field, size_t N>
void copySettings(const Component& c, const Setting<Value, Field> (&settings)[N], ComponentTreeNode& node) {
  for (const auto& setting : settings) {
    // The parentheses around c.*setting.has are needed because a call binds tighter than the
    // member pointer operator.
    if ((c.*setting.has)()) node.*setting.field = static_cast<Field>((c.*setting.get)());
  }
}

// Clamps at both ends, so a small negative size stays as it is. Without the upper limit, a minimum
// width of 2147483647 could overflow when finishForm adds 1 to it.
void holdSizesWithinControlRange(ComponentTreeNode& node) {
  for (const auto& setting : kSizes) {
    node.*setting.field = std::clamp(node.*setting.field, -kLargestControlSize, kLargestControlSize);
  }
}

}  // namespace

void copyLayoutSettings(const metamodel::Component& c, ComponentTreeNodeClass& node) {
  copySettings(c, kSizes, node);
  holdSizesWithinControlRange(node);
  copySettings(c, kFactors, node);
  node.leftMargin = c.getLeftMargin();
  node.rightMargin = c.getRightMargin();
  node.topMargin = c.getTopMargin();
  node.bottomMargin = c.getBottomMargin();
  // An unset span is written as 1 rather than left alone; a span that is set is copied unchecked,
  // even 0.
  node.horizontalSpan = c.hasHorizontalSpan() ? c.getHorizontalSpan() : 1;
  node.verticalSpan = c.hasVerticalSpan() ? c.getVerticalSpan() : 1;
  // The kind is tested before asContainer; for other components the node's paddings, borders,
  // alignments and spacing stay untouched.
  if (c.isKindOfContainer()) copyContainerSettings(c.asContainer(), node);
  node.relativeWidthGroup = groupOf(c.relativeWidthGroup());
  node.relativeHeightGroup = groupOf(c.relativeHeightGroup());
}

}  // namespace formara
