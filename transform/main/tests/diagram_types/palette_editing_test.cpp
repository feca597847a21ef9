// The palette of a diagram type as its editors change it: the lookups and updates of palette
// entries, the palette boxes drawn on the type's own diagram, and the palette fields of the
// element-type dialog. Every change makes the open diagrams of the type rebuild their palettes.
#include "diagram_types/diagram_type_editing.h"
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Fixture for the tests below. The base fixture supplies the diagram type and its own diagram;
// this one adds the type's palette and two diagrams of the type, so that a test can see which
// diagrams a change reaches.
class PaletteEditing : public main_testing::DiagramTypeEditingTest {
 protected:
  void SetUp() override {
    DiagramTypeEditingTest::SetUp();
    palette = firstPartner(diagramType, "palette");
    // Two diagrams rather than one, linked in this order. Tests compare the queued diagrams with
    // the vector as it stands, so the order of linking matters as much as the count.
    typeDiagrams = {createObject("GraphDiagram"), createObject("GraphDiagram")};
    for (int32_t shown : typeDiagrams) link("GraphDiagramType", "graphDiagram", diagramType, shown);
  }

  // An element type of the diagram type being defined, and an element standing for it on the
  // type's own diagram.
  int32_t definedType(const std::string& className, const std::string& id) const {
    const int32_t type = createObject(className);
    setAttr(type, "id", id);
    link("GraphDiagramType", "elemType", diagramType, type);
    return type;
  }
  // A type of 0 leaves out the target_type link. Tests pass 0 to get an element that stands on a
  // diagram but defines no element type.
  static int32_t elementFor(int32_t diagram, const std::string& className, int32_t type) {
    const int32_t element = createObject(className);
    link("Element", "graphDiagram", element, diagram);
    if (type != 0) link("Element", "target_type", element, type);
    return element;
  }
  // The entry joins the palette but no element type, and its nr and picture stay unset. A test
  // that needs the entry to belong to a type adds the ElemType link itself.
  static int32_t paletteEntry(int32_t inPalette, const std::string& className, const std::string& id,
                              const std::string& caption) {
    const int32_t entry = createObject(className);
    setAttr(entry, "id", id);
    setAttr(entry, "caption", caption);
    link("Palette", "paletteElement", inPalette, entry);
    return entry;
  }
  // The diagrams with a queued AfterConfigCmd, in queue order. Commands pile up until walkChain()
  // runs, so a test that wants to see the effect of one step walks the chain before it.
  static Ids afterConfigDiagrams() { return queuedFor("AfterConfigCmd"); }

  // A dialog event from a new control with the value, then the handler.
  int32_t edit(const std::string& handler, const std::string& controlClass, const std::string& attribute,
               const std::string& value) {
    const int32_t control = createObject(controlClass);
    setAttr(control, attribute, value);
    handle(handler, control);
    return control;
  }

  int32_t palette = 0;
  // In linking order, which is also the order expected of the queued commands.
  Ids typeDiagrams;
};

TEST_F(PaletteEditing, TheGettersReadTheFirstEntryOrNothing) {
  const int32_t type = definedType("NodeType", "Task");
  // Each call starts a session of its own, as a call by name does, so that it sees the changes.
  const auto name = [this](int32_t elemType) {
    return procedure<std::string (*)(T7_Var_2)>("get_palette_name")(cursorOn("ElemType", elemType));
  };
  const auto nr = [this](int32_t elemType) {
    return procedure<int32_t (*)(T7_Var_2)>("get_palette_nr")(cursorOn("ElemType", elemType));
  };
  // A type without an entry is no error: the name is empty, the number is 0, and the check at the
  // end finds no message.
  EXPECT_EQ(name(type), "");
  EXPECT_EQ(nr(type), 0);
  const int32_t entry = paletteEntry(palette, "PaletteBox", "task", "Task shown");
  link("ElemType", "paletteElement", type, entry);
  // Linked after "task", so reading "Other" in the loop below would mean that the getter took the
  // later entry.
  link("ElemType", "paletteElement", type, paletteEntry(palette, "PaletteBox", "other", "Other"));
  struct Case {
    const char* stored;
    int32_t read;
  };
  // The number is stored as text. Empty text and text that is no number both read as 0, while "-4"
  // keeps its sign.
  for (const Case& c : {Case{"3", 3}, Case{"", 0}, Case{"x", 0}, Case{"-4", -4}}) {
    setAttr(entry, "nr", c.stored);
    EXPECT_EQ(name(type), "Task shown");
    EXPECT_EQ(nr(type), c.read) << c.stored;
  }
  const int32_t element = elementFor(typeDiagram, "Node", type);
  // The image getter takes no argument and works on the selected element, so the selection has to
  // come before the calls.
  select(typeDiagram, {element});
  const auto image = [this] { return procedure<std::string (*)()>("get_palette_element_image")(); };
  EXPECT_EQ(image(), "");
  setAttr(entry, "picture", "task.bmp");
  // The entry is tied to the drawn element through "representation", besides its link to the
  // element type made above.
  link("PaletteElement", "representation", entry, element);
  EXPECT_EQ(image(), "task.bmp");
  EXPECT_TRUE(ui().messages().empty());
}

