// The dialog builders as the later dialogs of the library use them: fixed ids and values, the
// order of a container's components, tables, and the element-type dialog's tree and first tab.
#include <functional>

#include "repository/oxu_rep.h"
#include "support/main_project.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Values = std::vector<std::pair<std::string, std::string>>;

// Most builders under test put their object into one shared box. The helpers hide the cursor casts
// and return plain ids, so the tests can compare them with the partners read from the repository.
class DialogBuilders : public main_testing::OpenedProjectTest {
 protected:
  void SetUp() override {
    OpenedProjectTest::SetUp();
    box = createObject("D#VerticalBox");
  }

  T7_Var_2 boxCursor() { return cursorOn("D#Container", box); }
  int32_t ofContainer(const std::string& builder) {
    // The function type given to procedure must match the signature of the named builder, so each
    // helper serves only builders of its own shape.
    return procedure<T7_Var_2 (*)(T7_Var_2)>(builder)(boxCursor()).getCurrentObjID();
  }
  // The text need not end up in the object: add_TabContainer is called with "anything" and with an
  // empty text, and its id is expected to be "TabContainer" in the first case.
  int32_t ofContainerAndText(const std::string& builder, const std::string& text) {
    return procedure<T7_Var_2 (*)(T7_Var_2, std::string)>(builder)(boxCursor(), text).getCurrentObjID();
  }
  int32_t button(const std::string& caption, const std::string& procedureName) {
    return procedure<T7_Var_2 (*)(T7_Var_2, std::string, std::string)>("add_Button")(boxCursor(), caption,
                                                                                     procedureName)
        .getCurrentObjID();
  }
  // The box is handed over as the signature demands, but a table type is not linked to it;
  // add_Table does the placing later.
  int32_t tableType(const std::string& builder) {
    return procedure<T7_Var_2 (*)(T7_Var_2)>(builder)(boxCursor()).getCurrentObjID();
  }
  // The cursor stands on the table type and not on the table, since columns belong to the type.
  int32_t column(int32_t type, const std::string& caption) {
    return procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("add_ColumnType_TextBox")(cursorOn("D#VTableType", type),
                                                                                    caption)
        .getCurrentObjID();
  }
  T7_Var_2 getTree() { return procedure<T7_Var_2 (*)()>("get_tree")(); }
  T7_Var_2 getTab() { return procedure<T7_Var_2 (*)()>("get_tab")(); }

  static void expectValues(int32_t object, const Values& values) {
    for (const auto& [name, value] : values)
      EXPECT_EQ(attrOf(object, name), value) << classNameOf(object) << "." << name;
  }
  // Builds a child without the library's builders, so the lookup tests can choose any id, such as
  // "tab1", and any shape. Children keep the order of the calls.
  static int32_t childWithId(int32_t container, const char* className, const std::string& id) {
    const int32_t child = createObject(className);
    setAttr(child, "id", id);
    link("D#Container", "component", container, child);
    return child;
  }

  int32_t box = 0;
};

TEST_F(DialogBuilders, EachKindHasItsFixedValues) {
  // The builder's name only labels failures; build does the work. It is a function so that the
  // object is made when the loop reaches it and not while the table is set up.
  struct Golden {
    const char* builder;
    std::function<int32_t()> build;
    const char* className;
    Values values;
  };
  const std::vector<Golden> goldens = {
      {"add_HorizontalBox",
       [&] { return ofContainer("add_HorizontalBox"); },
       "D#HorizontalBox",
       {{"id", "HorizontalBox"}, {"minimumWidth", "160"}, {"minimumHeight", "30"}, {"horizontalAlignment", "1"}}},
      {"add_VerticalBox",
       [&] { return ofContainer("add_VerticalBox"); },
       "D#VerticalBox",
       {{"id", "VerticalBox"}, {"minimumWidth", "160"}, {"minimumHeight", "30"}, {"horizontalAlignment", "1"}}},
      {"add_TabContainer",
       [&] { return ofContainerAndText("add_TabContainer", "anything"); },
       "D#TabContainer",
       {{"id", "TabContainer"}}},
      {"add_Tree", [&] { return ofContainer("add_Tree"); }, "D#Tree", {{"id", "Tree"}}},
      {"add_Button",
       [&] { return button("Apply", "apply_it"); },
       "D#Button",
       {{"id", "Apply"}, {"caption", "Apply"}, {"transf_name", "apply_it"}}},
  };
  Ids made;
  for (const Golden& golden : goldens) {
    const int32_t object = golden.build();
    EXPECT_EQ(classNameOf(object), golden.className) << golden.builder;
    expectValues(object, golden.values);
    // This holds for the button too: its procedure name is kept in transf_name, and no event
    // handler is made for it.
    EXPECT_TRUE(partnersOf(object, "eventHandler").empty()) << golden.builder << " binds nothing";
    made.push_back(object);
  }
  // The box starts empty, so the full comparison also shows that no builder added a second
  // component or put its own before the earlier ones.
  EXPECT_EQ(partnersOf(box, "component"), made) << "one component per builder, in call order";
}

