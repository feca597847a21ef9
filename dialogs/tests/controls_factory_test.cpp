// The form factory: node kinds, controls and default sizes per class, the containers that
// shape a dialog, and settings that give the same control when applied again.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <functional>
#include <limits>
#include <vector>

#include "controls_fixture.h"
#include "form_factory.h"
#include "forms/scroll_bars.h"
#include "list_boxes.h"
#include "platform/testing/recording_ui.h"
#include "scroll_box.h"

namespace formara::testing {
namespace {

using Kind = ComponentTreeNodeKind;
using platform::testing::testUi;

// Builds dialogs from repository components and checks what the form factory makes of them: the
// tree of layout nodes, the Qt controls and the window's maps between components and controls.
// Constructing a DialogForm builds the whole form, so components, links and values have to be in
// place before that line. Later tests refresh parts of an open form, feed it odd or extreme
// values, and scroll content that does not fit. The last test needs no form and applies a layout
// record to a bare scroll box.
class FactoryTest : public ControlsTest {};

struct ClassCase {
  const char* name;
  // Run inside the loop, so each component is created for its own form and window.
  std::function<metamodel::Component()> make;
  int32_t kind;
  const char* control;  // class name of the control, null for a pure layout box
};

TEST_F(FactoryTest, EachClassGetsItsNodeKindAndControl) {
  const ClassCase cases[] = {
      {"label", [] { return metamodel::Label::create().asComponent(); }, Kind::Leaf, "QLabel"},
      {"button", [] { return metamodel::Button::create().asComponent(); }, Kind::Leaf, "QPushButton"},
      {"text box", [] { return metamodel::TextBox::create().asComponent(); }, Kind::Leaf, "QLineEdit"},
      {"input field", [] { return metamodel::InputField::create().asComponent(); }, Kind::Leaf, "QLineEdit"},
      {"text area", [] { return metamodel::TextArea::create().asComponent(); }, Kind::Leaf, "QPlainTextEdit"},
      {"check box", [] { return metamodel::CheckBox::create().asComponent(); }, Kind::Leaf, "QCheckBox"},
      {"radio button", [] { return metamodel::RadioButton::create().asComponent(); }, Kind::Leaf, "QRadioButton"},
      {"combo box", [] { return metamodel::ComboBox::create().asComponent(); }, Kind::Leaf, "formara::DialogComboBox"},
      {"list box", [] { return metamodel::ListBox::create().asComponent(); }, Kind::Leaf, "formara::DialogListBox"},
      {"image", [] { return metamodel::Image::create().asComponent(); }, Kind::Leaf, "QPushButton"},
      {"group box", [] { return metamodel::GroupBox::create().asComponent(); }, Kind::VerticalBox, "QGroupBox"},
      {"vertical box", [] { return metamodel::VerticalBox::create().asComponent(); }, Kind::VerticalBox, nullptr},
      {"horizontal box", [] { return metamodel::HorizontalBox::create().asComponent(); }, Kind::HorizontalBox, nullptr},
      {"row", [] { return metamodel::Row::create().asComponent(); }, Kind::Row, nullptr},
      {"column", [] { return metamodel::Column::create().asComponent(); }, Kind::Column, nullptr},
      {"stack", [] { return metamodel::Stack::create().asComponent(); }, Kind::Leaf, nullptr},
      {"tab container", [] { return metamodel::TabContainer::create().asComponent(); }, Kind::TabContainer, "QTabWidget"},
      {"horizontal scroll box", [] { return metamodel::HorizontalScrollBox::create().asComponent(); },
       Kind::HorizontalScrollBox, "formara::ScrollBox"},
      {"vertical scroll box", [] { return metamodel::VerticalScrollBox::create().asComponent(); },
       Kind::VerticalScrollBox, "formara::ScrollBox"},
      {"scroll box", [] { return metamodel::ScrollBox::create().asComponent(); }, Kind::ScrollBox, "formara::ScrollBox"},
      {"horizontal wrapper", [] { return metamodel::HorizontalScrollBoxWrapper::create().asComponent(); },
       Kind::HorizontalScrollBoxWrapper, "formara::ScrollBox"},
      {"vertical wrapper", [] { return metamodel::VerticalScrollBoxWrapper::create().asComponent(); },
       Kind::VerticalScrollBoxWrapper, "formara::ScrollBox"},
  };
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.name);
    const metamodel::Form form = makeForm();
    const metamodel::Component component = add(form, c.make());
    DialogForm window(nullptr, form);
    const ComponentTreeNodeClass& node = nodeOf(window, component);
    EXPECT_EQ(node.kind, c.kind);
    // Compares the two null tests, so that a control where none is expected fails just like a
    // missing one. Asserted, because the lines below use the control.
    ASSERT_EQ(node.control == nullptr, c.control == nullptr);
    if (c.control == nullptr) continue;
    EXPECT_STREQ(node.control->metaObject()->className(), c.control);
    // Both directions are checked: events lead from the control to its component, a refresh from
    // the component to its control.
    EXPECT_EQ(window.controlOf(component), node.control);
    EXPECT_EQ(window.componentOfControl.at(node.control), component);
    EXPECT_EQ(node.control->parentWidget(), &window);
  }
}