// On the type's own diagram the palette is that of the type being defined, whatever type the
// element stands for. The project diagram defines no type, so there the element's target type
// decides, through the diagram type it belongs to.
TEST_F(PaletteEditing, ThePaletteOfAnElementComesFromItsDiagramFirst) {
  const auto paletteOf = [this](int32_t element) {
    return procedure<T7_Var_2 (*)(T7_Var_2)>("get_palette")(cursorOn("Element", element)).getCurrentObjID();
  };
  const int32_t projectType = typeById("GraphDiagramType", "projectDiagram");
  // An element type of the project diagram type. The same type is used on both diagrams below and
  // gives two different palettes, which shows that the diagram is asked before the type.
  const int32_t seedType = firstPartner(diagramTypeBox, "target_type");
  EXPECT_EQ(paletteOf(elementFor(typeDiagram, "Node", seedType)), palette) << "the type diagram's, not the type's";
  EXPECT_EQ(paletteOf(elementFor(project, "Node", definedType("NodeType", "Task"))), palette);
  EXPECT_EQ(paletteOf(elementFor(project, "Node", seedType)), firstPartner(projectType, "palette"));
  // Two ways to have no palette: an element on the project diagram without a target type, and an
  // element on no diagram at all. Both give one message and a cursor on object 0.
  for (int32_t lost : {elementFor(project, "Node", 0), createObject("Node")}) {
    // The expected message and its answer are set up before the call that shows it; the same order
    // holds in the tests that follow.
    ui().answerMessage(platform::ButtonOk, u"Error in get_palette!");
    EXPECT_EQ(paletteOf(lost), 0);
  }
  EXPECT_EQ(ui().messages().size(), 2u);
}

TEST_F(PaletteEditing, ALineIsFoundByItsIdAmongLinesOnly) {
  const int32_t element = elementFor(typeDiagram, "Edge", definedType("EdgeType", "Flow"));
  const auto byId = [&](const std::string& id) {
    return procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("get_paletteLine_by_id")(cursorOn("Element", element), id)
        .getCurrentObjID();
  };
  // Same id as the line and earlier in the palette, so a search that did not check the class would
  // return this box.
  paletteEntry(palette, "PaletteBox", "flow", "flow");
  const int32_t line = paletteEntry(palette, "PaletteLine", "flow", "Flow");
  // A second line with the same id; the earlier one has to win. The next entry has "Flow" as its
  // caption but another id, so a search by caption would show up as well.
  paletteEntry(palette, "PaletteLine", "flow", "Flow again");
  paletteEntry(palette, "PaletteLine", "other", "Flow");
  EXPECT_EQ(byId("flow"), line);
  EXPECT_EQ(byId("Flow"), 0) << "ids are compared exactly";
  // Finding nothing gives object 0 without a message. An error is reported further down, where the
  // element is on no diagram and there is no palette to search.
  EXPECT_EQ(byId(""), 0);
  EXPECT_TRUE(ui().messages().empty());
  ui().answerMessage(platform::ButtonOk, u"Error in get_paletteLine_by_id");
  EXPECT_EQ(procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("get_paletteLine_by_id")(
                cursorOn("Element", createObject("Edge")), "flow")
                .getCurrentObjID(),
            0);
}

