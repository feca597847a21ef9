// The element-type dialog's "Transformations" and "Mapping" tabs rebuilt for the selected type.
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/type_tree_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Texts = std::vector<std::string>;

// Tests run a builder procedure for one tree node and compare the tab it returns as a flat list of
// texts, so a missing, extra or reordered component shows up as a plain list difference.
class TransformationsTab : public main_testing::TypeTreeTest {
 protected:
  void SetUp() override {
    TypeTreeTest::SetUp();
    addSeedTypes("A(A1) B");
    openDialog(box);
  }

  // Selects the node in the dialog and also passes it as the cursor, then returns the id held by
  // the cursor the procedure gives back. A builder that fails returns a cursor on 0, which the
  // tests below compare with directly.
  int32_t rebuilt(const char* builder, int32_t node) {
    selectNode(node);
    return procedure<T7_Var_2 (*)(T7_Var_2)>(builder)(cursorOn("D#TreeNode", node)).getCurrentObjID();
  }
  // Makes a tree node that is linked to its type but not placed in the dialog's tree. It serves
  // types such as Flow or a bare PortType object, so a builder can be tried on them through
  // typeWithMapping alone.
  static int32_t nodeFor(int32_t type) {
    const int32_t node = createObject("D#TreeNode");
    link("D#TreeNode", "typeWithMapping", node, type);
    return node;
  }

  // "caption=field id:text" per row, the class and id of anything else.
  static Texts contentOf(int32_t tab) {
    Texts content;
    for (int32_t component : partnersOf(tab, "component")) {
      const std::string className = classNameOf(component);
      // Labels and tables standing directly in the tab are reported by class and id, for example
      // "D#Label Blocking". The row format applies to D#Row components.
      if (className != "D#Row") {
        content.push_back(className + " " + attrOf(component, "id"));
        continue;
      }
      // The line starts empty for each row, so a row with neither label nor field still adds an
      // entry and is counted.
      std::string line;
      describeRow(component, line);
      content.push_back(line);
    }
    return content;
  }
  // Appends to the caller's line in component order and descends into horizontal boxes, so the
  // nesting depth of a field does not change the result. A label "Compose" and a field procCompose
  // holding compose_it become "Compose=procCompose:compose_it". Parts of other classes add nothing
  // and go unnoticed by the comparisons.
  static void describeRow(int32_t container, std::string& line) {
    for (int32_t part : partnersOf(container, "component")) {
      const std::string className = classNameOf(part);
      if (className == "D#Label") line += attrOf(part, "caption") + "=";
      if (className == "D#InputField") line += attrOf(part, "id") + ":" + attrOf(part, "text");
      if (className == "D#HorizontalBox") describeRow(part, line);
    }
  }
  // Gives "event>procedure" in link order, so a comparison checks the number and order of the
  // handlers as well as their names.
  static Texts handlersOf(int32_t component) {
    Texts handlers;
    for (int32_t handler : partnersOf(component, "eventHandler")) {
      handlers.push_back(attrOf(handler, "eventName") + ">" + attrOf(handler, "procedureName"));
    }
    return handlers;
  }
  // Registers the OK answer to a message box with this text. The tests call it before the
  // procedure that shows the box.
  static void expectBox(const char* text) { ui().answerMessage(platform::ButtonOk, platform::fromUtf8(text)); }
};

// Shared by the box and line type tests. The text "made" appears only if the test first sets
// procCreateElementDomain on the type; the other fields are expected to be empty.
const Texts kElemTypeRows{"L2click Event=l2ClickEvent:",
                          "Properties=procProperties:",
                          "New Element=procNewElement:",
                          "Delete Element=procDeleteElement:",
                          "Get Definition=procGetDefinition:",
                          "Create Domain=procCreateElementDomain:made",
                          "Delete Domain=procDeleteElementDomain:",
                          "Insert Definition Into Scope=procInsertDefinitionIntoScope:",
                          "Element Entered=procElementEntered:",
                          "Unique ID For Paste=unique_id_for_paste:"};

TEST_F(TransformationsTab, ACompartmentTypeShowsItsProceduresAndTheBlockingTable) {
  // One attribute is filled before the rebuild so that the Compose row proves the field text is
  // read from the type, while the remaining rows prove that unset attributes give empty fields.
  setAttr(compartType("A1"), "procCompose", "compose_it");
  const int32_t tab = rebuilt("make_UT_tab", treeNodeOf(compartType("A1")));
  // The builder must refill the dialog's existing tab3 and return it, not make another tab.
  EXPECT_EQ(tab, this->tab("tab3"));
  EXPECT_EQ(contentOf(tab),
            (Texts{"Start Value Generate=procStartValue:", "Blocking Field Entered=procBlockingFieldEntered:",
                   "Forced Values Field Entered=procForcedValuesFieldEntered:",
                   "Check Compartment Field Entered=procCheckCompartmentFieldEntered:",
                   "Generate Items ClickBox=procGenerateItemsClickBox:", "Compose=procCompose:compose_it",
                   "Decompose=procDecompose:", "Field Entered=procFieldEntered:",
                   "Create Domain=procCreateCompartmentDomain:", "Update Domain=procUpdateCompartmentDomain:",
                   "Delete Domain=procDeleteCompartmentDomain:", "D#Label Blocking", "D#VTable VTable"}));
  // The list compared above ends with the table, so the last component is the one to inspect.
  const int32_t table = partnersOf(tab, "component").back();
  EXPECT_EQ(handlersOf(table), (Texts{"FocusLost>update_blockingTable", "DeleteButtonClick>delete_blockingTable"}));
  // Button captions and columns belong to the table's type object, not to the table, hence the
  // extra step through "type".
  const int32_t tableType = partnersOf(table, "type").at(0);
  EXPECT_EQ(attrOf(tableType, "insertButtonCaption"), "AddBlockedField");
  EXPECT_EQ(attrOf(tableType, "deleteButtonCaption"), "DeleteBlockedField");
  EXPECT_EQ(attrOf(partnersOf(tableType, "column").at(0), "caption"), "Blocked Field");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TransformationsTab, RebuildingTwiceDoublesNothing) {
  const int32_t node = treeNodeOf(compartType("B"));
  const Texts first = contentOf(rebuilt("make_UT_tab", node));
  // Counted after the first rebuild, so two finished states are compared. Components the second
  // rebuild unlinked from the tab but did not delete would raise this number even though the tab's
  // content looked right.
  const int32_t components = objectCount("D#Component");
  EXPECT_EQ(contentOf(rebuilt("make_UT_tab", node)), first);
  EXPECT_EQ(objectCount("D#Component"), components);
}

