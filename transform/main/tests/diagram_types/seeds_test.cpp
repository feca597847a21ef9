// Seeds of a tool-defined diagram type on the project diagram: each gets its own diagram, whose
// caption follows the seed's name; a renamed box renames its diagram type; the file name of an
// icon path; an element's compartment found by its type's id.
#include "diagram_types/default_tool_project.h"
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;
using t7::T7_Var_2;

// The shared ids are all reached by following links from one drawn box, so the tests work on what
// drawing the box really produced and not on objects made by hand.
class Seeds : public main_testing::DefaultToolTest {
 protected:
  void SetUp() override {
    DefaultToolTest::SetUp();
    box = drawDiagramTypeBox();
    // Runs what the drawing queued. The tests compare the queue exactly, so leftovers from the
    // setup would show up in their counts.
    walkChain();
    // The role "target_type" is followed from two places: from the box's target diagram it leads
    // to the diagram type, from the box itself to the seed's element type.
    diagramType = firstPartner(firstPartner(box, "target"), "target_type");
    seedType = firstPartner(box, "target_type");
    seedEntry = firstPartner(seedType, "paletteElement");
  }

  // Goes through the library procedure because its side effects are what the tests check: the
  // diagram's new caption and the queued UpdateDgrCmd. A plain setAttr on the compartment would
  // bring neither.
  void rename(int32_t seed, const std::string& name) {
    procedure<void (*)(T7_Var_2, std::string)>("set_compartment_value")(
        cursorOn("Compartment", compartmentOf(seed, "Name")), name);
  }

  int32_t box = 0;
  int32_t diagramType = 0;
  int32_t seedType = 0;
  int32_t seedEntry = 0;
};

TEST_F(Seeds, ASeedGetsAnEmptyDiagramOfItsDiagramType) {
  const int32_t seed = placeSeed(seedEntry);
  ASSERT_NE(seed, 0);
  EXPECT_TRUE(boxTexts().empty());
  // The chain is deliberately not walked after placeSeed, so the queue still holds exactly what
  // placing the seed put there. The comparison covers the order as well as the names.
  EXPECT_EQ(main_test_kit::queuedCommandNames(),
            (Texts{"OkCmd", "ActiveElementCmd", "D#Command ShowModal", "D#Command Delete"}))
      << "the seed type opens its property form";
  EXPECT_EQ(firstPartner(seed, "elemType"), seedType);
  // Comparing the whole list shows that the seed has exactly one style, the first of its type.
  EXPECT_EQ(partnersOf(seed, "elemStyle"), Ids{firstPartner(seedType, "elemStyle")});
  const int32_t diagram = firstPartner(seed, "target");
  ASSERT_NE(diagram, 0);
  EXPECT_EQ(firstPartner(diagram, "graphDiagramType"), diagramType);
  EXPECT_EQ(attrOf(diagram, "caption"), "");
  EXPECT_TRUE(partnersOf(diagram, "element").empty());
}

TEST_F(Seeds, TheDiagramsCaptionFollowsTheSeedsName) {
  const int32_t seed = placeSeed(seedEntry);
  // Clears the commands that placing the seed queued; otherwise the count of one in the loop would
  // fail on the first name.
  walkChain();
  const int32_t diagram = firstPartner(seed, "target");
  // The empty name comes last, when the caption is "Invoices", so it passes only if the caption is
  // really cleared and not left as it was.
  for (const char* name : {"Orders", "Invoices", ""}) {
    SCOPED_TRACE(name);
    rename(seed, name);
    EXPECT_EQ(attrOf(diagram, "caption"), name);
    EXPECT_EQ(queuedCommands().size(), 1u);
    EXPECT_EQ(queuedFor("UpdateDgrCmd"), Ids{diagram});
    // Empties the queue so that the next name again starts from zero and must queue its own single
    // update.
    walkChain();
  }
}

