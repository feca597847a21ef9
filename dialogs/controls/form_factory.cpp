#include "form_factory.h"

#include <algorithm>
#include <string>

#include <QPushButton>

#include "class_settings.h"
#include "forms/dialog_form.h"
#include "layout_settings.h"
#include "metamodel/conversions.h"
#include "platform/qt_ui.h"
#include "simple_settings.h"
#include "state/engine_messages.h"

namespace formara {
namespace {

using metamodel::Component;

// Components nested deeper than this are not built: each further level costs the layout more than
// the one before, and no form a user reads goes anywhere near it.
constexpr int32_t kDeepestNesting = 100;

void tellNestedTooDeep(DialogForm& window) {
  if (window.toldNestedTooDeep) return;
  window.toldNestedTooDeep = true;
  showFormaraMessage("Formara: The form \"" + metamodel::wideToStdString(window.form().getCaption()) +
                     "\" nests its components more than " + std::to_string(kDeepestNesting) +
                     " deep; the deeper ones are not shown.");
}

// The build's depth for as long as a component's own components are built.
class NestingLevel {
 public:
  explicit NestingLevel(DialogForm& window) : window_(window) { ++window_.buildDepth; }
  ~NestingLevel() { --window_.buildDepth; }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;

 private:
  DialogForm& window_;
};

// The OK and Cancel buttons below the components of a table diagram; they stand for the form.
void addTableDiagramRow(const metamodel::Form& form, ComponentTreeNodeClass& node, QWidget* parentControl,
                        DialogForm& window) {
  ComponentTreeNodeClass* row = CreateComponentTreeChildNode(&node, ComponentTreeNodeKind::HorizontalBox);
  row->maximumHeight = 0;
  for (const bool ok : {true, false}) {
    ComponentTreeNodeClass* place = CreateComponentTreeChildNode(row, ComponentTreeNodeKind::Leaf);
    auto* button = new QPushButton(ok ? QStringLiteral("OK") : QStringLiteral("Cancel"), parentControl);
    button->setDefault(ok);
    setCancelControl(*button, !ok);
    applyButtonSettings(metamodel::Button(), *button, *place, window);
    window.componentOfControl[button] = form.asComponent();
  }
}

}  // namespace

void applyHint(const Component& component, QWidget& control) {
  control.setToolTip(platform::toQString(component.getHint()));
}

ComponentTreeNodeClass* buildComponent(const Component& component, QWidget* parentControl, DialogForm& window,
                                       int32_t& handlerCount, bool readOnly) {
  // Project data may make a container its own component, directly or further down: a component
  // the window shows already (or is building) is not built again, or the build would never end.
  if (window.nodeOfComponent.count(component) != 0) return nullptr;
  if (window.buildDepth >= kDeepestNesting) {
    tellNestedTooDeep(window);
    return nullptr;
  }
  const NestingLevel level(window);
  ComponentTreeNodeClass* node = CreateComponentTreeNode(static_cast<uint8_t>(nodeKindOf(component)));
  copyLayoutSettings(component, *node);
  if (component.hasReadOnly()) readOnly = component.getReadOnly();
  window.nodeOfComponent[component] = node;
  applyClassSettings(component, nullptr, parentControl, window, *node, readOnly, handlerCount);
  if (node->control != nullptr) applyHint(component, *node->control);
  buildChildren(component, *node, parentControl, window, handlerCount);
  finishForm(component, *node, parentControl, window);
  if (node->control != nullptr) {
    window.componentOfControl[node->control] = component;
    window.controlOfComponent[component] = node->control;
  }
  handlerCount += component.eventHandler().count();
  // A node its class settings put into a box of their own (a table's grid beside its buttons) is
  // placed through that box.
  return node->parent != nullptr ? node->parent : node;
}

void buildChildren(const Component& component, ComponentTreeNodeClass& node, QWidget* parentControl,
                   DialogForm& window, int32_t& handlerCount) {
  if (!component.isKindOfContainer() || component.isTabContainer()) return;
  QWidget* childParent = node.control != nullptr ? node.control : parentControl;
  const auto children = component.asContainer().component();
  // A child's build may add components; the count is read again before each.
  for (int32_t i = 0; i < children.count(); ++i) {
    AttachComponentTreeChildNode(&node, buildComponent(children.at(i), childParent, window, handlerCount, false));
  }
}

void finishForm(const Component& component, ComponentTreeNodeClass& node, QWidget* parentControl,
                DialogForm& window) {
  if (!component.isKindOfForm()) return;
  if (component.isTableDiagram()) addTableDiagramRow(component.asForm(), node, parentControl, window);
  // Qt's window sizes are client sizes: the frame adds nothing here.
  window.setMinimumSize(std::min(node.minimumWidth + 1, kLargestControlSize),
                        std::min(node.minimumHeight + 1, kLargestControlSize));
}

}  // namespace formara
