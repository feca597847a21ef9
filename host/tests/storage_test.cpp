// Diagrams stored in the repository's texts: the blocks built from them, the registered editor
// control loading and saving them, pastes, refused blocks and the looks written into styles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/editor_metamodel.h"
#include "host/property_text.h"
#include "host/stored_diagram.h"
#include "plano/host_records.h"
#include "plano/mem_stream.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "storage/stored_texts.h"
#include "support/host_project.h"
#include "window/diagram_storage.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using namespace hostblock;
using platform::testing::testUi;

// Texts as the control saves them, so that a load and a save give them back unchanged.
constexpr const char* kBoxStyle = "[[1;0;1;0;0;0;16777215;0;][;]]";
// The compartment's name comes first and two numbers and a shape follow. Then come width 94,
// height 17, x 4, y 2 and visibility 1, the font, and a picture, which is written as [;] when
// there is none.
constexpr const char* kNameStyle = "[Name;0;0;[0;0;0;0;0;0;16777215;0;]94;17;4;2;1;[186;0;-16;0;0;Arial;][;]]";
// The 1 between the first shape and the three others is the line type, which
// StoredRecordsReachTheBlock expects back as lineType 1.
constexpr const char* kLineStyle =
    "[[0;0;1;0;0;0;16777215;0;]1;[0;0;1;0;0;0;16777215;0;][0;0;1;0;0;0;16777215;0;][0;0;0;0;0;0;16777215;0;]]";

// Takes the block over and reads it in the Load layout, the one the editor is given. A failed read
// is reported with its reason but does not stop the test, because a gtest ASSERT cannot be used in
// a function that returns a value. The records may then be incomplete.
BlockRecord recordsOf(platform::MemoryBlockPtr block, bool paste) {
  TSingleMemStream stream;
  stream.Attach(std::move(block));
  BlockRecord records;
  std::string reason;
  EXPECT_EQ(ReadBlock(stream, records, BlockLayout::Load, paste, reason), ReadResult::Read) << reason;
  return records;
}

// Every message log file written under the test's folder.
std::string messageLog() {
  std::string log;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::current_path())) {
    // A search backwards from position 0 can match only at the start, so this keeps names that
    // begin with the prefix, whatever follows it.
    if (entry.path().filename().string().rfind("Msg Log", 0) != 0) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    log += std::string(std::istreambuf_iterator<char>(file), {});
  }
  return log;
}

// Packs records as the control hands them over on a save. The tests put the result in the
// recording control's toSave, so they choose exactly what a save will read.
platform::MemoryBlockPtr savedBlock(const BlockRecord& records) {
  TSingleMemStream stream;
  stream.Open();
  WriteBlock(stream, records, BlockLayout::Save);
  return stream.TakeBlock();
}

// Builds diagrams straight in the repository, without the editor. All nodes made by node() share
// one style object, as do all edges and all compartments, so a look written to a style is read
// back from the one id kept here.
class StorageTest : public HostProjectTest {
 protected:
  void SetUp() override {
    HostProjectTest::SetUp();
    nodeStyle = createObject("NodeStyle");
    edgeStyle = createObject("EdgeStyle");
    compartStyle = createObject("CompartStyle");
  }

  int32_t element(const std::string& cls, int32_t style, const std::string& location, const std::string& look) {
    const int32_t id = createObject(cls);
    // A port is not linked to the diagram. The test links it to its node through "port" instead,
    // and the load finds it there as a pin of that node's box.
    if (cls != "Port") link("Element", "graphDiagram", id, classes);
    link("Element", "elemStyle", id, style);
    setAttr(id, "location", location);
    setAttr(id, "style", look);
    return id;
  }

  int32_t node(const std::string& location) { return element("Node", nodeStyle, location, kBoxStyle); }

  // An empty look stands for a compartment whose style text was never stored. The input is the
  // text shown in it.
  int32_t compartment(int32_t owner, const std::string& input, const std::string& look) {
    const int32_t id = createObject("Compartment");
    link("Element", "compartment", owner, id);
    link("Compartment", "compartStyle", id, compartStyle);
    setAttr(id, "input", input);
    setAttr(id, "style", look);
    return id;
  }