TEST_F(PaletteEditing, AddingEntriesLinksThemToTheType) {
  const int32_t type = definedType("EdgeType", "Flow");
  const int32_t element = elementFor(typeDiagram, "Edge", type);
  const auto addLine = [&](const std::string& name) {
    return procedure<T7_Var_2 (*)(T7_Var_2, T7_Var_2, std::string)>("add_paletteLine")(
               cursorOn("Element", element), cursorOn("Palette", palette), name)
        .getCurrentObjID();
  };
  // Its caption is the name added next, but its id differs. The new line must therefore be made,
  // not taken from this entry by its caption.
  paletteEntry(palette, "PaletteLine", "other", "Joins");
  const int32_t joins = addLine("Joins");
  EXPECT_EQ(classNameOf(joins), "PaletteLine");
  // The name goes into both id and caption, and a new entry starts with number 1.
  EXPECT_EQ(Texts({attrOf(joins, "id"), attrOf(joins, "caption"), attrOf(joins, "nr")}), (Texts{"Joins", "Joins", "1"}));
  EXPECT_EQ(partnersOf(type, "paletteElement"), Ids{joins});
  EXPECT_EQ(partnersOf(joins, "representation"), Ids{element});
  const int32_t other = addLine("other");
  // An edge type holds one line at a time: adding "other" replaces the link to the first line
  // instead of adding a second link.
  EXPECT_EQ(partnersOf(type, "paletteElement"), Ids{other});
  EXPECT_EQ(partnersOf(joins, "palette"), Ids{palette}) << "the old line stays in the palette";
  // Repeating a name returns the line already there, so calling twice leaves no duplicate.
  EXPECT_EQ(addLine("other"), other);

  const int32_t boxType = definedType("NodeType", "Task");
  const int32_t box = elementFor(typeDiagram, "Node", boxType);
  const auto addBox = [&] {
    return procedure<T7_Var_2 (*)(T7_Var_2, T7_Var_2)>("add_paletteBox")(cursorOn("Element", box),
                                                                         cursorOn("Palette", palette))
        .getCurrentObjID();
  };
  const int32_t first = addBox();
  EXPECT_EQ(Texts({attrOf(first, "id"), attrOf(first, "caption"), attrOf(first, "nr")}), (Texts{"", "", "1"}));
  EXPECT_EQ(partnersOf(first, "palette"), Ids{palette});
  EXPECT_EQ(partnersOf(box, "target_paletteElement"), Ids{first});
  // Boxes differ from lines here: a second call makes a second entry and the type keeps both, in
  // the order they were added. A caller that wants one entry per type has to look for it before
  // adding.
  const int32_t second = addBox();
  EXPECT_EQ(partnersOf(boxType, "paletteElement"), (Ids{first, second}));
  EXPECT_EQ(procedure<std::string (*)(T7_Var_2)>("get_palette_name")(cursorOn("ElemType", boxType)), "");
  EXPECT_TRUE(ui().messages().empty());
  // Without a target type there is nothing to link the box to, so the call reports an error and
  // returns object 0.
  ui().answerMessage(platform::ButtonOk, u"Error in add_paletteBox!");
  EXPECT_EQ(procedure<T7_Var_2 (*)(T7_Var_2, T7_Var_2)>("add_paletteBox")(
                cursorOn("Element", elementFor(typeDiagram, "Node", 0)), cursorOn("Palette", palette))
                .getCurrentObjID(),
            0);
}

TEST_F(PaletteEditing, EachDiagramOfTheTypeIsToldOnce) {
  const auto update = [this](int32_t element) {
    procedure<void (*)(T7_Var_2)>("update_diagram_palette")(cursorOn("Element", element));
  };
  // A third diagram besides the two of the fixture. The expected list names the three in linking
  // order, so a diagram told twice or left out would fail the comparison.
  const int32_t third = createObject("GraphDiagram");
  link("GraphDiagramType", "graphDiagram", diagramType, third);
  // The element has no target type and the update still works, because the diagram it stands on
  // leads to the diagram type.
  update(elementFor(typeDiagram, "Node", 0));
  EXPECT_EQ(afterConfigDiagrams(), (Ids{typeDiagrams[0], typeDiagrams[1], third}));
  // Empties the queue, so that the next check sees just what the second update adds.
  walkChain();
  update(elementFor(project, "Node", 0));
  EXPECT_TRUE(afterConfigDiagrams().empty()) << "a diagram without source element";
  EXPECT_TRUE(ui().messages().empty());
  // An element on no diagram is an error, unlike one on a diagram that defines no type, which is
  // passed over in silence. The message text carries the name of update_paletteElement_diagramType
  // although another procedure is called.
  ui().answerMessage(platform::ButtonOk, u"Error in update_paletteElement_diagramType!");
  update(createObject("Node"));
  EXPECT_TRUE(afterConfigDiagrams().empty());
}

