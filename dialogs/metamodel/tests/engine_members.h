/*
 * Feeds checks that must touch many accessor members without writing each call by hand: a user
 * defines a macro, passes it as X, and gets one expansion per entry. Nothing separates the
 * entries, so X has to supply its own semicolon or comma. Class and type names are bare tokens and
 * must be visible where the list is expanded, not here. Attributes carry their name twice because
 * the preprocessor cannot change case: bottomMargin names the attribute, while BottomMargin can be
 * pasted into getBottomMargin or hasBottomMargin. Their value types are WideString, int32_t, float
 * and bool.
 */
#pragma once
// The members of the accessor classes that the dialog engine and the layout engine call, class
// by class. X-macro lists: attributes (class, attribute, its member suffix, value type), roles
// (class, role, member class) and the other members as call expressions on a reference r.

#define DIALOG_ATTRIBUTE_MEMBERS(X) \
  X(AddTreeNodeCmd, info, Info, WideString) \
  X(Button, bottomMargin, BottomMargin, int32_t) \
  X(Button, caption, Caption, WideString) \
  X(Button, closeOnClick, CloseOnClick, bool) \
  X(Button, deleteOnClick, DeleteOnClick, bool) \
  X(Button, enabled, Enabled, bool) \
  X(Button, hint, Hint, WideString) \
  X(Button, horizontalSpan, HorizontalSpan, int32_t) \
  X(Button, leftMargin, LeftMargin, int32_t) \
  X(Button, maximumHeight, MaximumHeight, int32_t) \
  X(Button, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(Button, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(Button, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(Button, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(Button, maximumWidth, MaximumWidth, int32_t) \
  X(Button, minimumHeight, MinimumHeight, int32_t) \
  X(Button, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(Button, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(Button, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(Button, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(Button, minimumWidth, MinimumWidth, int32_t) \
  X(Button, preferredHeight, PreferredHeight, int32_t) \
  X(Button, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(Button, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(Button, preferredWidth, PreferredWidth, int32_t) \
  X(Button, readOnly, ReadOnly, bool) \
  X(Button, rightMargin, RightMargin, int32_t) \
  X(Button, topMargin, TopMargin, int32_t) \
  X(Button, verticalSpan, VerticalSpan, int32_t) \
  X(Button, visible, Visible, bool) \
  X(CheckBox, bottomMargin, BottomMargin, int32_t) \
  X(CheckBox, caption, Caption, WideString) \
  X(CheckBox, checked, Checked, bool) \
  X(CheckBox, editable, Editable, bool) \
  X(CheckBox, enabled, Enabled, bool) \
  X(CheckBox, hint, Hint, WideString) \
  X(CheckBox, horizontalSpan, HorizontalSpan, int32_t) \
  X(CheckBox, leftMargin, LeftMargin, int32_t) \
  X(CheckBox, maximumHeight, MaximumHeight, int32_t) \
  X(CheckBox, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(CheckBox, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(CheckBox, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(CheckBox, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(CheckBox, maximumWidth, MaximumWidth, int32_t) \
  X(CheckBox, minimumHeight, MinimumHeight, int32_t) \
  X(CheckBox, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(CheckBox, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(CheckBox, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(CheckBox, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(CheckBox, minimumWidth, MinimumWidth, int32_t) \
  X(CheckBox, preferredHeight, PreferredHeight, int32_t) \
  X(CheckBox, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(CheckBox, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(CheckBox, preferredWidth, PreferredWidth, int32_t) \
  X(CheckBox, readOnly, ReadOnly, bool) \
  X(CheckBox, rightMargin, RightMargin, int32_t) \
  X(CheckBox, topMargin, TopMargin, int32_t) \
  X(CheckBox, verticalSpan, VerticalSpan, int32_t) \
  X(CheckBox, visible, Visible, bool) \
  X(CollapseTreeNodeCmd, info, Info, WideString) \
  X(Column, bottomBorder, BottomBorder, int32_t) \
  X(Column, bottomMargin, BottomMargin, int32_t) \
  X(Column, bottomPadding, BottomPadding, int32_t) \
  X(Column, enabled, Enabled, bool) \
  X(Column, hint, Hint, WideString) \
  X(Column, horizontalAlignment, HorizontalAlignment, int32_t) \
  X(Column, horizontalSpacing, HorizontalSpacing, int32_t) \
  X(Column, horizontalSpan, HorizontalSpan, int32_t) \
  X(Column, leftBorder, LeftBorder, int32_t) \
  X(Column, leftMargin, LeftMargin, int32_t) \
  X(Column, leftPadding, LeftPadding, int32_t) \
  X(Column, maximumHeight, MaximumHeight, int32_t) \
  X(Column, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(Column, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(Column, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(Column, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(Column, maximumWidth, MaximumWidth, int32_t) \
  X(Column, minimumHeight, MinimumHeight, int32_t) \
  X(Column, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(Column, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(Column, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(Column, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(Column, minimumWidth, MinimumWidth, int32_t) \
  X(Column, preferredHeight, PreferredHeight, int32_t) \
  X(Column, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(Column, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(Column, preferredWidth, PreferredWidth, int32_t) \
  X(Column, readOnly, ReadOnly, bool) \
  X(Column, rightBorder, RightBorder, int32_t) \
  X(Column, rightMargin, RightMargin, int32_t) \
  X(Column, rightPadding, RightPadding, int32_t) \
  X(Column, topBorder, TopBorder, int32_t) \
  X(Column, topMargin, TopMargin, int32_t) \
  X(Column, topPadding, TopPadding, int32_t) \
  X(Column, verticalAlignment, VerticalAlignment, int32_t) \
  X(Column, verticalSpacing, VerticalSpacing, int32_t) \
  X(Column, verticalSpan, VerticalSpan, int32_t) \
  X(Column, visible, Visible, bool) \
  X(ColumnMovedEvent, info, Info, WideString) \
  X(ComboBox, bottomMargin, BottomMargin, int32_t) \
  X(ComboBox, editable, Editable, bool) \
  X(ComboBox, enabled, Enabled, bool) \
  X(ComboBox, hint, Hint, WideString) \
  X(ComboBox, horizontalSpan, HorizontalSpan, int32_t) \
  X(ComboBox, leftMargin, LeftMargin, int32_t) \
  X(ComboBox, maximumHeight, MaximumHeight, int32_t) \
  X(ComboBox, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(ComboBox, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(ComboBox, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(ComboBox, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(ComboBox, maximumWidth, MaximumWidth, int32_t) \
  X(ComboBox, minimumHeight, MinimumHeight, int32_t) \
  X(ComboBox, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(ComboBox, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(ComboBox, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(ComboBox, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(ComboBox, minimumWidth, MinimumWidth, int32_t) \
  X(ComboBox, outlineColor, OutlineColor, int32_t) \
  X(ComboBox, preferredHeight, PreferredHeight, int32_t) \
  X(ComboBox, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(ComboBox, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(ComboBox, preferredWidth, PreferredWidth, int32_t) \
  X(ComboBox, readOnly, ReadOnly, bool) \
  X(ComboBox, rightMargin, RightMargin, int32_t) \
  X(ComboBox, text, Text, WideString) \
  X(ComboBox, topMargin, TopMargin, int32_t) \
  X(ComboBox, verticalSpan, VerticalSpan, int32_t) \
  X(ComboBox, visible, Visible, bool) \
  X(Command, info, Info, WideString) \
  X(Component, bottomMargin, BottomMargin, int32_t) \
  X(Component, enabled, Enabled, bool) \
  X(Component, hint, Hint, WideString) \
  X(Component, horizontalSpan, HorizontalSpan, int32_t) \
  X(Component, leftMargin, LeftMargin, int32_t) \
  X(Component, maximumHeight, MaximumHeight, int32_t) \
  X(Component, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(Component, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(Component, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(Component, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(Component, maximumWidth, MaximumWidth, int32_t) \
  X(Component, minimumHeight, MinimumHeight, int32_t) \
  X(Component, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(Component, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(Component, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(Component, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(Component, minimumWidth, MinimumWidth, int32_t) \
  X(Component, preferredHeight, PreferredHeight, int32_t) \
  X(Component, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(Component, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(Component, preferredWidth, PreferredWidth, int32_t) \
  X(Component, readOnly, ReadOnly, bool) \
  X(Component, rightMargin, RightMargin, int32_t) \
  X(Component, topMargin, TopMargin, int32_t) \
  X(Component, verticalSpan, VerticalSpan, int32_t) \
  X(Component, visible, Visible, bool) \
  X(Container, bottomBorder, BottomBorder, int32_t) \
  X(Container, bottomMargin, BottomMargin, int32_t) \
  X(Container, bottomPadding, BottomPadding, int32_t) \
  X(Container, enabled, Enabled, bool) \
  X(Container, hint, Hint, WideString) \
  X(Container, horizontalAlignment, HorizontalAlignment, int32_t) \
  X(Container, horizontalSpacing, HorizontalSpacing, int32_t) \
  X(Container, horizontalSpan, HorizontalSpan, int32_t) \
  X(Container, leftBorder, LeftBorder, int32_t) \
  X(Container, leftMargin, LeftMargin, int32_t) \
  X(Container, leftPadding, LeftPadding, int32_t) \
  X(Container, maximumHeight, MaximumHeight, int32_t) \
  X(Container, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(Container, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(Container, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(Container, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(Container, maximumWidth, MaximumWidth, int32_t) \
  X(Container, minimumHeight, MinimumHeight, int32_t) \
  X(Container, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(Container, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(Container, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(Container, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(Container, minimumWidth, MinimumWidth, int32_t) \
  X(Container, preferredHeight, PreferredHeight, int32_t) \
  X(Container, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(Container, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(Container, preferredWidth, PreferredWidth, int32_t) \
  X(Container, readOnly, ReadOnly, bool) \
  X(Container, rightBorder, RightBorder, int32_t) \
  X(Container, rightMargin, RightMargin, int32_t) \
  X(Container, rightPadding, RightPadding, int32_t) \
  X(Container, topBorder, TopBorder, int32_t) \
  X(Container, topMargin, TopMargin, int32_t) \
  X(Container, topPadding, TopPadding, int32_t) \
  X(Container, verticalAlignment, VerticalAlignment, int32_t) \
  X(Container, verticalSpacing, VerticalSpacing, int32_t) \
  X(Container, verticalSpan, VerticalSpan, int32_t) \
  X(Container, visible, Visible, bool) \
  X(DeleteTreeNodeCmd, info, Info, WideString) \
  X(Event, eventName, EventName, WideString) \
  X(Event, info, Info, WideString) \
  X(EventHandler, eventName, EventName, WideString) \
  X(EventHandler, procedureName, ProcedureName, WideString) \
  X(EventHandler, transformationName, TransformationName, WideString) \
  X(ExpandTreeNodeCmd, info, Info, WideString) \
  X(Form, bottomBorder, BottomBorder, int32_t) \
  X(Form, bottomMargin, BottomMargin, int32_t) \
  X(Form, bottomPadding, BottomPadding, int32_t) \
  X(Form, buttonClickOnClose, ButtonClickOnClose, bool) \
  X(Form, caption, Caption, WideString) \
  X(Form, enabled, Enabled, bool) \
  X(Form, hasMaximizeButton, HasMaximizeButton, bool) \
  X(Form, hasMinimizeButton, HasMinimizeButton, bool) \
  X(Form, height, Height, int32_t) \
  X(Form, hint, Hint, WideString) \
  X(Form, horizontalAlignment, HorizontalAlignment, int32_t) \
  X(Form, horizontalSpacing, HorizontalSpacing, int32_t) \
  X(Form, horizontalSpan, HorizontalSpan, int32_t) \
  X(Form, left, Left, int32_t) \
  X(Form, leftBorder, LeftBorder, int32_t) \
  X(Form, leftMargin, LeftMargin, int32_t) \
  X(Form, leftPadding, LeftPadding, int32_t) \
  X(Form, maximumHeight, MaximumHeight, int32_t) \
  X(Form, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(Form, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(Form, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(Form, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(Form, maximumWidth, MaximumWidth, int32_t) \
  X(Form, minimumHeight, MinimumHeight, int32_t) \
  X(Form, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(Form, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(Form, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(Form, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(Form, minimumWidth, MinimumWidth, int32_t) \
  X(Form, preferredHeight, PreferredHeight, int32_t) \
  X(Form, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(Form, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(Form, preferredWidth, PreferredWidth, int32_t) \
  X(Form, readOnly, ReadOnly, bool) \
  X(Form, rightBorder, RightBorder, int32_t) \
  X(Form, rightMargin, RightMargin, int32_t) \
  X(Form, rightPadding, RightPadding, int32_t) \
  X(Form, top, Top, int32_t) \
  X(Form, topBorder, TopBorder, int32_t) \
  X(Form, topMargin, TopMargin, int32_t) \
  X(Form, topPadding, TopPadding, int32_t) \
  X(Form, verticalAlignment, VerticalAlignment, int32_t) \
  X(Form, verticalSpacing, VerticalSpacing, int32_t) \
  X(Form, verticalSpan, VerticalSpan, int32_t) \
  X(Form, visible, Visible, bool) \
  X(Form, width, Width, int32_t) \
  X(GroupBox, bottomBorder, BottomBorder, int32_t) \
  X(GroupBox, bottomMargin, BottomMargin, int32_t) \
  X(GroupBox, bottomPadding, BottomPadding, int32_t) \
  X(GroupBox, caption, Caption, WideString) \
  X(GroupBox, enabled, Enabled, bool) \
  X(GroupBox, hint, Hint, WideString) \
  X(GroupBox, horizontalAlignment, HorizontalAlignment, int32_t) \
  X(GroupBox, horizontalSpacing, HorizontalSpacing, int32_t) \
  X(GroupBox, horizontalSpan, HorizontalSpan, int32_t) \
  X(GroupBox, leftBorder, LeftBorder, int32_t) \
  X(GroupBox, leftMargin, LeftMargin, int32_t) \
  X(GroupBox, leftPadding, LeftPadding, int32_t) \
  X(GroupBox, maximumHeight, MaximumHeight, int32_t) \
  X(GroupBox, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(GroupBox, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(GroupBox, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(GroupBox, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(GroupBox, maximumWidth, MaximumWidth, int32_t) \
  X(GroupBox, minimumHeight, MinimumHeight, int32_t) \
  X(GroupBox, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(GroupBox, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(GroupBox, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(GroupBox, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(GroupBox, minimumWidth, MinimumWidth, int32_t) \
  X(GroupBox, preferredHeight, PreferredHeight, int32_t) \
  X(GroupBox, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(GroupBox, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(GroupBox, preferredWidth, PreferredWidth, int32_t) \
  X(GroupBox, readOnly, ReadOnly, bool) \
  X(GroupBox, rightBorder, RightBorder, int32_t) \
  X(GroupBox, rightMargin, RightMargin, int32_t) \
  X(GroupBox, rightPadding, RightPadding, int32_t) \
  X(GroupBox, topBorder, TopBorder, int32_t) \
  X(GroupBox, topMargin, TopMargin, int32_t) \
  X(GroupBox, topPadding, TopPadding, int32_t) \
  X(GroupBox, verticalAlignment, VerticalAlignment, int32_t) \
  X(GroupBox, verticalSpacing, VerticalSpacing, int32_t) \
  X(GroupBox, verticalSpan, VerticalSpan, int32_t) \
  X(GroupBox, visible, Visible, bool) \
  X(HorizontalBox, bottomBorder, BottomBorder, int32_t) \
  X(HorizontalBox, bottomMargin, BottomMargin, int32_t) \
  X(HorizontalBox, bottomPadding, BottomPadding, int32_t) \
  X(HorizontalBox, enabled, Enabled, bool) \
  X(HorizontalBox, hint, Hint, WideString) \
  X(HorizontalBox, horizontalAlignment, HorizontalAlignment, int32_t) \
  X(HorizontalBox, horizontalSpacing, HorizontalSpacing, int32_t) \
  X(HorizontalBox, horizontalSpan, HorizontalSpan, int32_t) \
  X(HorizontalBox, leftBorder, LeftBorder, int32_t) \
  X(HorizontalBox, leftMargin, LeftMargin, int32_t) \
  X(HorizontalBox, leftPadding, LeftPadding, int32_t) \
  X(HorizontalBox, maximumHeight, MaximumHeight, int32_t) \
  X(HorizontalBox, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(HorizontalBox, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(HorizontalBox, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(HorizontalBox, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(HorizontalBox, maximumWidth, MaximumWidth, int32_t) \
  X(HorizontalBox, minimumHeight, MinimumHeight, int32_t) \
  X(HorizontalBox, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(HorizontalBox, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(HorizontalBox, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(HorizontalBox, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(HorizontalBox, minimumWidth, MinimumWidth, int32_t) \
  X(HorizontalBox, preferredHeight, PreferredHeight, int32_t) \
  X(HorizontalBox, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(HorizontalBox, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(HorizontalBox, preferredWidth, PreferredWidth, int32_t) \
  X(HorizontalBox, readOnly, ReadOnly, bool) \
  X(HorizontalBox, rightBorder, RightBorder, int32_t) \
  X(HorizontalBox, rightMargin, RightMargin, int32_t) \
  X(HorizontalBox, rightPadding, RightPadding, int32_t) \
  X(HorizontalBox, topBorder, TopBorder, int32_t) \
  X(HorizontalBox, topMargin, TopMargin, int32_t) \
  X(HorizontalBox, topPadding, TopPadding, int32_t) \
  X(HorizontalBox, verticalAlignment, VerticalAlignment, int32_t) \
  X(HorizontalBox, verticalSpacing, VerticalSpacing, int32_t) \
  X(HorizontalBox, verticalSpan, VerticalSpan, int32_t) \
  X(HorizontalBox, visible, Visible, bool) \
  X(HorizontalScrollBox, bottomBorder, BottomBorder, int32_t) \
  X(HorizontalScrollBox, bottomMargin, BottomMargin, int32_t) \
  X(HorizontalScrollBox, bottomPadding, BottomPadding, int32_t) \
  X(HorizontalScrollBox, enabled, Enabled, bool) \
  X(HorizontalScrollBox, hint, Hint, WideString) \
  X(HorizontalScrollBox, horizontalAlignment, HorizontalAlignment, int32_t) \
  X(HorizontalScrollBox, horizontalSpacing, HorizontalSpacing, int32_t) \
  X(HorizontalScrollBox, horizontalSpan, HorizontalSpan, int32_t) \
  X(HorizontalScrollBox, leftBorder, LeftBorder, int32_t) \
  X(HorizontalScrollBox, leftMargin, LeftMargin, int32_t) \
  X(HorizontalScrollBox, leftPadding, LeftPadding, int32_t) \
  X(HorizontalScrollBox, maximumHeight, MaximumHeight, int32_t) \
  X(HorizontalScrollBox, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(HorizontalScrollBox, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(HorizontalScrollBox, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(HorizontalScrollBox, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(HorizontalScrollBox, maximumWidth, MaximumWidth, int32_t) \
  X(HorizontalScrollBox, minimumHeight, MinimumHeight, int32_t) \
  X(HorizontalScrollBox, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(HorizontalScrollBox, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(HorizontalScrollBox, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(HorizontalScrollBox, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(HorizontalScrollBox, minimumWidth, MinimumWidth, int32_t) \
  X(HorizontalScrollBox, preferredHeight, PreferredHeight, int32_t) \
  X(HorizontalScrollBox, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(HorizontalScrollBox, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(HorizontalScrollBox, preferredWidth, PreferredWidth, int32_t) \
  X(HorizontalScrollBox, readOnly, ReadOnly, bool) \
  X(HorizontalScrollBox, rightBorder, RightBorder, int32_t) \
  X(HorizontalScrollBox, rightMargin, RightMargin, int32_t) \
  X(HorizontalScrollBox, rightPadding, RightPadding, int32_t) \
  X(HorizontalScrollBox, topBorder, TopBorder, int32_t) \
  X(HorizontalScrollBox, topMargin, TopMargin, int32_t) \
  X(HorizontalScrollBox, topPadding, TopPadding, int32_t) \
  X(HorizontalScrollBox, verticalAlignment, VerticalAlignment, int32_t) \
  X(HorizontalScrollBox, verticalSpacing, VerticalSpacing, int32_t) \
  X(HorizontalScrollBox, verticalSpan, VerticalSpan, int32_t) \
  X(HorizontalScrollBox, visible, Visible, bool) \
  X(HorizontalScrollBoxWrapper, bottomBorder, BottomBorder, int32_t) \
  X(HorizontalScrollBoxWrapper, bottomMargin, BottomMargin, int32_t) \
  X(HorizontalScrollBoxWrapper, bottomPadding, BottomPadding, int32_t) \
  X(HorizontalScrollBoxWrapper, enabled, Enabled, bool) \
  X(HorizontalScrollBoxWrapper, hint, Hint, WideString) \
  X(HorizontalScrollBoxWrapper, horizontalAlignment, HorizontalAlignment, int32_t) \
  X(HorizontalScrollBoxWrapper, horizontalSpacing, HorizontalSpacing, int32_t) \
  X(HorizontalScrollBoxWrapper, horizontalSpan, HorizontalSpan, int32_t) \
  X(HorizontalScrollBoxWrapper, leftBorder, LeftBorder, int32_t) \
  X(HorizontalScrollBoxWrapper, leftMargin, LeftMargin, int32_t) \
  X(HorizontalScrollBoxWrapper, leftPadding, LeftPadding, int32_t) \
  X(HorizontalScrollBoxWrapper, maximumHeight, MaximumHeight, int32_t) \
  X(HorizontalScrollBoxWrapper, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(HorizontalScrollBoxWrapper, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(HorizontalScrollBoxWrapper, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(HorizontalScrollBoxWrapper, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(HorizontalScrollBoxWrapper, maximumWidth, MaximumWidth, int32_t) \
  X(HorizontalScrollBoxWrapper, minimumHeight, MinimumHeight, int32_t) \
  X(HorizontalScrollBoxWrapper, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(HorizontalScrollBoxWrapper, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(HorizontalScrollBoxWrapper, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(HorizontalScrollBoxWrapper, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(HorizontalScrollBoxWrapper, minimumWidth, MinimumWidth, int32_t) \
  X(HorizontalScrollBoxWrapper, preferredHeight, PreferredHeight, int32_t) \
  X(HorizontalScrollBoxWrapper, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(HorizontalScrollBoxWrapper, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(HorizontalScrollBoxWrapper, preferredWidth, PreferredWidth, int32_t) \
  X(HorizontalScrollBoxWrapper, readOnly, ReadOnly, bool) \
  X(HorizontalScrollBoxWrapper, rightBorder, RightBorder, int32_t) \
  X(HorizontalScrollBoxWrapper, rightMargin, RightMargin, int32_t) \
  X(HorizontalScrollBoxWrapper, rightPadding, RightPadding, int32_t) \
  X(HorizontalScrollBoxWrapper, topBorder, TopBorder, int32_t) \
  X(HorizontalScrollBoxWrapper, topMargin, TopMargin, int32_t) \
  X(HorizontalScrollBoxWrapper, topPadding, TopPadding, int32_t) \
  X(HorizontalScrollBoxWrapper, verticalAlignment, VerticalAlignment, int32_t) \
  X(HorizontalScrollBoxWrapper, verticalSpacing, VerticalSpacing, int32_t) \
  X(HorizontalScrollBoxWrapper, verticalSpan, VerticalSpan, int32_t) \
  X(HorizontalScrollBoxWrapper, visible, Visible, bool) \
  X(Image, bottomMargin, BottomMargin, int32_t) \
  X(Image, editable, Editable, bool) \
  X(Image, enabled, Enabled, bool) \
  X(Image, fileName, FileName, WideString) \
  X(Image, hint, Hint, WideString) \
  X(Image, horizontalSpan, HorizontalSpan, int32_t) \
  X(Image, leftMargin, LeftMargin, int32_t) \
  X(Image, maximumHeight, MaximumHeight, int32_t) \
  X(Image, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(Image, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(Image, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(Image, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(Image, maximumWidth, MaximumWidth, int32_t) \
  X(Image, minimumHeight, MinimumHeight, int32_t) \
  X(Image, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(Image, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(Image, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(Image, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(Image, minimumWidth, MinimumWidth, int32_t) \
  X(Image, preferredHeight, PreferredHeight, int32_t) \
  X(Image, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(Image, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(Image, preferredWidth, PreferredWidth, int32_t) \
  X(Image, readOnly, ReadOnly, bool) \
  X(Image, rightMargin, RightMargin, int32_t) \
  X(Image, topMargin, TopMargin, int32_t) \
  X(Image, verticalSpan, VerticalSpan, int32_t) \
  X(Image, visible, Visible, bool) \
  X(InputField, bottomMargin, BottomMargin, int32_t) \
  X(InputField, editable, Editable, bool) \
  X(InputField, enabled, Enabled, bool) \
  X(InputField, hint, Hint, WideString) \
  X(InputField, horizontalSpan, HorizontalSpan, int32_t) \
  X(InputField, leftMargin, LeftMargin, int32_t) \
  X(InputField, maximumHeight, MaximumHeight, int32_t) \
  X(InputField, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(InputField, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(InputField, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(InputField, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(InputField, maximumWidth, MaximumWidth, int32_t) \
  X(InputField, minimumHeight, MinimumHeight, int32_t) \
  X(InputField, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(InputField, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(InputField, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(InputField, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(InputField, minimumWidth, MinimumWidth, int32_t) \
  X(InputField, multiLine, MultiLine, bool) \
  X(InputField, outlineColor, OutlineColor, int32_t) \
  X(InputField, preferredHeight, PreferredHeight, int32_t) \
  X(InputField, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(InputField, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(InputField, preferredWidth, PreferredWidth, int32_t) \
  X(InputField, readOnly, ReadOnly, bool) \
  X(InputField, rightMargin, RightMargin, int32_t) \
  X(InputField, text, Text, WideString) \
  X(InputField, topMargin, TopMargin, int32_t) \
  X(InputField, verticalSpan, VerticalSpan, int32_t) \
  X(InputField, visible, Visible, bool) \
  X(Label, bottomMargin, BottomMargin, int32_t) \
  X(Label, caption, Caption, WideString) \
  X(Label, enabled, Enabled, bool) \
  X(Label, hint, Hint, WideString) \
  X(Label, horizontalSpan, HorizontalSpan, int32_t) \
  X(Label, leftMargin, LeftMargin, int32_t) \
  X(Label, maximumHeight, MaximumHeight, int32_t) \
  X(Label, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(Label, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(Label, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(Label, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(Label, maximumWidth, MaximumWidth, int32_t) \
  X(Label, minimumHeight, MinimumHeight, int32_t) \
  X(Label, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(Label, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(Label, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(Label, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(Label, minimumWidth, MinimumWidth, int32_t) \
  X(Label, preferredHeight, PreferredHeight, int32_t) \
  X(Label, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(Label, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(Label, preferredWidth, PreferredWidth, int32_t) \
  X(Label, readOnly, ReadOnly, bool) \
  X(Label, rightMargin, RightMargin, int32_t) \
  X(Label, topMargin, TopMargin, int32_t) \
  X(Label, verticalSpan, VerticalSpan, int32_t) \
  X(Label, visible, Visible, bool) \
  X(ListBox, bottomMargin, BottomMargin, int32_t) \
  X(ListBox, enabled, Enabled, bool) \
  X(ListBox, hint, Hint, WideString) \
  X(ListBox, horizontalSpan, HorizontalSpan, int32_t) \
  X(ListBox, leftMargin, LeftMargin, int32_t) \
  X(ListBox, maximumHeight, MaximumHeight, int32_t) \
  X(ListBox, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(ListBox, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(ListBox, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(ListBox, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(ListBox, maximumWidth, MaximumWidth, int32_t) \
  X(ListBox, minimumHeight, MinimumHeight, int32_t) \
  X(ListBox, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(ListBox, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(ListBox, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(ListBox, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(ListBox, minimumWidth, MinimumWidth, int32_t) \
  X(ListBox, multiSelect, MultiSelect, bool) \
  X(ListBox, preferredHeight, PreferredHeight, int32_t) \
  X(ListBox, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(ListBox, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(ListBox, preferredWidth, PreferredWidth, int32_t) \
  X(ListBox, readOnly, ReadOnly, bool) \
  X(ListBox, rightMargin, RightMargin, int32_t) \
  X(ListBox, topMargin, TopMargin, int32_t) \
  X(ListBox, verticalSpan, VerticalSpan, int32_t) \
  X(ListBox, visible, Visible, bool) \
  X(ListBoxChangeEvent, eventName, EventName, WideString) \
  X(ListBoxChangeEvent, info, Info, WideString) \
  X(MultiLineTextBox, bottomMargin, BottomMargin, int32_t) \
  X(MultiLineTextBox, editable, Editable, bool) \
  X(MultiLineTextBox, enabled, Enabled, bool) \
  X(MultiLineTextBox, hint, Hint, WideString) \
  X(MultiLineTextBox, horizontalSpan, HorizontalSpan, int32_t) \
  X(MultiLineTextBox, leftMargin, LeftMargin, int32_t) \
  X(MultiLineTextBox, maximumHeight, MaximumHeight, int32_t) \
  X(MultiLineTextBox, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(MultiLineTextBox, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(MultiLineTextBox, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(MultiLineTextBox, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(MultiLineTextBox, maximumWidth, MaximumWidth, int32_t) \
  X(MultiLineTextBox, minimumHeight, MinimumHeight, int32_t) \
  X(MultiLineTextBox, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(MultiLineTextBox, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(MultiLineTextBox, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(MultiLineTextBox, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(MultiLineTextBox, minimumWidth, MinimumWidth, int32_t) \
  X(MultiLineTextBox, multiLine, MultiLine, bool) \
  X(MultiLineTextBox, outlineColor, OutlineColor, int32_t) \
  X(MultiLineTextBox, preferredHeight, PreferredHeight, int32_t) \
  X(MultiLineTextBox, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(MultiLineTextBox, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(MultiLineTextBox, preferredWidth, PreferredWidth, int32_t) \
  X(MultiLineTextBox, readOnly, ReadOnly, bool) \
  X(MultiLineTextBox, rightMargin, RightMargin, int32_t) \
  X(MultiLineTextBox, text, Text, WideString) \
  X(MultiLineTextBox, topMargin, TopMargin, int32_t) \
  X(MultiLineTextBox, verticalSpan, VerticalSpan, int32_t) \
  X(MultiLineTextBox, visible, Visible, bool) \
  X(MultiLineTextBoxChangeEvent, eventName, EventName, WideString) \
  X(MultiLineTextBoxChangeEvent, info, Info, WideString) \
  X(RadioButton, bottomMargin, BottomMargin, int32_t) \
  X(RadioButton, caption, Caption, WideString) \
  X(RadioButton, enabled, Enabled, bool) \
  X(RadioButton, hint, Hint, WideString) \
  X(RadioButton, horizontalSpan, HorizontalSpan, int32_t) \
  X(RadioButton, leftMargin, LeftMargin, int32_t) \
  X(RadioButton, maximumHeight, MaximumHeight, int32_t) \
  X(RadioButton, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(RadioButton, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(RadioButton, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(RadioButton, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(RadioButton, maximumWidth, MaximumWidth, int32_t) \
  X(RadioButton, minimumHeight, MinimumHeight, int32_t) \
  X(RadioButton, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(RadioButton, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(RadioButton, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(RadioButton, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(RadioButton, minimumWidth, MinimumWidth, int32_t) \
  X(RadioButton, preferredHeight, PreferredHeight, int32_t) \
  X(RadioButton, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(RadioButton, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(RadioButton, preferredWidth, PreferredWidth, int32_t) \
  X(RadioButton, readOnly, ReadOnly, bool) \
  X(RadioButton, rightMargin, RightMargin, int32_t) \
  X(RadioButton, selected, Selected, bool) \
  X(RadioButton, topMargin, TopMargin, int32_t) \
  X(RadioButton, verticalSpan, VerticalSpan, int32_t) \
  X(RadioButton, visible, Visible, bool) \
  X(Row, bottomBorder, BottomBorder, int32_t) \
  X(Row, bottomMargin, BottomMargin, int32_t) \
  X(Row, bottomPadding, BottomPadding, int32_t) \
  X(Row, enabled, Enabled, bool) \
  X(Row, hint, Hint, WideString) \
  X(Row, horizontalAlignment, HorizontalAlignment, int32_t) \
  X(Row, horizontalSpacing, HorizontalSpacing, int32_t) \
  X(Row, horizontalSpan, HorizontalSpan, int32_t) \
  X(Row, leftBorder, LeftBorder, int32_t) \
  X(Row, leftMargin, LeftMargin, int32_t) \
  X(Row, leftPadding, LeftPadding, int32_t) \
  X(Row, maximumHeight, MaximumHeight, int32_t) \
  X(Row, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(Row, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(Row, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(Row, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(Row, maximumWidth, MaximumWidth, int32_t) \
  X(Row, minimumHeight, MinimumHeight, int32_t) \
  X(Row, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(Row, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(Row, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(Row, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(Row, minimumWidth, MinimumWidth, int32_t) \
  X(Row, preferredHeight, PreferredHeight, int32_t) \
  X(Row, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(Row, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(Row, preferredWidth, PreferredWidth, int32_t) \
  X(Row, readOnly, ReadOnly, bool) \
  X(Row, rightBorder, RightBorder, int32_t) \
  X(Row, rightMargin, RightMargin, int32_t) \
  X(Row, rightPadding, RightPadding, int32_t) \
  X(Row, topBorder, TopBorder, int32_t) \
  X(Row, topMargin, TopMargin, int32_t) \
  X(Row, topPadding, TopPadding, int32_t) \
  X(Row, verticalAlignment, VerticalAlignment, int32_t) \
  X(Row, verticalSpacing, VerticalSpacing, int32_t) \
  X(Row, verticalSpan, VerticalSpan, int32_t) \
  X(Row, visible, Visible, bool) \
  X(RowMovedEvent, info, Info, WideString) \
  X(SelectTreeNodeCmd, info, Info, WideString) \
  X(Stack, bottomBorder, BottomBorder, int32_t) \
  X(Stack, bottomMargin, BottomMargin, int32_t) \
  X(Stack, bottomPadding, BottomPadding, int32_t) \
  X(Stack, enabled, Enabled, bool) \
  X(Stack, hint, Hint, WideString) \
  X(Stack, horizontalAlignment, HorizontalAlignment, int32_t) \
  X(Stack, horizontalSpacing, HorizontalSpacing, int32_t) \
  X(Stack, horizontalSpan, HorizontalSpan, int32_t) \
  X(Stack, leftBorder, LeftBorder, int32_t) \
  X(Stack, leftMargin, LeftMargin, int32_t) \
  X(Stack, leftPadding, LeftPadding, int32_t) \
  X(Stack, maximumHeight, MaximumHeight, int32_t) \
  X(Stack, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(Stack, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(Stack, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(Stack, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(Stack, maximumWidth, MaximumWidth, int32_t) \
  X(Stack, minimumHeight, MinimumHeight, int32_t) \
  X(Stack, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(Stack, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(Stack, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(Stack, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(Stack, minimumWidth, MinimumWidth, int32_t) \
  X(Stack, preferredHeight, PreferredHeight, int32_t) \
  X(Stack, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(Stack, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(Stack, preferredWidth, PreferredWidth, int32_t) \
  X(Stack, readOnly, ReadOnly, bool) \
  X(Stack, rightBorder, RightBorder, int32_t) \
  X(Stack, rightMargin, RightMargin, int32_t) \
  X(Stack, rightPadding, RightPadding, int32_t) \
  X(Stack, topBorder, TopBorder, int32_t) \
  X(Stack, topMargin, TopMargin, int32_t) \
  X(Stack, topPadding, TopPadding, int32_t) \
  X(Stack, verticalAlignment, VerticalAlignment, int32_t) \
  X(Stack, verticalSpacing, VerticalSpacing, int32_t) \
  X(Stack, verticalSpan, VerticalSpan, int32_t) \
  X(Stack, visible, Visible, bool) \
  X(Tab, bottomBorder, BottomBorder, int32_t) \
  X(Tab, bottomMargin, BottomMargin, int32_t) \
  X(Tab, bottomPadding, BottomPadding, int32_t) \
  X(Tab, caption, Caption, WideString) \
  X(Tab, enabled, Enabled, bool) \
  X(Tab, hint, Hint, WideString) \
  X(Tab, horizontalAlignment, HorizontalAlignment, int32_t) \
  X(Tab, horizontalSpacing, HorizontalSpacing, int32_t) \
  X(Tab, horizontalSpan, HorizontalSpan, int32_t) \
  X(Tab, leftBorder, LeftBorder, int32_t) \
  X(Tab, leftMargin, LeftMargin, int32_t) \
  X(Tab, leftPadding, LeftPadding, int32_t) \
  X(Tab, maximumHeight, MaximumHeight, int32_t) \
  X(Tab, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(Tab, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(Tab, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(Tab, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(Tab, maximumWidth, MaximumWidth, int32_t) \
  X(Tab, minimumHeight, MinimumHeight, int32_t) \
  X(Tab, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(Tab, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(Tab, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(Tab, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(Tab, minimumWidth, MinimumWidth, int32_t) \
  X(Tab, preferredHeight, PreferredHeight, int32_t) \
  X(Tab, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(Tab, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(Tab, preferredWidth, PreferredWidth, int32_t) \
  X(Tab, readOnly, ReadOnly, bool) \
  X(Tab, rightBorder, RightBorder, int32_t) \
  X(Tab, rightMargin, RightMargin, int32_t) \
  X(Tab, rightPadding, RightPadding, int32_t) \
  X(Tab, topBorder, TopBorder, int32_t) \
  X(Tab, topMargin, TopMargin, int32_t) \
  X(Tab, topPadding, TopPadding, int32_t) \
  X(Tab, verticalAlignment, VerticalAlignment, int32_t) \
  X(Tab, verticalSpacing, VerticalSpacing, int32_t) \
  X(Tab, verticalSpan, VerticalSpan, int32_t) \
  X(Tab, visible, Visible, bool) \
  X(TabChangeEvent, eventName, EventName, WideString) \
  X(TabChangeEvent, info, Info, WideString) \
  X(TabContainer, bottomBorder, BottomBorder, int32_t) \
  X(TabContainer, bottomMargin, BottomMargin, int32_t) \
  X(TabContainer, bottomPadding, BottomPadding, int32_t) \
  X(TabContainer, enabled, Enabled, bool) \
  X(TabContainer, hint, Hint, WideString) \
  X(TabContainer, horizontalAlignment, HorizontalAlignment, int32_t) \
  X(TabContainer, horizontalSpacing, HorizontalSpacing, int32_t) \
  X(TabContainer, horizontalSpan, HorizontalSpan, int32_t) \
  X(TabContainer, leftBorder, LeftBorder, int32_t) \
  X(TabContainer, leftMargin, LeftMargin, int32_t) \
  X(TabContainer, leftPadding, LeftPadding, int32_t) \
  X(TabContainer, maximumHeight, MaximumHeight, int32_t) \
  X(TabContainer, maximumHorizontalGrowFactor, MaximumHorizontalGrowFactor, float) \
  X(TabContainer, maximumRelativeHeight, MaximumRelativeHeight, float) \
  X(TabContainer, maximumRelativeWidth, MaximumRelativeWidth, float) \
  X(TabContainer, maximumVerticalGrowFactor, MaximumVerticalGrowFactor, float) \
  X(TabContainer, maximumWidth, MaximumWidth, int32_t) \
  X(TabContainer, minimumHeight, MinimumHeight, int32_t) \
  X(TabContainer, minimumHorizontalShrinkFactor, MinimumHorizontalShrinkFactor, float) \
  X(TabContainer, minimumRelativeHeight, MinimumRelativeHeight, float) \
  X(TabContainer, minimumRelativeWidth, MinimumRelativeWidth, float) \
  X(TabContainer, minimumVerticalShrinkFactor, MinimumVerticalShrinkFactor, float) \
  X(TabContainer, minimumWidth, MinimumWidth, int32_t) \
  X(TabContainer, preferredHeight, PreferredHeight, int32_t) \
  X(TabContainer, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(TabContainer, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(TabContainer, preferredWidth, PreferredWidth, int32_t) \
  X(TabContainer, readOnly, ReadOnly, bool) \
  X(TabContainer, rightBorder, RightBorder, int32_t) \
  X(TabContainer, rightMargin, RightMargin, int32_t) \
  X(TabContainer, rightPadding, RightPadding, int32_t) \
  X(TabContainer, topBorder, TopBorder, int32_t) \
  X(TabContainer, topMargin, TopMargin, int32_t) \
  X(TabContainer, topPadding, TopPadding, int32_t) \
  X(TabContainer, verticalAlignment, VerticalAlignment, int32_t) \
  X(TabContainer, verticalSpacing, VerticalSpacing, int32_t) \
  X(TabContainer, verticalSpan, VerticalSpan, int32_t) \
  X(TabContainer, visible, Visible, bool) \
  X(TableComponent, bottomMargin, BottomMargin, int32_t) \
  X(TableComponent, enabled, Enabled, bool) \
  X(TableComponent, hint, Hint, WideString) \
  X(TableComponent, visible, Visible, bool) \
  X(TableDiagram, bottomBorder, BottomBorder, int32_t) \
  X(TableDiagram, caption, Caption, WideString) \
  X(TableDiagram, hasMaximizeButton, HasMaximizeButton, bool) \
  X(TableDiagram, left, Left, int32_t) \
  X(TableDiagram, topPadding, TopPadding, int32_t) \
  X(TableDiagram, visible, Visible, bool) \
  X(TableDiagram, width, Width, int32_t) \
  X(TextArea, bottomMargin, BottomMargin, int32_t) \
  X(TextArea, visible, Visible, bool) \
  X(TextBox, bottomMargin, BottomMargin, int32_t) \
  X(TextBox, editable, Editable, bool) \
  X(TextBox, maximumHeight, MaximumHeight, int32_t) \
  X(TextBox, minimumHeight, MinimumHeight, int32_t) \
  X(TextBox, multiLine, MultiLine, bool) \
  X(TextBox, outlineColor, OutlineColor, int32_t) \
  X(TextBox, preferredHeight, PreferredHeight, int32_t) \
  X(TextBox, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(TextBox, preferredWidth, PreferredWidth, int32_t) \
  X(TextBox, text, Text, WideString) \
  X(TextBox, visible, Visible, bool) \
  X(TextLine, deleted, Deleted, bool) \
  X(TextLine, edited, Edited, bool) \
  X(TextLine, inserted, Inserted, bool) \
  X(TextLine, text, Text, WideString) \
  X(Tree, bottomMargin, BottomMargin, int32_t) \
  X(Tree, preferredHeight, PreferredHeight, int32_t) \
  X(Tree, preferredRelativeHeight, PreferredRelativeHeight, float) \
  X(Tree, preferredRelativeWidth, PreferredRelativeWidth, float) \
  X(Tree, preferredWidth, PreferredWidth, int32_t) \
  X(Tree, visible, Visible, bool) \
  X(TreeNode, expanded, Expanded, bool) \
  X(TreeNode, text, Text, WideString) \
  X(TreeNodeMoveEvent, eventName, EventName, WideString) \
  X(TreeNodeMoveEvent, info, Info, WideString) \
  X(TreeNodeSelectEvent, eventName, EventName, WideString) \
  X(TreeNodeSelectEvent, info, Info, WideString) \
  X(VTable, bottomMargin, BottomMargin, int32_t) \
  X(VTable, editable, Editable, bool) \
  X(VTable, movableRows, MovableRows, bool) \
  X(VTable, preferredHeight, PreferredHeight, int32_t) \
  X(VTable, preferredWidth, PreferredWidth, int32_t) \
  X(VTable, visible, Visible, bool) \
  X(VTableCell, value, Value, WideString) \
  X(VTableColumnType, caption, Caption, WideString) \
  X(VTableColumnType, defaultValue, DefaultValue, WideString) \
  X(VTableColumnType, editable, Editable, bool) \
  X(VTableColumnType, width, Width, int32_t) \
  X(VTableRow, deleted, Deleted, bool) \
  X(VTableRow, edited, Edited, bool) \
  X(VTableRow, inserted, Inserted, bool) \
  X(VTableType, bottomMargin, BottomMargin, int32_t) \
  X(VTableType, editable, Editable, bool) \
  X(VTableType, insertButtonCaption, InsertButtonCaption, WideString) \
  X(VTableType, movableRows, MovableRows, bool) \
  X(VTableType, visible, Visible, bool) \
  X(VerticalBox, bottomBorder, BottomBorder, int32_t) \
  X(VerticalBox, hint, Hint, WideString) \
  X(VerticalBox, topPadding, TopPadding, int32_t) \
  X(VerticalBox, verticalSpacing, VerticalSpacing, int32_t) \
  X(VerticalBox, visible, Visible, bool) \
  X(VerticalScrollBox, bottomBorder, BottomBorder, int32_t) \
  X(VerticalScrollBox, maximumWidth, MaximumWidth, int32_t) \
  X(VerticalScrollBox, visible, Visible, bool) \
  X(VerticalScrollBoxWrapper, bottomBorder, BottomBorder, int32_t) \
  X(VerticalScrollBoxWrapper, maximumWidth, MaximumWidth, int32_t) \
  X(VerticalScrollBoxWrapper, visible, Visible, bool) \

// The role name is also the member name, so no suffix column is needed: X(Button, formOnClick,
// Form) stands for r.formOnClick() with Form members. Role names repeat between classes, for
// example selected in ComboBox, ListBox and ListBoxChangeEvent, so an identifier built by X must
// include the class. The columns do not tell whether a role holds one member or several. The last
// entry ends in a backslash too, so the blank line after the list is what ends the macro; without
// it the next #define would be drawn into this one.
#define DIALOG_ROLES(X) \
  X(Button, cancelButtonForm, Form) \
  X(Button, constantFormOnClick, Form) \
  X(Button, defaultButtonForm, Form) \
  X(Button, formOnClick, Form) \
  X(ComboBox, item, Item) \
  X(ComboBox, selected, Item) \
  X(Command, next, Command) \
  X(Command, receiver, Component) \
  X(Component, container, Container) \
  X(Component, eventHandler, EventHandler) \
  X(Component, relativeHeightGroup, Group) \
  X(Component, relativeWidthGroup, Group) \
  X(Container, component, Component) \
  X(Event, form, Form) \
  X(Event, source, EventSource) \
  X(Form, focusOrder, Component) \
  X(Form, focused, Component) \
  X(Item, parentListBox, ListBox) \
  X(ListBox, item, Item) \
  X(ListBox, selected, Item) \
  X(ListBoxChangeEvent, deselected, Item) \
  X(ListBoxChangeEvent, form, Form) \
  X(ListBoxChangeEvent, selected, Item) \
  X(ListBoxChangeEvent, source, EventSource) \
  X(MultiLineTextBox, current, TextLine) \
  X(MultiLineTextBox, textLine, TextLine) \
  X(MultiLineTextBoxChangeEvent, deleted, TextLine) \
  X(MultiLineTextBoxChangeEvent, edited, TextLine) \
  X(MultiLineTextBoxChangeEvent, inserted, TextLine) \
  X(MultiLineTextBoxChangeEvent, source, EventSource) \
  X(SelectTreeNodeCmd, treeNode, TreeNode) \
  X(Tab, component, Component) \
  X(TabChangeEvent, form, Form) \
  X(TabChangeEvent, source, EventSource) \
  X(TabChangeEvent, tab, Tab) \
  X(TabContainer, activeTab, Tab) \
  X(TabContainer, component, Component) \

// The second argument is a whole expression, so X can place it in a statement or turn it into a
// string, but cannot paste it into a name. X must bring a reference called r of the given class
// into scope; static calls such as Button::none() leave it unused. A comma outside parentheses
// would split an entry into three arguments. Entries are sorted by member name and do not form a
// call sequence: Column::destroy(r) stands before r.isColumn(), so running them in order on one
// object would use it after its destruction. Some roles appear here as well, such as item of
// ComboBox.
#define DIALOG_OTHER_MEMBERS(X) \
  X(Button, r.asComponent()) \
  X(Button, r.assign(r)) \
  X(Button, r.cancelButtonForm()) \
  X(Button, r.defaultButtonForm()) \
  X(Button, r.isButton()) \
  X(Button, r.isId(0)) \
  X(Button, r.isNotId(0)) \
  X(Button, Button::none()) \
  X(CheckBox, r.asComponent()) \
  X(CheckBox, r.assign(r)) \
  X(CheckBox, r.isButton()) \
  X(CheckBox, r.isCheckBox()) \
  X(CheckBox, r.isId(0)) \
  X(CheckBox, r.isNotId(0)) \
  X(CheckBox, CheckBox::none()) \
  X(Class, r.asComboBox()) \
  X(Class, r.id()) \
  X(Class, r.isComboBox()) \
  X(Class, r.isKindOfCommand()) \
  X(Column, r.asHorizontalBox()) \
  X(Column, r.asHorizontalScrollBox()) \
  X(Column, r.asHorizontalScrollBoxWrapper()) \
  X(Column, r.assign(r)) \
  X(Column, Column::create()) \
  X(Column, Column::destroy(r)) \
  X(Column, Column::instance(0)) \
  X(Column, Column::instanceCount()) \
  X(Column, r.isColumn()) \
  X(Column, r.isGroupBox()) \
  X(Column, r.isId(0)) \
  X(Column, r.isKindOfContainer()) \
  X(Column, r.isKindOfHorizontalBox()) \
  X(Column, r.isKindOfHorizontalScrollBox()) \
  X(Column, r.isNotId(0)) \
  X(Column, Column::none()) \
  X(ColumnMovedEvent, r.isColumnMovedEvent()) \
  X(ComboBox, r.asComboBox()) \
  X(ComboBox, r.asComponent()) \
  X(ComboBox, r.assign(r)) \
  X(ComboBox, r.isButton()) \
  X(ComboBox, r.isCheckBox()) \
  X(ComboBox, r.isComboBox()) \
  X(ComboBox, r.item()) \
  X(ComboBox, r.selected()) \
  X(Command, r.asAddTreeNodeCmd()) \
  X(Command, r.asCollapseTreeNodeCmd()) \
  X(Command, r.asDeleteTreeNodeCmd()) \
  X(Command, r.asEventSource()) \
  X(Command, r.asExpandTreeNodeCmd()) \
  X(Command, r.asSelectTreeNodeCmd()) \
  X(Command, r.assign(r)) \
  X(Command, Command::create()) \
  X(Command, Command::destroy(r)) \
  X(Command, Command::fromNull(0)) \
  X(Command, Command::instance(0)) \
  X(Command, Command::instanceCount()) \
  X(Command, r.isAddTreeNodeCmd()) \
  X(Command, r.isCollapseTreeNodeCmd()) \
  X(Command, r.isCommand()) \
  X(Command, r.isDeleteTreeNodeCmd()) \
  X(Command, r.isExpandTreeNodeCmd()) \
  X(Command, r.isId(0)) \
  X(Command, r.isNotId(0)) \
  X(Command, r.isSelectTreeNodeCmd()) \
  X(Command, Command::none()) \
  X(Component, r.asButton()) \
  X(Component, r.asCheckBox()) \
  X(Component, r.asClass()) \
  X(Component, r.asColumn()) \
  X(Component, r.asComboBox()) \
  X(Component, r.asContainer()) \
  X(Component, r.asEventSource()) \
  X(Component, r.asForm()) \
  X(Component, r.asGroupBox()) \
  X(Component, r.asHorizontalBox()) \
  X(Component, r.asHorizontalScrollBox()) \
  X(Component, r.asHorizontalScrollBoxWrapper()) \
  X(Component, r.asImage()) \
  X(Component, r.asInputField()) \
  X(Component, r.asLabel()) \
  X(Component, r.asListBox()) \
  X(Component, r.asMultiLineTextBox()) \
  X(Component, r.asRadioButton()) \
  X(Component, r.asRow()) \
  X(Component, r.asScrollBox()) \
  X(Component, r.asStack()) \
  X(Component, r.asTab()) \
  X(Component, r.asTabContainer()) \
  X(Component, r.asTableComponent()) \
  X(Component, r.asTableDiagram()) \
  X(Component, r.asTextArea()) \
  X(Component, r.asTextBox()) \
  X(Component, r.asTree()) \
  X(Component, r.asVTable()) \
  X(Component, r.asVTableType()) \
  X(Component, r.asVerticalBox()) \
  X(Component, r.asVerticalScrollBox()) \
  X(Component, r.asVerticalScrollBoxWrapper()) \
  X(Component, r.assign(r)) \
  X(Component, Component::create()) \
  X(Component, Component::destroy(r)) \
  X(Component, Component::fromNull(0)) \
  X(Component, Component::instance(0)) \
  X(Component, Component::instanceCount()) \
  X(Component, r.isButton()) \
  X(Component, r.isCheckBox()) \
  X(Component, r.isColumn()) \
  X(Component, r.isComboBox()) \
  X(Component, r.isComponent()) \
  X(Component, r.isContainer()) \
  X(Component, r.isForm()) \
  X(Component, r.isGroupBox()) \
  X(Component, r.isHorizontalBox()) \
  X(Component, r.isHorizontalScrollBox()) \
  X(Component, r.isHorizontalScrollBoxWrapper()) \
  X(Component, r.isImage()) \
  X(Component, r.isInputField()) \
  X(Component, r.isKindOfCheckBox()) \
  X(Component, r.isKindOfColumn()) \
  X(Component, r.isKindOfComboBox()) \
  X(Component, r.isKindOfContainer()) \
  X(Component, r.isKindOfForm()) \
  X(Component, r.isKindOfHorizontalBox()) \
  X(Component, r.isKindOfHorizontalScrollBox()) \
  X(Component, r.isKindOfHorizontalScrollBoxWrapper()) \
  X(Component, r.isKindOfImage()) \
  X(Component, r.isKindOfRadioButton()) \
  X(Component, r.isKindOfRow()) \
  X(Component, r.isKindOfScrollBox()) \
  X(Component, r.isKindOfTab()) \
  X(Component, r.isKindOfTabContainer()) \
  X(Component, r.isKindOfTextBox()) \
  X(Component, r.isKindOfVerticalBox()) \
  X(Component, r.isKindOfVerticalScrollBox()) \
  X(Component, r.isKindOfVerticalScrollBoxWrapper()) \
  X(Component, r.isLabel()) \
  X(Component, r.isListBox()) \
  X(Component, r.isMultiLineTextBox()) \
  X(Component, r.isNotId(0)) \
  X(Component, r.isRadioButton()) \
  X(Component, r.isRow()) \
  X(Component, r.isScrollBox()) \
  X(Component, r.isStack()) \
  X(Component, r.isTab()) \
  X(Component, r.isTabContainer()) \
  X(Component, r.isTableComponent()) \
  X(Component, r.isTableDiagram()) \
  X(Component, r.isTextArea()) \
  X(Component, r.isTextBox()) \
  X(Component, r.isTree()) \
  X(Component, r.isVTable()) \
  X(Component, r.isVTableType()) \
  X(Component, r.isVerticalBox()) \
  X(Component, r.isVerticalScrollBox()) \
  X(Component, r.isVerticalScrollBoxWrapper()) \
  X(Component, Component::none()) \
  X(Container, r.asColumn()) \
  X(Container, r.asComponent()) \
  X(Container, r.asForm()) \
  X(Container, r.asGroupBox()) \
  X(Container, r.asHorizontalBox()) \
  X(Container, r.asHorizontalScrollBox()) \
  X(Container, r.asHorizontalScrollBoxWrapper()) \
  X(Container, r.asRow()) \
  X(Container, r.asScrollBox()) \
  X(Container, r.asStack()) \
  X(Container, r.asTab()) \
  X(Container, r.asTabContainer()) \
  X(Container, r.asTableDiagram()) \
  X(Container, r.asVerticalBox()) \
  X(Container, r.asVerticalScrollBox()) \
  X(Container, r.asVerticalScrollBoxWrapper()) \
  X(Container, r.assign(r)) \
  X(Container, Container::create()) \
  X(Container, Container::destroy(r)) \
  X(Container, Container::fromNull(0)) \
  X(Container, Container::instance(0)) \
  X(Container, Container::instanceCount()) \
  X(Container, r.isColumn()) \
  X(Container, r.isContainer()) \
  X(Container, r.isForm()) \
  X(Container, r.isGroupBox()) \
  X(Container, r.isHorizontalBox()) \
  X(Container, r.isHorizontalScrollBox()) \
  X(Container, r.isHorizontalScrollBoxWrapper()) \
  X(Container, r.isId(0)) \
  X(Container, r.isNotId(0)) \
  X(Container, r.isRow()) \
  X(Container, r.isScrollBox()) \
  X(Container, r.isStack()) \
  X(Container, r.isTab()) \
  X(Container, r.isTabContainer()) \
  X(Container, r.isTableDiagram()) \
  X(Container, r.isVerticalBox()) \
  X(Container, r.isVerticalScrollBox()) \
  X(Container, r.isVerticalScrollBoxWrapper()) \
  X(Container, Container::none()) \
  X(Event, r.asColumnMovedEvent()) \
  X(Event, r.asListBoxChangeEvent()) \
  X(Event, r.asMultiLineTextBoxChangeEvent()) \
  X(Event, r.asRowMovedEvent()) \
  X(Event, r.asTabChangeEvent()) \
  X(Event, r.asTreeNodeMoveEvent()) \
  X(Event, r.asTreeNodeSelectEvent()) \
  X(Event, r.assign(r)) \
  X(Event, Event::fromNull(0)) \
  X(Event, r.isColumnMovedEvent()) \
  X(Event, r.isEvent()) \
  X(Event, r.isId(0)) \
  X(Event, r.isListBoxChangeEvent()) \
  X(Event, r.isMultiLineTextBoxChangeEvent()) \
  X(Event, r.isNotId(0)) \
  X(Event, r.isRowMovedEvent()) \
  X(Event, r.isTabChangeEvent()) \
  X(Event, r.isTreeNodeMoveEvent()) \
  X(Event, r.isTreeNodeSelectEvent()) \
  X(Event, Event::none()) \
  X(EventHandler, r.assign(r)) \
  X(EventHandler, EventHandler::fromNull(0)) \
  X(EventHandler, r.isEventHandler()) \
  X(EventHandler, r.isId(0)) \
  X(EventHandler, r.isNotId(0)) \
  X(EventHandler, EventHandler::none()) \
  X(EventSource, r.asColumnMovedEvent()) \
  X(EventSource, r.asEventSource()) \
  X(EventSource, r.asListBoxChangeEvent()) \
  X(EventSource, r.asMultiLineTextBoxChangeEvent()) \
  X(EventSource, r.asRowMovedEvent()) \
  X(EventSource, r.asTabChangeEvent()) \
  X(EventSource, r.asTreeNodeMoveEvent()) \
  X(EventSource, r.asTreeNodeSelectEvent()) \
  X(EventSource, r.assign(r)) \
  X(EventSource, EventSource::create()) \
  X(EventSource, EventSource::destroy(r)) \
  X(EventSource, EventSource::fromNull(0)) \
  X(EventSource, EventSource::instance(0)) \
  X(EventSource, EventSource::instanceCount()) \
  X(Form, r.asColumn()) \
  X(Form, r.asComponent()) \
  X(Form, r.asTableDiagram()) \
  X(Form, r.assign(r)) \
  X(Form, Form::create()) \
  X(Form, Form::destroy(r)) \
  X(Form, Form::fromNull(0)) \
  X(Form, Form::instance(0)) \
  X(Form, Form::instanceCount()) \
  X(Form, r.isForm()) \
  X(Form, r.isId(0)) \
  X(Form, r.isNotId(0)) \
  X(Form, r.isTableDiagram()) \
  X(Form, Form::none()) \
  X(Group, r.asHorizontalBox()) \
  X(Group, r.asHorizontalScrollBox()) \
  X(Group, r.asHorizontalScrollBoxWrapper()) \
  X(Group, r.assign(r)) \
  X(Group, r.isColumn()) \
  X(Group, r.isGroupBox()) \
  X(Group, r.isId(0)) \
  X(Group, r.isKindOfContainer()) \
  X(Group, r.isKindOfHorizontalBox()) \
  X(Group, r.isKindOfHorizontalScrollBox()) \
  X(Group, r.isNotId(0)) \
  X(Group, Group::none()) \
  X(GroupBox, r.asHorizontalBox()) \
  X(GroupBox, r.asHorizontalScrollBox()) \
  X(GroupBox, r.asHorizontalScrollBoxWrapper()) \
  X(GroupBox, r.assign(r)) \
  X(GroupBox, r.isColumn()) \
  X(GroupBox, r.isGroupBox()) \
  X(GroupBox, r.isId(0)) \
  X(GroupBox, r.isKindOfContainer()) \
  X(GroupBox, r.isKindOfHorizontalBox()) \
  X(GroupBox, r.isKindOfHorizontalScrollBox()) \
  X(GroupBox, r.isNotId(0)) \
  X(GroupBox, GroupBox::none()) \
  X(HorizontalBox, r.asHorizontalScrollBoxWrapper()) \
  X(HorizontalBox, r.isHorizontalBox()) \
  X(HorizontalBox, r.isHorizontalScrollBox()) \
  X(HorizontalBox, r.isHorizontalScrollBoxWrapper()) \
  X(HorizontalScrollBox, r.asHorizontalScrollBoxWrapper()) \
  X(HorizontalScrollBox, r.isHorizontalScrollBox()) \
  X(HorizontalScrollBox, r.isHorizontalScrollBoxWrapper()) \
  X(HorizontalScrollBoxWrapper, r.asHorizontalScrollBoxWrapper()) \
  X(HorizontalScrollBoxWrapper, r.isHorizontalScrollBox()) \
  X(HorizontalScrollBoxWrapper, r.isHorizontalScrollBoxWrapper()) \
  X(Image, r.assign(r)) \
  X(Image, Image::create()) \
  X(Image, r.isId(0)) \
  X(Image, r.isImage()) \
  X(Image, r.isInputField()) \
  X(Image, r.isLabel()) \
  X(Image, r.isNotId(0)) \
  X(Image, Image::none()) \
  X(InputField, r.assign(r)) \
  X(InputField, InputField::create()) \
  X(InputField, r.isImage()) \
  X(InputField, r.isInputField()) \
  X(InputField, r.isLabel()) \
  X(Item, r.assign(r)) \
  X(Item, r.isId(0)) \
  X(Item, r.isItem()) \
  X(Item, r.isNotId(0)) \
  X(Item, Item::none()) \
  X(Label, r.assign(r)) \
  X(Label, Label::create()) \
  X(Label, r.isImage()) \
  X(Label, r.isInputField()) \
  X(Label, r.isLabel()) \
  X(ListBox, r.asComponent()) \
  X(ListBox, r.asEventSource()) \
  X(ListBox, r.assign(r)) \
  X(ListBox, r.isId(0)) \
  X(ListBox, r.isListBox()) \
  X(ListBox, r.isNotId(0)) \
  X(ListBox, ListBox::none()) \
  X(ListBoxChangeEvent, r.asComponent()) \
  X(ListBoxChangeEvent, r.asEventSource()) \
  X(ListBoxChangeEvent, r.asMultiLineTextBox()) \
  X(ListBoxChangeEvent, r.asMultiLineTextBoxChangeEvent()) \
  X(ListBoxChangeEvent, r.asRadioButton()) \
  X(ListBoxChangeEvent, r.assign(r)) \
  X(ListBoxChangeEvent, ListBoxChangeEvent::create()) \
  X(ListBoxChangeEvent, ListBoxChangeEvent::destroy(r)) \
  X(ListBoxChangeEvent, ListBoxChangeEvent::instance(0)) \
  X(ListBoxChangeEvent, ListBoxChangeEvent::instanceCount()) \
  X(ListBoxChangeEvent, r.isListBoxChangeEvent()) \
  X(MultiLineTextBox, r.asEventSource()) \
  X(MultiLineTextBox, r.assign(r)) \
  X(MultiLineTextBox, r.isMultiLineTextBox()) \
  X(MultiLineTextBoxChangeEvent, r.assign(r)) \
  X(MultiLineTextBoxChangeEvent, MultiLineTextBoxChangeEvent::create()) \
  X(MultiLineTextBoxChangeEvent, MultiLineTextBoxChangeEvent::destroy(r)) \
  X(MultiLineTextBoxChangeEvent, MultiLineTextBoxChangeEvent::instance(0)) \
  X(MultiLineTextBoxChangeEvent, MultiLineTextBoxChangeEvent::instanceCount()) \
  X(MultiLineTextBoxChangeEvent, r.isMultiLineTextBoxChangeEvent()) \
  X(RadioButton, r.assign(r)) \
  X(RadioButton, RadioButton::create()) \
  X(RadioButton, r.isMultiLineTextBoxChangeEvent()) \
  X(RadioButton, r.isRadioButton()) \
  X(Row, r.asRow()) \
  X(Row, r.asRowMovedEvent()) \
  X(Row, r.asScrollBox()) \
  X(Row, r.asSelectTreeNodeCmd()) \
  X(Row, r.assign(r)) \
  X(Row, r.isRow()) \
  X(Row, r.isScrollBox()) \
  X(RowMovedEvent, r.isRowMovedEvent()) \
  X(SelectTreeNodeCmd, r.asStack()) \
  X(SelectTreeNodeCmd, r.isRow()) \
  X(SelectTreeNodeCmd, r.isScrollBox()) \
  X(SelectTreeNodeCmd, r.isSelectTreeNodeCmd()) \
  X(Stack, r.asEventSource()) \
  X(Stack, r.asTabContainer()) \
  X(Stack, Stack::create()) \
  X(Stack, r.isStack()) \
  X(Stack, r.isTabContainer()) \
  X(Tab, r.asComponent()) \
  X(Tab, r.asEventSource()) \
  X(Tab, r.isTab()) \
  X(Tab, r.isTabContainer()) \
  X(TabChangeEvent, TabChangeEvent::create()) \
  X(TabChangeEvent, TabChangeEvent::destroy(r)) \
  X(TabChangeEvent, TabChangeEvent::instance(0)) \
  X(TabChangeEvent, TabChangeEvent::instanceCount()) \
  X(TabChangeEvent, r.isId(0)) \
  X(TabChangeEvent, r.isNotId(0)) \
  X(TabChangeEvent, r.isTabChangeEvent()) \
  X(TabChangeEvent, TabChangeEvent::none()) \
  X(TabContainer, r.asComponent()) \
  X(TabContainer, r.asEventSource()) \
  X(TabContainer, r.isTabContainer()) \
  X(TableComponent, r.asButton()) \
  X(TableComponent, r.asCheckBox()) \
  X(TableComponent, r.asComboBox()) \
  X(TableComponent, r.asImage()) \
  X(TableComponent, r.asInputField()) \
  X(TableComponent, r.asMultiLineTextBox()) \
  X(TableComponent, r.asTextArea()) \
  X(TableComponent, r.asTextBox()) \
  X(TableComponent, r.isButton()) \
  X(TableComponent, r.isCheckBox()) \
  X(TableComponent, r.isComboBox()) \
  X(TableComponent, r.isId(0)) \
  X(TableComponent, r.isImage()) \
  X(TableComponent, r.isInputField()) \
  X(TableComponent, r.isKindOfButton()) \
  X(TableComponent, r.isKindOfCheckBox()) \
  X(TableComponent, r.isKindOfComboBox()) \
  X(TableComponent, r.isKindOfImage()) \
  X(TableComponent, r.isKindOfTextBox()) \
  X(TableComponent, r.isMultiLineTextBox()) \
  X(TableComponent, r.isNotId(0)) \
  X(TableComponent, r.isTableComponent()) \
  X(TableComponent, r.isTextArea()) \
  X(TableComponent, r.isTextBox()) \
  X(TableComponent, TableComponent::none()) \
  X(TableDiagram, r.isTableDiagram()) \
  X(TextArea, r.asMultiLineTextBox()) \
  X(TextArea, r.isMultiLineTextBox()) \
  X(TextArea, r.isTextArea()) \
  X(TextBox, r.asInputField()) \
  X(TextBox, r.asMultiLineTextBox()) \
  X(TextBox, r.asTextArea()) \
  X(TextBox, r.isInputField()) \
  X(TextBox, r.isKindOfMultiLineTextBox()) \
  X(TextBox, r.isMultiLineTextBox()) \
  X(TextBox, r.isTextArea()) \
  X(TextBox, r.isTextBox()) \
  X(TextLine, r.assign(r)) \
  X(TextLine, TextLine::create()) \
  X(TextLine, TextLine::destroy(r)) \
  X(TextLine, r.isTextLine()) \
  X(TextLine, TextLine::none()) \
  X(Tree, r.asComponent()) \
  X(Tree, r.asEventSource()) \
  X(Tree, r.assign(r)) \
  X(Tree, r.isTree()) \
  X(Tree, r.selected()) \
  X(Tree, r.treeNode()) \
  X(TreeNode, r.assign(r)) \
  X(TreeNode, r.childNode()) \
  X(TreeNode, TreeNode::destroy(r)) \
  X(TreeNode, TreeNode::fromNull(0)) \
  X(TreeNode, r.isId(0)) \
  X(TreeNode, r.isNotId(0)) \
  X(TreeNode, r.isTreeNode()) \
  X(TreeNode, TreeNode::none()) \
  X(TreeNode, r.parentNode()) \
  X(TreeNodeMoveEvent, TreeNodeMoveEvent::create()) \
  X(TreeNodeMoveEvent, r.form()) \
  X(TreeNodeMoveEvent, r.isTreeNodeMoveEvent()) \
  X(TreeNodeMoveEvent, r.previousParent()) \
  X(TreeNodeMoveEvent, r.source()) \
  X(TreeNodeMoveEvent, r.treeNode()) \
  X(TreeNodeMoveEvent, r.wasAfter()) \
  X(TreeNodeMoveEvent, r.wasBefore()) \
  X(TreeNodeSelectEvent, TreeNodeSelectEvent::create()) \
  X(TreeNodeSelectEvent, r.form()) \
  X(TreeNodeSelectEvent, r.isTreeNodeSelectEvent()) \
  X(TreeNodeSelectEvent, r.previous()) \
  X(TreeNodeSelectEvent, r.source()) \
  X(TreeNodeSelectEvent, r.treeNode()) \
  X(VTable, r.asComponent()) \
  X(VTable, r.assign(r)) \
  X(VTable, r.container()) \
  X(VTable, r.isId(0)) \
  X(VTable, r.isVTable()) \
  X(VTable, VTable::none()) \
  X(VTable, r.selectedRow()) \
  X(VTable, r.type()) \
  X(VTable, r.vTableRow()) \
  X(VTableCell, r.component()) \
  X(VTableCell, r.componentType()) \
  X(VTableCell, VTableCell::create()) \
  X(VTableCell, r.isVTableCell()) \
  X(VTableCell, r.selectedItem()) \
  X(VTableCell, r.vTableRow()) \
  X(VTableColumnType, r.defaultComponent()) \
  X(VTableColumnType, r.defaultComponentType()) \
  X(VTableColumnType, r.isVTableColumnType()) \
  X(VTableRow, r.activeCell()) \
  X(VTableRow, r.assign(r)) \
  X(VTableRow, VTableRow::create()) \
  X(VTableRow, r.isId(0)) \
  X(VTableRow, r.isNotId(0)) \
  X(VTableRow, r.isVTableRow()) \
  X(VTableRow, VTableRow::none()) \
  X(VTableRow, r.vTable()) \
  X(VTableRow, r.vTableCell()) \
  X(VTableType, r.asComponent()) \
  X(VTableType, r.asVTable()) \
  X(VTableType, r.assign(r)) \
  X(VTableType, r.button()) \
  X(VTableType, r.column()) \
  X(VTableType, r.columnType()) \
  X(VTableType, r.isVTable()) \
  X(VTableType, r.isVTableType()) \
  X(VerticalBox, r.asForm()) \
  X(VerticalBox, r.asGroupBox()) \
  X(VerticalBox, r.asTab()) \
  X(VerticalBox, r.asTableDiagram()) \
  X(VerticalBox, r.isForm()) \
  X(VerticalBox, r.isGroupBox()) \
  X(VerticalBox, r.isTab()) \
  X(VerticalBox, r.isTableDiagram()) \
  X(VerticalBox, r.isVerticalBox()) \
  X(VerticalScrollBox, r.asVerticalScrollBoxWrapper()) \
  X(VerticalScrollBox, r.isVerticalScrollBox()) \
  X(VerticalScrollBox, r.isVerticalScrollBoxWrapper()) \
  X(VerticalScrollBoxWrapper, r.isVerticalScrollBoxWrapper()) \