// "Get Definition" comes once: a second field would write back its stale text.
TEST_F(TransformationsTab, ABoxTypeShowsItsProceduresAndTheContainedTypes) {
  setAttr(type("Seed"), "procCreateElementDomain", "made");
  Texts expected = kElemTypeRows;
  // These two components set a box type apart from a line type, whose tab ends after the shared
  // rows.
  expected.insert(expected.end(), {"D#Label Contains", "D#VTable VTable"});
  EXPECT_EQ(contentOf(rebuilt("make_UT_tab", rootNode())), expected);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TransformationsTab, ALineTypeShowsItsProceduresOnly) {
  setAttr(type("Flow"), "procCreateElementDomain", "made");
  // Flow is reached through a node made by the test, and the exact comparison also proves that no
  // "Contains" list is added.
  EXPECT_EQ(contentOf(rebuilt("make_UT_tab", nodeFor(type("Flow")))), kElemTypeRows);
  EXPECT_TRUE(ui().messages().empty());
}

// The blocking column of no compartment type has no candidates to offer.
TEST_F(TransformationsTab, ANodeWithoutTypeGetsEmptyCompartmentRows) {
  expectBox("Error in add_ColumnType_blocking_ComboBox");
  const Texts content = contentOf(rebuilt("make_UT_tab", createObject("D#TreeNode")));
  // Eleven procedure rows plus the Blocking label and its table make 13. The check is an ASSERT
  // because front() on an empty vector is undefined.
  ASSERT_EQ(content.size(), 13u);
  EXPECT_EQ(content.front(), "Start Value Generate=procStartValue:");
}

TEST_F(TransformationsTab, ATypeOfAnotherClassLeavesTheTabEmpty) {
  expectBox("Error in make_UT_tab");
  EXPECT_TRUE(contentOf(rebuilt("make_UT_tab", nodeFor(createObject("PortType")))).empty());
  // Compares the whole list of box texts, so a second message would fail the test too.
  EXPECT_EQ(boxTexts(), Texts{"Error in make_UT_tab"});
}

TEST_F(TransformationsTab, WithoutFormNothingIsRebuilt) {
  for (int32_t form : objectsOf("D#Form")) DeleteObjectHard(form);
  const int32_t node = createObject("D#TreeNode");
  expectBox("Error in make_UT_tab");
  // Calls the procedure directly, without the selectNode step of rebuilt, because the forms have
  // just been deleted. The result must be a cursor on 0.
  EXPECT_EQ(procedure<T7_Var_2 (*)(T7_Var_2)>("make_UT_tab")(cursorOn("D#TreeNode", node)).getCurrentObjID(), 0);
}

TEST_F(TransformationsTab, TheMappingTabIsRebuiltWholeEachTime) {
  const int32_t node = treeNodeOf(compartType("A"));
  const int32_t tab = rebuilt("make_mapping_tab", node);
  EXPECT_EQ(tab, this->tab("tab2"));
  const Texts first = contentOf(tab);
  const int32_t components = objectCount("D#Component");
  // The returned tab is read again after the second run; equal content and an equal component
  // count mean the old components were replaced, not added to.
  EXPECT_EQ(contentOf(rebuilt("make_mapping_tab", node)), first);
  EXPECT_EQ(objectCount("D#Component"), components);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TransformationsTab, WithoutATabAfterTheFirstTheMappingTabIsReported) {
  const std::vector<int32_t> tabs = objectsOf("D#Tab");
  // Starts at 1 to keep the first tab. The form survives, so the failure comes from the missing
  // later tabs and not from a missing form.
  for (size_t i = 1; i < tabs.size(); ++i) DeleteObjectHard(tabs[i]);
  expectBox("Error in make_mapping_tab");
  EXPECT_EQ(rebuilt("make_mapping_tab", rootNode()), 0);
}

TEST_F(TransformationsTab, ClearingATabChangesNothing) {
  const int32_t tab = this->tab("tab3");
  const Texts before = contentOf(tab);
  // Pins that this procedure leaves the tab's components as they were, so code that needs an empty
  // tab must not count on it.
  procedure<void (*)(T7_Var_2)>("clear_tab")(cursorOn("D#Tab", tab));
  EXPECT_EQ(contentOf(tab), before);
}

}  // namespace
