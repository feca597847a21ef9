// The refresh of one component of an open window.
#include <set>
#include <vector>

#include "class_settings.h"
#include "form_factory.h"
#include "forms/dialog_form.h"
#include "tree/enabled_visible.h"

namespace formara {
namespace {

using metamodel::Component;

QWidget* findParentControl(const ComponentTreeNodeClass& node) {
  for (const ComponentTreeNodeClass* up = node.parent; up != nullptr; up = up->parent) {
    if (up->control != nullptr) return up->control;
  }
  return nullptr;
}

// In the tree's own order, so that the controls are retired in the same order on every run.
void collectSubtree(ComponentTreeNodeClass& node, std::vector<ComponentTreeNodeClass*>& nodes) {
  for (ComponentTreeNodeClass* child : node.children) {
    nodes.push_back(child);
    collectSubtree(*child, nodes);
  }
}

// Removes everything below the node: controls out of the maps and freed later, nodes destroyed.
// Components of nodes without a control lose their node entry too, so that a component gone from
// the repository never leads to a freed node.
void destroyNodeSubtree(ComponentTreeNodeClass& node, DialogForm& window, const Component& refreshed) {
  std::vector<ComponentTreeNodeClass*> doomedInOrder;
  collectSubtree(node, doomedInOrder);
  const std::set<ComponentTreeNodeClass*> doomed(doomedInOrder.begin(), doomedInOrder.end());
  std::vector<QWidget*> controls;
  for (ComponentTreeNodeClass* child : doomedInOrder) {
    QWidget* control = child->control;
    if (control == nullptr) continue;
    const auto entry = window.componentOfControl.find(control);
    if (entry != window.componentOfControl.end() && !(entry->second == refreshed)) {
      window.controlOfComponent.erase(entry->second);
    }
    unmapControl(window, *control);
    controls.push_back(control);
  }
  // Hiding the control that has the focus hands the focus on to the next control, which may be
  // doomed too and its component already deleted: every doomed control is out of the maps first,
  // so that none of them raises an event.
  for (QWidget* control : controls) retireControl(window, *control);
  for (auto entry = window.nodeOfComponent.begin(); entry != window.nodeOfComponent.end();) {
    entry = doomed.count(entry->second) != 0 && !(entry->first == refreshed) ? window.nodeOfComponent.erase(entry)
                                                                             : std::next(entry);
  }
  DestroyComponentTreeNodeSubTrees(&node);
}

void recordControl(const Component& component, QWidget* control, DialogForm& window) {
  if (control == nullptr) return;
  window.componentOfControl[control] = component;
  window.controlOfComponent[component] = control;
}

}  // namespace

void refreshFormControls(const Component& component, DialogForm& window) {
  const auto entry = window.nodeOfComponent.find(component);
  if (entry == window.nodeOfComponent.end()) return;
  ComponentTreeNodeClass& node = *entry->second;
  const bool readOnly = component.hasReadOnly() && component.getReadOnly();
  QWidget* parentControl = findParentControl(node);
  if (parentControl == nullptr) parentControl = &window;
  destroyNodeSubtree(node, window, component);
  int32_t handlerCount = 0;
  applyClassSettings(component, window.controlOf(component), parentControl, window, node, readOnly, handlerCount);
  recordControl(component, node.control, window);
  if (node.control != nullptr) applyHint(component, *node.control);
  buildChildren(component, node, parentControl, window, handlerCount);
  finishForm(component, node, parentControl, window);
  window.relayoutToContent();
  applyEnabledAndVisible(component, window, !component.hasVisible() || component.getVisible(),
                         !component.hasEnabled() || component.getEnabled());
}

}  // namespace formara
