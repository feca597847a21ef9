// "Automatic Alignment" as the user runs it on a small drawn diagram: four tasks in a row, three
// goals below them and eight lines between them, drawn with the palette in the registered editor
// control and aligned through the window's menu; the geometry the control reads back must be
// readable in every style the menu offers, and in the other styles a diagram type's "Layout
// Algorithm" names, with the tool's lines drawn as polylines (as the tools drawn in the program
// make them) or as rectilinear lines.
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/drawing_checks.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

namespace fs = std::filesystem;
using namespace main_test_kit;
using host::EditorControl;
using host::TMyMDIForm;

constexpr int32_t kBoxWidth = 100;
constexpr int32_t kBoxHeight = 20;
constexpr int32_t kObjectDistanceOption = 64;
// The lines end in the editor's plain arrow head: this long, and this wide to either side.
constexpr int32_t kPureArrow = 3;
constexpr ArrowHead kPureArrowHead{6, 3};
constexpr int32_t kPolyline = 16;
constexpr int32_t kRectilinear = 1;
// Task 1 leads to goals 1 and 3, task 2 to 1 and 3, task 3 to 2 and 3, task 4 to 3 and 2.
const std::pair<int32_t, int32_t> kLeads[] = {{0, 0}, {0, 2}, {1, 0}, {1, 2}, {2, 1}, {2, 2}, {3, 2}, {3, 1}};

struct AlignmentCase {
  const char* style;  // the caption in "Automatic Alignment", or the style's name where it has none
  int32_t algorithm;
  int32_t lineType;
};

void PrintTo(const AlignmentCase& c, std::ostream* out) {
  *out << c.style << (c.lineType == kPolyline ? " polylines" : " rectilinear lines");
}

class AlignmentRoadTest : public RoadTest, public ::testing::WithParamInterface<AlignmentCase> {
 protected:
  // The tool of the first walk: "Task" and "Goal" boxes of 100 x 20 joined by "Leads to" lines
  // with an arrow head, of the line type given.
  void SetUp() override {
    ToolTable tool = projectDiagramTool("");
    addBoxAndLineTypes(tool, "projectDiagram", "Task", "Leads to");
    tool.elemTypes.push_back({"NodeType", "Goal", "projectDiagram", {}, {}});
    tool.palette.push_back({"projectDiagram", "Goal", "Goal"});
    tool.styles.push_back({"Goal", "GoalStyle"});
    tool.pairs = {{"Leads to", "Task", "Goal"}};
    const fs::path folder = fs::current_path() / "Tasks";
    writeToolFolder(folder, tool);
    ASSERT_EQ(ConnectRepository4(platform::fromUtf8(folder.string()).c_str()), 1);
    for (const char* box : {"TaskStyle", "GoalStyle"}) {
      setAttr(objectsById("NodeStyle").at(box), "width", std::to_string(kBoxWidth));
      setAttr(objectsById("NodeStyle").at(box), "height", std::to_string(kBoxHeight));
    }
    const int32_t line = objectsById("EdgeStyle").at("Leads toStyle");
    setAttr(line, "lineType", std::to_string(GetParam().lineType));
    setAttr(line, "endShapeCode", std::to_string(kPureArrow));
    ASSERT_EQ(SaveRequest(11), 1);
    DisconnectRepository4();
    createProjectFrom(folder);
  }

  // Four tasks in a row, three goals below them, and the lines, each dragged from its task to
  // its goal; the boxes tasks first.
  static std::vector<int32_t> drawTasksAndGoals(TMyMDIForm* window) {
    std::vector<int32_t> boxes;
    for (int32_t i = 0; i < 4; ++i) boxes.push_back(drawBox(window, paletteButton(window, "Task"), QPoint(100 + 160 * i, 100)));
    for (int32_t i = 0; i < 3; ++i) boxes.push_back(drawBox(window, paletteButton(window, "Goal"), QPoint(180 + 160 * i, 300)));
    for (const auto& [task, goal] : kLeads) {
      paletteButton(window, "Leads to")->click();
      drag(window, centreOf(window, boxes[task]), centreOf(window, boxes[4 + goal]));
    }
    return boxes;
  }

