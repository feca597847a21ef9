// Real widgets on the offscreen platform, placed through a callback the way the dialog engine
// places them, and grabbed to an image.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "formara/component_tree.h"

namespace {

using Kind = ComponentTreeNodeKind;

// Lets a unique_ptr on the root release the whole tree, so child nodes are not freed one by one.
// The widgets they point to belong to the form.
struct TreeDeleter {
  void operator()(ComponentTreeNodeClass* node) const { DestroyComponentTree(node); }
};

// The form takes its size; every other control its rectangle in its parent's client area.
void applyLayout(ComponentTreeNodeLayout* layout) {
  if (layout->control->isWindow()) {
    layout->control->resize(layout->width, layout->height);
  } else {
    layout->control->setGeometry(layout->left, layout->top, layout->width, layout->height);
  }
}

// The size hint serves as both minimum and preferred size. The maximum width stays as the node was
// created, and the node is returned so that a caller can limit it, as is done for the buttons.
ComponentTreeNodeClass* addControl(ComponentTreeNodeClass* parent, QWidget* control, int32_t maximumHeight) {
  ComponentTreeNodeClass* node = CreateComponentTreeChildNode(parent, Kind::Leaf);
  node->control = control;
  const QSize hint = control->sizeHint();
  node->minimumWidth = node->preferredWidth = hint.width();
  node->minimumHeight = node->preferredHeight = hint.height();
  node->maximumHeight = maximumHeight;
  return node;
}

TEST(WidgetLayout, AFormWithAnEditAndTwoButtons) {
  QWidget form;
  form.setAutoFillBackground(true);
  form.setPalette(QPalette(QColor(200, 200, 200)));
  auto* edit = new QLineEdit(&form);
  auto* band = new QWidget(&form);  // a coloured band to find in the picture
  // Without auto-fill a plain child widget would let the form's background show through, and its
  // palette colour would not be painted.
  band->setAutoFillBackground(true);
  band->setPalette(QPalette(QColor(0, 0, 200)));
  auto* ok = new QPushButton("OK", &form);
  auto* cancel = new QPushButton("Cancel", &form);

  std::unique_ptr<ComponentTreeNodeClass, TreeDeleter> root(CreateComponentTreeNode(Kind::VerticalBox));
  root->control = &form;
  root->horizontalAlignment = -1;
  root->verticalAlignment = -1;
  root->leftPadding = root->rightPadding = root->topPadding = root->bottomPadding = 6;
  addControl(root.get(), edit, edit->sizeHint().height());
  ComponentTreeNodeClass* bandNode = CreateComponentTreeChildNode(root.get(), Kind::Leaf);
  bandNode->control = band;
  // Equal minimum and maximum pin the height to 10. No width is set, yet the band is stretched to
  // the full 288.
  bandNode->minimumHeight = bandNode->maximumHeight = 10;
  ComponentTreeNodeClass* buttons = CreateComponentTreeChildNode(root.get(), Kind::HorizontalBox);
  buttons->horizontalAlignment = 1;
  for (QPushButton* button : {ok, cancel}) {
    addControl(buttons, button, button->sizeHint().height())->maximumWidth = button->sizeHint().width();
  }

  ASSERT_EQ(DoLayout(root.get(), 300, 120, applyLayout), 1);
  EXPECT_EQ(form.size(), QSize(300, 120));
  // 288 is the form's 300 pixels less a padding of 6 on each side.
  EXPECT_EQ(edit->geometry(), QRect(6, 6, 288, edit->sizeHint().height()));
  // QRect::right() is the last pixel inside: 300 - 6 - 1 = 293. The gaps below correct by 1 for
  // the same reason.
  EXPECT_EQ(cancel->geometry().right(), 293);
  EXPECT_EQ(cancel->width(), cancel->sizeHint().width());
  EXPECT_EQ(ok->width(), ok->sizeHint().width());
  EXPECT_EQ(cancel->x() - ok->geometry().right() - 1, 6);
  EXPECT_EQ(band->geometry(), QRect(6, edit->geometry().bottom() + 1 + 6, 288, 10));
  EXPECT_EQ(ok->y(), band->geometry().bottom() + 1 + 6);

  const QImage image = form.grab().toImage();
  ASSERT_EQ(image.size(), QSize(300, 120));
  EXPECT_EQ(image.pixelColor(band->geometry().center()), QColor(0, 0, 200));
  // This point lies in the left padding, x below 6, where no control covers the form.
  EXPECT_EQ(image.pixelColor(QPoint(2, 110)), QColor(200, 200, 200));
}

}  // namespace