struct SizeCase {
  const char* name;
  std::function<metamodel::Component()> make;
  // The widget handed over is the window and not the component's control, so text sizes are
  // measured against the window.
  std::function<void(const ComponentTreeNodeClass&, const QWidget&)> expect;
};

TEST_F(FactoryTest, DefaultSizesPerClass) {
  const auto th = [](const QWidget& w) { return lineHeight(w); };
  const SizeCase cases[] = {
      {"three-line label",
       [] {
         const auto label = metamodel::Label::create();
         label.setCaption(u"one\ntwo\nthree");
         return label.asComponent();
       },
       [&](const ComponentTreeNodeClass& n, const QWidget& w) {
         EXPECT_EQ(n.minimumWidth, widthOf(w, "one\ntwo\nthree"));
         EXPECT_EQ(n.maximumWidth, n.minimumWidth);
         // The height follows the number of lines, and the maximum equals the minimum, so a label
         // neither grows nor shrinks: at a line height of 16 both are 48.
         EXPECT_EQ(n.minimumHeight, 3 * th(w));
         EXPECT_EQ(n.maximumHeight, 3 * th(w));
       }},
      {"button",
       [] {
         const auto button = metamodel::Button::create();
         button.setCaption(u"Apply");
         return button.asComponent();
       },
       [&](const ComponentTreeNodeClass& n, const QWidget& w) {
         // The minimum is the caption's width plus 28, and without a maximum of its own the button
         // is held at that width. The next case shows that a maximum given by the project is kept.
         EXPECT_EQ(n.minimumWidth, widthOf(w, "Apply") + 28);
         EXPECT_EQ(n.maximumWidth, n.minimumWidth);
         EXPECT_EQ(n.minimumHeight, th(w) + 9);
         EXPECT_EQ(n.maximumHeight, n.minimumHeight);
         EXPECT_EQ(n.preferredRelativeWidth, 1.0);
       }},
      {"button with maximum width",
       [] {
         const auto button = metamodel::Button::create();
         button.setMaximumWidth(300);
         return button.asComponent();
       },
       [](const ComponentTreeNodeClass& n, const QWidget&) { EXPECT_EQ(n.maximumWidth, 300); }},
      {"input field with preferred width 50",
       [] {
         const auto field = metamodel::InputField::create();
         field.setPreferredWidth(50);
         return field.asComponent();
       },
       [&](const ComponentTreeNodeClass& n, const QWidget& w) {
         // A preferred width of 50 becomes 200 for a single-line field, while the text area in the
         // next case keeps its 50.
         EXPECT_EQ(n.preferredWidth, 200);
         EXPECT_EQ(n.minimumHeight, th(w) + 8);
         EXPECT_EQ(n.preferredHeight, th(w) + 8);
         EXPECT_EQ(n.maximumHeight, 0);
       }},
      {"text area with preferred width 50",
       [] {
         const auto area = metamodel::TextArea::create();
         area.setPreferredWidth(50);
         return area.asComponent();
       },
       [&](const ComponentTreeNodeClass& n, const QWidget& w) {
         EXPECT_EQ(n.preferredWidth, 50);
         // Minimum and preferred height come from separate formulas, and neither bounds the other:
         // a line height of 16 gives a minimum of 73 and a preferred 72, a line height of 20 gives
         // 85 and 88.
         EXPECT_EQ(n.minimumHeight, 3 * th(w) + 25);
         EXPECT_EQ(n.maximumHeight, kNoSizeLimit);
         EXPECT_EQ(n.preferredHeight, 4 * th(w) + 8);
         EXPECT_EQ(n.preferredRelativeHeight, 1.0);
       }},
      {"check box",
       [] {
         const auto box = metamodel::CheckBox::create();
         box.setCaption(u"Visible");
         box.setMinimumWidth(500);  // always replaced
         return box.asComponent();
       },
       [&](const ComponentTreeNodeClass& n, const QWidget& w) {
         // Room for the caption, one space and 15 more. The width is computed from the caption
         // even when the component brings its own minimum.
         EXPECT_EQ(n.minimumWidth, widthOf(w, "Visible") + widthOf(w, " ") + 15);
         EXPECT_EQ(n.maximumWidth, n.minimumWidth);
         // The row is never lower than 13, however small the font.
         EXPECT_EQ(n.minimumHeight, std::max(13, th(w)));
       }},
      {"multi-line text box",
       [] { return metamodel::MultiLineTextBox::create().asComponent(); },
       [&](const ComponentTreeNodeClass& n, const QWidget& w) {
         // Each of three rows is a line plus 8, and 17 more are added: at a line height of 16 that
         // is 3 * 24 + 17 = 89.
         EXPECT_EQ(n.minimumHeight, 3 * (th(w) + 8) + 17);
         EXPECT_EQ(n.preferredWidth, 185);
         EXPECT_EQ(n.preferredHeight, 4 * th(w) + 8);
       }},
      {"tree",
       [] { return metamodel::Tree::create().asComponent(); },
       [](const ComponentTreeNodeClass& n, const QWidget&) {
         EXPECT_EQ((std::vector<int>{n.preferredWidth, n.preferredHeight}), (std::vector<int>{121, 97}));
         EXPECT_EQ(n.preferredRelativeHeight, 1.0);
       }},
      {"margins and spans without values",
       [] {
         const auto label = metamodel::Label::create();
         label.setLeftMargin(4);
         return label.asComponent();
       },
       [](const ComponentTreeNodeClass& n, const QWidget&) {
         // A missing span counts as 1 and a missing margin as 0, but a missing preferred width
         // stays -1, so that it can be told from a real 0.
         EXPECT_EQ(n.horizontalSpan, 1);
         EXPECT_EQ(n.leftMargin, 4);
         EXPECT_EQ(n.rightMargin, 0);
         EXPECT_EQ(n.preferredWidth, -1);
       }},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const metamodel::Form form = makeForm();
    const metamodel::Component component = add(form, c.make());
    DialogForm window(nullptr, form);
    c.expect(nodeOf(window, component), window);
  }
}

