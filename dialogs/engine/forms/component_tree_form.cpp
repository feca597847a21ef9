#include "forms/component_tree_form.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <algorithm>
#include <string>

#include "forms/scroll_bars.h"
#include "state/debug_log.h"

namespace formara {

namespace {

// A window fitted to a content larger than the screen would hide its title and buttons: it stays
// within the screen and scrolls its content.
QSize withinScreen(QSize size) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? size : size.boundedTo(screen->availableGeometry().size());
}

}  // namespace

// The window scrolls only as its layout says: Qt's dialogs never scroll by themselves, and the
// bars are placed by every layout.
ComponentTreeForm::ComponentTreeForm(QWidget* owner)
    : QDialog(owner), scrollBars_(new ScrollBars(*this, [this] { layOutInPlace(); })) {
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
  showScrollBars();
  initialLayoutSize_ = size();
}

void ComponentTreeForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The resize of the first show brings the size the initial layout gave the window, whose
  // controls stand placed for it already.
  shownAsLaidOut_ = !event->oldSize().isValid() && event->size() == initialLayoutSize_;
  initialLayoutSize_ = QSize();
  layoutOnResize();
  shownAsLaidOut_ = false;
}

void ComponentTreeForm::layoutOnResize() {
  // A resize that the layout itself causes is laid out by the call that caused it.
  if (rootNode_ == nullptr || laying_ || shownAsLaidOut_) return;
  if (initialLayoutPending_) {
    initialLayout();
    return;
  }
  layOut(width(), height());
  QSize size = this->size();
  if (fitToContent_ || contentSize_.width() < size.width()) size.setWidth(contentSize_.width());
  if (fitToContent_ || contentSize_.height() < size.height()) size.setHeight(contentSize_.height());
  size = withinScreen(size);
  if (size != this->size()) {
    laying_ = true;
    resize(size);
    laying_ = false;
    layOut(width(), height());
  }
  showScrollBars();
}

void ComponentTreeForm::showScrollBars() {
  scrollBars_->setRanges(contentSize_);
  const bool wide = contentSize_.width() > width() + 1;
  const bool tall = contentSize_.height() > height() + 1;
  if (wide) {
    scrollBars_->showBars(true, height() < contentSize_.height());
  } else if (tall) {
    scrollBars_->showBars(width() < contentSize_.width(), true);
  } else {
    scrollBars_->showBars(false, false);
  }
}

void ComponentTreeForm::layOutInPlace() {
  if (rootNode_ != nullptr && !laying_ && !initialLayoutPending_) layOut(width(), height());
}

void ComponentTreeForm::layOut(int width, int height) {
  // Scroll ranges set by this layout must not start another one.
  const bool outer = laying_;
  laying_ = true;
  initialLayoutSize_ = QSize();
  const int32_t done = DoLayout(rootNode_, width, height, applyComponentTreeNodeLayout);
  laying_ = outer;
  if (done == 1) return;
  debugLine("Formara: the layout engine could not lay out the form " + std::to_string(width) + "x" +
            std::to_string(height) + "; controls stacked at their natural sizes");
  contentSize_ = stackAtNaturalSizes(*rootNode_);
}

void ComponentTreeForm::resizeToContent() {
  laying_ = true;
  resize(withinScreen(QSize(std::max(contentSize_.width(), 1), std::max(contentSize_.height(), 1))));
  laying_ = false;
}

void applyComponentTreeNodeLayout(ComponentTreeNodeLayout* record) {
  if (auto* form = qobject_cast<ComponentTreeForm*>(record->control)) {
    form->setContentSize({record->contentWidth, record->contentHeight});
    return;
  }
  QWidget* control = record->control;
  // A page of a tab container is placed by the container.
  if (control == nullptr || qobject_cast<QStackedWidget*>(control->parentWidget()) != nullptr) return;
  if (const ScrollBars* parentBars = ScrollBars::of(control->parentWidget())) {
    record->left -= parentBars->position().x();
    record->top -= parentBars->position().y();
  }
  control->setGeometry(record->left, record->top, record->width, record->height);
  if (ScrollBars* bars = ScrollBars::of(control)) {
    bars->setRanges({record->contentWidth, record->contentHeight});
    bars->showBarsAsNeeded();
  }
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
