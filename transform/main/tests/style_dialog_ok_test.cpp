// A confirmed style dialog through the main library's entry: the views-window state names the
// follow-up, else the styles are saved for the element types of the tool-definition diagrams.
#include <functional>

#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/style_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::queuedCommands;
using t7::T7_Var_2;

namespace {

using Texts = std::vector<std::string>;

class StyleDialogOk : public main_testing::StyleToolTest {
 protected:
  // The event of the confirmed dialog, handed to the entry; whether it is left afterwards.
  bool confirmStyleDialog() {
    const int32_t event = dispatchEvent("OKStyleDialogEvent", {});
    return ObjectExists(event) != 0;
  }
  // A stereotype box with its "Stereotype name" field, whose style a stereotype's may become.
  int32_t stereotypeFigure() {
    const int32_t figure = nodeOf("stereotypeBox");
    for (int32_t compartType : partnersOf(type("stereotypeBox"), "compartType")) {
      if (attrOf(compartType, "id") != "Stereotype name") continue;
      const int32_t field = createObject("Compartment");
      link("Element", "compartment", figure, field);
      link("Compartment", "compartType", field, compartType);
    }
    return figure;
  }
};

TEST_F(StyleDialogOk, WithoutFollowUpOnlyToolDefinitionTypesSaveTheirStyles) {
  const struct {
    const char* typeId;
    bool saves;
  } cases[] = {{"box", true},          {"line", true},         {"diagramLine", true},
               {"stereotypeBox", true}, {"diagramType", true}, {"class", false}};
  const int32_t start = nodeOf("box");
  const int32_t end = nodeOf("box");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typeId);
    const std::string typeId = c.typeId;
    activate(typeId.find("ine") != std::string::npos ? edgeOf(typeId, start, end) : nodeOf(typeId));
    const int32_t saves = objectCount("SaveStylesCmd");
    EXPECT_FALSE(confirmStyleDialog()) << "the event is deleted";
    ASSERT_EQ(objectCount("SaveStylesCmd") - saves, c.saves ? 1 : 0);
    if (c.saves) {
      EXPECT_EQ(queuedCommands().back().graphDiagram, diagram);
    }
  }
  EXPECT_TRUE(ui().messages().empty());
}

struct StateCase {
  const char* name;
  std::function<void(main_testing::StyleToolTest&)> arrange;
  Texts queued;
  int32_t stateAfter;  // -100: no ActiveView
};

class ViewsWindowStates : public StyleDialogOk, public ::testing::WithParamInterface<StateCase> {
 public:
  using StyleToolTest::setViewsWindowState;
};

TEST_P(ViewsWindowStates, NameTheFollowUp) {
  activate(stereotypeFigure());
  GetParam().arrange(*this);
  EXPECT_FALSE(confirmStyleDialog());
  EXPECT_EQ(queuedCommandNames(), GetParam().queued);
  EXPECT_EQ(viewsWindowState(), GetParam().stateAfter);
  EXPECT_TRUE(ui().messages().empty());
}

std::function<void(main_testing::StyleToolTest&)> inState(int32_t state) {
  return [state](main_testing::StyleToolTest& test) { static_cast<ViewsWindowStates&>(test).setViewsWindowState(state); };
}

const Texts kTypeRule = {"SaveStylesCmd"};

INSTANTIATE_TEST_SUITE_P(
    StyleDialogOk, ViewsWindowStates,
    ::testing::Values(StateCase{"NoActiveView", [](main_testing::StyleToolTest&) {}, kTypeRule, -100},
                      StateCase{"Minus1", inState(-1), kTypeRule, -1}, StateCase{"Zero", inState(0), kTypeRule, 0},
                      StateCase{"ViewStyles", inState(1), {"SaveStylesCmd"}, 1},
                      StateCase{"StereotypeSample", inState(2), {"SaveStylesCmd"}, 2},
                      StateCase{"ElementStereotype", inState(3),
                                {"SaveStylesCmd", "ExecTransfCmd addElemStyleByChoiceItem"}, 0},
                      StateCase{"CompartmentStereotype", inState(4),
                                {"SaveStylesCmd", "ExecTransfCmd addCompartStyleByChoiceItem"}, 0},
                      StateCase{"Five", inState(5), kTypeRule, 5}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// A stereotype's style is edited on a stereotype element: a state left behind by a style dialog
// closed without OK does not take an ordinary element's style.
TEST_F(StyleDialogOk, AStereotypeStateOnAnElementWithoutStereotypeNameIsAnOrdinaryOk) {
  for (int32_t state : {3, 4}) {
    SCOPED_TRACE(state);
    activate(nodeOf("class"));
    setViewsWindowState(state);
    EXPECT_FALSE(confirmStyleDialog());
    EXPECT_TRUE(queuedCommandNames().empty());
    EXPECT_EQ(viewsWindowState(), 0);
  }
}

TEST_F(StyleDialogOk, WithoutCurrentDiagramNothingIsQueued) {
  activate(nodeOf("box"));
  setViewsWindowState(3);
  for (int32_t pointer : objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  EXPECT_FALSE(confirmStyleDialog());
  EXPECT_TRUE(queuedCommandNames().empty());
  EXPECT_EQ(viewsWindowState(), 3);
}

TEST_F(StyleDialogOk, WithoutAnyDiagramTheEventStays) {
  for (int32_t graphDiagram : objectsOf("GraphDiagram")) DeleteObjectHard(graphDiagram);
  EXPECT_TRUE(confirmStyleDialog());
  EXPECT_TRUE(queuedCommandNames().empty());
}

// The sample's style dialog waits, marked, while its OK runs; the commands of that call go
// ahead of it and so ahead of the sample's removal queued behind it.
TEST_F(StyleDialogOk, SavedStylesRunBeforeTheSampleIsRemoved) {
  const int32_t sample = nodeOf("class");
  activate(sample);
  procedure<void (*)(T7_Var_2)>("styleDialogCmd")(cursorOn("Element", sample));
  procedure<void (*)(std::string, T7_Var_2)>("execTransfCmd")("deleteActiveElement", cursorOn("GraphDiagram", diagram));
  const int32_t styleDialog = queuedCommands().at(0).id;
  main_test_kit::setAttr(styleDialog, "info", "EOC");
  setViewsWindowState(1);
  listBoxSelecting("allViews", "");
  EXPECT_FALSE(confirmStyleDialog());
  EXPECT_EQ(queuedCommandNames(), Texts{"SaveStylesCmd"});
  const auto behind = partnersOf(styleDialog, "next");
  ASSERT_EQ(behind.size(), 1u);
  EXPECT_EQ(attrOf(behind.front(), "info"), "deleteActiveElement");
}

}  // namespace