// The name of a seed that is not the active element renames that seed's diagram.
TEST_F(Seeds, TheRenamedSeedsOwnDiagramFollows) {
  const int32_t selected = placeSeed(seedEntry);
  const int32_t other = placeSeed(seedEntry);
  walkChain();
  // A marker written directly, so that a rename reaching the wrong diagram would overwrite it and
  // be noticed.
  setAttr(firstPartner(selected, "target"), "caption", "Selected");
  // Makes the seed that is not renamed the selected one: a procedure that went by the selection
  // and not by the compartment's owner would fail here.
  select(project, {selected});
  // Both kinds of slash and a tail of 300 characters check that the caption arrives unchanged and
  // uncut.
  rename(other, "Other \\ name / with separators and a long tail " + std::string(300, 'x'));
  EXPECT_EQ(attrOf(firstPartner(other, "target"), "caption"),
            "Other \\ name / with separators and a long tail " + std::string(300, 'x'));
  EXPECT_EQ(attrOf(firstPartner(selected, "target"), "caption"), "Selected");
}

TEST_F(Seeds, AnElementWhoseTypeLeadsNowhereGetsNoDiagram) {
  // Counted first because diagrams exist already, among them the box's own target; only a change
  // in the number matters.
  const size_t diagrams = objectsOf("GraphDiagram").size();
  const auto run = procedure<void (*)(T7_Var_2&)>("create_test_dgr");
  // The procedure takes its cursor by non-const reference, so it needs a named variable and not
  // the temporary that cursorOn returns.
  T7_Var_2 cursor = cursorOn("Element", box);
  run(cursor);
  EXPECT_EQ(objectsOf("GraphDiagram").size(), diagrams);
  EXPECT_TRUE(ui().messages().empty());
}

class UpdateDiagramType : public Seeds {
 protected:
  void SetUp() override {
    Seeds::SetUp();
    // Written straight into the compartment, so nothing is renamed yet: the types keep their ids
    // until a test calls update.
    setAttr(compartmentOf(box, "Name"), "input", "Orders");
  }

  // Gives the box a compartment that can be found as "IconPath". The lookup goes by the id of the
  // compartment's type, so the type and its link are needed as well as the input.
  void addIconPath(const std::string& path) const {
    const int32_t type = createObject("CompartType");
    setAttr(type, "id", "IconPath");
    const int32_t compartment = createObject("Compartment");
    link("Compartment", "compartType", compartment, type);
    link("Element", "compartment", box, compartment);
    setAttr(compartment, "input", path);
  }

  void update(int32_t element) {
    const auto run = procedure<void (*)(T7_Var_2&)>("update_diagramType");
    T7_Var_2 cursor = cursorOn("Element", element);
    run(cursor);
  }
};

TEST_F(UpdateDiagramType, TheBoxsNameRenamesTypeSeedTypeAndPaletteEntry) {
  addIconPath("C:\\icons\\orders.bmp");
  // The same objects are renamed in turn, so each pass must replace the previous name, also with
  // an empty one. The 500 characters show that a long name is not cut.
  for (const std::string& name : {std::string("Orders"), std::string(), std::string("Orders \\ and / invoices"),
                                  std::string(500, 'n')}) {
    SCOPED_TRACE(name);
    setAttr(compartmentOf(box, "Name"), "input", name);
    update(box);
    EXPECT_TRUE(ui().messages().empty());
    // The one name goes to three objects, and in each to both id and caption.
    for (int32_t renamed : {diagramType, seedType, seedEntry}) {
      EXPECT_EQ(attrOf(renamed, "id"), name) << renamed;
      EXPECT_EQ(attrOf(renamed, "caption"), name) << renamed;
    }
    // The picture depends on the icon path alone: it is the last part of the path, whatever the
    // box is called.
    EXPECT_EQ(attrOf(seedEntry, "picture"), "orders.bmp");
    EXPECT_EQ(attrOf(firstPartner(seedType, "elemStyle"), "id"), "NewDiagram") << "the style keeps its name";
    EXPECT_EQ(queuedCommands().size(), 1u);
    EXPECT_EQ(queuedFor("AfterConfigCmd"), Ids{project});
    walkChain();
  }
}

TEST_F(UpdateDiagramType, WithoutIconPathTheRuntimesMessageAndAnEmptyPicture) {
  // An old value makes the difference visible between a picture that is emptied and one that is
  // not touched.
  setAttr(seedEntry, "picture", "old.bmp");
  ui().answerMessage(platform::ButtonOk);
  update(box);
  EXPECT_EQ(boxTexts(), Texts{"get_Element_Compartment_InputValue Error, no compartment with type IconPath"});
  EXPECT_EQ(attrOf(seedEntry, "picture"), "");
  // The missing icon path costs only the picture; the renaming is still done.
  EXPECT_EQ(attrOf(diagramType, "id"), "Orders");
}

