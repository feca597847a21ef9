// The dialog window with controls placed by hand where the form factory will put them: tab
// order, focus, enabled and visible inheritance, and sizing to the content.
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "dialog_grid.h"
#include "engine_fixture.h"
#include "forms/dialog_form.h"
#include "tree/enabled_visible.h"
#include "tree/tab_order.h"

namespace formara::testing {
namespace {

class FormLayoutTest : public EngineTest {
 protected:
  // A component of the form shown by a control at that place, inside `parent` (the window
  // when none is given).
  template <typename Control = QLineEdit>
  Control* addControl(DialogForm& window, const metamodel::Component& component, QRect place,
                      QWidget* parent = nullptr) {
    // Stands in for the form factory: it records the control in both lookup maps and hangs a leaf
    // node under the parent's node. A parent other than the window must have come through here
    // first, since its node is found through its component.
    auto* control = new Control(parent ? parent : &window);
    control->setGeometry(place);
    window.componentOfControl[control] = component;
    window.controlOfComponent[component] = control;
    ComponentTreeNodeClass* parentNode = window.rootNode();
    if (parent != nullptr) parentNode = window.nodeOfComponent.at(window.componentOfControl.at(parent));
    ComponentTreeNodeClass* node = CreateComponentTreeChildNode(parentNode, ComponentTreeNodeKind::Leaf);
    node->control = control;
    window.nodeOfComponent[component] = node;
    return control;
  }

  static metamodel::Component field() { return metamodel::InputField::create().asComponent(); }

  // The window's tab chain from the first of the controls; the window itself and its scroll
  // bars take no focus.
  static std::vector<QWidget*> chainFrom(QWidget* first, size_t length) {
    // The first control is taken as it is, without a look at its focus policy. Qt's focus chain is
    // a ring, so a length greater than the number of focusable controls would repeat some of them.
    std::vector<QWidget*> chain{first};
    while (chain.size() < length) {
      QWidget* next = chain.back()->nextInFocusChain();
      while (next->isWindow() || next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
      chain.push_back(next);
    }
    return chain;
  }
};

// The fields stand below each other at y 10, 40, 70 and 100. Naming the third makes it the start;
// the order then runs on downwards from there and wraps to the top: 2, 3, 0, 1.
TEST_F(FormLayoutTest, FocusOrderFirstThenReadingOrderFromTheResumePoint) {
  const metamodel::Form form = makeForm();
  DialogForm window(nullptr, form);
  const metamodel::Component f[] = {field(), field(), field(), field()};
  QWidget* controls[4];
  for (int i = 0; i < 4; ++i) controls[i] = addControl(window, f[i], QRect(10, 10 + 30 * i, 80, 20));
  // The form is a const handle; the model behind it still changes, and the window sees the same
  // model.
  form.focusOrder().add(f[2]);
  assignTabOrder(window);
  EXPECT_EQ(chainFrom(controls[2], 4), (std::vector<QWidget*>{controls[2], controls[3], controls[0], controls[1]}));
}

// The left field lies 2 pixels lower (22 against 20) yet comes first: such a small difference
// still counts as one row, which is read from left to right. The fields are also created right
// before left, so creation order cannot give the expected result.
TEST_F(FormLayoutTest, AGroupBoxStandsForItsFieldsWhichFollowItDepthFirst) {
  const metamodel::Form form = makeForm();
  DialogForm window(nullptr, form);
  const metamodel::Component group = metamodel::GroupBox::create().asComponent();
  const metamodel::Component inside[] = {field(), field()};
  const metamodel::Component below = field();
  QWidget* box = addControl<QGroupBox>(window, group, QRect(0, 0, 200, 100));
  QWidget* right = addControl(window, inside[0], QRect(100, 20, 80, 20), box);
  QWidget* left = addControl(window, inside[1], QRect(10, 22, 80, 20), box);
  QWidget* last = addControl(window, below, QRect(0, 120, 80, 20));
  form.focusOrder().add(group);
  form.focused().add(group);
  assignTabOrder(window);
  EXPECT_EQ(chainFrom(box, 4), (std::vector<QWidget*>{box, left, right, last}));
}

// Two pages of a tab control with fields made out of reading order, and a field below the tab
// control.
class TabPageOrderTest : public FormLayoutTest {
 protected:
  // Reading order on the first page is by row, then from the left: index 1 (y 10), 2 (y 12,
  // further right), 3 (y 40), 0 (y 70). The field on the second page has the same place as index
  // 1, so an order built from coordinates alone, without regard to pages, would mix the two pages.
  void SetUp() override {
    FormLayoutTest::SetUp();
    form = makeForm();
    window = std::make_unique<DialogForm>(nullptr, form);
    auto* tabs = addControl<QTabWidget>(*window, metamodel::TabContainer::create().asComponent(), QRect(0, 0, 300, 200));
    QWidget* firstPage = addPage(tabs);
    const QRect places[] = {QRect(10, 70, 80, 20), QRect(10, 10, 80, 20), QRect(100, 12, 80, 20), QRect(10, 40, 80, 20)};
    for (const QRect& place : places) {
      onFirstPage.push_back(field());
      firstPageControls.push_back(addControl(*window, onFirstPage.back(), place, firstPage));
    }
    // The page is made while the arguments are evaluated, so it is registered before the field
    // that looks up its node.
    onSecondPage = addControl(*window, field(), QRect(10, 10, 80, 20), addPage(tabs));
    below = addControl(*window, field(), QRect(0, 220, 80, 20));
  }
  // The dialog and its controls go before the base fixture cleans up.
  void TearDown() override {
    window.reset();
    FormLayoutTest::TearDown();
  }