  // The location of an edge is its bend points, a count followed by the points, and not the size
  // and position that a node stores.
  int32_t edge(int32_t from, int32_t to, const std::string& location) {
    const int32_t id = element("Edge", edgeStyle, location, kLineStyle);
    link("Edge", "start", id, from);
    link("Edge", "end", id, to);
    return id;
  }

  // The font and character set passed here are what a compartment without a stored look falls back
  // on. Each call builds a new block from the repository as it is at that moment, so attributes
  // must be set before it.
  host::LoadBlock load() { return host::BuildLoadBlock(classes, {u"Arial", 186}); }
  BlockRecord loadRecords() { return recordsOf(load().block, false); }

  int32_t nodeStyle = 0, edgeStyle = 0, compartStyle = 0;
};

// With the registered control.
class ControlStorageTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    // With no factory set, a window opened from here on gets the registered control, so controlOf
    // and its recorded values are not for these tests.
    host::setEditorControlFactory(nullptr);
  }
};

// The texts are read into the control, wiped from the repository and written again by the save.
// What is compared at the end can therefore only have come through the control.
TEST_F(ControlStorageTest, LoadThenSaveGivesTheSameTexts) {
  const int32_t a = node("100;50;40;60;100;50;0;");
  const int32_t name = compartment(a, "Alpha", kNameStyle);
  const int32_t b = node("100;50;300;60;100;50;0;");
  const int32_t port = element("Port", createObject("PortStyle"), "20;20;105;110;0,5;1;0;", kBoxStyle);
  link("Node", "port", a, port);
  // The ends lie on the borders of the boxes: the first box spans x 40 to 140 and is centred at y
  // 60 + 25 = 85, and the second begins at x 300.
  const int32_t e = edge(a, b, "2\\140,85\\300,85\\");
  setAttr(classes, "bkgColor", "255");
  std::map<int32_t, std::pair<std::string, std::string>> before;
  for (const int32_t id : {a, name, b, port, e}) before[id] = {attrOf(id, "style"), attrOf(id, "location")};

  host::TMyMDIForm* window = open(classes);
  EXPECT_FALSE(window->IncompleteLoad);
  // Only the two nodes count as boxes. The port belongs to the first one and is not counted.
  EXPECT_EQ(window->Control().GEDiagramGetBoxCount(window->EditorDiagram), 2);
  EXPECT_EQ(window->Control().GEDiagramGetLineCount(window->EditorDiagram), 1);
  for (auto& [id, texts] : before) {
    setAttr(id, "style", "");
    // The compartment is left out because it has no location of its own: its size and place are
    // part of its style text.
    if (id != name) setAttr(id, "location", "");
  }
  host::SaveDiagramToRepository(*window);

  for (const auto& [id, texts] : before) {
    EXPECT_EQ(attrOf(id, "style"), texts.first) << id;
    EXPECT_EQ(attrOf(id, "location"), texts.second) << id;
  }
  EXPECT_EQ(attrOf(classes, "bkgColor"), "255");
  // The test sets neither the zoom nor the algorithm, so the save writes the defaults that the
  // load gave the control.
  EXPECT_EQ(attrOf(classes, "screenZoom"), "1000");
  EXPECT_EQ(attrOf(classes, "layoutAlgorithm"), "3");
}

TEST_F(ControlStorageTest, AMissingLocationLoadsIncompleteAndLeavesTheElementOut) {
  node("100;50;40;60;100;50;0;");
  const int32_t unplaced = createObject("Node");
  link("Element", "graphDiagram", unplaced, classes);
  host::TMyMDIForm* window = open(classes);
  EXPECT_TRUE(window->IncompleteLoad);
  EXPECT_EQ(window->Control().GEDiagramGetBoxCount(window->EditorDiagram), 1);
}