TEST_F(FactoryTest, AnEmptyFormIsItsOwnBoxWithTheFormPaddings) {
  const metamodel::Form form = makeForm();
  form.setCaption(u"Properties");
  form.setHasMaximizeButton(false);
  DialogForm window(nullptr, form);
  const ComponentTreeNodeClass& root = *window.rootNode();
  EXPECT_EQ(root.kind, Kind::VerticalBox);
  // The form has no control of its own besides the window, so the root node points at the window
  // itself.
  EXPECT_EQ(root.control, &window);
  EXPECT_EQ((std::vector<int>{root.leftPadding, root.rightPadding, root.topPadding, root.bottomPadding}),
            (std::vector<int>{11, 11, 10, 10}));
  EXPECT_EQ(window.minimumSize(), QSize(1, 1));
  EXPECT_EQ(window.windowTitle(), "Properties");
  // Turning the maximize button off must leave the minimize button alone.
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(FactoryTest, ATableDiagramGetsOkAndCancelBelowItsComponents) {
  const metamodel::TableDiagram diagram = metamodel::TableDiagram::create();
  const auto label = add(diagram, metamodel::Label::create());
  addHandler(diagram.asComponent(), u"OKButtonClick", u"accept");
  DialogForm window(nullptr, diagram.asForm());
  const ComponentTreeNodeClass& root = *window.rootNode();
  // The repository holds just the label; the second child is the button row that the factory adds
  // at the end.
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.children.front()->control, window.controlOf(label.asComponent()));
  const ComponentTreeNodeClass& row = *root.children.back();
  EXPECT_EQ(row.kind, Kind::HorizontalBox);
  EXPECT_EQ(row.maximumHeight, 0);
  ASSERT_EQ(row.children.size(), 2u);
  auto* ok = qobject_cast<QPushButton*>(row.children.front()->control);
  auto* cancel = qobject_cast<QPushButton*>(row.children.back()->control);
  ASSERT_TRUE(ok && cancel);
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(cancel->text(), "Cancel");
  // The OK button leads to the diagram, so its click is raised as an event of the diagram. The way
  // back still answers the window, so for these buttons the two maps are not the inverse of each
  // other.
  EXPECT_EQ(window.componentOfControl.at(ok).id(), diagram.id());
  EXPECT_EQ(window.controlOf(diagram.asComponent()), &window);
  host.transformation = [&] { EXPECT_EQ(metamodel::Event::instance(0).getEventName(), u"OKButtonClick"); };
  ok->click();
  // Sent to the window and not to the button, so the second call proves that the default button
  // takes the Enter key.
  QTest::keyClick(&window, Qt::Key_Return);  // the OK button is the default one
  EXPECT_EQ(host.calls, (std::vector<std::string>{"main.dll/T7_Func_accept", "main.dll/T7_Func_accept"}));
}