// The "paletteBox" type that the default tool leaves out, as the tool builder adds it: a box
// type of diagram-type diagrams whose creation runs the palette procedure, with compartments
// "Name", "Nr" and "IconPath".
class PaletteBoxes : public PaletteEditing {
 protected:
  void SetUp() override {
    PaletteEditing::SetUp();
    const int32_t typeOfTypeDiagrams = typeById("GraphDiagramType", "diagramTypeDiagram");
    paletteBoxType = createObject("NodeType");
    setAttr(paletteBoxType, "id", "paletteBox");
    // The attribute holds the name of the procedure to run when an element of this type is
    // created. Drawing a box thus reaches newBox_paletteBox_diagramType without a direct call from
    // the test.
    setAttr(paletteBoxType, "procCreateElementDomain", "newBox_paletteBox_diagramType");
    link("GraphDiagramType", "elemType", typeOfTypeDiagrams, paletteBoxType);
    // The order fixes the indexes used later: compartTypes[0] is "Name", [1] is "Nr" and [2] is
    // "IconPath". Inputs given to boxWithCompartments follow the same order.
    for (const char* id : {"Name", "Nr", "IconPath"}) {
      const int32_t compartType = createObject("CompartType");
      setAttr(compartType, "id", id);
      link("ElemType", "compartType", paletteBoxType, compartType);
      compartTypes.push_back(compartType);
    }
    const int32_t style = createObject("NodeStyle");
    link("ElemType", "elemStyle", paletteBoxType, style);
    // This entry is the tool for drawing palette boxes and lies in the palette of the diagram-type
    // diagrams. The entries that such boxes make go into the other palette, the one kept in the
    // palette member.
    drawingEntry = paletteEntry(firstPartner(typeOfTypeDiagrams, "palette"), "PaletteBox", "paletteBox", "Palette Box");
    link("ElemType", "paletteElement", paletteBoxType, drawingEntry);
  }

  // A palette box with its three compartments, made directly.
  int32_t boxWithCompartments(const Texts& inputs) const {
    const int32_t box = elementFor(typeDiagram, "Node", 0);
    link("Element", "elemType", box, paletteBoxType);
    for (size_t index = 0; index < inputs.size(); ++index) {
      const int32_t compartment = createObject("Compartment");
      setAttr(compartment, "input", inputs[index]);
      link("Element", "compartment", box, compartment);
      link("Compartment", "compartType", compartment, compartTypes.at(index));
    }
    return box;
  }
  void run(const std::string& name, int32_t element) {
    const auto run = procedure<void (*)(T7_Var_2&)>(name);
    // The procedure takes the cursor by reference, so it needs a named variable; a temporary would
    // not bind.
    T7_Var_2 cursor = cursorOn("Element", element);
    run(cursor);
  }
  // Values in the order id, caption, nr, picture, which the expected lists below follow.
  static Texts entryValues(int32_t entry) {
    return {attrOf(entry, "id"), attrOf(entry, "caption"), attrOf(entry, "nr"), attrOf(entry, "picture")};
  }

  int32_t paletteBoxType = 0;
  int32_t drawingEntry = 0;
  Ids compartTypes;
};