TEST_F(DialogBuilders, FormsTabsAndNodes) {
  // A form is the one object here that is built without a parent, so it must have no container.
  const int32_t form = procedure<T7_Var_2 (*)(std::string)>("add_Form")("Box Properties").getCurrentObjID();
  expectValues(form, {{"id", "Form"},
                      {"caption", "Box Properties"},
                      {"maximumWidth", "0"},
                      {"maximumHeight", "0"},
                      {"horizontalAlignment", "-1"},
                      {"verticalAlignment", "0"}});
  EXPECT_TRUE(partnersOf(form, "container").empty());

  const int32_t tabs = ofContainerAndText("add_TabContainer", "");
  const auto addTab = procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("add_Tab");
  const int32_t first = addTab(cursorOn("D#TabContainer", tabs), "Main").getCurrentObjID();
  // With a second tab the test can check the order of the tabs, and that the label goes to the tab
  // it was given for and not simply to the first.
  const int32_t second = addTab(cursorOn("D#TabContainer", tabs), "Extra").getCurrentObjID();
  expectValues(first, {{"caption", "Main"}, {"id", "Tab"}});
  expectValues(second, {{"caption", "Extra"}, {"id", "Tab"}});
  // Made on its own, since add_Tab_Component links an existing component and does not create one.
  const int32_t label = createObject("D#Label");
  procedure<void (*)(T7_Var_2, T7_Var_2)>("add_Tab_Component")(cursorOn("D#Tab", second), cursorOn("D#Label", label));
  EXPECT_EQ(partnersOf(tabs, "component"), (Ids{first, second}));
  EXPECT_EQ(partnersOf(second, "component"), Ids{label});

  const int32_t tree = ofContainer("add_Tree");
  const int32_t node = procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("add_TreeNode")(cursorOn("D#Tree", tree), "Root")
                           .getCurrentObjID();
  expectValues(node, {{"text", "Root"}, {"id", "TreeNode"}, {"expanded", "true"}});
  // Nodes hang on the tree by the role "treeNode", not by "component" as the children of a
  // container do.
  EXPECT_EQ(partnersOf(tree, "treeNode"), Ids{node});
}

TEST_F(DialogBuilders, TwoButtonsOfOneCaptionShareTheirId) {
  const int32_t first = button("OK", "first");
  const int32_t second = button("OK", "second");
  // The id is taken from the caption, so two "OK" buttons in one container cannot be told apart by
  // id; only transf_name differs.
  EXPECT_EQ(attrOf(first, "id"), attrOf(second, "id"));
  EXPECT_EQ(attrOf(second, "transf_name"), "second");
}

