// The "Compartment Style" form of a type's box, step by step as the user works in it: the
// compartment types in the combo box, the chosen type's styles in the tree, the selected
// style's attribute rows, AddStyle and DeleteStyle, and the fields written back.
#include <functional>

#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/style_editor_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::roleId;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Fixture for the form opened on a box whose type has the compartment types Title and Body. The
// helpers find the form's parts by component id, and the public steps change the selections and
// fields as a user would, then call the matching handler. Nothing here walks the command queue, so
// commands pile up during a test and are compared by the count before and after a step.
class CompartmentStyleEditor : public main_testing::StyleEditorTest {
 protected:
  void SetUp() override {
    StyleEditorTest::SetUp();
    // This compartment makes "Body" a style in use, which must not be deleted. "Body small" has no
    // compartment and is the style that can be.
    const int32_t styled = createObject("Compartment");
    link("Element", "compartment", box, styled);
    link("Compartment", "compartType", styled, body);
    link("Compartment", "compartStyle", styled, compartStyle("Body"));
    // The size and typeface set Body apart from Body small, so a test can tell which of the two
    // was shown, copied or written.
    setAttr(compartStyle("Body"), "fontSize", "9");
    setAttr(compartStyle("Body"), "fontTypeFace", "Arial");
  }

  // The left column holds the combo box, the style tree and an inner HorizontalBox with the
  // buttons. The right one, verticalBox2, holds the attribute rows. The parts are looked up anew
  // at each call, so no id is kept from a form or row that has been replaced.
  static int32_t column() { return component(component(form(), "HorizontalBox"), "verticalBox"); }
  static int32_t combo() { return component(column(), "combo"); }
  static int32_t styleTree() { return component(column(), "Tree"); }
  static int32_t button(const char* id) { return component(component(column(), "HorizontalBox"), id); }
  static int32_t panel() { return component(component(form(), "HorizontalBox"), "verticalBox2"); }
  static std::string enabled(const char* id) { return attrOf(button(id), "enabled"); }

  static Texts itemTexts() {
    Texts texts;
    for (int32_t item : partnersOf(combo(), "item")) texts.push_back(attrOf(item, "value"));
    return texts;
  }
  static Ids nodes() { return partnersOf(styleTree(), "treeNode"); }
  static Texts nodeTexts() {
    Texts texts;
    for (int32_t node : nodes()) texts.push_back(attrOf(node, "text"));
    return texts;
  }
  // "<label>=<field text>" per row of the panel.
  static Texts rows() {
    Texts texts;
    for (int32_t row : partnersOf(panel(), "component")) {
      // A row has two parts: a container whose first component is the label, and the field itself.
      const Ids parts = partnersOf(row, "component");
      const int32_t label = partnersOf(parts.at(0), "component").at(0);
      texts.push_back(attrOf(label, "caption") + "=" + attrOf(parts.at(1), "text"));
    }
    return texts;
  }
  // The panel's field of the attribute.
  static int32_t field(const std::string& attribute) {
    for (int32_t row : partnersOf(panel(), "component")) {
      // A field's component id is the attribute's name, so the search goes through the rows until
      // one has such a component. The result is 0 if none has, as before a style is selected.
      if (const int32_t found = component(row, attribute)) return found;
    }
    return 0;
  }

  // Sets the text before the handler runs, since the handler reads it from the field. The caller
  // names the handler because the caption is handled at each change and the other fields when they
  // are left.
  void type(const std::string& attribute, const std::string& text, const char* handler) {
    setAttr(field(attribute), "text", text);
    handle(handler, field(attribute));
  }