TEST_F(UpdateDiagramType, ABoxWithoutSeedTypeChangesNothing) {
  const int32_t plain = createObject("Node");
  // Marks the palette entry, so that any write to its id would show.
  setAttr(seedEntry, "id", "kept");
  link("GraphDiagramType", "representation", diagramType, plain);
  // The two calls break the path at different places: the box still has its seed type but no
  // palette entry behind it, while the plain node has no seed type at all. Either way nothing is
  // renamed, not even the diagram type that could still be reached.
  DeleteLink(main_test_kit::roleId("ElemType", "paletteElement"), seedType, seedEntry);
  update(box);
  update(plain);
  EXPECT_EQ(attrOf(diagramType, "id"), "NewGraphDiagram");
  EXPECT_EQ(attrOf(seedEntry, "id"), "kept");
  EXPECT_TRUE(queuedCommands().empty());
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(Seeds, TheIconNameIsTheLastPartOfThePath) {
  const auto iconName = procedure<std::string (*)(std::string)>("get_icon_name");
  // Both separators count, also mixed in one path. A separator at the end is passed over, so
  // "C:\icons\" gives "icons" and not an empty name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"orders.bmp", "orders.bmp"},
      {"C:\\icons\\orders.bmp", "orders.bmp"},
      {"/usr/share/icons/orders.png", "orders.png"},
      {"icons\\sub/orders.ico", "orders.ico"},
      {"C:\\icons\\", "icons"},
      {"/usr/share/icons/", "icons"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(iconName(path), name) << path;
}

class CompartmentLookup : public Seeds {
 protected:
  // One compartment per type id, in order; an empty id gives one without type.
  int32_t elementWith(const std::vector<std::string>& typeIds) const {
    const int32_t element = createObject("Node");
    for (size_t index = 0; index < typeIds.size(); ++index) {
      const int32_t compartment = createObject("Compartment");
      // The position goes into the input, so a test can tell which of several compartments with
      // the same type id was read.
      setAttr(compartment, "input", "input " + std::to_string(index));
      if (!typeIds[index].empty()) {
        const int32_t type = createObject("CompartType");
        setAttr(type, "id", typeIds[index]);
        link("Compartment", "compartType", compartment, type);
      }
      link("Element", "compartment", element, compartment);
    }
    return element;
  }

  int32_t lookUp(int32_t element, const std::string& id) {
    const auto find = procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("get_compartment_from_element_by_id");
    // A cursor that found nothing gives the id 0, which is what the tests expect for no match.
    return find(cursorOn("Element", element), id).getCurrentObjID();
  }

  std::string nameOf(int32_t element, const std::string& id) {
    return procedure<std::string (*)(T7_Var_2, std::string)>("get_element_class_name")(cursorOn("Element", element),
                                                                                       id);
  }
};

TEST_F(CompartmentLookup, TheFirstCompartmentOfExactlyThatTypeId) {
  const int32_t element = elementWith({"Name", "Attributes", "Attributes"});
  const Ids compartments = partnersOf(element, "compartment");
  // Two compartments match, at positions 1 and 2; the first wins, hence "input 1" below.
  EXPECT_EQ(lookUp(element, "Attributes"), compartments[1]);
  EXPECT_EQ(nameOf(element, "Attributes"), "input 1");
  // The comparison respects case, and neither this miss nor the element without compartments shows
  // a message.
  EXPECT_EQ(lookUp(element, "attributes"), 0);
  EXPECT_EQ(lookUp(elementWith({}), "Name"), 0);
  EXPECT_TRUE(ui().messages().empty());
}

// Callers write into what they get: the untyped compartment on the way is not the one asked for.
TEST_F(CompartmentLookup, ACompartmentWithoutTypeEndsTheSearchWithNone) {
  // The search passes "Other" at position 0 and stops at the untyped compartment at position 1, so
  // the matching "Name" at position 2 is never reached.
  const int32_t element = elementWith({"Other", "", "Name"});
  ui().answerMessage(platform::ButtonOk);
  EXPECT_EQ(lookUp(element, "Name"), 0);
  EXPECT_EQ(boxTexts(), (Texts{"Error in get_compartment_from_element_by_id"}));
}

}  // namespace