// A labelled row's field may be a component of the row and of the row's container as well.
TEST_F(FactoryTest, AFieldOfItsRowAndOfTheRowsContainerIsShownOnceInTheRow) {
  const metamodel::Form form = makeForm();
  const auto row = add(form, metamodel::Row::create());
  const auto label = add(row, metamodel::Label::create());
  const auto field = metamodel::InputField::create();
  // The field joins the form as well as the row, so a factory that simply walked the components
  // would build it twice. The place in the row wins, and the form's node keeps one child.
  add(form, field);
  add(row, field);
  DialogForm window(nullptr, form);
  const ComponentTreeNodeClass& root = *window.rootNode();
  ASSERT_EQ(root.children.size(), 1u) << "the row only";
  const ComponentTreeNodeClass& shownRow = nodeOf(window, row);
  ASSERT_EQ(shownRow.children.size(), 2u);
  EXPECT_EQ(shownRow.children.front()->control, window.controlOf(label.asComponent()));
  EXPECT_EQ(shownRow.children.back()->control, window.controlOf(field.asComponent()));
  EXPECT_EQ(window.findChildren<QLineEdit*>().size(), 1);
}

// Project data can make a form its own component, directly or further down, through a tab
// container too.
TEST_F(FactoryTest, AFormMetAgainBelowItselfIsShownOnlyAtTheTop) {
  const metamodel::Form itself = makeForm();
  // The form is now its own component. The factory has to leave out this inner occurrence, or
  // building would never end; the label beside it is still shown.
  itself.asContainer().component().add(itself.asComponent());
  add(itself, metamodel::Label::create());
  DialogForm first(nullptr, itself);
  EXPECT_EQ(first.findChildren<QLabel*>().size(), 1);

  const metamodel::Form form = makeForm();
  const auto box = add(form, metamodel::VerticalBox::create());
  const auto label = add(box, metamodel::Label::create());
  const auto tabs = add(box, metamodel::TabContainer::create());
  // Closes a longer circle: form, box, tab container, tab and form again.
  add(tabs, metamodel::Tab::create()).asContainer().component().add(form.asComponent());
  DialogForm window(nullptr, form);
  EXPECT_EQ(window.rootNode()->children.size(), 1u) << "the box only";
  EXPECT_EQ(window.findChildren<QLabel*>().size(), 1);
  EXPECT_EQ(window.findChildren<QTabWidget*>().size(), 1);
  // This rebuild starts at the tab container, below the form, and must still recognise the form as
  // something that lies above it. The second refresh starts at the top.
  refreshFormControls(tabs.asComponent(), window);
  refreshFormControls(form.asComponent(), window);
  // Controls that a refresh gives up with deleteLater live on until their deletion event is
  // delivered. Delivering it now keeps old tab widgets and labels out of the counts below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.findChildren<QTabWidget*>().size(), 1);
  EXPECT_EQ(window.findChildren<QLabel*>().size(), 1);
  // The rebuilt label has to be entered in the map again.
  EXPECT_NE(window.controlOf(label.asComponent()), nullptr);
}