TEST_F(PaletteBoxes, ABoxDrawnOnTheTypesDiagramMakesAnEntryInItsPalette) {
  // Taken before drawing, so the new entry can be told from those already in the palette: one more
  // in number, and the last in order.
  const Ids before = partnersOf(palette, "paletteElement");
  const int32_t box = drawBox(typeDiagram, drawingEntry);
  ASSERT_NE(box, 0);
  const Ids after = partnersOf(palette, "paletteElement");
  ASSERT_EQ(after.size(), before.size() + 1);
  const int32_t entry = after.back();
  EXPECT_EQ(classNameOf(entry), "PaletteBox");
  EXPECT_EQ(partnersOf(box, "target_paletteElement"), Ids{entry});
  // Drawing leaves the number empty, whereas add_paletteBox gives 1. The values come later from
  // the compartments, through update_paletteElement_diagramType.
  EXPECT_EQ(entryValues(entry), (Texts{"", "", "", ""}));
  // The box describes a palette entry and stands for no element type, so the entry gets no type
  // either.
  EXPECT_TRUE(partnersOf(entry, "elemType").empty());
  EXPECT_EQ(afterConfigDiagrams(), typeDiagrams);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(PaletteBoxes, ABoxOutsideATypesDiagramMakesNothing) {
  // Counted across the whole repository, not just in one palette, so an entry made in the wrong
  // place or left without a palette would be noticed too.
  const size_t entries = objectsOf("PaletteElement").size();
  ui().answerMessage(platform::ButtonOk, u"Error in newBox_paletteBox_diagramType");
  run("newBox_paletteBox_diagramType", elementFor(project, "Node", 0));
  ui().answerMessage(platform::ButtonOk, u"Error in newBox_paletteLine_diagramType");
  run("newBox_paletteLine_diagramType", elementFor(project, "Node", 0));
  EXPECT_EQ(objectsOf("PaletteElement").size(), entries);
  EXPECT_TRUE(afterConfigDiagrams().empty());
}

TEST_F(PaletteBoxes, ALineBoxMakesAPaletteLine) {
  const int32_t box = boxWithCompartments({"Flow", "2", "flow.bmp"});
  // The box is of the same type as in the other tests. The procedure that runs, not the box type,
  // decides that a PaletteLine is made.
  run("newBox_paletteLine_diagramType", box);
  const int32_t entry = firstPartner(box, "target_paletteElement");
  EXPECT_EQ(classNameOf(entry), "PaletteLine");
  EXPECT_EQ(partnersOf(entry, "palette"), Ids{palette});
}

TEST_F(PaletteBoxes, TheCompartmentsGoIntoTheEntry) {
  struct Case {
    Texts inputs;
    Texts entry;
  };
  // "Name" fills both id and caption, an empty "Nr" is stored as "0", and of "IconPath" just the
  // last part is kept. Both separators count: "C:\Pictures\task.bmp" gives "task.bmp" and
  // "icons/../../secret" gives "secret". A path that ends in ".." names no file and gives an empty
  // picture.
  for (const Case& c : {Case{{"Task", "4", "task.bmp"}, {"Task", "Task", "4", "task.bmp"}},
                        Case{{"", "", ""}, {"", "", "0", ""}},
                        Case{{"Task", "-1", "C:\\Pictures\\task.bmp"}, {"Task", "Task", "-1", "task.bmp"}},
                        Case{{"Task", "1", "icons/../../secret"}, {"Task", "Task", "1", "secret"}},
                        Case{{"Task", "1", "icons/.."}, {"Task", "Task", "1", ""}}}) {
    const int32_t box = boxWithCompartments(c.inputs);
    run("newBox_paletteBox_diagramType", box);
    // Making the entry queues commands for the type's diagrams as well. They are cleared here so
    // that the check after the update counts the update's own commands.
    walkChain();
    run("update_paletteElement_diagramType", box);
    EXPECT_EQ(entryValues(firstPartner(box, "target_paletteElement")), c.entry) << c.inputs.at(2);
    EXPECT_EQ(afterConfigDiagrams(), typeDiagrams);
    walkChain();
  }
  EXPECT_TRUE(ui().messages().empty());
}

// A missing compartment or a number that is no decimal integer is found before anything changes.
TEST_F(PaletteBoxes, AnUnreadableBoxLeavesTheEntryAsItWas) {
  struct Case {
    Texts inputs;
    const char16_t* message;
  };
  // The first case lacks "IconPath" and also has a bad number, yet the missing compartment is what
  // gets reported: the compartments are looked up before the number is read. "1e3" is refused as a
  // whole instead of being read as 1.
  for (const Case& c : {Case{{"Task", "x"}, u"Error in get_compartment_by_id!"},
                        Case{{"Task", "x", "task.bmp"}, u"Nr takes whole numbers only: \"x\" is not taken."},
                        Case{{"Task", "1e3", "task.bmp"}, u"Nr takes whole numbers only: \"1e3\" is not taken."}}) {
    const int32_t box = boxWithCompartments(c.inputs);
    run("newBox_paletteBox_diagramType", box);
    walkChain();
    ui().answerMessage(platform::ButtonOk, c.message);
    run("update_paletteElement_diagramType", box);
    // The name "Task" was readable in these cases and is still not stored, so the entry is never
    // half updated.
    EXPECT_EQ(entryValues(firstPartner(box, "target_paletteElement")), (Texts{"", "", "", ""}));
    EXPECT_TRUE(afterConfigDiagrams().empty());
  }
  // This box never went through a creation procedure and has no entry to update. The inputs are
  // good, so the message can come from nothing else. With the three cases above it makes four.
  ui().answerMessage(platform::ButtonOk, u"Error in update_paletteElement_diagramType!");
  run("update_paletteElement_diagramType", boxWithCompartments({"Task", "1", ""}));
  EXPECT_EQ(ui().messages().size(), 4u);
}

TEST_F(PaletteBoxes, ACompartmentIsFoundByItsTypesId) {
  const auto byId = [this](int32_t element, const std::string& id) {
    return procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("get_compartment_by_id")(cursorOn("Element", element), id)
        .getCurrentObjID();
  };
  const int32_t box = boxWithCompartments({"Task", "1", "a.bmp"});
  const Ids compartments = partnersOf(box, "compartment");
  EXPECT_EQ(byId(box, "Nr"), compartments[1]);
  // A second compartment of type "Nr", linked last. The lookup must keep returning the first one.
  const int32_t twin = createObject("Compartment");
  link("Element", "compartment", box, twin);
  link("Compartment", "compartType", twin, compartTypes[1]);
  EXPECT_EQ(byId(box, "Nr"), compartments[1]) << "the earlier of two";
  EXPECT_TRUE(ui().messages().empty());
  ui().answerMessage(platform::ButtonOk, u"Error in get_compartment_by_id!");
  // Ids are compared with case, so "nr" does not find "Nr". Unlike a palette line that is not
  // found, a compartment that is not found is reported.
  EXPECT_EQ(byId(box, "nr"), 0);
  // The compartment without a type is linked before the one that would match, so the search meets
  // it first and never gets to "Name".
  const int32_t untypedFirst = elementFor(typeDiagram, "Node", 0);
  link("Element", "compartment", untypedFirst, createObject("Compartment"));
  const int32_t named = createObject("Compartment");
  link("Element", "compartment", untypedFirst, named);
  link("Compartment", "compartType", named, compartTypes[0]);
  ui().answerMessage(platform::ButtonOk, u"Error in get_compartment_by_id!");
  EXPECT_EQ(byId(untypedFirst, "Name"), 0) << "a compartment without type ends the search";
  EXPECT_EQ(ui().messages().size(), 2u);
}

// The palette fields of "Box Properties" on a box type and a line type drawn on the type's diagram.
class PaletteFields : public PaletteEditing {
 protected:
  void SetUp() override {
    PaletteEditing::SetUp();
    boxType = definedType("NodeType", "Task");
    box = elementFor(typeDiagram, "Node", boxType);
    lineType = definedType("EdgeType", "Flow");
    line = elementFor(typeDiagram, "Edge", lineType);
    // The box is selected at the start; tests about lines select the line themselves before their
    // first edit.
    select(typeDiagram, {box});
  }
  static Texts entryValues(int32_t entry) {
    return {attrOf(entry, "id"), attrOf(entry, "caption"), attrOf(entry, "nr"), attrOf(entry, "picture")};
  }
  // Reads the items back from the control that edit() returned, in the order they are linked.
  Texts comboItems(int32_t combo) const {
    Texts items;
    for (int32_t item : partnersOf(combo, "item")) items.push_back(attrOf(item, "value"));
    return items;
  }

  int32_t boxType = 0;
  int32_t box = 0;
  int32_t lineType = 0;
  int32_t line = 0;
};

TEST_F(PaletteFields, TheFirstBoxEditMakesTheEntryTheNextFindsIt) {
  edit("update_paletteBox_name", "D#InputField", "text", "Task");
  const int32_t entry = firstPartner(box, "target_paletteElement");
  ASSERT_NE(entry, 0);
  EXPECT_EQ(classNameOf(entry), "PaletteBox");
  // One edit of the name is enough to make a whole entry: the name gives id and caption, the
  // number starts at 1 and the picture is empty.
  EXPECT_EQ(entryValues(entry), (Texts{"Task", "Task", "1", ""}));
  EXPECT_EQ(partnersOf(boxType, "paletteElement"), Ids{entry});
  EXPECT_EQ(partnersOf(entry, "palette"), Ids{palette});
  EXPECT_EQ(afterConfigDiagrams(), typeDiagrams);
  // An accepted edit uses up its event. A refused number leaves the event behind, as the number
  // field test shows.
  EXPECT_TRUE(objectsOf("D#Event").empty());
  walkChain();
  edit("update_paletteBox_nr", "D#InputField", "text", "7");
  edit("update_paletteBox_icon", "D#Image", "fileName", "C:\\Tools\\Images\\task.bmp");
  // An empty name is a value like any other: it clears id and caption, and the type keeps its
  // entry with the number and picture set before.
  edit("update_paletteBox_name", "D#InputField", "text", "");
  EXPECT_EQ(partnersOf(boxType, "paletteElement"), Ids{entry});
  EXPECT_EQ(entryValues(entry), (Texts{"", "", "7", "task.bmp"}));
  // Three edits since the chain was walked, two diagrams each, so six commands: later edits do not
  // merge with those still queued.
  EXPECT_EQ(afterConfigDiagrams().size(), 3 * typeDiagrams.size());
  edit("update_paletteBox_icon", "D#Image", "fileName", "/home/user/../..");
  EXPECT_EQ(attrOf(entry, "picture"), "");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(PaletteFields, EachBoxFieldMakesTheEntryWithoutAnyPaletteBoxAround) {
  struct Case {
    const char* handler;
    const char* controlClass;
    const char* attribute;
    const char* value;
    Texts entry;
  };
  for (const Case& c : {Case{"update_paletteBox_nr", "D#InputField", "text", "3", {"", "", "3", ""}},
                        Case{"update_paletteBox_name", "D#InputField", "text", "Task", {"Task", "Task", "1", ""}},
                        Case{"update_paletteBox_icon", "D#Image", "fileName", "task.bmp", {"", "", "1", "task.bmp"}}}) {
    // Clears the boxes of the earlier cases along with any that were there at the start, so each
    // handler has to make the entry by itself. The number handler then stores 3 in place of the
    // starting 1.
    for (int32_t entry : objectsOf("PaletteBox")) DeleteObjectHard(entry);
    edit(c.handler, c.controlClass, c.attribute, c.value);
    EXPECT_EQ(entryValues(firstPartner(box, "target_paletteElement")), c.entry) << c.handler;
  }
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(PaletteFields, ANumberFieldTakesOnlyADecimalInteger) {
  // Gives the box an entry with a known number. The checks after the loops can then tell a refused
  // value from one that was stored, and the walked chain leaves the queue empty for them.
  edit("update_paletteBox_nr", "D#InputField", "text", "2");
  walkChain();
  const int32_t entry = firstPartner(box, "target_paletteElement");
  for (const char* handler : {"update_paletteBox_nr", "update_paletteLine_nr"}) {
    // "2.5" and "0x10" begin with digits, so a reader that stops at the first odd character would
    // take 2 and 0. The empty text is refused here, although an empty "Nr" compartment of a
    // palette box is stored as 0.
    for (const std::string bad : {"two", "", "2.5", "0x10"}) {
      ui().answerMessage(platform::ButtonOk, platform::fromUtf8("Palette Element Nr takes whole numbers only: \"" + bad + "\""));
      edit(handler, "D#InputField", "text", bad);
      EXPECT_EQ(objectsOf("D#Event").size(), 1u) << handler << " " << bad;
    }
  }
  EXPECT_EQ(attrOf(entry, "nr"), "2");
  EXPECT_TRUE(partnersOf(lineType, "paletteElement").empty());
  EXPECT_TRUE(afterConfigDiagrams().empty());
  // Two handlers with four bad texts each, one message for each try.
  EXPECT_EQ(ui().messages().size(), 8u);
}

TEST_F(PaletteFields, LineTypesShareTheirLinesById) {
  select(typeDiagram, {line});
  const int32_t combo = edit("update_paletteLine_name", "D#ComboBox", "text", "Flow");
  const int32_t flow = firstPartner(lineType, "paletteElement");
  ASSERT_NE(flow, 0);
  EXPECT_EQ(classNameOf(flow), "PaletteLine");
  EXPECT_EQ(entryValues(flow), (Texts{"Flow", "Flow", "1", ""}));
  EXPECT_EQ(comboItems(combo), Texts{"Flow"}) << "the combo box lists the palette's lines again";
  EXPECT_EQ(afterConfigDiagrams(), typeDiagrams);
  EXPECT_TRUE(objectsOf("D#Event").empty());

  const int32_t otherType = definedType("EdgeType", "Joins");
  const int32_t other = elementFor(typeDiagram, "Edge", otherType);
  select(typeDiagram, {other});
  edit("update_paletteLine_name", "D#ComboBox", "text", "Flow");
  // The second edge type joins the line already made for "Flow" instead of getting one of its own.
  EXPECT_EQ(partnersOf(otherType, "paletteElement"), Ids{flow});
  // The line is shared, so this number now holds for both edge types, although just the second
  // type's element is selected.
  edit("update_paletteLine_nr", "D#InputField", "text", "6");
  EXPECT_EQ(attrOf(flow, "nr"), "6");
  // A new name does not rename the shared line. The selected type moves to a new line, while
  // "Flow" stays in the palette and with the first type.
  edit("update_paletteLine_name", "D#ComboBox", "text", "Joins");
  const int32_t joins = firstPartner(otherType, "paletteElement");
  EXPECT_NE(joins, flow);
  EXPECT_EQ(partnersOf(flow, "palette"), Ids{palette});
  EXPECT_EQ(partnersOf(lineType, "paletteElement"), Ids{flow});
  edit("update_paletteLine_icon", "D#Image", "fileName", "C:\\joins.bmp");
  EXPECT_EQ(attrOf(joins, "picture"), "joins.bmp");
  EXPECT_TRUE(ui().messages().empty());
}

// A new name makes the line type a new palette line in place of its entry, which goes at "Close"
// when no other type keeps it; what was given to that entry moves along. An existing line the
// type joins keeps its own values.
TEST_F(PaletteFields, ANewLineNameKeepsTheNumberAndPictureGivenBefore) {
  select(typeDiagram, {line});
  edit("update_paletteLine_nr", "D#InputField", "text", "5");
  edit("update_paletteLine_icon", "D#Image", "fileName", "C:\\Tools\\flow.bmp");
  const int32_t unnamed = firstPartner(lineType, "paletteElement");
  edit("update_paletteLine_name", "D#ComboBox", "text", "Flow");
  const int32_t flow = firstPartner(lineType, "paletteElement");
  EXPECT_NE(flow, unnamed);
  // The number 5 and the picture were given before the line had a name. The named line is a
  // different object, so finding them here shows that they were copied over.
  EXPECT_EQ(entryValues(flow), (Texts{"Flow", "Flow", "5", "flow.bmp"}));

  const int32_t joins = paletteEntry(palette, "PaletteLine", "Joins", "Joins");
  setAttr(joins, "nr", "2");
  edit("update_paletteLine_name", "D#ComboBox", "text", "Joins");
  EXPECT_EQ(partnersOf(lineType, "paletteElement"), Ids{joins});
  // The 5 and "flow.bmp" of the previous line are not carried over to a line that already exists;
  // its number 2 and its empty picture stay.
  EXPECT_EQ(entryValues(joins), (Texts{"Joins", "Joins", "2", ""}));

  // Blanks the number of the line about to be left. With nothing to carry over, the new line
  // "Goes" gets the usual starting number 1.
  setAttr(joins, "nr", "");
  edit("update_paletteLine_name", "D#ComboBox", "text", "Goes");
  EXPECT_EQ(attrOf(firstPartner(lineType, "paletteElement"), "nr"), "1") << "an entry without number gives none";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(PaletteFields, LineTypesWithoutLineShareTheLineWithoutId) {
  const int32_t otherType = definedType("EdgeType", "Joins");
  const int32_t other = elementFor(typeDiagram, "Edge", otherType);
  // Without this, a line already in the palette could be the one that is found, and the test would
  // not show that the icon edit makes one.
  for (int32_t entry : objectsOf("PaletteLine")) DeleteObjectHard(entry);
  select(typeDiagram, {line});
  // No name has been given yet, so the line is made with an empty id. The next type without a line
  // finds it by that empty id and joins it.
  edit("update_paletteLine_icon", "D#Image", "fileName", "flow.bmp");
  const int32_t shared = firstPartner(lineType, "paletteElement");
  ASSERT_NE(shared, 0);
  EXPECT_EQ(entryValues(shared), (Texts{"", "", "1", "flow.bmp"}));
  select(typeDiagram, {other});
  edit("update_paletteLine_icon", "D#Image", "fileName", "joins.bmp");
  EXPECT_EQ(partnersOf(otherType, "paletteElement"), Ids{shared});
  // One picture for both types: the second type's edit replaces "flow.bmp" for the first type as
  // well.
  EXPECT_EQ(attrOf(shared, "picture"), "joins.bmp");
  select(typeDiagram, {line});
  edit("update_paletteLine_nr", "D#InputField", "text", "4");
  EXPECT_EQ(attrOf(shared, "nr"), "4");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(PaletteFields, AnElementThatDefinesNoTypeIsReported) {
  // The edge stands on the type's diagram but has no target type, so the handlers find a selected
  // element and no type to change.
  select(typeDiagram, {elementFor(typeDiagram, "Edge", 0)});
  struct Case {
    const char* handler;
    const char* controlClass;
    const char* attribute;
    const char16_t* message;
  };
  for (const Case& c : {Case{"update_paletteLine_icon", "D#Image", "fileName", u"Error in update_paletteLine_icon!"},
                        Case{"update_paletteLine_nr", "D#InputField", "text", u"Error in update_palette_nr!"}}) {
    ui().answerMessage(platform::ButtonOk, c.message);
    edit(c.handler, c.controlClass, c.attribute, "1");
  }
  // The line name handler reports three times: from the lookup of the line, from adding it, and
  // from the number step. The answers are set up in that order.
  ui().answerMessage(platform::ButtonOk, u"Error in get_paletteLine_by_id");
  ui().answerMessage(platform::ButtonOk, u"Error in add_paletteLine");
  ui().answerMessage(platform::ButtonOk, u"Error in update_palette_nr!");
  edit("update_paletteLine_name", "D#ComboBox", "text", "Flow");
  ui().answerMessage(platform::ButtonOk, u"Error in add_paletteBox!");
  edit("update_paletteBox_name", "D#InputField", "text", "Task");
  // With no event there is no control to read the name from. This path gives a single message, not
  // the three seen above.
  removeEvents();
  ui().answerMessage(platform::ButtonOk, u"Error in update_palette_nr!");
  procedure<void (*)()>("update_paletteLine_name")();
  // Two from the table, three from the line name, one from the box name and one from the call
  // without an event.
  EXPECT_EQ(ui().messages().size(), 7u);
}

}  // namespace