// The entry is kept, so the box count still matches the linked elements, but nothing of the
// element goes into it, not even its compartment. The control test above shows that such an entry
// makes no box.
TEST_F(StorageTest, AnElementWithoutLocationIsAnEmptyEntry) {
  const int32_t unplaced = createObject("Node");
  link("Element", "graphDiagram", unplaced, classes);
  compartment(unplaced, "never read", kNameStyle);
  const host::LoadBlock block = load();
  EXPECT_TRUE(block.incomplete);
  // The first result is const and keeps its block, so a second build supplies one that recordsOf
  // can take over.
  const BlockRecord records = recordsOf(host::BuildLoadBlock(classes, {}).block, false);
  ASSERT_EQ(records.boxes.size(), 1u);
  EXPECT_EQ(records.boxes[0], BoxRecord{});
}

// Without a look the load is marked incomplete, yet the text is kept. The key stays 0 although the
// compartment is linked to a style, and the record is visible with no size, so that only the font
// comes from outside.
TEST_F(StorageTest, ACompartmentWithoutLookGetsAPlainRecordInTheProjectFont) {
  const int32_t a = node("100;50;40;60;0;0;0;");
  compartment(a, "Alpha", "");
  const host::LoadBlock block = load();
  EXPECT_TRUE(block.incomplete);
  const BlockRecord records = recordsOf(host::BuildLoadBlock(classes, {u"Arial", 186}).block, false);
  ASSERT_EQ(records.boxes.at(0).symbol.compartments.size(), 1u);
  const CompartmentRecord& plain = records.boxes[0].symbol.compartments[0];
  EXPECT_EQ(plain.key, 0);
  EXPECT_EQ(plain.name, u"");
  EXPECT_EQ(plain.visible, 1);
  EXPECT_EQ(plain.width + plain.height + plain.x + plain.y, 0);
  EXPECT_EQ(plain.font.faceName, u"Arial");
  EXPECT_EQ(plain.font.charSet, 186);
  EXPECT_EQ(plain.picture, PictureRecord{});
  EXPECT_EQ(plain.text, u"Alpha");
}

// Follows each stored number to its field. A node's location is width, height, x, y, requested
// width, requested height and alignment; a port's is width, height, x, y, two fractions and
// alignment.
TEST_F(StorageTest, StoredRecordsReachTheBlock) {
  const int32_t a = node("100;50;40;60;0;0;2;");
  compartment(a, "Alpha", kNameStyle);
  const int32_t port = element("Port", createObject("PortStyle"), "20;20;105;110;0,5;-1,25;3;", kBoxStyle);
  link("Node", "port", a, port);
  const int32_t b = node("100;50;300;60;100;50;0;");
  link("Node", "container", a, b);
  const int32_t e = edge(a, b, "2\\140,85\\300,85\\");
  const BlockRecord records = loadRecords();
  ASSERT_EQ(records.boxes.size(), 2u);
  // The order of the boxes is not relied on: extId1 holds the element's repository id and tells
  // them apart.
  const BoxRecord& box = records.boxes[0].symbol.extId1 == a ? records.boxes[0] : records.boxes[1];
  EXPECT_EQ(box.symbol.extId2, nodeStyle);
  // Containers, like line ends below, are given as repository ids and not as positions in the list
  // of boxes.
  EXPECT_EQ(box.container, b);
  EXPECT_EQ(box.symbol.shape.shapeCode, 1);
  EXPECT_EQ(box.symbol.shape.bkgColor, 16777215);
  // A requested size of 0 is the size.
  EXPECT_EQ((std::vector<int32_t>{box.symbol.width, box.symbol.height, box.symbol.x, box.symbol.y, box.defaultWidth,
                                  box.defaultHeight, box.alignment}),
            (std::vector<int32_t>{100, 50, 40, 60, 100, 50, 2}));
  ASSERT_EQ(box.symbol.compartments.size(), 1u);
  const CompartmentRecord& c = box.symbol.compartments[0];
  // The key of a compartment with a look is the id of its style object, while its name comes from
  // the look's text.
  EXPECT_EQ(c.key, compartStyle);
  EXPECT_EQ(c.name, u"Name");
  EXPECT_EQ((std::vector<int32_t>{c.width, c.height, c.x, c.y, c.visible}), (std::vector<int32_t>{94, 17, 4, 2, 1}));
  EXPECT_EQ(c.font.height, -16);
  EXPECT_EQ(c.text, u"Alpha");
  ASSERT_EQ(box.pins.size(), 1u);
  EXPECT_EQ(box.pins[0].symbol.extId1, port);
  EXPECT_FLOAT_EQ(box.pins[0].rx, 0.5f);
  EXPECT_FLOAT_EQ(box.pins[0].ry, -1.25f);
  EXPECT_EQ(box.pins[0].alignment, 3);
  ASSERT_EQ(records.lines.size(), 1u);
  const LineRecord& line = records.lines[0];
  EXPECT_EQ(line.symbol.extId1, e);
  EXPECT_EQ(line.startRef, a);
  EXPECT_EQ(line.endRef, b);
  EXPECT_EQ(line.lineType, 1);
  EXPECT_EQ(line.points, (std::vector<GPoint>{{140, 85}, {300, 85}}));
}