TEST_F(FactoryTest, ATabContainerGivesEachChildAPageAndActivatesItsFirstTab) {
  const metamodel::Form form = makeForm();
  const auto tabs = add(form, metamodel::TabContainer::create());
  // A label placed directly in the tab container gets a page of its own without a caption. It
  // takes page 0, which moves the two tabs to pages 1 and 2.
  const auto loose = add(tabs, metamodel::Label::create());
  const auto first = add(tabs, metamodel::Tab::create());
  first.setCaption(u"General");
  const auto second = add(tabs, metamodel::Tab::create());
  second.setCaption(u"A much longer caption");
  const auto field = add(second, metamodel::InputField::create());
  addHandler(second.asComponent(), u"Anything", u"p");
  DialogForm window(nullptr, form);
  EXPECT_TRUE(window.hasEventHandlers());  // a tab's handler counts
  auto* pages = controlOf<QTabWidget>(window, tabs);
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->count(), 3);
  EXPECT_EQ(pages->tabText(0), "");
  EXPECT_TRUE(pages->widget(0)->isAncestorOf(window.controlOf(loose.asComponent())));
  EXPECT_EQ(pages->tabText(2), "A much longer caption");
  EXPECT_EQ(window.controlOf(field.asComponent())->parentWidget(), pages->widget(2));
  ASSERT_EQ(tabs.activeTab().count(), 1);
  // The container had no active tab, so building stores the first one in the repository. That is a
  // tab and not merely the first child, hence page 1.
  EXPECT_EQ(tabs.activeTab().at(0).id(), first.id());
  EXPECT_EQ(pages->currentIndex(), 1);
  const ComponentTreeNodeClass& node = nodeOf(window, tabs);
  // The container keeps room above its pages for the tab bar, which grows with the line height: 27
  // at a height of 16.
  EXPECT_EQ(node.topPadding, lineHeight(window) + 11);
  // A lower bound only: the longest caption must fit with 53 to spare, but other things may ask
  // for more.
  EXPECT_GE(node.minimumWidth, widthOf(window, "A much longer caption") + 53);
  EXPECT_EQ(nodeOf(window, first).topPadding, 7);
}

TEST_F(FactoryTest, ScrollBoxesGetBordersPaddingsAndRoomForTheBar) {
  const metamodel::Form form = makeForm();
  const auto box = add(form, metamodel::HorizontalScrollBox::create());
  const auto wrapper = add(form, metamodel::HorizontalScrollBoxWrapper::create());
  const auto padded = add(form, metamodel::ScrollBox::create());
  // Just one side is given. It keeps its 1, while the sides without a value fall back to 6 one by
  // one.
  padded.setLeftPadding(1);
  DialogForm window(nullptr, form);
  EXPECT_EQ(nodeOf(window, box).leftPadding, 6);
  // The wrapper starts without paddings, although border and bar room are the same as for the
  // other two.
  EXPECT_EQ(nodeOf(window, wrapper).leftPadding, 0);
  EXPECT_EQ(nodeOf(window, padded).leftPadding, 1);
  EXPECT_EQ(nodeOf(window, padded).rightPadding, 6);
  for (const metamodel::Component c : {box.asComponent(), wrapper.asComponent(), padded.asComponent()}) {
    EXPECT_EQ(nodeOf(window, c).topBorder, 2);
    EXPECT_EQ(nodeOf(window, c).scrollBarSize, 17);
  }
}

TEST_F(FactoryTest, AGroupBoxHoldsItsChildrenWithItsOwnPaddings) {
  const metamodel::Form form = makeForm();
  const auto group = add(form, metamodel::GroupBox::create());
  group.setCaption(u"Options");
  // A padding from the project has no effect on a group box: the node gets 8, not 30.
  group.setLeftPadding(30);
  const auto box = add(group, metamodel::VerticalBox::create());
  const auto check = add(box, metamodel::CheckBox::create());
  DialogForm window(nullptr, form);
  auto* control = controlOf<QGroupBox>(window, group);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->title(), "Options");
  EXPECT_EQ(window.controlOf(check.asComponent())->parentWidget(), control);  // the box has no control
  const ComponentTreeNodeClass& node = nodeOf(window, group);
  EXPECT_EQ(node.leftPadding, 8);
  // The top padding leaves a line for the title, so at a line height of 16 it is 22.
  EXPECT_EQ(node.topPadding, lineHeight(window) + 6);
  EXPECT_EQ(node.horizontalAlignment, -1);
}

