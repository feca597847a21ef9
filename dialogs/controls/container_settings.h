#pragma once
// The settings of the components that shape a dialog: the form, group boxes, tab containers
// and their tabs, and scroll boxes.
#include <cstdint>

#include "formara/component_tree.h"
#include "metamodel/accessors.h"

class QGroupBox;
class QTabWidget;

namespace formara {

class DialogForm;

void applyFormSettings(const metamodel::Form& form, DialogForm& window, ComponentTreeNodeClass& node);
void applyGroupBoxSettings(const metamodel::GroupBox& box, QGroupBox& control, ComponentTreeNodeClass& node,
                           const DialogForm& window);
// Builds the pages of the tab container: a D#Tab is a page of its own, any other component gets
// an untitled page; the container's active tab (the first tab when it names none) is shown.
void buildTabContainer(const metamodel::TabContainer& container, QTabWidget& pages, ComponentTreeNodeClass& node,
                       DialogForm& window, int32_t& handlerCount);
void applyTabSettings(const metamodel::Tab& tab, QWidget& sheet, QTabWidget& pages, ComponentTreeNodeClass& node);
void applyScrollBoxSettings(const metamodel::Component& component, QWidget& box, ComponentTreeNodeClass& node);

}  // namespace formara