// The texts are the attributes as stored, where an empty one means no value. The numbers are what
// the block must then hold.
struct DiagramValuesCase {
  const char *diagramBkg, *typeBkg, *diagramAlgorithm, *typeAlgorithm, *typeMode;
  int32_t bkg, algorithm, mode;
};

// A value on the diagram wins over the one on its type, and the default is used when neither gives
// a number, as with "x". A stored algorithm 1 loads as 2. The mode follows the type's, except that
// algorithms 7 and 8 give mode 2: the row with algorithm 7 and type mode 1 expects 2.
TEST_F(StorageTest, DiagramValuesFallBackToTheTypeAndTheDefaults) {
  const DiagramValuesCase cases[] = {
      {"", "", "", "", "", 15658734, 3, 0},   {"", "255", "", "5", "1", 255, 5, 1},
      {"128", "255", "", "", "", 128, 3, 0},  {"", "", "1", "", "", 15658734, 2, 0},
      {"", "", "7", "", "1", 15658734, 7, 2}, {"", "", "", "8", "", 15658734, 8, 2},
      {"x", "", "", "", "", 15658734, 3, 0},
  };
  for (const DiagramValuesCase& c : cases) {
    // Each row sets all five attributes, the empty ones too, so that nothing is left over from the
    // row before.
    setAttr(classes, "bkgColor", c.diagramBkg);
    setAttr(classDiagramType, "bkgColor", c.typeBkg);
    setAttr(classes, "layoutAlgorithm", c.diagramAlgorithm);
    setAttr(classDiagramType, "layoutAlgorithm", c.typeAlgorithm);
    setAttr(classDiagramType, "layoutMode", c.typeMode);
    const BlockRecord records = loadRecords();
    EXPECT_EQ(records.bkg, c.bkg) << c.diagramBkg << "/" << c.typeBkg;
    EXPECT_EQ(records.layout, c.algorithm) << c.diagramAlgorithm << "/" << c.typeAlgorithm;
    EXPECT_EQ(records.layoutType, c.mode) << c.diagramAlgorithm << "/" << c.typeAlgorithm;
    EXPECT_EQ(records.screenZoom, 1000);
    EXPECT_EQ(records.printZoom, 1000);
  }
}