 public:
  // The user's steps, as the dialog engine hands them to the handlers.
  using TypeDialogTest::handle;
  // The pop-up item picked on the active element.
  void open() { runOn("make_compartment_style_form", partnersOf(collection, "element").at(0)); }
  // Replaces the combo box's selection and then runs its Change handler. The loop stops at the
  // first item with the caption, so of two equal captions the upper one is chosen. If none
  // matches, the handler runs with nothing selected.
  void choose(const std::string& caption) {
    for (int32_t item : partnersOf(combo(), "selected")) DeleteLink(roleId("D#ComboBox", "selected"), combo(), item);
    for (int32_t item : partnersOf(combo(), "item")) {
      if (attrOf(item, "value") == caption) {
        link("D#ComboBox", "selected", combo(), item);
        break;
      }
    }
    handle("update_tree_with_compartStyle", combo());
  }
  // Moves the tree's selection and reports it through an event, because the handler takes no
  // arguments. Events left from earlier steps are removed first so that this one is the only one
  // the handler can find.
  void select(int32_t node) {
    for (int32_t old : partnersOf(styleTree(), "selected")) DeleteLink(roleId("D#Tree", "selected"), styleTree(), old);
    link("D#Tree", "selected", styleTree(), node);
    removeEvents();
    eventOf("D#TreeNodeSelectEvent", {{"treeNode", node}, {"source", styleTree()}});
    procedure<void (*)()>("selected_compartStyle_treeNode_change")();
  }
  // The commands run: a removed node is gone from the tree, an added one in it.
  static void runTreeCommands() {
    // Carries out the delete commands alone: an added node is already in the tree when its handler
    // returns. The commands themselves stay queued, so a test can still compare them afterwards.
    for (const main_test_kit::QueuedCommand& command : main_test_kit::queuedCommands()) {
      if (command.className != "D#DeleteTreeNodeCmd") continue;
      for (int32_t node : partnersOf(command.id, "treeNode")) DeleteObjectHard(node);
    }
  }
  // The commands queued since the count given.
  static Texts queuedSince(size_t count) {
    const Texts all = queued();
    // The count is capped at the queue's length, so a queue that has become shorter gives an empty
    // result and not an invalid range. With 3 given and 5 queued, the last two are returned.
    return Texts(all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end());
  }
};

