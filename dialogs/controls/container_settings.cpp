/*
 * Fills in the layout values of a component's tree node, such as paddings, borders and minimum
 * width, and stores the Qt control in node.control. Forms and scroll boxes get a default just
 * where the model has no value, while group boxes, tab containers and tabs have their paddings
 * overwritten. buildTabContainer also builds children: it calls buildComponent for each component
 * and hangs the resulting nodes into the tree.
 */
#include "container_settings.h"

#include <QGroupBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

#include "form_factory.h"
#include "forms/dialog_form.h"
#include "handler_routes.h"
#include "measure.h"
#include "platform/qt_ui.h"

namespace formara {
namespace {

void setPaddings(ComponentTreeNodeClass& node, int left, int right, int top, int bottom) {
  node.leftPadding = left;
  node.rightPadding = right;
  node.topPadding = top;
  node.bottomPadding = bottom;
}

// Changing a window's flags hides it: only a real change is made.
void setTitleButton(QWidget& window, Qt::WindowType button, bool on) {
  if (window.windowFlags().testFlag(button) != on) window.setWindowFlag(button, on);
}

void buildUntitledPage(const metamodel::Component& child, QTabWidget& pages, ComponentTreeNodeClass& node,
                       DialogForm& window, int32_t& handlerCount) {
  // The page gets a node of its own between the container and the child, so the child's node is
  // attached to pageNode and its control has the sheet as parent.
  ComponentTreeNodeClass* pageNode = CreateComponentTreeChildNode(&node, ComponentTreeNodeKind::VerticalBox);
  auto* sheet = new QWidget(&pages);
  pages.addTab(sheet, QString());
  setPaddings(*pageNode, 6, 6, 7, 7);
  pageNode->control = sheet;
  AttachComponentTreeChildNode(pageNode, buildComponent(child, sheet, window, handlerCount, false));
}

}  // namespace

void applyFormSettings(const metamodel::Form& form, DialogForm& window, ComponentTreeNodeClass& node) {
  window.setWindowTitle(platform::toQString(form.getCaption()));
  // A padding set in the model, even 0, is left as the node has it.
  if (!form.hasLeftPadding()) node.leftPadding = 11;
  if (!form.hasRightPadding()) node.rightPadding = 11;
  if (!form.hasTopPadding()) node.topPadding = 10;
  if (!form.hasBottomPadding()) node.bottomPadding = 10;
  // The button is left out only when the model says false; a missing value counts as true.
  setTitleButton(window, Qt::WindowMinimizeButtonHint, !form.hasHasMinimizeButton() || form.getHasMinimizeButton());
  setTitleButton(window, Qt::WindowMaximizeButtonHint, !form.hasHasMaximizeButton() || form.getHasMaximizeButton());
  node.control = &window;
}

void applyGroupBoxSettings(const metamodel::GroupBox& box, QGroupBox& control, ComponentTreeNodeClass& node,
                           const DialogForm& window) {
  control.setTitle(platform::toQString(box.getCaption()));
  // The top leaves room for the title: with text 15 high it is 21.
  setPaddings(node, 8, 8, textHeight(window) + 6, 8);
  if (!box.hasHorizontalAlignment()) node.horizontalAlignment = -1;
  node.control = &control;
}

void buildTabContainer(const metamodel::TabContainer& container, QTabWidget& pages, ComponentTreeNodeClass& node,
                       DialogForm& window, int32_t& handlerCount) {
  // Holds until the function returns, so neither adding pages nor setCurrentWidget signals a tab
  // change, even though routeTabChange has run by then.
  const QSignalBlocker quiet(pages);
  setPaddings(node, 4, 4, 4, 4);
  // Replaces the 4 just set, to make room for the row of tabs.
  node.topPadding = textHeight(window) + 11;
  int widestCaption = 0;
  const auto children = container.component();
  for (int32_t i = 0; i < children.count(); ++i) {
    const metamodel::Component child = children.at(i);
    // Either way the component must end up with one page, in the order of the components:
    // pageControlTabChange uses the current page's index to find the component.
    if (!child.isTab()) {
      buildUntitledPage(child, pages, node, window, handlerCount);
      continue;
    }
    // Written into the model, not just shown. With an image followed by tabs A and B and no active
    // tab, A becomes active.
    if (container.activeTab().count() == 0) container.activeTab().add(child.asTab());
    AttachComponentTreeChildNode(&node, buildComponent(child, &pages, window, handlerCount, false));
    widestCaption = std::max(widestCaption, textWidth(window, child.asTab().getCaption()));
  }
  routeTabChange(window, pages);
  // Raises the minimum and does not lower it: a widest caption of 100 asks for 153, but a node
  // already at 200 stays at 200.
  node.minimumWidth = std::max(node.minimumWidth, widestCaption + 53);
  if (container.activeTab().count() > 0) {
    if (QWidget* active = window.controlOf(container.activeTab().at(0).asComponent())) pages.setCurrentWidget(active);
  }
  node.control = &pages;
}

void applyTabSettings(const metamodel::Tab& tab, QWidget& sheet, QTabWidget& pages, ComponentTreeNodeClass& node) {
  pages.setTabText(pages.indexOf(&sheet), platform::toQString(tab.getCaption()));
  setPaddings(node, 6, 6, 7, 7);
  if (!tab.hasVerticalAlignment()) node.verticalAlignment = -1;
  node.control = &sheet;
}

void applyScrollBoxSettings(const metamodel::Component& component, QWidget& box, ComponentTreeNodeClass& node) {
  const metamodel::Container c = component.asContainer();
  if (!c.hasLeftBorder()) node.leftBorder = 2;
  if (!c.hasRightBorder()) node.rightBorder = 2;
  if (!c.hasTopBorder()) node.topBorder = 2;
  if (!c.hasBottomBorder()) node.bottomBorder = 2;
  // A wrapper gets no default padding, yet the default borders of 2 apply to it too.
  const bool wrapper = component.isHorizontalScrollBoxWrapper() || component.isVerticalScrollBoxWrapper();
  const int padding = wrapper ? 0 : 6;
  if (!c.hasLeftPadding()) node.leftPadding = padding;
  if (!c.hasRightPadding()) node.rightPadding = padding;
  if (!c.hasTopPadding()) node.topPadding = padding;
  if (!c.hasBottomPadding()) node.bottomPadding = padding;
  node.scrollBarSize = 17;
  node.control = &box;
}

}  // namespace formara