TEST_F(StorageTest, HandEditedTextsStopAtTheirEnd) {
  // Both texts break off inside a number. The 50 and the final 1 are still taken, each with one
  // message, and the numbers after them read as 0 without any further message.
  const int32_t a = element("Node", nodeStyle, "100;50", "[[7;0;1");
  // No visibility before the font: visible.
  compartment(a, "Alpha", "[N;1;2;[0;0;0;0;0;0;0;0;]1;2;3;4;[0;0;-13;0;0;Arial;][;]]");
  // One answer for each broken text, queued beforehand because the boxes open while the block is
  // being built.
  testUi().answerMessage(platform::ButtonOk);
  testUi().answerMessage(platform::ButtonOk);
  const BlockRecord records = loadRecords();
  EXPECT_EQ(boxCaptions(), (std::vector<std::string>(2, "Number error: Number without ending ")));
  const BoxRecord& box = records.boxes.at(0);
  EXPECT_EQ(box.symbol.shape.shapeCode, 7);
  EXPECT_EQ(box.symbol.shape.lineWidth, 1);
  EXPECT_EQ(box.symbol.width, 100);
  EXPECT_EQ(box.symbol.height, 50);
  EXPECT_EQ(box.symbol.x, 0);
  const CompartmentRecord& c = box.symbol.compartments.at(0);
  EXPECT_EQ(c.visible, 1);
  EXPECT_EQ(c.y, 4);
  EXPECT_EQ(c.font.height, -13);
  EXPECT_EQ(c.font.faceName, u"Arial");
}

TEST_F(StorageTest, ALongCompartmentTextIsCutInTheBlockOnly) {
  const int32_t a = node("100;50;40;60;0;0;0;");
  // A surrogate pair across the cut is not split.
  const int32_t c = compartment(a, "", kNameStyle);
  // The text has 65534 + 2 + 4464 = 70000 units. A cut after 65535 would keep half of the pair, so
  // the text must end one unit earlier, at 65534.
  WideString wide(65534, u'x');
  wide += u"\U0001F600";
  wide += WideString(4464, u'y');
  AddProperty(c, host::editorIds().compartment.input, wide.c_str());
  const BlockRecord records = loadRecords();
  EXPECT_EQ(records.boxes.at(0).symbol.compartments.at(0).text, WideString(65534, u'x'));
  // The repository still holds the whole text, and the notice goes to the message log without a
  // box to answer.
  EXPECT_EQ(host::propertyText(c, host::editorIds().compartment.input).size(), 70000u);
  EXPECT_NE(messageLog().find("has 70000 characters; the editor shows the first 65534."), std::string::npos);
}

// The top left of the pasted nodes is (300, 200) and the mouse is at (40, 50), so everything moves
// by (260, 150). The second node goes from (350, 260) to (90, 110), and the bend point (400, 225)
// to (140, 75).
TEST_F(StorageTest, APasteBringsTheNodesToTheMouse) {
  const int32_t a = node("100;50;300;200;0;0;0;");
  const int32_t b = node("100;50;350;260;0;0;0;");
  const int32_t e = edge(a, b, "2\\400,225\\350,285\\");
  const int32_t command = createObject("PasteCmd");
  for (const int32_t id : {a, b, e}) link("Command", "element", command, id);
  host::TMyMDIForm* window = open(classes);
  RecordingControl& control = controlOf(window);
  control.mouseX = 40;
  control.mouseY = 50;
  ASSERT_TRUE(host::PasteFromRepository(*window, command));
  // After a paste these hold the offset that was subtracted, not the place of the mouse.
  EXPECT_EQ(window->RightClickX, 260);
  EXPECT_EQ(window->RightClickY, 150);
  ASSERT_EQ(control.pasted.size(), 1u);
  // Moving the block out leaves its entry in the list, so the count of 1 still holds when it is
  // checked again at the end.
  const BlockRecord records = recordsOf(std::move(control.pasted[0]), true);
  ASSERT_EQ(records.boxes.size(), 2u);
  std::map<int32_t, GPoint> placed;
  for (const BoxRecord& box : records.boxes) placed[box.symbol.extId1] = {box.symbol.x, box.symbol.y};
  EXPECT_EQ(placed[a], (GPoint{40, 50}));
  EXPECT_EQ(placed[b], (GPoint{90, 110}));
  ASSERT_EQ(records.lines.size(), 1u);
  EXPECT_EQ(records.lines[0].points, (std::vector<GPoint>{{140, 75}, {90, 135}}));

  // A command that holds only an edge has no node to place at the mouse, so the paste is declined
  // before the control gets a block.
  const int32_t empty = createObject("PasteCmd");
  link("Command", "element", empty, e);
  EXPECT_FALSE(host::PasteFromRepository(*window, empty));
  EXPECT_EQ(control.pasted.size(), 1u);
}