TEST_F(DialogBuilders, ATableTypeStandsAloneAndTheTableTakesItsPlace) {
  const int32_t withButtons = tableType("add_TableType");
  const int32_t plain = tableType("add_TableType_without_buttons");
  // Checked before add_Table is called, while both types exist: neither may have become a
  // component of the box.
  EXPECT_TRUE(partnersOf(box, "component").empty());
  expectValues(withButtons, {{"id", "VTableType"},
                             {"editable", "true"},
                             {"minimumWidth", "300"},
                             {"insertButtonCaption", "AddTaggedValue"},
                             {"deleteButtonCaption", "DeleteTaggedValue"},
                             {"rowHeight", "20"}});
  // The same values as above except for the two button captions, which are expected to be empty.
  expectValues(plain, {{"id", "VTableType"},
                       {"editable", "true"},
                       {"minimumWidth", "300"},
                       {"rowHeight", "20"},
                       {"insertButtonCaption", ""},
                       {"deleteButtonCaption", ""}});

  // The table type comes first and the container second, unlike the other builders, which take the
  // container first.
  const int32_t table =
      procedure<T7_Var_2 (*)(T7_Var_2, T7_Var_2)>("add_Table")(cursorOn("D#VTableType", withButtons), boxCursor())
          .getCurrentObjID();
  EXPECT_EQ(attrOf(table, "id"), "VTable");
  // Only the table becomes a component; the type stays outside and is reached through the table's
  // "type" link.
  EXPECT_EQ(partnersOf(box, "component"), Ids{table});
  EXPECT_EQ(partnersOf(table, "type"), Ids{withButtons});

  // Columns can still be added after the table has been made, because they go to the type that the
  // table refers to.
  const int32_t name = column(withButtons, "Name");
  const int32_t value = column(withButtons, "Value");
  EXPECT_EQ(partnersOf(withButtons, "column"), (Ids{name, value}));
  expectValues(name, {{"caption", "Name"}, {"editable", "true"}, {"defaultValue", ""}, {"horizontalAlignment", "-1"}});
  const Ids nameBox = partnersOf(name, "defaultComponent");
  const Ids valueBox = partnersOf(value, "defaultComponent");
  ASSERT_EQ(nameBox.size(), 1u);
  ASSERT_EQ(valueBox.size(), 1u);
  // Each column has a text box of its own. With a shared one, a change to the default component of
  // one column would reach the other.
  EXPECT_NE(nameBox, valueBox);
  EXPECT_EQ(classNameOf(nameBox[0]), "D#TextBox");
  EXPECT_EQ(attrOf(nameBox[0], "editable"), "true");
}

TEST_F(DialogBuilders, WithoutAContainerTheObjectIsStillMade) {
  // The answer must be in place before the call, because the message comes up while the builder
  // runs.
  ui().answerMessage(platform::ButtonOk, u"Null in AddLink.");
  // A cursor that only names its class points to no object. The box is created all the same and
  // only the link fails, so the caller gets a valid object without a container.
  const int32_t made =
      procedure<T7_Var_2 (*)(T7_Var_2)>("add_HorizontalBox")(T7_Var_2("D#Container")).getCurrentObjID();
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Null in AddLink."});
  ASSERT_NE(made, 0);
  EXPECT_TRUE(partnersOf(made, "container").empty());
}

// The element-type dialog's shape: HorizontalBox / VerticalBox / Tree and HorizontalBox /
// TabContainer / tab1.
TEST_F(DialogBuilders, TheTreeAndFirstTabAreFoundByTheirIds) {
  const int32_t form = createObject("D#Form");
  const int32_t outer = childWithId(form, "D#HorizontalBox", "HorizontalBox");
  const int32_t tree = childWithId(childWithId(outer, "D#VerticalBox", "VerticalBox"), "D#Tree", "Tree");
  const int32_t tabs = childWithId(outer, "D#TabContainer", "TabContainer");
  // "Tab" is the id that add_Tab gives. A tab with it does not count as the first tab, so the
  // search must stay empty until "tab1" exists.
  childWithId(tabs, "D#Tab", "Tab");
  EXPECT_TRUE(getTab().isNull()) << "no tab1 yet";
  // Stands second in the container, so it is found by its id and not by its position.
  const int32_t first = childWithId(tabs, "D#Tab", "tab1");
  EXPECT_EQ(getTree().getCurrentObjID(), tree);
  EXPECT_EQ(getTab().getCurrentObjID(), first);
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(DialogBuilders, AFormOfAnotherShapeHasNoTreeAndNoFormIsReported) {
  const int32_t form = createObject("D#Form");
  // The path breaks off after its first step. A form of another shape is a normal case, so both
  // lookups return null without a message.
  childWithId(form, "D#HorizontalBox", "HorizontalBox");
  EXPECT_TRUE(getTree().isNull());
  EXPECT_TRUE(getTab().isNull());
  EXPECT_TRUE(boxTexts().empty());
  // With the only form gone the lookups have nowhere to start, and this case is reported, unlike
  // the missing component above.
  DeleteObjectHard(form);
  ui().answerMessage(platform::ButtonOk, u"Error in get_tree");
  EXPECT_TRUE(getTree().isNull());
  // Each lookup shows its own message, so each needs an answer prepared before it.
  ui().answerMessage(platform::ButtonOk, u"Error in get_tree");
  EXPECT_TRUE(getTab().isNull());
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Error in get_tree", "Error in get_tree"}));
}

}  // namespace