TEST_F(FactoryTest, SettingsAppliedAgainGiveTheSameControl) {
  const metamodel::Form form = makeForm();
  const auto label = add(form, metamodel::Label::create());
  const auto edit = add(form, metamodel::TextBox::create());
  edit.setText(u"text");
  edit.setOutlineColor(255);
  const auto check = add(form, metamodel::CheckBox::create());
  check.setChecked(true);
  const auto combo = add(form, metamodel::ComboBox::create());
  combo.item().add(item(u"a"));
  const auto list = add(form, metamodel::ListBox::create());
  list.item().add(item(u"x"));
  DialogForm window(nullptr, form);
  registerWindow(window);
  const metamodel::Component components[] = {label.asComponent(), edit.asComponent(), check.asComponent(),
                                             combo.asComponent(), list.asComponent()};
  // The control pointers are kept to prove that a refresh changes the existing controls and does
  // not put new ones in their place.
  std::vector<QWidget*> before;
  for (const auto& c : components) before.push_back(window.controlOf(c));
  // Counts the child frames named "outline", since an outline that is added afresh by each refresh
  // would pile up unseen behind an identical one.
  const auto outlines = [&] { return window.controlOf(edit.asComponent())->findChildren<QFrame*>("outline").size(); };
  EXPECT_EQ(outlines(), 1);
  int clicks = 0;
  host.transformation = [&] { ++clicks; };
  // Two passes, because a setting that adds to the control instead of replacing what is there
  // shows up as a second item or outline.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& c : components) refresh(c);
  }
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(window.controlOf(components[i]), before[i]);
  EXPECT_EQ(outlines(), 1);
  EXPECT_EQ(controlOf<QComboBox>(window, combo)->count(), 1);
  EXPECT_EQ(controlOf<QListWidget>(window, list)->count(), 1);
  EXPECT_TRUE(controlOf<QCheckBox>(window, check)->isChecked());
  EXPECT_EQ(controlOf<QLineEdit>(window, edit)->text(), "text");
  // One route per event: a click reaches the handler once.
  controlOf<QCheckBox>(window, check)->click();
  EXPECT_EQ(clicks, 1);
  // No colour takes the outline away again.
  edit.setOutlineColor(0x1FFFFFFF);
  refresh(edit);
  EXPECT_EQ(outlines(), 0);
}

TEST_F(FactoryTest, ReadOnlyReachesOnlyTheComponentThatSaysSo) {
  const metamodel::Form form = makeForm();
  const auto box = add(form, metamodel::VerticalBox::create());
  // The flag is not handed down: a read-only box leaves the field inside it editable, and a field
  // is read-only through its own flag.
  box.setReadOnly(true);
  const auto inside = add(box, metamodel::InputField::create());
  const auto own = add(form, metamodel::InputField::create());
  own.setReadOnly(true);
  DialogForm window(nullptr, form);
  EXPECT_FALSE(controlOf<QLineEdit>(window, inside)->isReadOnly());
  EXPECT_TRUE(controlOf<QLineEdit>(window, own)->isReadOnly());
}

TEST_F(FactoryTest, AnImageTakesThePicturesSizeAndAnUnreadableOneNoSizeAtAll) {
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // Written to the current directory, where the file name below is looked up.
  ASSERT_TRUE(picture.save("face.png"));
  std::ofstream("broken.png") << "not a picture";
  const metamodel::Form form = makeForm();
  const auto shown = add(form, metamodel::Image::create());
  shown.setFileName(u"face.png");
  shown.setEditable(true);
  const auto broken = add(form, metamodel::Image::create());
  broken.setFileName(u"broken.png");
  const auto outside = add(form, metamodel::Image::create());
  // A path that climbs out of the directory is treated like the unreadable file: no icon and no
  // preferred size.
  outside.setFileName(u"../../face.png");
  DialogForm window(nullptr, form);
  // The picture is 40 by 20, and the button adds 4 in each direction: 44 by 24.
  EXPECT_EQ(nodeOf(window, shown).preferredWidth, 44);
  EXPECT_EQ(nodeOf(window, shown).preferredHeight, 24);
  EXPECT_EQ(nodeOf(window, shown).maximumHorizontalGrowFactor, 1.0);
  EXPECT_FALSE(controlOf<QPushButton>(window, shown)->icon().isNull());
  // The file name is kept per button beside the icon, which itself does not tell where it came
  // from.
  EXPECT_EQ(window.imageFileOfButton.at(window.controlOf(shown.asComponent())), u"face.png");
  for (const auto& empty : {broken, outside}) {
    EXPECT_EQ(nodeOf(window, empty).preferredWidth, -1);
    EXPECT_TRUE(controlOf<QPushButton>(window, empty)->icon().isNull());
  }
}