  // The window's diagram as the control reads it back.
  static Drawing drawingOf(TMyMDIForm* window, const std::vector<int32_t>& boxes) {
    EditorControl& control = window->Control();
    Drawing d;
    d.spacing = control.GEGetOption(kObjectDistanceOption);
    d.head = kPureArrowHead;
    for (int32_t box : boxes) {
      const BoxPlace place = placeOf(window, box);
      d.boxes.push_back({double(place.x), double(place.y), double(place.x + place.width), double(place.y + place.height)});
    }
    const hostblock::BlockRecord block = savedBlock(window);
    for (size_t i = 0; i < block.lines.size(); ++i) {
      const int32_t line = control.GEDiagramGetLine(window->EditorDiagram, static_cast<int32_t>(i));
      auto indexOf = [&boxes](int32_t box) {
        return static_cast<int32_t>(std::find(boxes.begin(), boxes.end(), box) - boxes.begin());
      };
      Line read{{}, indexOf(control.GELineGetStartBox(line)), indexOf(control.GELineGetEndBox(line))};
      for (const GPoint& p : block.lines[i].points) read.points.push_back({double(p.x), double(p.y)});
      d.lines.push_back(read);
    }
    return d;
  }
};

TEST_P(AlignmentRoadTest, EveryLineReadsOnItsOwn) {
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  const std::vector<int32_t> boxes = drawTasksAndGoals(window);
  ASSERT_EQ(boxes.size(), 7u);
  EditorControl& control = window->Control();
  ASSERT_EQ(control.GEDiagramGetLineCount(window->EditorDiagram), 8);

  QMenu* styles = window->MenuItem("AutomaticAlignment1")->menu();
  ASSERT_NE(styles, nullptr);
  const QList<QAction*> offered = styles->actions();
  std::vector<std::string> captions;
  for (const QAction* style : offered) captions.push_back(style->text().toStdString());
  EXPECT_EQ(captions, (std::vector<std::string>{"Flow", "Universal", "Symmetrical", "Tree", "Matrix", "Lanes"}))
      << "every style offered has its cases";
  const auto item = std::find_if(offered.begin(), offered.end(),
                                 [](const QAction* a) { return a->text() == QString::fromLatin1(GetParam().style); });
  // A style the menu does not name is run the way the menu runs its own.
  if (item != offered.end()) {
    (*item)->trigger();
  } else {
    control.GEDiagramReposition(0, GetParam().algorithm);
  }
  EXPECT_EQ(control.GEDiagramGetLayout(window->EditorDiagram), GetParam().algorithm);

  const Drawing d = drawingOf(window, boxes);
  ASSERT_EQ(d.spacing, 6) << "the spacing the window hands the control";
  for (size_t i = 0; i < d.boxes.size(); ++i) {
    EXPECT_EQ(d.boxes[i].right - d.boxes[i].left, kBoxWidth) << "box " << i;
    EXPECT_EQ(d.boxes[i].bottom - d.boxes[i].top, kBoxHeight) << "box " << i;
  }
  ASSERT_EQ(d.lines.size(), std::size(kLeads));
  for (size_t i = 0; i < d.lines.size(); ++i) {
    EXPECT_EQ(d.lines[i].start, kLeads[i].first) << "line " << i;
    EXPECT_EQ(d.lines[i].end, 4 + kLeads[i].second) << "line " << i;
  }
  EXPECT_EQ(unreadable(d), Faults{}) << describe(d);
}

std::string caseName(const ::testing::TestParamInfo<AlignmentCase>& info) {
  return std::string(info.param.style) + (info.param.lineType == kPolyline ? "Polylines" : "RectilinearLines");
}

class MatrixEditRoadTest : public AlignmentRoadTest {};

// In the matrix every edit lays the rows and the lines out again.
TEST_P(MatrixEditRoadTest, AGoalMovedLeavesEveryLineReadable) {
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  const std::vector<int32_t> boxes = drawTasksAndGoals(window);
  ASSERT_EQ(boxes.size(), 7u);
  window->MenuItem("Matrix1")->trigger();
  const QPoint goal = centreOf(window, boxes[6]);
  drag(window, goal, goal + QPoint(40, 10));
  const Drawing d = drawingOf(window, boxes);
  EXPECT_EQ(unreadable(d), Faults{}) << describe(d);
}

INSTANTIATE_TEST_SUITE_P(LineTypes, MatrixEditRoadTest,
                         ::testing::Values(AlignmentCase{"Matrix", 8, kPolyline}, AlignmentCase{"Matrix", 8, kRectilinear}),
                         caseName);

std::vector<AlignmentCase> alignmentCases() {
  std::vector<AlignmentCase> cases;
  for (const auto& [style, algorithm] :
       {std::pair{"Flow", 2}, std::pair{"Universal", 3}, std::pair{"Symmetrical", 5}, std::pair{"Tree", 7},
        std::pair{"Matrix", 8}, std::pair{"Lanes", 9}, std::pair{"Cluster", 0}, std::pair{"Circle", 1},
        std::pair{"Radial", 4}, std::pair{"Flat", 6}}) {
    for (int32_t lineType : {kPolyline, kRectilinear}) cases.push_back({style, algorithm, lineType});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Styles, AlignmentRoadTest, ::testing::ValuesIn(alignmentCases()), caseName);

}  // namespace
}  // namespace host_testing
