// Stand-in until the dialog controls exist: the form is its own and only layout node, and a
// refresh only lays the open window out again.
#include "forms/dialog_form.h"
#include "form_factory.h"

namespace formara {

ComponentTreeNodeClass* buildComponent(const metamodel::Component& component, QWidget* parentControl,
                                       DialogForm& window, int32_t& handlerCount, bool) {
  ComponentTreeNodeClass* node = CreateComponentTreeNode(ComponentTreeNodeKind::VerticalBox);
  node->control = parentControl;
  window.componentOfControl[parentControl] = component;
  window.controlOfComponent[component] = parentControl;
  window.nodeOfComponent[component] = node;
  handlerCount += component.eventHandler().count();
  return node;
}

void refreshFormControls(const metamodel::Component&, DialogForm& window) { window.relayoutToContent(); }

}  // namespace formara