TEST_F(StorageTest, ARefusedBlockLeavesAnEmptyWindowThatSavesNothing) {
  const int32_t a = node("100;50;40;60;100;50;0;");
  // The flag belongs to the class and not to one control, so it can be set before the window
  // creates its control.
  RecordingControl::refuseLoads() = true;
  testUi().answerMessage(platform::ButtonOk);
  host::TMyMDIForm* window = open(classes);
  EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Error: The diagram could not be loaded."});
  EXPECT_EQ(window->EditorDiagram, 0);
  // If closing the window did save, this blank box would replace the location and style of the
  // node with zeros. The checks below would then fail.
  BlockRecord overwrite;
  overwrite.boxes.push_back({});
  overwrite.boxes[0].symbol.extId1 = a;
  controlOf(window).toSave = savedBlock(overwrite);
  window->close();
  EXPECT_EQ(attrOf(a, "location"), "100;50;40;60;100;50;0;");
  EXPECT_EQ(attrOf(a, "style"), kBoxStyle);
  // A completed save also writes the diagram's own values, so an empty colour shows that not even
  // those were stored.
  EXPECT_EQ(attrOf(classes, "bkgColor"), "");
}

// The version is checked before anything is written. The block has no boxes, so the diagram's
// colour is what would give away a save that went on after the message.
TEST_F(StorageTest, ABlockOfAnotherVersionStoresNothing) {
  const int32_t a = node("100;50;40;60;100;50;0;");
  host::TMyMDIForm* window = open(classes);
  BlockRecord other;
  other.version = 1004;
  controlOf(window).toSave = savedBlock(other);
  testUi().answerMessage(platform::ButtonOk);
  host::SaveDiagramToRepository(*window);
  EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Error: Incompatibile vl_trovi.dll and plano.ocx"});
  EXPECT_EQ(attrOf(a, "location"), "100;50;40;60;100;50;0;");
  EXPECT_EQ(attrOf(classes, "bkgColor"), "");
}