  // The page is registered like any other control so that fields put on it find a parent node.
  // addTab then moves it into the tab widget's internal stack, which changes its Qt parent but not
  // the node tree.
  QWidget* addPage(QTabWidget* tabs) {
    QWidget* page = addControl<QWidget>(*window, metamodel::Tab::create().asComponent(), QRect(0, 0, 290, 170), tabs);
    tabs->addTab(page, "Page");
    return page;
  }

  metamodel::Form form;
  std::unique_ptr<DialogForm> window;
  // Kept beside the controls, index for index, so that a test can name a field in the focus order
  // by its component.
  std::vector<metamodel::Component> onFirstPage;
  std::vector<QWidget*> firstPageControls;
  QWidget* onSecondPage = nullptr;
  QWidget* below = nullptr;
};

TEST_F(TabPageOrderTest, FieldsOnTabPagesGoInReadingOrderPageByPage) {
  assignTabOrder(*window);
  const std::vector<QWidget*>& f = firstPageControls;
  EXPECT_EQ(chainFrom(f[1], 6), (std::vector<QWidget*>{f[1], f[2], f[3], f[0], onSecondPage, below}));
}

// Starting in the middle of a page, the order finishes that page (3, 0) and then wraps to the
// field it skipped (1), before any field outside the page.
TEST_F(TabPageOrderTest, FocusOrderNamesAFieldOnATabPage) {
  form.focusOrder().add(onFirstPage[2]);
  assignTabOrder(*window);
  const std::vector<QWidget*>& f = firstPageControls;
  EXPECT_EQ(chainFrom(f[2], 4), (std::vector<QWidget*>{f[2], f[3], f[0], f[1]}));
}

// A component without a setting of its own takes its parent's; one set explicitly keeps its own.
// The inner field is therefore hidden with its group at first, and no longer once it is set
// visible, though the group stays hidden. isHidden reports the widget's own flag, so it can tell
// these cases apart.
TEST_F(FormLayoutTest, VisibleAndEnabledComeDownTheTree) {
  const metamodel::Form form = makeForm();
  form.setEnabled(false);
  DialogForm window(nullptr, form);
  const metamodel::Component group = metamodel::GroupBox::create().asComponent();
  const metamodel::Component inner = field();
  form.asContainer().component().add(group);
  group.asContainer().component().add(inner);
  QWidget* box = addControl<QGroupBox>(window, group, QRect(0, 0, 200, 100));
  QWidget* edit = addControl(window, inner, QRect(10, 20, 80, 20), box);
  group.setVisible(false);
  applyEnabledAndVisible(form.asComponent(), window, true, true);
  EXPECT_TRUE(box->isHidden());
  EXPECT_TRUE(edit->isHidden());
  EXPECT_TRUE(edit->isEnabledTo(&window));  // building ignores the form's own enabled
  inner.setVisible(true);
  // Here the form's own disabled state is passed in as the starting value and reaches the group
  // box. isEnabledTo looks at the widgets below the window, so the window's own state plays no
  // part.
  applyEnabledAndVisible(form.asComponent(), window, true, form.getEnabled());
  EXPECT_FALSE(edit->isHidden());
  EXPECT_FALSE(box->isEnabledTo(&window));
}

TEST_F(FormLayoutTest, TheButtonsBesideATablesGridComeAndGoWithTheGrid) {
  const metamodel::Form form = makeForm();
  const metamodel::VTable table = metamodel::VTable::create();
  table.setEditable(true);
  // The table has to be in the form before the window is made, because the constructor builds the
  // grid from it.
  form.asContainer().component().add(table.asComponent());
  DialogForm window(nullptr, form);
  auto* grid = qobject_cast<DialogGrid*>(window.controlOf(table.asComponent()));
  ASSERT_NE(grid, nullptr);
  ASSERT_FALSE(grid->attachedControls().empty());
  QWidget* insert = grid->attachedControls().front();
  // The window is never shown, so isVisible would be false in both rounds; isHidden tells them
  // apart. Hiding comes first, so the second round proves that the buttons come back.
  for (const bool visible : {false, true}) {
    table.setVisible(visible);
    applyEnabledAndVisible(form.asComponent(), window, true, true);
    EXPECT_EQ(grid->isHidden(), !visible);
    EXPECT_EQ(insert->isHidden(), !visible);
  }
}

TEST_F(FormLayoutTest, TheWindowTakesTheSizeOfItsContentAndShrinksBackToIt) {
  const metamodel::Form form = makeForm();
  DialogForm window(nullptr, form);
  const metamodel::Component edit = field();
  // A form that does not grow: the window never stays larger than the content.
  window.rootNode()->maximumWidth = window.rootNode()->maximumHeight = 0;
  ComponentTreeNodeClass* node = CreateComponentTreeChildNode(window.rootNode(), ComponentTreeNodeKind::Leaf);
  // Equal minimum, preferred and maximum sizes fix the field at 120 by 30, whatever room the
  // window offers.
  node->minimumWidth = node->preferredWidth = node->maximumWidth = 120;
  node->minimumHeight = node->preferredHeight = node->maximumHeight = 30;
  node->control = new QLineEdit(&window);
  window.nodeOfComponent[edit] = node;
  // Qt holds back the resize event of a hidden widget until it is shown, so the window must be
  // visible before it can react to the resize below.
  window.show();
  window.relayoutToContent();
  const QSize content = window.size();
  EXPECT_GE(content.width(), 120);
  EXPECT_GE(content.height(), 30);
  window.resize(content.width() + 200, content.height() + 100);
  // The window goes back to its content size while the pending events are handled, so the check
  // has to wait for them.
  QCoreApplication::processEvents();
  EXPECT_EQ(window.size(), content);
  EXPECT_EQ(node->control->size(), QSize(120, 30));
}

// No window owns this tree, so the test destroys it itself; the line edits belong to the parent
// widget. The second edit starts exactly where the first ends, with no gap.
TEST(NaturalStackTest, ControlsGoBelowEachOtherAtTheirNaturalSizes) {
  ComponentTreeNodeClass* root = CreateComponentTreeNode(ComponentTreeNodeKind::VerticalBox);
  QWidget parent;
  QLineEdit* edits[2];
  for (QLineEdit*& edit : edits) {
    edit = new QLineEdit(&parent);
    CreateComponentTreeChildNode(root, ComponentTreeNodeKind::Leaf)->control = edit;
  }
  const QSize content = stackAtNaturalSizes(*root);
  EXPECT_EQ(edits[1]->y(), edits[0]->height());
  EXPECT_EQ(content.height(), edits[0]->height() + edits[1]->height());
  DestroyComponentTree(root);
}

}  // namespace
}  // namespace formara::testing
