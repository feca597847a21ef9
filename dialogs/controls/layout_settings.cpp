#include "layout_settings.h"

#include <algorithm>

namespace formara {
namespace {

using Kind = ComponentTreeNodeKind;

template <typename Has, typename Get, typename Field>
void copyIfSet(Has has, Get get, Field& field) {
  if (has()) field = static_cast<Field>(get());
}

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
  copyIfSet([&] { return c.hasHorizontalSpacing(); }, [&] { return c.getHorizontalSpacing(); }, node.horizontalSpacing);
  copyIfSet([&] { return c.hasVerticalSpacing(); }, [&] { return c.getVerticalSpacing(); }, node.verticalSpacing);
}

}  // namespace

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

#define VL_COPY(attribute, field) \
  copyIfSet([&] { return c.has##attribute(); }, [&] { return c.get##attribute(); }, node.field)

void copyLayoutSettings(const metamodel::Component& c, ComponentTreeNodeClass& node) {
  VL_COPY(MinimumWidth, minimumWidth);
  VL_COPY(MinimumHeight, minimumHeight);
  VL_COPY(PreferredWidth, preferredWidth);
  VL_COPY(PreferredHeight, preferredHeight);
  VL_COPY(MaximumWidth, maximumWidth);
  VL_COPY(MaximumHeight, maximumHeight);
  VL_COPY(MinimumRelativeWidth, minimumRelativeWidth);
  VL_COPY(MinimumRelativeHeight, minimumRelativeHeight);
  VL_COPY(PreferredRelativeWidth, preferredRelativeWidth);
  VL_COPY(PreferredRelativeHeight, preferredRelativeHeight);
  VL_COPY(MaximumRelativeWidth, maximumRelativeWidth);
  VL_COPY(MaximumRelativeHeight, maximumRelativeHeight);
  VL_COPY(MinimumHorizontalShrinkFactor, minimumHorizontalShrinkFactor);
  VL_COPY(MaximumHorizontalGrowFactor, maximumHorizontalGrowFactor);
  VL_COPY(MinimumVerticalShrinkFactor, minimumVerticalShrinkFactor);
  VL_COPY(MaximumVerticalGrowFactor, maximumVerticalGrowFactor);
  node.leftMargin = c.getLeftMargin();
  node.rightMargin = c.getRightMargin();
  node.topMargin = c.getTopMargin();
  node.bottomMargin = c.getBottomMargin();
  node.horizontalSpan = c.hasHorizontalSpan() ? c.getHorizontalSpan() : 1;
  node.verticalSpan = c.hasVerticalSpan() ? c.getVerticalSpan() : 1;
  if (c.isKindOfContainer()) copyContainerSettings(c.asContainer(), node);
  node.relativeWidthGroup = groupOf(c.relativeWidthGroup());
  node.relativeHeightGroup = groupOf(c.relativeHeightGroup());
}

#undef VL_COPY

}  // namespace formara