// The saved records name their elements by extId1 alone, and each look lands in the style object
// its element is linked to. The elements' own texts are not what is checked here.
TEST_F(StorageTest, LooksBecomeTheStylesDefaults) {
  const int32_t a = node("100;50;40;60;100;50;0;");
  compartment(a, "Alpha", kNameStyle);
  const int32_t b = node("100;50;300;60;100;50;0;");
  const int32_t e = edge(a, b, "2\\140,85\\300,85\\");
  host::TMyMDIForm* window = open(classes);
  BlockRecord saved;
  BoxRecord box;
  box.symbol.extId1 = a;
  box.symbol.shape = {3, 1, 2, 4, 5, 0, 255, 65280};
  box.picture = {u"tree.bmp", 2, 5, 32, 16};
  // The style's width is taken from this requested size; the symbol's own width is left unset.
  box.defaultWidth = 120;
  box.defaultHeight = 40;
  box.alignment = 1;
  CompartmentRecord name;
  name.alignment = 2;
  name.adjustment = 1;
  name.shape.adornment = 3;
  name.visible = 0;
  name.font = {186, 0, -16, 1, 255, u"Arial"};
  box.symbol.compartments.push_back(name);
  saved.boxes.push_back(box);
  LineRecord line;
  line.symbol.extId1 = e;
  line.lineType = 2;
  line.endShape = {6, 0, 3, 0, 0, 0, 0, 255};
  line.middleShape.shapeCode = 9;
  saved.lines.push_back(line);
  controlOf(window).toSave = savedBlock(saved);
  host::SaveStylesToRepository(*window);

  EXPECT_EQ(attrOf(nodeStyle, "shapeCode"), "3");
  EXPECT_EQ(attrOf(nodeStyle, "shapeStyle"), "1");
  EXPECT_EQ(attrOf(nodeStyle, "bkgColor"), "255");
  EXPECT_EQ(attrOf(nodeStyle, "lineColor"), "65280");
  EXPECT_EQ(attrOf(nodeStyle, "width"), "120");
  EXPECT_EQ(attrOf(nodeStyle, "alignment"), "1");
  EXPECT_EQ(attrOf(nodeStyle, "picture"), "tree.bmp");
  // As prototypes read them: the editor's picture style from picPos, the position from picStyle.
  EXPECT_EQ(attrOf(nodeStyle, "picPos"), "2");
  EXPECT_EQ(attrOf(nodeStyle, "picStyle"), "5");
  // The font height of -16 becomes 12 points, as 16 * 72 / 96 gives at 96 dots an inch.
  EXPECT_EQ(attrOf(compartStyle, "fontSize"), "12");
  EXPECT_EQ(attrOf(compartStyle, "alignment"), "2");
  EXPECT_EQ(attrOf(compartStyle, "adornment"), "3");
  EXPECT_EQ(attrOf(compartStyle, "isVisible"), "0");
  EXPECT_EQ(attrOf(compartStyle, "fontTypeFace"), "Arial");
  EXPECT_EQ(attrOf(compartStyle, "picPos"), "");
  EXPECT_EQ(attrOf(edgeStyle, "lineType"), "2");
  EXPECT_EQ(attrOf(edgeStyle, "endShapeCode"), "6");
  EXPECT_EQ(attrOf(edgeStyle, "endLineWidth"), "3");
  EXPECT_EQ(attrOf(edgeStyle, "endLineColor"), "255");
  EXPECT_EQ(attrOf(edgeStyle, "middleShapeCode"), "9");
}

// 0.1f has no exact binary value, so its text must be the short form and not the digits of the
// nearest float. A whole number gets no comma at all.
TEST(StoredTextsTest, FractionsGetADecimalComma) {
  EXPECT_EQ(host::FractionText(0.5f), u"0,5");
  EXPECT_EQ(host::FractionText(-1.25f), u"-1,25");
  EXPECT_EQ(host::FractionText(1.0f), u"1");
  EXPECT_EQ(host::FractionText(0.1f), u"0,1");
}

// Each text is read into a record and written again. The compartment has a full picture part, with
// a space in the file name, where the other tests use the empty one.
TEST(StoredTextsTest, LooksAndGeometryGiveTheirTextsBack) {
  const WideString compartment =
      u"[Name;0;0;[0;0;0;0;0;0;16777215;0;]94;17;4;2;1;[186;0;-16;0;0;Arial;][a b.bmp;1;2;3;4;]]";
  CompartmentRecord c;
  host::ReadCompartmentStyle(compartment, c);
  EXPECT_EQ(host::CompartmentStyleText(c), compartment);
  const WideString line = platform::fromUtf8(kLineStyle);
  LineRecord l;
  host::ReadLineStyle(line, l);
  EXPECT_EQ(host::LineStyleText(l), line);
  PinRecord pin;
  host::ReadPinLocation(u"20;20;105;110;0,5;1;0;", pin);
  EXPECT_EQ(host::PinLocationText(pin), u"20;20;105;110;0,5;1;0;");
  EXPECT_EQ(host::BendPointsText({{10, 20}, {30, 40}}), u"2\\10,20\\30,40\\");
  // The smallest int32_t has no positive counterpart in that type, so a reader or writer that
  // handles the sign apart from the digits must not overflow on it.
  EXPECT_EQ(host::BendPointsText({{-50, 0}, {INT32_MIN, INT32_MAX}}), u"2\\-50,0\\-2147483648,2147483647\\");
  EXPECT_EQ(host::ReadBendPoints(u"2\\-50,0\\-2147483648,2147483647\\"),
            (std::vector<GPoint>{{-50, 0}, {INT32_MIN, INT32_MAX}}));
}

}  // namespace
}  // namespace host_testing