TEST_F(FactoryTest, ValuesFromAProjectFileOfAnyKindGiveAWindow) {
  const metamodel::Form form = makeForm();
  const auto huge = add(form, metamodel::Label::create());
  huge.setMinimumWidth(2000000000);
  huge.setPreferredHeight(-70000);
  const auto box = add(form, metamodel::HorizontalBox::create());
  // Neither an alignment of 42 nor a negative span is a usable layout value; the window must come
  // up all the same.
  box.setHorizontalAlignment(42);
  box.setHorizontalSpan(-3);
  add(box, metamodel::Button::create());  // no caption
  for (const char16_t* name : {u"../../../etc/passwd", u"/", u"", u"Images/../../x.bmp"}) {
    add(box, metamodel::Image::create()).setFileName(name);
  }
  const auto combo = add(form, metamodel::ComboBox::create());
  // Neither this text nor the selected item below belongs to the combo box's own list, and showing
  // the form must not add them to it: the count stays 0.
  combo.setText(u"nothing like the items");
  combo.selected().add(item(u"not among the items"));
  DialogForm window(nullptr, form);
  window.show();
  EXPECT_GT(window.width(), 0);
  EXPECT_EQ(controlOf<QComboBox>(window, combo)->count(), 0);
}

// Sizes as large as a project file can hold are taken as the largest a control can have, so that
// nothing computed from them leaves 32 bits.
TEST_F(FactoryTest, SizesBeyondAnyControlAreHeldWithinTheControlRange) {
  const metamodel::Form form = makeForm();
  form.setMinimumWidth(std::numeric_limits<int32_t>::max());
  const auto label = add(form, metamodel::Label::create());
  label.setMinimumHeight(std::numeric_limits<int32_t>::max());
  label.setPreferredWidth(std::numeric_limits<int32_t>::min());
  DialogForm window(nullptr, form);
  EXPECT_EQ(nodeOf(window, label).minimumHeight, kLargestControlSize);
  // The limit applies in both directions. The lowest 32-bit number becomes the negative of the
  // largest size, not the -1 of a missing value.
  EXPECT_EQ(nodeOf(window, label).preferredWidth, -kLargestControlSize);
  // A width that overflowed while paddings were added would turn negative here.
  EXPECT_GE(window.minimumWidth(), 0);
}

// Each level of nested containers costs the layout more than the one before: past a hundred the
// deeper components are left out, and the user is told once which form it is.
TEST_F(FactoryTest, ComponentsNestedDeeperThanAHundredAreLeftOutWithOneMessage) {
  const metamodel::Form form = makeForm();
  form.setCaption(u"Deep");
  metamodel::Container container = form.asContainer();
  std::vector<metamodel::Label> labels;
  for (int level = 1; level <= 104; ++level) {
    // The label goes in beside the next box, so each level has one component that shows whether it
    // was built.
    labels.push_back(add(container, metamodel::Label::create()));
    container = add(container, metamodel::VerticalBox::create()).asContainer();
  }
  // The answer has to be ready before the window is constructed, because the message appears
  // during the build.
  testUi().answerMessage(platform::ButtonOk, u"The form \"Deep\" nests its components more than 100 deep");
  DialogForm window(nullptr, form);
  EXPECT_EQ(testUi().messages().size(), 1U);
  // With the form as depth 1, the label of level 99 lies at depth 100 and is the last one shown.
  // The label of level 100 would lie at depth 101 and is left out.
  EXPECT_NE(window.controlOf(labels[98].asComponent()), nullptr);
  EXPECT_EQ(window.controlOf(labels[99].asComponent()), nullptr);
  // The depth has to be back at 0 even after a build that was cut short, or the next build would
  // reach the limit too early.
  EXPECT_EQ(window.buildDepth, 0);
}