TEST_F(CompartmentStyleEditor, OpenedItListsTheCompartmentTypesWithEverythingElseWaiting) {
  open();
  ASSERT_NE(form(), 0);
  EXPECT_EQ(attrOf(form(), "caption"), "Compartment Style");
  EXPECT_EQ(itemTexts(), (Texts{"Title", "Body"})) << "the type's compartment types in their order";
  EXPECT_EQ(handlerOf(combo(), "Change"), "update_tree_with_compartStyle");
  EXPECT_TRUE(nodes().empty());
  EXPECT_EQ(handlerOf(styleTree(), "TreeNodeSelect"), "selected_compartStyle_treeNode_change");
  EXPECT_EQ(enabled("AddStyle"), "false");
  EXPECT_EQ(enabled("DeleteStyle"), "false");
  EXPECT_EQ(handlerOf(button("AddStyle"), "Click"), "add_compartStyle");
  EXPECT_EQ(handlerOf(button("DeleteStyle"), "Click"), "delete_compartStyle");
  EXPECT_TRUE(partnersOf(panel(), "component").empty());
  // The button row is the form's last component, and its Close button is also the default button.
  const int32_t close = component(partnersOf(form(), "component").back(), "Close");
  EXPECT_EQ(partnersOf(form(), "defaultButton"), Ids{close});
  EXPECT_EQ(handlerOf(close, "Click"), "close_form");
  EXPECT_EQ(queued(), (Texts{"D#Command ShowModal > Compartment Style", "D#Command Delete > Compartment Style"}));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(CompartmentStyleEditor, ABoxThatDefinesNoTypeOpensAnEmptyForm) {
  // The active element is now a box that defines no type, so there are no compartment types to
  // list. The error is shown, but the form still opens and both of its commands are queued.
  makeActive(nodeOf("Seed"));
  ui().answerMessage(platform::ButtonOk, u"Error in fill_compartment_style_comboBox");
  open();
  EXPECT_EQ(boxTexts(), Texts{"Error in fill_compartment_style_comboBox"});
  EXPECT_TRUE(itemTexts().empty());
  EXPECT_EQ(queued().size(), 2u);
}

// The form as the user goes through it: after each step the buttons, the tree and the
// commands queued by that step.
TEST_F(CompartmentStyleEditor, EachStepLeavesTheButtonsTreeAndCommandsItShould) {
  // One user action and what must hold right after it: the enabled state of the two buttons, the
  // node texts in tree order, and the commands this action added to the queue.
  struct Step {
    const char* what;
    // The action gets the fixture as a CompartmentStyleEditor reference. The test's own class is
    // derived from it, and C++ lets a derived class use protected non-static members only through
    // its own type, so the steps called here have to be public.
    std::function<void(CompartmentStyleEditor&)> act;
    const char* addStyle;
    const char* deleteStyle;
    Texts tree;
    Texts commands;
  };
  // The id is taken now because the style is deleted on the way and could not be looked up by name
  // at the end.
  const int32_t bodySmall = compartStyle("Body small");
  // The steps build on each other and cannot be reordered: AddStyle and DeleteStyle both run with
  // Body small still selected, so it is Body small that is deleted, not the style just added.
  // DeleteStyle is off for Body, which a compartment uses, and goes on once Body small is
  // selected.
  const std::vector<Step> steps = {
      {"opened", [](CompartmentStyleEditor& t) { t.open(); }, "false", "false", {},
       {"D#Command ShowModal > Compartment Style", "D#Command Delete > Compartment Style"}},
      {"type chosen", [](CompartmentStyleEditor& t) { t.choose("Body"); }, "true", "false", {"Body", "Body small"},
       {"D#Command Refresh > AddStyle", "D#Command Refresh > Tree", "D#SelectTreeNodeCmd > Tree"}},
      {"used style selected", [](CompartmentStyleEditor& t) { t.select(t.nodes()[0]); }, "true", "false",
       {"Body", "Body small"}, {"D#Command Refresh > DeleteStyle", "D#Command Refresh > verticalBox2"}},
      {"unused style selected", [](CompartmentStyleEditor& t) { t.select(t.nodes()[1]); }, "true", "true",
       {"Body", "Body small"}, {"D#Command Refresh > DeleteStyle", "D#Command Refresh > verticalBox2"}},
      {"AddStyle", [](CompartmentStyleEditor& t) { t.handle("add_compartStyle", button("AddStyle")); }, "true", "true",
       {"Body", "Body small", "CompartStyle"}, {"D#AddTreeNodeCmd > Tree", "D#SelectTreeNodeCmd > Tree"}},
      {"DeleteStyle", [](CompartmentStyleEditor& t) {
         // The handler deletes the style but leaves its node to a queued command. That command has
         // to be carried out here before the tree is compared.
         t.handle("delete_compartStyle", button("DeleteStyle"));
         runTreeCommands();
       }, "true", "true", {"Body", "CompartStyle"}, {"D#DeleteTreeNodeCmd DeleteTreeNode > Tree"}},
      {"type chosen again", [](CompartmentStyleEditor& t) { t.choose("Body"); }, "true", "true",
       {"Body", "CompartStyle"},
       {"D#Command Refresh > AddStyle", "D#Command Refresh > Tree", "D#SelectTreeNodeCmd > Tree"}},
  };
  for (const Step& step : steps) {
    // The same checks run for each step, so the trace names the step a failure belongs to.
    SCOPED_TRACE(step.what);
    // Counted before the action, so that the comparison leaves out what earlier steps queued.
    const size_t before = queued().size();
    step.act(*this);
    EXPECT_EQ(enabled("AddStyle"), step.addStyle);
    EXPECT_EQ(enabled("DeleteStyle"), step.deleteStyle);
    EXPECT_EQ(nodeTexts(), step.tree);
    EXPECT_EQ(queuedSince(before), step.commands);
  }
  EXPECT_EQ(ObjectExists(bodySmall), 0) << "deleted with its node";
  EXPECT_EQ(partnersOf(body, "compartStyle").size(), 2u) << "Body and the added one";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(CompartmentStyleEditor, TheRowsShowTheSelectedStylesAttributes) {
  // A stored text that is no number, put where a number belongs, to show that the row displays it
  // unchanged.
  setAttr(compartStyle("Body"), "lineColor", "red");
  open();
  choose("Body");
  select(nodes()[0]);
  EXPECT_EQ(rows(), (Texts{"Name=Body", "Nr=0", "Alignment=0", "Adjustment=0", "Adornment=0", "Line Width=0",
                           "Line Color=red", "Font Type Face=Arial", "Font Char Set=0", "Font Color=0", "Font Size=9",
                           "Font Pitch=0", "Font Style=0", "Picture=", "Picture Width=0", "Picture Height=0",
                           "Picture Position=0", "Picture Style=0"}))
      << "an unset number shows 0, a stored text that is no number as it stands";
  // The name is handled at each change, while the other fields wait until the focus leaves them.
  EXPECT_EQ(handlerOf(field("caption"), "Change"), "update_style_id_caption");
  EXPECT_EQ(handlerOf(field("fontSize"), "FocusLost"), "update_compartStyle");
  select(nodes()[1]);
  // Again 18 rows, not 36: the rows of the first style are gone before the new ones are added.
  EXPECT_EQ(rows().size(), 18u);
  EXPECT_EQ(rows()[0], "Name=Body small") << "every row replaced";
  // Index 10 is the Font Size row. Body showed 9 there, and Body small has no size set, so it
  // shows 0.
  EXPECT_EQ(rows()[10], "Font Size=0");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(CompartmentStyleEditor, AddStyleCopiesTheTypesFirstStyleUnderItsOwnName) {
  open();
  choose("Body");
  // The second style is selected on purpose. It has no font size, so the 9 expected below can only
  // come from Body, the type's first style.
  select(nodes()[1]);
  handle("add_compartStyle", button("AddStyle"));
  const Ids styles = partnersOf(body, "compartStyle");
  ASSERT_EQ(styles.size(), 3u);
  const int32_t made = styles.back();
  EXPECT_EQ(attrOf(made, "id"), "CompartStyle");
  EXPECT_EQ(attrOf(made, "caption"), "CompartStyle");
  EXPECT_EQ(attrOf(made, "fontSize"), "9") << "a copy of the first, whichever is selected";
  EXPECT_EQ(attrOf(made, "fontTypeFace"), "Arial");
  // The new style is linked to the node added for it at the end of the tree.
  EXPECT_EQ(partnersOf(made, "treeNode"), Ids{nodes().back()});
  // The attributes are copied but not the link to the compartment that uses Body, so the new style
  // starts out unused.
  EXPECT_TRUE(partnersOf(made, "compartment").empty());
  EXPECT_TRUE(ui().messages().empty());
}

// Two compartment types of one caption: the first of them is shown and added to.
TEST_F(CompartmentStyleEditor, OfTwoTypesWithOneCaptionTheFirstIsEdited) {
  // Both types now read "Title" in the list, so the caption alone no longer tells them apart.
  setAttr(body, "caption", "Title");
  open();
  EXPECT_EQ(itemTexts(), (Texts{"Title", "Title"}));
  choose("Title");
  EXPECT_EQ(nodeTexts(), Texts{"Title"});
  handle("add_compartStyle", button("AddStyle"));
  // Title had one style and gains the new one, while Body keeps its two.
  EXPECT_EQ(partnersOf(title, "compartStyle").size(), 2u);
  EXPECT_EQ(partnersOf(body, "compartStyle").size(), 2u);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(CompartmentStyleEditor, AStyleThatCompartmentsUseIsNotDeleted) {
  open();
  choose("Body");
  select(nodes()[0]);
  ui().answerMessage(platform::ButtonOk, u"Error in delete_compartStyle");
  const size_t before = queued().size();
  // The handler is called directly, although the button is disabled for this style. It has to
  // refuse by itself: the style stays and no command is queued.
  handle("delete_compartStyle", button("DeleteStyle"));
  EXPECT_EQ(boxTexts(), Texts{"Error in delete_compartStyle"});
  EXPECT_EQ(ObjectExists(compartStyle("Body")), 1);
  EXPECT_EQ(queued().size(), before);
}

TEST_F(CompartmentStyleEditor, TypingTheNameRenamesStyleAndNodeAtEachKey) {
  open();
  choose("Body");
  select(nodes()[0]);
  // Node and style are fetched before the typing, because the style's id and caption both change
  // with the first key and "Body" would no longer find it.
  const int32_t node = nodes()[0];
  const int32_t style = compartStyle("Body");
  for (const char* typed : {"B", "Bo", "Bold"}) {
    const size_t before = queued().size();
    type("caption", typed, "update_style_id_caption");
    EXPECT_EQ(attrOf(style, "caption"), typed);
    EXPECT_EQ(attrOf(style, "id"), typed);
    EXPECT_EQ(attrOf(node, "text"), typed);
    // One refresh of the tree for each key, and the event is used up by the handler, so none is
    // left for the next key.
    EXPECT_EQ(queuedSince(before), Texts{"D#Command Refresh > Tree"});
    EXPECT_EQ(objectCount("D#Event"), 0);
  }
  EXPECT_TRUE(ui().messages().empty());
}

// What the user leaves in a field is what the style keeps; a number field takes whole
// numbers only and otherwise shows the stored value again.
TEST_F(CompartmentStyleEditor, ALeftFieldIsWrittenToTheSelectedStyle) {
  open();
  choose("Body");
  select(nodes()[0]);
  type("fontSize", "12", "update_compartStyle");
  type("fontTypeFace", "Courier New", "update_compartStyle");
  type("picture", "", "update_compartStyle");
  // A minus sign is accepted in a number field, and an empty text is fine for a text field such as
  // picture.
  type("lineColor", "-1", "update_compartStyle");
  const int32_t style = compartStyle("Body");
  EXPECT_EQ(attrOf(style, "fontSize"), "12");
  EXPECT_EQ(attrOf(style, "fontTypeFace"), "Courier New");
  EXPECT_EQ(attrOf(style, "lineColor"), "-1");
  EXPECT_EQ(objectCount("D#Event"), 0);
  EXPECT_TRUE(ui().messages().empty());

  // Four ways to be no whole number the field can take: a word, a number with text behind it,
  // nothing at all, and a value too large for 32 bits. Each is refused as a whole, so "12pt" is
  // not read as 12.
  for (const char* refused : {"twelve", "12pt", "", "99999999999"}) {
    SCOPED_TRACE(refused);
    const size_t before = queued().size();
    const std::string text = std::string("Font Size takes whole numbers only: \"") + refused + "\" is not taken.";
    ui().answerMessage(platform::ButtonOk, platform::fromUtf8(text));
    type("fontSize", refused, "update_compartStyle");
    EXPECT_EQ(boxTexts().back(), text);
    // The style still has the 12 written above, and that value goes back into the field, with one
    // refresh so that the user sees it.
    EXPECT_EQ(attrOf(style, "fontSize"), "12");
    EXPECT_EQ(attrOf(field("fontSize"), "text"), "12") << "the field shows the stored value again";
    EXPECT_EQ(queuedSince(before), Texts{"D#Command Refresh > fontSize"});
  }
}

// A field's text goes to the style selected when it is left.
TEST_F(CompartmentStyleEditor, TheFieldWritesToTheStyleSelectedNow) {
  open();
  choose("Body");
  select(nodes()[0]);
  // Kept from the rows shown for Body. The selection is then moved by its link alone, without the
  // selection handler, so the panel still shows Body's fields while Body small is the selected
  // node.
  const int32_t shownField = field("fontSize");
  for (int32_t old : partnersOf(styleTree(), "selected")) DeleteLink(roleId("D#Tree", "selected"), styleTree(), old);
  link("D#Tree", "selected", styleTree(), nodes()[1]);
  setAttr(shownField, "text", "14");
  handle("update_compartStyle", shownField);
  // The handler looks up the selected style when the field is left, so 14 goes to Body small and
  // Body keeps its 9, although the field was built for Body.
  EXPECT_EQ(attrOf(compartStyle("Body small"), "fontSize"), "14");
  EXPECT_EQ(attrOf(compartStyle("Body"), "fontSize"), "9");
}

}  // namespace
