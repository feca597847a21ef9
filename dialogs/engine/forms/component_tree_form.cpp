#include "forms/component_tree_form.h"

#include <algorithm>
#include <string>

#include "state/debug_log.h"

namespace formara {

ComponentTreeForm::ComponentTreeForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("MyTntForm"));
  resize(506, 328);
}

ComponentTreeForm::~ComponentTreeForm() {
  if (ownsRootNode_ && rootNode_ != nullptr) DestroyComponentTree(rootNode_);
}

void ComponentTreeForm::setRootNode(ComponentTreeNodeClass* node, bool owns) {
  rootNode_ = node;
  ownsRootNode_ = owns;
}

void ComponentTreeForm::initialLayout() {
  layOut(-1, -1);
  initialLayoutPending_ = false;
  resizeToContent();
}

void ComponentTreeForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  layoutOnResize();
}

void ComponentTreeForm::layoutOnResize() {
  // A resize that the layout itself causes is laid out by the call that caused it.
  if (rootNode_ == nullptr || laying_) return;
  if (initialLayoutPending_) {
    initialLayout();
    return;
  }
  layOut(width(), height());
  QSize size = this->size();
  if (fitToContent_ || contentSize_.width() < size.width()) size.setWidth(contentSize_.width());
  if (fitToContent_ || contentSize_.height() < size.height()) size.setHeight(contentSize_.height());
  if (size != this->size()) {
    laying_ = true;
    resize(size);
    laying_ = false;
    layOut(width(), height());
  }
}

void ComponentTreeForm::layOut(int width, int height) {
  if (DoLayout(rootNode_, width, height, applyComponentTreeNodeLayout) == 1) return;
  debugLine("Formara: the layout engine could not lay out the form " + std::to_string(width) + "x" +
            std::to_string(height) + "; controls stacked at their natural sizes");
  contentSize_ = stackAtNaturalSizes(*rootNode_);
}

void ComponentTreeForm::resizeToContent() {
  laying_ = true;
  resize(std::max(contentSize_.width(), 1), std::max(contentSize_.height(), 1));
  laying_ = false;
}

void applyComponentTreeNodeLayout(ComponentTreeNodeLayout* record) {
  if (auto* form = qobject_cast<ComponentTreeForm*>(record->control)) {
    form->setContentSize({record->contentWidth, record->contentHeight});
    return;
  }
  if (record->control != nullptr) record->control->setGeometry(record->left, record->top, record->width, record->height);
}

namespace {

void stackControls(const ComponentTreeNodeClass& node, QSize& content) {
  QWidget* control = node.control;
  if (control != nullptr && qobject_cast<ComponentTreeForm*>(control) == nullptr) {
    const QSize natural = control->sizeHint().expandedTo(QSize(node.minimumWidth, node.minimumHeight));
    control->setGeometry(0, content.height(), natural.width(), natural.height());
    content = QSize(std::max(content.width(), natural.width()), content.height() + natural.height());
    return;
  }
  for (const ComponentTreeNodeClass* child : node.children) stackControls(*child, content);
}

}  // namespace

QSize stackAtNaturalSizes(const ComponentTreeNodeClass& root) {
  QSize content(0, 0);
  stackControls(root, content);
  return content;
}

}  // namespace formara