TEST_F(FactoryTest, AContentLargerThanTheWindowShowsTheScrollBars) {
  const metamodel::Form form = makeForm();
  const auto area = add(form, metamodel::TextArea::create());
  area.setMinimumWidth(600);
  area.setMinimumHeight(500);
  DialogForm window(nullptr, form);
  // Qt does not resize a window below its minimum size, so the minimum is lowered first to let the
  // window become narrower than its content.
  window.setMinimumSize(1, 1);
  window.show();
  window.resize(300, 800);
  ScrollBars& bars = window.scrollBars();
  // The text area needs 600 by 500 and the window offers 300 by 800, so the width alone is too
  // small.
  EXPECT_TRUE(bars.horizontal()->isVisibleTo(&window));
  EXPECT_FALSE(bars.vertical()->isVisibleTo(&window));
  const int left = window.controlOf(area.asComponent())->x();
  bars.horizontal()->setValue(30);
  // Scrolling to the right moves the controls to the left by the same amount.
  EXPECT_EQ(window.controlOf(area.asComponent())->x(), left - 30);
}

TEST_F(FactoryTest, AScrollBoxSmallerThanItsContentShowsItsBarAndScrollsTheContent) {
  const metamodel::Form form = makeForm();
  const auto box = add(form, metamodel::ScrollBox::create());
  box.setMaximumHeight(120);
  std::vector<metamodel::InputField> fields;
  // Twelve fields are far more than 120 high: at a line height of 16 each needs at least 24, which
  // makes 288 without any spacing.
  for (int i = 0; i < 12; ++i) fields.push_back(add(box, metamodel::InputField::create()));
  DialogForm window(nullptr, form);
  window.show();
  auto* control = controlOf<ScrollBox>(window, box);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->height(), 120);
  ScrollBars* bars = ScrollBars::of(control);
  ASSERT_NE(bars, nullptr);
  EXPECT_TRUE(bars->vertical()->isVisibleTo(control));
  EXPECT_FALSE(bars->horizontal()->isVisibleTo(control));
  QWidget* last = window.controlOf(fields.back().asComponent());
  // Makes sure that the last field really lies outside the box before scrolling; otherwise the
  // checks below would prove little.
  EXPECT_GT(last->geometry().bottom(), control->height());
  const int top = last->y();
  bars->vertical()->setValue(bars->vertical()->maximum());
  // The end of the bar's range moves the content up by exactly that much, which must be enough to
  // bring the last field fully into the box.
  EXPECT_EQ(last->y(), top - bars->vertical()->maximum());
  EXPECT_LT(last->geometry().bottom(), control->height());
}

TEST(ScrollBoxTest, AControlInsideAScrolledBoxIsPlacedHigherByTheScrollPosition) {
  ScrollBox box(nullptr);
  box.resize(100, 100);
  // Declared after the box, so it is destroyed first. In the other order the box would delete its
  // child, which lives on the stack.
  QWidget inside(&box);
  ScrollBars* bars = ScrollBars::of(&box);
  ASSERT_NE(bars, nullptr);
  // The first range is the width of the content, the second its height. In a box of 100 by 100 the
  // width just fits and the height of 400 does not, so the vertical bar alone is needed.
  bars->setRanges({100, 400});
  bars->showBarsAsNeeded();
  // isVisibleTo answers whether the bar would be seen if the box were shown, so the box need not
  // be opened.
  EXPECT_TRUE(bars->vertical()->isVisibleTo(&box));
  EXPECT_FALSE(bars->horizontal()->isVisibleTo(&box));
  bars->vertical()->setValue(30);
  ComponentTreeNodeLayout record;
  record.control = &inside;
  record.left = 10;
  record.top = 50;
  record.width = 40;
  record.height = 20;
  // The record holds the position within the unscrolled content, and applying it takes off the
  // scroll position: top 50 - 30 = 20. Left stays 10, as the horizontal bar has not moved.
  applyComponentTreeNodeLayout(&record);
  EXPECT_EQ(inside.geometry(), QRect(10, 20, 40, 20));
}

}  // namespace
}  // namespace formara::testing
