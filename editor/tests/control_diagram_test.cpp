// The members on whole diagrams, with identifiers of every kind and the edge cases of the
// interface.
#include <QTest>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "darvik/diagram.h"
#include "persistence/text_reader.h"
#include "corpus_replay.h"
#include "diagram_take_apart.h"
#include "reader_entries.h"
#include "platform/testing/recording_ui.h"
#include "platform/testing/small_stack.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/editor_window.h"
#include "plano/diagram_owner.h"
#include "plano/session.h"
#include "tests/capture.h"
#include "tests/control_fixture.h"
#include "tests/host_block_helpers.h"

using namespace plano_test;
using platform::testing::runOnSmallStack;
using platform::testing::testUi;

namespace {

constexpr int32_t kUnknown = 999;

// One active diagram with a box, and a second diagram that is not active.
struct ControlDiagramTest : ControlFixture {
  ControlDiagramTest() {
    active = NewDiagram();
    control->GESetActiveDiagram(active);
    box = NewBox(active);
    other = NewDiagram();
  }
  GESession& Session() { return *control->GEGetSession(); }
  GEDiagram& Diagram(int32_t id) { return *Session().FindDiagram(id); }
  // New boxes of the active diagram, each inside the one before, the first inside outer; answers
  // the innermost.
  int32_t NestInto(int32_t outer, int32_t count) {
    int32_t innermost = outer;
    for (int32_t level = 0; level < count; ++level) {
      int32_t inner = 0;
      control->GEDiagramCreateBox(active, 0, &inner);
      control->GESymbolSetFather(inner, innermost);
      innermost = inner;
    }
    return innermost;
  }
  // The diagram read from the text another one writes.
  int32_t ReadBack(int32_t diagram) {
    platform::BstrHolder text;
    control->GEDiagramSaveToStream(diagram, text.out());
    int32_t read = 0;
    control->GEDiagramLoadFromStream(text.get(), &read);
    return read;
  }
  // The diagram read from a text as the host hands it over, 0 for none.
  int32_t ReadText(const std::string& text) {
    const platform::BstrHolder stream(platform::allocBstr(WideString(text.begin(), text.end())));
    int32_t read = 0;
    control->GEDiagramLoadFromStream(stream.get(), &read);
    return read;
  }
  int32_t BoxCount(int32_t diagram) {
    int32_t count = -1;
    control->GEDiagramGetBoxCount(diagram, &count);
    return count;
  }

  int32_t active = 0;
  int32_t box = 0;
  int32_t other = 0;
};

// Identifiers other than 0 that name no diagram: nothing, or a symbol.
TEST_F(ControlDiagramTest, IdentifiersNamingNoDiagramReachNoDiagram) {
  Diagram(active).SetModified(true);
  for (const int32_t id : {kUnknown, box, -1}) {
    SCOPED_TRACE(id);
    int32_t number = -5;
    VARIANT_BOOL flag = VARIANT_TRUE;
    EXPECT_EQ(control->GEDiagramGetZoom(id, &number), S_OK);
    EXPECT_EQ(number, 1000);
    control->GEDiagramGetBkgColor(id, &number);
    EXPECT_EQ(number, static_cast<TGEWindow*>(Widget())->GetBackgroundColor()) << "the window's colour";
    control->GEDiagramGetLayout(id, &number);
    EXPECT_EQ(number, 3);
    control->GEDiagramGetLayoutStyle(id, &number);
    EXPECT_EQ(number, 0);
    control->GEDiagramGetModified(id, 1, &flag);
    EXPECT_EQ(flag, VARIANT_FALSE);
    for (auto count : {&IGEWindow::GEDiagramGetBoxCount, &IGEWindow::GEDiagramGetLineCount,
                       &IGEWindow::GEDiagramGetForkCount}) {
      number = -5;
      (control.get()->*count)(id, &number);
      EXPECT_EQ(number, 0);
    }
    control->GEDiagramGetBox(id, 0, &number);
    EXPECT_EQ(number, 0);
    control->GEDiagramRemoveSymbol(id, box, &number);
    EXPECT_EQ(number, 2);
    control->GEDiagramCreateBox(id, 0, &number);
    EXPECT_EQ(number, 0);
    control->GEDiagramCreateLine(id, 0, box, box, 1, &number);
    EXPECT_EQ(number, 0);
    control->GEDiagramGetBoxFromPosition(id, 5, 5, &number);
    EXPECT_EQ(number, 0);
    MemHandle block = reinterpret_cast<MemHandle>(1);
    control->GEDiagramSaveForVL(id, &block);
    EXPECT_EQ(block, nullptr);
    platform::BstrHolder text;
    control->GEDiagramSaveToStream(id, text.out());
    EXPECT_EQ(text.text(), u"");

    control->GEDiagramSetZoom(id, 0);
    control->GEDiagramSetZoom(id, 500);
    control->GEDiagramSetBkgColor(id, 0x123456);
    control->GEDiagramSetLayoutStyle(id, 1);
    const platform::BstrHolder face(platform::allocBstr(u"Liberation Mono"));
    control->GEDiagramSetFont(id, 20, 1, 0, 0, face.get());
    const platform::BstrHolder file(platform::allocBstr(u"saved.txt"));
    control->GEDiagramSave(id, file.get());
    control->GEDiagramRefresh(id);
    control->GEDiagramClean(id);
    control->GERemoveDiagram(id);
    EXPECT_EQ(control->GEDiagramPasteForVL(id, BlockOf(std::vector<uint8_t>(4, 0)).release()), S_OK);
  }
  EXPECT_FALSE(std::filesystem::exists("saved.txt"));
  EXPECT_EQ(Active(), active);
  EXPECT_EQ(BoxCount(active), 1);
  GEDiagram& diagram = Diagram(active);
  EXPECT_EQ(diagram.GetScreenZoom(), 1000);
  EXPECT_NE(diagram.GetBkgColor(), 0x123456);
  EXPECT_EQ(diagram.LayoutType, 0);
  EXPECT_NE(diagram.DefaultFont().GetFaceName(), u"Liberation Mono");
  EXPECT_TRUE(diagram.IsModified());
  EXPECT_EQ(Session().Diagrams().size(), 2u);
}

TEST_F(ControlDiagramTest, ZeroMeansTheActiveDiagram) {
  control->GEDiagramSetZoom(0, 500);
  EXPECT_EQ(Diagram(active).GetScreenZoom(), 500);
  int32_t count = 0;
  control->GEDiagramGetBoxCount(0, &count);
  EXPECT_EQ(count, 1);
  control->GERemoveDiagram(0);
  EXPECT_EQ(Active(), 0);
  EXPECT_EQ(Session().Diagrams().size(), 1u);
  control->GEDiagramGetZoom(0, &count);
  EXPECT_EQ(count, 1000) << "no diagram is active any more";
}

TEST_F(ControlDiagramTest, ZoomOperations) {
  struct Case {
    int32_t from, operation, to;
  };
  const Case cases[] = {{250, -1, 100}, {100, -1, 100}, {1000, -1, 800}, {1000, 1, 1200}, {400, 0, 1000},
                        {1000, 9999, 1000}, {1000, 10, 10}, {1000, 9998, 9998}, {1000, 9, 1000}, {1000, -3, 1000}};
  for (const Case& c : cases) {
    Diagram(other).SetScreenZoom(c.from);
    control->GEDiagramSetZoom(other, c.operation);
    int32_t zoom = 0;
    control->GEDiagramGetZoom(other, &zoom);
    EXPECT_EQ(zoom, c.to) << c.from << " with " << c.operation;
  }
}

TEST_F(ControlDiagramTest, LineTypeIsMaskedAndUsedOnlyWithoutTemplate) {
  const int32_t end = NewBox(active);
  const int32_t defaultType = GELine().GetLineType();
  struct Case {
    int32_t templateType;  // 0: no template
    int32_t lineType;
    int32_t result;
  };
  const Case cases[] = {{0, 0, defaultType}, {0, 128, defaultType}, {0, 129, 1}, {0, -1, 127}, {0, 16, 16},
                        {4, 1, 4}, {4, 129, 4}};
  for (const Case& c : cases) {
    const int32_t templ = c.templateType ? NewLine(other, 0, 0, c.templateType) : 0;
    int32_t made = 0;
    control->GEDiagramCreateLine(active, templ, box, end, c.lineType, &made);
    ASSERT_NE(made, 0);
    auto* created = static_cast<GELine*>(Session().FindObject(made));
    EXPECT_EQ(created->GetLineType(), c.result) << c.templateType << " / " << c.lineType;
    EXPECT_EQ(created->GetStart()->GetId(), box);
    EXPECT_EQ(created->GetEnd()->GetId(), end);
  }
}

// Each class copies its own fields from a template, so one of another class would write past the
// new symbol: it lends nothing.
TEST_F(ControlDiagramTest, TemplatesOfAnotherClassLendNoStyle) {
  const int32_t end = NewBox(active);
  static_cast<GEGraphicalObject*>(Session().FindObject(box))->SetPicture(u"template.bmp");
  int32_t line = 0;
  control->GEDiagramCreateLine(active, box, box, end, 1, &line);
  ASSERT_NE(line, 0);
  EXPECT_TRUE(static_cast<GEGraphicalObject*>(Session().FindObject(line))->Picture.empty());
  int32_t boxFromBox = 0;
  control->GEDiagramCreateBox(active, box, &boxFromBox);
  EXPECT_EQ(static_cast<GEGraphicalObject*>(Session().FindObject(boxFromBox))->Picture, u"template.bmp");
  int32_t boxFromLine = 0;
  control->GEDiagramCreateBox(active, line, &boxFromLine);
  ASSERT_NE(boxFromLine, 0);
  EXPECT_TRUE(static_cast<GEGraphicalObject*>(Session().FindObject(boxFromLine))->Picture.empty());
}

TEST_F(ControlDiagramTest, LineEndsOfAnotherDiagramStayUnconnected) {
  const int32_t foreign = NewBox(other);
  int32_t line = 0;
  control->GEDiagramCreateLine(active, 0, box, foreign, 1, &line);
  ASSERT_NE(line, 0);
  EXPECT_EQ(static_cast<GELine*>(Session().FindObject(line))->GetEnd(), nullptr);
}

TEST_F(ControlDiagramTest, ForkLinesNeedAForkAndHaveNoEndShapeWithoutTemplate) {
  int32_t fork = 0, root = 0, branch = 0;
  const int32_t child = NewBox(active);
  control->GEDiagramCreateFork(active, 0, &fork);
  ASSERT_NE(fork, 0);
  control->GEDiagramCreateRoot(active, 0, box, box, 1, &root);
  EXPECT_EQ(root, 0) << "the end must be a fork";
  control->GEDiagramCreateRoot(active, 0, box, fork, 1, &root);
  control->GEDiagramCreateBranch(active, 0, fork, child, 1, &branch);
  ASSERT_NE(root, 0);
  ASSERT_NE(branch, 0);
  auto& forkObject = static_cast<GEFork&>(*Session().FindObject(fork));
  EXPECT_EQ(forkObject.GetRoot()->GetId(), root);
  ASSERT_EQ(forkObject.Branches().size(), 1u);
  EXPECT_EQ(forkObject.Branches()[0]->GetId(), branch);
  EXPECT_EQ(static_cast<GELine*>(Session().FindObject(root))->GetEndShape().GetShapeCode(), 1);
  int32_t found = 0;
  control->GEDiagramGetBranchForBox(active, child, box, &found);
  EXPECT_EQ(found, branch);
  control->GEDiagramGetBranchForBox(active, child, child, &found);
  EXPECT_EQ(found, 0);
}

TEST_F(ControlDiagramTest, RemovingSymbolsAsksTheHost) {
  EventSink& host = sinks[0];
  ConnectSink(0);
  struct Case {
    const char* name;
    bool useId;
    int32_t answer;  // what the host writes on cbt_StartDelete; -1 leaves the preset
    int32_t result;
    bool reported;
  };
  const Case cases[] = {{"nothing active nor selected", false, -1, 2, false},
                        {"host leaves the preset", true, -1, 1, true},
                        {"host refuses", true, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.events.clear();
    const int32_t target = NewBox(active);
    host.onCallback = [&](int32_t code, int32_t& symbolId) {
      if (code == 30) {
        EXPECT_EQ(symbolId, 17);
        if (c.answer >= 0) symbolId = c.answer;
      }
    };
    int32_t result = -1;
    control->GEDiagramRemoveSymbol(active, c.useId ? target : 0, &result);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(!host.events.empty(), c.reported);
    EXPECT_EQ(Session().FindObject(target) == nullptr, c.result == 1);
  }
}

TEST_F(ControlDiagramTest, RemovingTheActiveSymbolOrTheSelection) {
  const int32_t second = NewBox(active);
  GEDiagram& diagram = Diagram(active);
  diagram.SetActiveSymbol(static_cast<GEGraphicalSymbol*>(Session().FindObject(second)));
  int32_t result = 0;
  control->GEDiagramRemoveSymbol(active, 0, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Session().FindObject(second), nullptr);

  EventSink& host = sinks[0];
  ConnectSink(0);
  const int32_t third = NewBox(active);
  diagram.Select(static_cast<GEGraphicalSymbol*>(Session().FindObject(box)));
  diagram.Select(static_cast<GEGraphicalSymbol*>(Session().FindObject(third)));
  host.events.clear();
  control->GEDiagramRemoveSymbol(active, 0, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(BoxCount(active), 0);
  ASSERT_FALSE(host.events.empty());
  EXPECT_EQ(host.events.front().eventType, 30);
  EXPECT_EQ(host.events.front().mouseX, 1) << "several symbols";
  EXPECT_EQ(host.events.back().eventType, 31);
  EXPECT_EQ(host.events.back().mouseX, 1);
}

TEST_F(ControlDiagramTest, RefusedBlockAnswersZeroAndLeavesNoDiagram) {
  testUi().answerMessage(platform::ButtonOk, u"Incompatibile libraries");
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"another version", Bytes().I32(1004).I32(0).Get()},
                        {"cut short", Bytes().I32(1005).Get()},
                        {"empty", {}}};
  for (const Case& c : cases) {
    int32_t loaded = -1;
    ASSERT_EQ(control->GEDiagramLoadForVL(BlockOf(c.bytes).release(), &loaded), S_OK);
    EXPECT_EQ(loaded, 0) << c.name;
  }
  int32_t loaded = -1;
  control->GEDiagramLoadForVL(nullptr, &loaded);
  EXPECT_EQ(loaded, 0) << "no block at all";
  EXPECT_EQ(Session().Diagrams().size(), 2u);
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages().front().caption, u"Veltra");
}

TEST_F(ControlDiagramTest, LookUpsByOwnNumberAndExternalIdentifier) {
  const int32_t line = NewLine(active, box, box);
  auto& boxObject = static_cast<GEGraphicalObject&>(*Session().FindObject(box));
  auto& lineObject = static_cast<GEGraphicalObject&>(*Session().FindObject(line));
  boxObject.SetExtInfo(u"12ab");
  lineObject.ExtId1 = 12;
  struct Case {
    int32_t classCode;
    int32_t answer;
  };
  const Case cases[] = {{0, box}, {9, box}, {19, line}, {11, 0}, {34, 0}};
  for (const Case& c : cases) {
    int32_t found = -1;
    control->GEDiagramGetSymbolByMyId(active, 12, c.classCode, &found);
    EXPECT_EQ(found, c.answer) << c.classCode;
  }
  int32_t found = -1;
  control->GEDiagramGetSymbolByExtId(active, 12, 0, &found);
  EXPECT_EQ(found, line) << "the external identifier alone";
}

TEST_F(ControlDiagramTest, SessionMembers) {
  control->GESessionOpen();
  control->GESessionClose();
  const platform::BstrHolder path(platform::allocBstr(u"pi"));
  control->GESetPicturePath(path.get());
  EXPECT_EQ(Session().GetPicturePath(), u"pi/");
  const platform::BstrHolder one(platform::allocBstr(u"p"));
  control->GESetPicturePath(one.get());
  EXPECT_EQ(Session().GetPicturePath(), u"");
  const platform::BstrHolder caption(platform::allocBstr(u"Tool"));
  control->GESetCaptionText(caption.get());
  EXPECT_EQ(Session().GetCaptionText(), u"Tool");

  control->GESessionClean();
  EXPECT_EQ(Active(), 0);
  EXPECT_TRUE(Session().Diagrams().empty());
  EXPECT_EQ(NewDiagram(), 1) << "identifiers start again";
  EXPECT_EQ(Session().GetCaptionText(), u"Tool");
}

TEST_F(ControlDiagramTest, TextStreamRoundTrip) {
  platform::BstrHolder text;
  control->GEDiagramSaveToStream(active, text.out());
  EXPECT_FALSE(text.text().empty());
  int32_t loaded = 0;
  control->GEDiagramLoadFromStream(text.get(), &loaded);
  ASSERT_NE(loaded, 0);
  EXPECT_NE(loaded, active);
  EXPECT_EQ(BoxCount(loaded), 1);

  const platform::BstrHolder file(platform::allocBstr(u"diagram.txt"));
  control->GEDiagramSave(active, file.get());
  control->GEDiagramLoad(file.get(), &loaded);
  EXPECT_EQ(BoxCount(loaded), 1);
  testUi().answerOpenFile(std::nullopt);
  const platform::BstrHolder empty(platform::allocBstr(u""));
  control->GEDiagramLoad(empty.get(), &loaded);
  EXPECT_EQ(loaded, 0) << "the dialog was cancelled";
}

// Where a diagram's forks and the points of its lines lie.
std::string ForksAndRoutes(const GEDiagram& diagram) {
  std::ostringstream out;
  for (const auto& fork : diagram.Forks()) out << "fork " << fork->X << ',' << fork->Y << '\n';
  for (const auto& line : diagram.Lines()) {
    out << "line";
    for (int32_t i = 0; i < line->Points().Count(); ++i) out << ' ' << line->Points().At(i).x << ',' << line->Points().At(i).y;
    out << '\n';
  }
  return out.str();
}

// A fork drawn in a diagram laid out by hand, with its root and two branches: the diagram read
// back from its text and written again reads back the same, fork and line ends included.
TEST_F(ControlDiagramTest, AForkAndItsLinesReadBackTheSameFromTheirText) {
  struct Case {
    int32_t forkType;
    int32_t lineType;
  };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{0, 1}, Case{1, 2}}) {
    SCOPED_TRACE(testing::Message() << "fork type " << c.forkType << ", line type " << c.lineType);
    const int32_t drawn = NewDiagram();
    control->GEDiagramSetLayoutStyle(drawn, 1);
    const int32_t boxes[3] = {NewBox(drawn), NewBox(drawn), NewBox(drawn)};
    control->GESymbolSetPosition(boxes[0], 10, 10);
    control->GESymbolSetPosition(boxes[1], 300, 10);
    control->GESymbolSetPosition(boxes[2], 300, 200);
    int32_t fork = 0, root = 0, branch = 0;
    control->GEDiagramCreateFork(drawn, 0, &fork);
    control->GEForkSetType(fork, c.forkType);
    control->GESymbolSetPosition(fork, 150, 100);
    control->GEDiagramCreateRoot(drawn, 0, boxes[0], fork, c.lineType, &root);
    control->GEDiagramCreateBranch(drawn, 0, fork, boxes[1], c.lineType, &branch);
    control->GEDiagramCreateBranch(drawn, 0, fork, boxes[2], c.lineType, &branch);
    control->GEDiagramRefresh(drawn);
    const int32_t once = ReadBack(drawn);
    const int32_t twice = ReadBack(once);
    ASSERT_NE(twice, 0);
    ASSERT_EQ(Diagram(twice).Forks().size(), 1u);
    EXPECT_EQ(ForksAndRoutes(Diagram(twice)), ForksAndRoutes(Diagram(once)));
  }
}

// Three boxes and a fork with its root, a branch, a line from the fork to itself and a line
// from the third box ending on that line, in the layout written.
std::string LineFromAForkToItself(const std::string& layout) {
  return "\"1\" Bo{W 40,H 30,X 10,Y 10,}\"2\" Bo{W 40,H 30,X 300,Y 10,}\"3\" Bo{W 40,H 30,X 300,Y 200,}"
         "\"4\" For{W 8,H 8,X 150,Y 100,FT 1,}\"5\" Li{SB 1,EB 4,LT 1,}\"6\" Li{SB 4,EB 2,LT 1,}"
         "\"7\" Li{SB 4,EB 4,LT 1,}\"8\" Li{SB 3,EB 7,LT 2,Cor \"300,215\\154,104\\\",}"
         "\"9\" Diagram{" + layout + "Boxes{1,2,3,},Forks{4,},Lines{5,6,7,8,},}";
}

// A line from a fork to the same fork has no route: a text holding one is read without it, in
// every layout style and with none, with one message; the line that ended on it keeps its other
// end and the rest of the diagram is read as written.
TEST_F(ControlDiagramTest, ALineFromAForkToItselfIsLeftOutOfADiagramText) {
  for (const char* layout : {"", "LayoutType 1,Layout 3,Status 120,", "LayoutType 2,Layout 2,Status 120,",
                             "LayoutType 2,Layout 7,", "LayoutType 0,Layout 5,Status 100,"}) {
    SCOPED_TRACE(layout);
    testUi().clear();
    testUi().answerMessage(platform::ButtonOk, u"Left out 1 line from a fork to the same fork.");
    LogCapture log;
    const int32_t read = ReadText(LineFromAForkToItself(layout));
    ASSERT_NE(read, 0);
    EXPECT_EQ(testUi().messages().size(), 1u);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Diagram text: Left out 1 line from a fork to the same fork."});
    EXPECT_EQ(BoxCount(read), 3);
    const GEDiagram& diagram = Diagram(read);
    ASSERT_EQ(diagram.Forks().size(), 1u);
    ASSERT_EQ(diagram.Lines().size(), 3u);
    const GEFork* fork = diagram.Forks()[0].get();
    EXPECT_EQ(fork->GetRoot(), diagram.Lines()[0].get());
    EXPECT_EQ(fork->Branches(), std::vector<GELine*>{diagram.Lines()[1].get()});
    EXPECT_EQ(diagram.Lines()[2]->GetStart(), diagram.Boxes()[2].get());
    EXPECT_EQ(diagram.Lines()[2]->GetEnd(), nullptr);
    EXPECT_EQ(control->GEDiagramRefresh(read), S_OK);
    const int32_t again = ReadBack(read);
    ASSERT_NE(again, 0);
    EXPECT_EQ(Diagram(again).Lines().size(), 3u);
    EXPECT_EQ(testUi().messages().size(), 1u) << "the text written holds no such line";
  }
}

// No member makes a line from a fork to the same fork, or makes a line into one: each leaves the
// diagram as it was and the refresh goes on.
TEST_F(ControlDiagramTest, NoMemberMakesALineFromAForkToItself) {
  int32_t fork = 0, root = 0;
  control->GEDiagramCreateFork(active, 0, &fork);
  control->GEDiagramCreateRoot(active, 0, box, fork, 1, &root);
  ASSERT_NE(root, 0);
  struct Member {
    const char* name;
    std::function<void(int32_t& made)> call;  // the line a member makes, left 0 by the others
  };
  const Member members[] = {
      {"GEDiagramCreateLine", [&](int32_t& made) { control->GEDiagramCreateLine(active, 0, fork, fork, 1, &made); }},
      {"GEDiagramCreateRoot", [&](int32_t& made) { control->GEDiagramCreateRoot(active, 0, fork, fork, 1, &made); }},
      {"GEDiagramCreateBranch",
       [&](int32_t& made) { control->GEDiagramCreateBranch(active, 0, fork, fork, 1, &made); }},
      {"GELineChangeEnds", [&](int32_t&) { control->GELineChangeEnds(root, fork, fork); }},
  };
  for (const Member& member : members) {
    SCOPED_TRACE(member.name);
    int32_t made = 0;
    member.call(made);
    EXPECT_EQ(made, 0);
    int32_t lines = 0;
    control->GEDiagramGetLineCount(active, &lines);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(control->GEDiagramRefresh(active), S_OK);
  }
  const auto& line = static_cast<GELine&>(*Session().FindObject(root));
  EXPECT_EQ(line.GetStart(), Session().FindObject(box));
  EXPECT_EQ(line.GetEnd(), Session().FindObject(fork));
}

// A diagram's own pin is a pattern on no box: no member ends a line on it, neither a new line nor
// one whose ends change, where the line named a pin without a box that the diagram's text does
// not hold, so that the text written stopped the next reading.
TEST_F(ControlDiagramTest, NoMemberEndsALineOnADiagramsOwnPin) {
  int32_t pin = 0, fork = 0, root = 0;
  control->GEBoxCreatePin(active, 0, &pin);
  ASSERT_NE(pin, 0);
  control->GEDiagramCreateFork(active, 0, &fork);
  control->GEDiagramCreateRoot(active, 0, box, fork, 1, &root);
  ASSERT_NE(root, 0);
  struct Member {
    const char* name;
    std::function<void(int32_t& made)> call;  // the line a member makes, left 0 by the others
  };
  const Member members[] = {
      {"GEDiagramCreateLine from", [&](int32_t& made) { control->GEDiagramCreateLine(active, 0, pin, box, 1, &made); }},
      {"GEDiagramCreateLine to", [&](int32_t& made) { control->GEDiagramCreateLine(active, 0, box, pin, 1, &made); }},
      {"GEDiagramCreateRoot", [&](int32_t& made) { control->GEDiagramCreateRoot(active, 0, pin, fork, 1, &made); }},
      {"GEDiagramCreateBranch", [&](int32_t& made) { control->GEDiagramCreateBranch(active, 0, fork, pin, 1, &made); }},
      {"a user's line", [&](int32_t& made) { control->GEDiagramCreateRoot(0, 0, pin, box, 1, &made); }},
      {"GELineChangeEnds", [&](int32_t&) { control->GELineChangeEnds(root, pin, fork); }},
  };
  for (const Member& member : members) {
    SCOPED_TRACE(member.name);
    LogCapture log;
    int32_t made = 0;
    member.call(made);
    EXPECT_EQ(made, 0);
    int32_t lines = 0;
    control->GEDiagramGetLineCount(active, &lines);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(control->GEDiagramRefresh(active), S_OK);
    EXPECT_EQ(log.lines, std::vector<std::string>{});
  }
  const auto& line = static_cast<GELine&>(*Session().FindObject(root));
  EXPECT_EQ(line.GetStart(), Session().FindObject(box));
  EXPECT_EQ(line.GetStartPin(), nullptr);
  EXPECT_EQ(line.GetEnd(), Session().FindObject(fork));
  EXPECT_NE(ReadBack(active), 0);
  EXPECT_EQ(testUi().messages().size(), 0u) << "the text written reads back whole";
}

// Whether every end of every line of the diagram is a symbol the diagram holds.
bool EndsAllHeld(const GEDiagram& diagram) {
  auto held = [&](const GEGraphicalSymbol* end) {
    auto is = [end](const auto& symbol) { return symbol.get() == end; };
    return !end || std::any_of(diagram.Boxes().begin(), diagram.Boxes().end(), is) ||
           std::any_of(diagram.Forks().begin(), diagram.Forks().end(), is) ||
           std::any_of(diagram.Lines().begin(), diagram.Lines().end(), is);
  };
  return std::all_of(diagram.Lines().begin(), diagram.Lines().end(),
                     [&](const auto& line) { return held(line->StartBox) && held(line->EndBox); });
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The diagram texts that once made a ring of lines, whose deletion never ended: each is read
// without the lines that close a ring, with one message, and then each line and each box left
// deletes, each from a fresh read.
TEST_F(ControlDiagramTest, RingReproducersAreReadWithoutTheirRingsAndEachSymbolDeletes) {
  struct Case {
    const char* file;
    int leftOut;
    int32_t lines;  // kept
  };
  const Case cases[] = {
      {"ring-branch-back-to-its-fork-as-root-delete-6.txt", 1, 2},
      {"ring-fork-to-its-own-root.txt", 1, 2},
      {"ring-line-from-itself-to-a-box-delete-5.txt", 1, 0},
      {"ring-three-lines-delete-any.txt", 2, 1},
      {"ring-two-lines-ending-on-each-other-delete-5.txt", 1, 1},
  };
  const std::filesystem::path folder = std::filesystem::path(VELTRA_FUZZ_DIR) / "crashes" / "diagram_text";
  std::vector<std::string> saved;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    if (item.path().filename().string().starts_with("ring-")) saved.push_back(item.path().filename().string());
  }
  std::sort(saved.begin(), saved.end());
  std::vector<std::string> listed;
  for (const Case& c : cases) listed.push_back(c.file);
  EXPECT_EQ(saved, listed) << "every ring reproducer is replayed here";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = FileText(folder / c.file);
    const std::string message =
        "Left out " + std::to_string(c.leftOut) + (c.leftOut == 1 ? " line" : " lines") + " closing a ring of lines.";
    auto read = [&] {
      testUi().clear();
      testUi().answerMessage(platform::ButtonOk, WideString(message.begin(), message.end()));
      LogCapture log;
      const int32_t diagram = ReadText(text);
      EXPECT_EQ(testUi().messages().size(), 1u);
      EXPECT_EQ(log.lines, std::vector<std::string>{"Diagram text: " + message});
      return diagram;
    };
    const int32_t first = read();
    ASSERT_NE(first, 0);
    EXPECT_EQ(Diagram(first).GetLineCount(), c.lines);
    EXPECT_TRUE(EndsAllHeld(Diagram(first)));
    const int32_t boxes = BoxCount(first);
    for (int32_t index = 0; index < c.lines + boxes; ++index) {
      SCOPED_TRACE(testing::Message() << "symbol " << index);
      const int32_t diagram = read();
      const GEDiagram& held = Diagram(diagram);
      const GEGraphicalSymbol* symbol = index < c.lines ? static_cast<GEGraphicalSymbol*>(held.GetLine(index))
                                                        : held.GetBox(index - c.lines);
      int32_t result = -1;
      control->GEDiagramRemoveSymbol(diagram, symbol->GetId(), &result);
      EXPECT_NE(result, 2);
      EXPECT_TRUE(EndsAllHeld(held));
      EXPECT_EQ(control->GEDiagramRefresh(diagram), S_OK);
      control->GERemoveDiagram(diagram);
    }
  }
}

// The diagram texts and host blocks that once left a deleted line named by a fork, or a line
// with a path its deleted end support took along: each is read through the control and shown,
// and taken apart from each of its boxes and lines in turn, the host keeping contained boxes or
// not. After every deletion a refresh follows, and nothing that went may still be named.
TEST_F(ControlDiagramTest, DeletionReproducersAreTakenApartFromEachSymbol) {
  struct Case {
    const char* file;
    int messages;  // shown by the reading, each answered
  };
  const Case cases[] = {
      {"diagram_text/uaf-end-pin-of-a-line-without-end-box-after-deleting-the-box.txt", 1},
      {"diagram_text/uaf-fork-branch-after-deleting-the-fork-it-ends-on.txt", 0},
      {"diagram_text/uaf-fork-root-after-deleting-the-root-of-the-fork-before.txt", 0},
      {"diagram_text/uaf-path-of-a-half-line-after-deleting-another-box.txt", 0},
      {"diagram_text/uaf-path-of-a-half-line-after-deleting-its-container.txt", 0},
      {"diagram_text/uaf-path-of-a-line-whose-ring-partner-was-left-out-after-deleting-its-container.txt", 1},
      {"diagram_text/uaf-ring-pair-left-out-then-deleting-the-other-box.txt", 1},
      {"host_block/uaf-ring-pair-ends-freed-then-deleting-a-box.block", 0},
  };
  const std::filesystem::path crashes = std::filesystem::path(VELTRA_FUZZ_DIR) / "crashes";
  std::vector<std::string> saved;
  for (const char* reader : {"diagram_text", "host_block"}) {
    for (const auto& item : std::filesystem::directory_iterator(crashes / reader)) {
      const std::string name = item.path().filename().string();
      if (name.starts_with("uaf-")) saved.push_back(std::string(reader) + "/" + name);
    }
  }
  std::sort(saved.begin(), saved.end());
  std::vector<std::string> listed;
  for (const Case& c : cases) listed.push_back(c.file);
  EXPECT_EQ(saved, listed) << "every deletion reproducer is replayed here";
  EventSink& host = sinks[0];
  ConnectSink(0);
  bool keepContained = true;
  host.onCallback = [&](int32_t code, int32_t& symbolId) {
    if (code == cbt_ChangeParent && !keepContained) symbolId = 0;
  };
  for (const Case& c : cases) {
    const std::string bytes = FileText(crashes / c.file);
    const bool block = std::string_view(c.file).starts_with("host_block");
    auto read = [&] {
      testUi().clear();
      for (int i = 0; i < c.messages; ++i) testUi().answerMessage(platform::ButtonOk);
      LogCapture log;
      int32_t diagram = 0;
      if (block) {
        control->GEDiagramLoadForVL(BlockOf(std::vector<uint8_t>(bytes.begin(), bytes.end())).release(), &diagram);
      } else {
        diagram = ReadText(bytes);
      }
      EXPECT_EQ(testUi().messages().size(), size_t(c.messages));
      control->GESetActiveDiagram(diagram);
      return diagram;
    };
    const int32_t first = read();
    ASSERT_NE(first, 0) << c.file;
    const int32_t lines = Diagram(first).GetLineCount(), boxes = BoxCount(first);
    control->GERemoveDiagram(first);
    for (const bool keep : {true, false}) {
      keepContained = keep;
      for (int32_t index = 0; index < lines + boxes; ++index) {
        SCOPED_TRACE(testing::Message() << c.file << (keep ? ", contained boxes kept" : "") << ", first symbol "
                                        << index);
        const int32_t diagram = read();
        const GEDiagram& held = Diagram(diagram);
        control->GESaveForUndo(ut_Reposition);
        int32_t id = index < lines ? held.GetLine(index)->GetId() : held.GetBox(index - lines)->GetId();
        // The first box left, else the first line the control lets go; each deletion undone and
        // done again.
        for (int32_t step = 0; id != 0; ++step) {
          SCOPED_TRACE(testing::Message() << "deletion " << step);
          int32_t result = -1;
          control->GEDiagramRemoveSymbol(diagram, id, &result);
          EXPECT_EQ(control->GEDiagramRefresh(diagram), S_OK);
          ASSERT_TRUE(EndsAllHeld(held));
          ASSERT_TRUE(fuzzentry::NamesOnlyWhatIsThere(held));
          const int32_t linesLeft = held.GetLineCount();
          control->GESaveForUndo(ut_Reposition);
          control->GEMakeUndo();
          ASSERT_TRUE(EndsAllHeld(held) && fuzzentry::NamesOnlyWhatIsThere(held));
          control->GEMakeRedo();
          ASSERT_TRUE(EndsAllHeld(held) && fuzzentry::NamesOnlyWhatIsThere(held));
          EXPECT_EQ(held.GetLineCount(), linesLeft);
          id = held.GetBoxCount() > 0 ? held.GetBox(0)->GetId() : 0;
          for (int32_t i = 0; id == 0 && i < held.GetLineCount(); ++i) {
            const GELine* line = held.GetLine(i);
            const auto* fork = line->EndBox && line->EndBox->IsFork() ? static_cast<GEFork*>(line->EndBox) : nullptr;
            if (!fork || fork->Branches().size() < 2) id = line->GetId();
          }
        }
        EXPECT_EQ(held.GetLineCount(), 0);
        control->GERemoveDiagram(diagram);
      }
    }
  }
}

// Box 2 inside box 1, box 3 beside them; a line from box 2 to box 3 and one from a free point
// over box 2 to box 3.
std::string ContainerWithALeavingBox(std::string_view layout) {
  return std::string("\"1\" Bo{W 200,H 150,X 10,Y 10,}\"2\" Bo{B 1,W 50,H 40,X 30,Y 40,}"
                     "\"3\" Bo{W 80,H 60,X 300,Y 40,}\"10\" Li{SB 2,EB 3,LT 1,}"
                     "\"11\" Li{EB 3,LT 1,Cor \"45,60\\310,70\\\",}\"100\" Diagram{") +
         std::string(layout) + "Boxes{1,2,3,},Lines{10,11,},}";
}

GNode* NodeOf(const GESession& session, int32_t box) {
  return static_cast<GNode*>(static_cast<GEBox*>(session.FindObject(box))->LayoutObject);
}

// The host takes a box out of its container, or puts it into another, and deletes the container
// before any refresh: the box's layout node, with the paths and supports on it, went under its
// new father at once, so the container's node takes none of them along. In every layout style.
TEST_F(ControlDiagramTest, ABoxThatLeftItsContainerOutlivesTheContainersDeletion) {
  for (const char* layout : {"", "LayoutType 1,Layout 3,Status 120,", "LayoutType 2,Layout 2,Status 120,",
                             "LayoutType 2,Layout 7,", "LayoutType 0,Layout 5,Status 100,"}) {
    for (const int32_t newFather : {0, 3}) {
      SCOPED_TRACE(testing::Message() << layout << " into " << newFather);
      const int32_t diagram = ReadText(ContainerWithALeavingBox(layout));
      ASSERT_NE(diagram, 0);
      control->GESetActiveDiagram(diagram);
      control->GEDiagramRefresh(diagram);
      const GEDiagram& held = Diagram(diagram);
      // The boxes stand in the list as the text numbers them.
      auto idOf = [&](int32_t number) { return held.GetBox(number - 1)->GetId(); };
      const int32_t container = idOf(1), leaving = idOf(2), father = newFather ? idOf(newFather) : 0;
      control->GESymbolSetFather(leaving, father);
      EXPECT_EQ(NodeOf(Session(), leaving)->father, father ? NodeOf(Session(), father) : nullptr);
      int32_t result = 0;
      control->GEDiagramRemoveSymbol(diagram, container, &result);
      EXPECT_EQ(result, 1);
      ASSERT_TRUE(fuzzentry::NamesOnlyWhatIsThere(held));
      EXPECT_EQ(held.GetLineCount(), 2);
      EXPECT_EQ(control->GEDiagramRefresh(diagram), S_OK);
      ASSERT_TRUE(fuzzentry::NamesOnlyWhatIsThere(held));
      control->GEDiagramRemoveSymbol(diagram, leaving, &result);
      control->GEDiagramRefresh(diagram);
      ASSERT_TRUE(fuzzentry::NamesOnlyWhatIsThere(held));
      EXPECT_EQ(held.GetLineCount(), 1);
      control->GERemoveDiagram(diagram);
    }
  }
}

// A box handed to a father that is itself on its way (the host refused its own father's box to
// the next father out, so that the box goes first) is handed on again when that father goes, or
// deleted with it: none is left inside a deleted box, whose layout node would take its node and
// the paths on it along. Nestings of three and four boxes and a box holding two, the host
// refusing one box, every change of father, those into the diagram, or the last question of a
// deletion; each box's place in the text and where it ends: its father's place, 0 for the
// diagram, -1 when it went.
TEST_F(ControlDiagramTest, ABoxHandedToAFatherOnItsWayIsHandedOnOrDeletedWithIt) {
  const std::string threeNested = "\"1\" Bo{W 300,H 300,X 0,Y 0,}\"2\" Bo{B 1,W 200,H 200,X 10,Y 10,}"
                                  "\"3\" Bo{B 2,W 50,H 50,X 20,Y 20,}\"10\" Li{SB 3,LT 1,Cor \"45,45\\400,45\\\",}"
                                  "\"9000\" Diagram{Boxes{1,2,3,},Lines{10,},}";
  const std::string fourNested = "\"1\" Bo{W 400,H 400,X 0,Y 0,}\"2\" Bo{B 1,W 300,H 300,X 10,Y 10,}"
                                 "\"3\" Bo{B 2,W 200,H 200,X 20,Y 20,}\"4\" Bo{B 3,W 50,H 50,X 30,Y 30,}"
                                 "\"9000\" Diagram{Boxes{1,2,3,4,},}";
  const std::string twoInside = "\"1\" Bo{W 400,H 300,X 0,Y 0,}\"2\" Bo{B 1,W 300,H 200,X 10,Y 10,}"
                                "\"3\" Bo{B 2,W 50,H 50,X 20,Y 20,}\"4\" Bo{B 2,W 50,H 50,X 100,Y 20,}"
                                "\"9000\" Diagram{Boxes{1,2,3,4,},}";
  enum class Refused { kChangeParentOf, kEveryChangeParent, kChangeParentIntoTheDiagram, kLastQuestionOf };
  struct Case {
    const char* name;
    const std::string& text;
    Refused refused;
    std::vector<int32_t> of;  // the boxes, by place, the host refuses when asked about them
    std::vector<int32_t> endsIn;
  };
  const Case cases[] = {
      {"three nested, the middle one refused", threeNested, Refused::kChangeParentOf, {2}, {-1, -1, 0}},
      {"three nested, every change of father refused", threeNested, Refused::kEveryChangeParent, {}, {-1, -1, -1}},
      {"three nested, none into the diagram", threeNested, Refused::kChangeParentIntoTheDiagram, {}, {-1, -1, -1}},
      {"three nested, the middle one refused and the outer one kept", threeNested, Refused::kLastQuestionOf, {1},
       {0, -1, 0}},
      {"four nested, the two middle ones refused", fourNested, Refused::kChangeParentOf, {2, 3}, {-1, -1, -1, 0}},
      {"four nested, the second refused", fourNested, Refused::kChangeParentOf, {2}, {-1, -1, 0, 3}},
      {"two inside the refused one", twoInside, Refused::kChangeParentOf, {2}, {-1, -1, 0, 0}},
  };
  EventSink& host = sinks[0];
  ConnectSink(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t diagram = ReadText(c.text);
    ASSERT_NE(diagram, 0);
    control->GESetActiveDiagram(diagram);
    control->GEDiagramRefresh(diagram);
    const GEDiagram& held = Diagram(diagram);
    std::vector<int32_t> ids;
    std::vector<std::pair<int32_t, int32_t>> sizes;
    for (int32_t i = 0; i < held.GetBoxCount(); ++i) {
      const GEBox& box = *held.GetBox(i);
      ids.push_back(box.GetId());
      sizes.emplace_back(box.Width, box.Height);
    }
    auto refusedBox = [&](int32_t id) {
      return std::any_of(c.of.begin(), c.of.end(), [&](int32_t place) { return ids[size_t(place - 1)] == id; });
    };
    host.onCallback = [&](int32_t code, int32_t& symbolId) {
      const ReceivedEvent& asked = host.events.back();
      const bool refuse =
          (c.refused == Refused::kChangeParentOf && code == cbt_ChangeParent && refusedBox(symbolId)) ||
          (c.refused == Refused::kEveryChangeParent && code == cbt_ChangeParent) ||
          (c.refused == Refused::kChangeParentIntoTheDiagram && code == cbt_ChangeParent && asked.mouseY == 0) ||
          (c.refused == Refused::kLastQuestionOf && code == cbt_ChangeParent && symbolId == ids[1]) ||
          (c.refused == Refused::kLastQuestionOf && code == cbt_DeleteSymbolJust && refusedBox(symbolId));
      if (refuse) symbolId = 0;
    };
    int32_t result = -1;
    control->GEDiagramRemoveSymbol(diagram, ids[0], &result);
    host.onCallback = nullptr;
    ASSERT_TRUE(fuzzentry::NamesOnlyWhatIsThere(held));
    EXPECT_EQ(control->GEDiagramRefresh(diagram), S_OK);
    ASSERT_TRUE(fuzzentry::NamesOnlyWhatIsThere(held));
    for (size_t i = 0; i < ids.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "box " << i + 1);
      const auto* box = static_cast<const GEBox*>(Session().FindObject(ids[i]));
      const int32_t expected = c.endsIn[i];
      ASSERT_EQ(box == nullptr, expected < 0);
      if (!box) continue;
      const GEObject* father = box->GetOwner();
      const GEObject* expectedFather = expected == 0 ? &held : Session().FindObject(ids[size_t(expected - 1)]);
      EXPECT_EQ(father, expectedFather);
      EXPECT_EQ(std::make_pair(box->Width, box->Height), sizes[i]) << "the box keeps its size";
      const auto* node = static_cast<const GNode*>(box->LayoutObject);
      ASSERT_NE(node, nullptr);
      const GEBox* fatherBox = father && father->IsBox() ? static_cast<const GEBox*>(father) : nullptr;
      EXPECT_EQ(node->father, fatherBox ? static_cast<const GNode*>(fatherBox->LayoutObject) : nullptr);
    }
    control->GERemoveDiagram(diagram);
  }
}

// A line names a pin only at the box its end is on: a text naming a pin of another box for a
// line's end, or a pin where the end has no box, is read with the line and without the pin, one
// message telling how many pins went, whether the pin's record comes before the line's or after.
// The refresh then lays the line out, where the layout library refused it at every refresh; the
// host's change of the line's start onto the pin is made whole, where it failed half made; and
// deleting the pin's box leaves nothing named that went.
TEST_F(ControlDiagramTest, ALineKeepsNoPinOffTheBoxItsEndIsOn) {
  struct Case {
    const char* line;
    int32_t leftOut;         // pins
    bool startPin, endPin;   // kept
  };
  const Case cases[] = {
      {"\"10\" Li{EPin 5,}", 1, false, false},
      {"\"10\" Li{SPin 5,}", 1, false, false},
      {"\"10\" Li{SB 1,EB 2,EPin 5,}", 1, false, false},
      {"\"10\" Li{SB 2,EPin 5,}", 1, false, false},
      {"\"10\" Li{SB 2,EB 2,SPin 5,EPin 6,}", 2, false, false},
      {"\"10\" Li{SB 2,EB 1,SPin 5,EPin 6,}", 1, false, true},
      {"\"10\" Li{EB 1,EPin 7,}", 1, false, false},
      {"\"10\" Li{SB 50,SPin 7,EB 1,}", 1, false, false},
      {"\"10\" Li{SB 1,EB 2,SPin 5,EPin 7,}", 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    testUi().clear();
    if (c.leftOut == 1) testUi().answerMessage(platform::ButtonOk, u"Left out 1 pin not on its line end's box.");
    if (c.leftOut == 2) testUi().answerMessage(platform::ButtonOk, u"Left out 2 pins not on their line ends' boxes.");
    LogCapture log;
    const int32_t diagram = ReadText(std::string("\"5\" Pi{W 10,H 10,}\"6\" Pi{W 10,H 10,}"
                                                 "\"1\" Bo{W 60,H 40,X 10,Y 10,Pins{5,6,},}") +
                                     c.line +
                                     "\"7\" Pi{W 10,H 10,}\"2\" Bo{W 60,H 40,X 200,Y 10,Pins{7,},}"
                                     "\"50\" For{X 300,Y 200,}\"9000\" Diagram{Boxes{1,2,},Forks{50,},Lines{10,},}");
    ASSERT_NE(diagram, 0);
    EXPECT_EQ(testUi().messages().size(), c.leftOut > 0 ? 1u : 0u);
    control->GESetActiveDiagram(diagram);
    control->GEDiagramRefresh(diagram);
    const GEDiagram& held = Diagram(diagram);
    ASSERT_EQ(held.GetLineCount(), 1);
    const GELine& line = *held.GetLine(0);
    GEPin* const pin = held.GetBox(0)->GetPin(0);
    EXPECT_EQ(line.GetStartPin() != nullptr, c.startPin);
    EXPECT_EQ(line.GetEndPin() != nullptr, c.endPin);
    control->GELineChangeEnds(line.GetId(), pin->GetId(), 0);
    EXPECT_EQ(line.GetStart(), held.GetBox(0));
    EXPECT_EQ(line.GetStartPin(), pin);
    EXPECT_EQ(line.GetEnd(), nullptr);
    EXPECT_EQ(line.GetEndPin(), nullptr);
    EXPECT_EQ(control->GEDiagramRefresh(diagram), S_OK);
    const std::vector<std::string> read(log.lines.begin(), log.lines.begin() + (c.leftOut > 0 ? 1 : 0));
    EXPECT_EQ(log.lines, read) << "no failure after the reading's own message";
    ASSERT_TRUE(fuzzentry::NamesOnlyWhatIsThere(held));
    int32_t result = 0;
    control->GEDiagramRemoveSymbol(diagram, held.GetBox(0)->GetId(), &result);
    EXPECT_EQ(result, 1);
    ASSERT_TRUE(fuzzentry::NamesOnlyWhatIsThere(held));
    EXPECT_EQ(control->GEDiagramRefresh(diagram), S_OK);
    ASSERT_TRUE(fuzzentry::NamesOnlyWhatIsThere(held));
    control->GERemoveDiagram(diagram);
  }
}

// A pin made active, by the user's click on the shown window or by the host, goes with its box:
// the diagram keeps no active symbol, and the keys, the zoom, a saved state and a paint that
// read the active symbol find none.
TEST_F(ControlDiagramTest, APinActiveWhenItsBoxIsDeletedGoesWithIt) {
  QWidget* widget = Widget();
  widget->resize(400, 300);
  widget->show();
  auto* window = static_cast<TGEWindow*>(widget);
  for (const bool clicked : {true, false}) {
    SCOPED_TRACE(clicked ? "the user clicked the pin" : "the host made the pin active");
    const int32_t diagram = ReadText("\"1\" Bo{W 100,H 60,X 100,Y 100,}\"9000\" Diagram{Boxes{1,},}");
    ASSERT_NE(diagram, 0);
    control->GESetActiveDiagram(diagram);
    const GEDiagram& held = Diagram(diagram);
    const int32_t boxId = held.GetBox(0)->GetId();
    int32_t pin = 0;
    control->GEBoxCreatePin(boxId, 0, &pin);
    ASSERT_NE(pin, 0);
    control->GEPinSetProportional(pin, 0.5f, 0);
    control->GEDiagramRefresh(diagram);
    if (clicked) {
      const GEPin& shown = *held.GetBox(0)->GetPin(0);
      const QPoint at(window->DiagramToClientX(shown.X + shown.Width / 2),
                      window->DiagramToClientY(shown.Y + shown.Height / 2));
      QTest::mouseClick(window->viewport(), Qt::LeftButton, {}, at);
    } else {
      control->GEDiagramSetActiveSymbol(pin);
    }
    int32_t active = 0;
    control->GEDiagramGetActiveSymbol(&active);
    ASSERT_EQ(active, pin);
    int32_t result = 0;
    control->GEDiagramRemoveSymbol(diagram, boxId, &result);
    ASSERT_EQ(result, 1);
    control->GEDiagramGetActiveSymbol(&active);
    EXPECT_EQ(active, 0);
    EXPECT_TRUE(fuzzentry::NamesOnlyWhatIsThere(held));
    QTest::keyClick(window, Qt::Key_Left);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(control->GEDiagramSetZoom(diagram, 1), S_OK);
    EXPECT_EQ(control->GESaveForUndo(ut_Reposition), S_OK);
    widget->grab();
    EXPECT_EQ(held.GetBoxCount(), 0);
    control->GERemoveDiagram(diagram);
  }
}

// The layout library finds no route between two ends at one place: a line whose free ends
// would stand there, read so or with its end dragged onto its start by the user, has its end a
// spacing beside its start, and the layouts and reroutes of its diagram log no failure.
TEST_F(ControlDiagramTest, TwoFreeEndsOfALineNeverStandAtOnePlace) {
  QWidget* widget = Widget();
  widget->resize(500, 400);
  widget->show();
  auto* window = static_cast<TGEWindow*>(widget);
  const std::string boxesAndALine = "\"1\" Bo{W 60,H 40,X 20,Y 20,}\"2\" Bo{W 60,H 40,X 300,Y 20,}"
                                    "\"11\" Li{SB 1,EB 2,LT 1,}";
  struct Case {
    const char* name;
    const char* line;
    bool dragged;  // the end dragged onto the start
  };
  const Case cases[] = {
      {"without ends or points", "\"14\" Li{LT 1,}", false},
      {"with its two points at one place", "\"14\" Li{LT 1,Cor \"200,200\\200,200\\\",}", false},
      {"its end dragged onto its start", "\"14\" Li{LT 1,Cor \"200,200\\300,200\\\",}", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const int32_t diagram =
        ReadText(boxesAndALine + c.line + "\"100\" Diagram{LayoutType 2,Layout 3,Boxes{1,2,},Lines{11,14,},}");
    ASSERT_NE(diagram, 0);
    control->GESetActiveDiagram(diagram);
    control->GEDiagramRefresh(diagram);
    if (c.dragged) {
      const PointCollection& points = Diagram(diagram).GetLine(1)->Points();
      const QPoint from(window->DiagramToClientX(points.At(1).x), window->DiagramToClientY(points.At(1).y));
      const QPoint to(window->DiagramToClientX(points.At(0).x), window->DiagramToClientY(points.At(0).y));
      QTest::mouseClick(window->viewport(), Qt::LeftButton, {}, (from + to) / 2);
      QTest::mousePress(window->viewport(), Qt::LeftButton, {}, from);
      QTest::mouseMove(window->viewport(), to);
      QTest::mouseRelease(window->viewport(), Qt::LeftButton, {}, to);
    }
    control->GEDiagramReroutePaths(diagram);
    control->GEDiagramReposition(diagram, 0);
    control->GEDiagramRefresh(diagram);
    const GELine& line = *Diagram(diagram).GetLine(1);
    EXPECT_NE(line.StartSupport->rect, line.EndSupport->rect);
    for (const std::string& logged : log.lines) {
      EXPECT_EQ(logged.find("layout library failed"), std::string::npos) << logged;
    }
    control->GERemoveDiagram(diagram);
  }
}

// A host block's records: boxes (first external identifier, container's) side by side, lines
// (identifier, start's, end's) between the first two.
hostblock::BlockRecord HostBlockOf(const std::vector<std::pair<int32_t, int32_t>>& boxes,
                                   const std::vector<std::array<int32_t, 3>>& lines) {
  hostblock::BlockRecord block;
  block.layoutType = 1;
  int32_t x = 20;
  for (const auto& [id, container] : boxes) {
    hostblock::BoxRecord& box = block.boxes.emplace_back();
    box.symbol.extId1 = id;
    box.symbol.width = box.defaultWidth = 80;
    box.symbol.height = box.defaultHeight = 50;
    box.symbol.x = x;
    box.symbol.y = 20;
    box.container = container;
    x += 150;
  }
  for (const auto& [id, start, end] : lines) {
    hostblock::LineRecord& line = block.lines.emplace_back();
    line.symbol.extId1 = id;
    line.startRef = start;
    line.endRef = end;
    line.lineType = kLineRectilinear;
    line.points = {{100, 45}, {170, 45}};
  }
  return block;
}

struct ControlPasteTest : ControlDiagramTest {
  int32_t Load(const hostblock::BlockRecord& records) {
    int32_t diagram = 0;
    control->GEDiagramLoadForVL(BlockOf(records, hostblock::BlockLayout::Load).release(), &diagram);
    control->GESetActiveDiagram(diagram);
    return diagram;
  }
  void Paste(int32_t diagram, const hostblock::BlockRecord& records) {
    EXPECT_EQ(control->GEDiagramPasteForVL(diagram, BlockOf(records, hostblock::BlockLayout::Load, true).release()),
              S_OK);
  }
  static const GNode* NodeOf(const GEGraphicalSymbol* box) { return static_cast<const GNode*>(box->LayoutObject); }
};

// A paste that names identifiers the diagram holds already leaves what the symbols of earlier
// pastes are linked to alone: the line of the first paste keeps its start, and its path with
// it, on the first paste's box, which takes the line along when it goes; deleting what is left
// reads nothing that went.
TEST_F(ControlPasteTest, APasteLeavesTheEndsOfLinesItDidNotBringAlone) {
  const int32_t diagram = Load(HostBlockOf({{100, 0}}, {}));
  ASSERT_NE(diagram, 0);
  const GEDiagram& held = Diagram(diagram);
  Paste(diagram, HostBlockOf({{2, 0}, {1, 0}}, {{10, 2, 1}}));
  control->GEDiagramRefresh(diagram);
  Paste(diagram, HostBlockOf({{2, 0}}, {}));
  control->GEDiagramRefresh(diagram);
  ASSERT_EQ(held.GetBoxCount(), 4);
  ASSERT_EQ(held.GetLineCount(), 1);
  const GEBox* firstTwo = held.GetBox(1);
  const GELine& line = *held.GetLine(0);
  EXPECT_EQ(line.GetStart(), firstTwo);
  EXPECT_EQ(line.GetEnd(), held.GetBox(2));
  ASSERT_NE(line.GetPath(), nullptr);
  EXPECT_EQ(line.GetPath()->getBeginNode(), NodeOf(firstTwo));
  int32_t result = 0;
  control->GEDiagramRemoveSymbol(diagram, firstTwo->GetId(), &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(held.GetLineCount(), 0) << "the line went with its start";
  ASSERT_TRUE(fuzzentry::NamesOnlyWhatIsThere(held));
  EXPECT_EQ(control->GEDiagramRefresh(diagram), S_OK);
  control->GEDiagramSetSelected(diagram, 0, 0);
  control->GEDiagramRemoveSymbol(diagram, 0, &result);
  EXPECT_EQ(held.GetBoxCount(), 0);
  EXPECT_EQ(held.LayoutDiagram()->pathList->Count(), 0);
  EXPECT_EQ(control->GEDiagramRefresh(diagram), S_OK);
  control->GERemoveDiagram(diagram);
}

// What a reference found nothing for at the load is linked when a paste brings it: the line's
// free end takes the pasted box, its path goes from the free end's support onto the box's node
// at the next refresh; a box inside a box stays there when a paste brings another box of its
// container's identifier.
TEST_F(ControlPasteTest, AnEndAPasteFindsTakesItsPathAlongAndAContainedBoxStaysInside) {
  const int32_t diagram = Load(HostBlockOf({{1, 0}, {2, 1}}, {{10, 1, 12}}));
  ASSERT_NE(diagram, 0);
  const GEDiagram& held = Diagram(diagram);
  const GEBox* container = held.GetBox(0);
  const GEBox* inside = held.GetBox(1);
  ASSERT_EQ(inside->GetOwner(), container);
  const GELine& line = *held.GetLine(0);
  ASSERT_EQ(line.GetEnd(), nullptr);
  ASSERT_NE(line.EndSupport, nullptr);
  Paste(diagram, HostBlockOf({{12, 0}, {1, 0}}, {}));
  ASSERT_EQ(held.GetBoxCount(), 4);
  const GEBox* pasted = held.GetBox(2);
  EXPECT_EQ(line.GetEnd(), pasted);
  EXPECT_EQ(line.GetStart(), container);
  EXPECT_EQ(inside->GetOwner(), container) << "not the pasted box of the container's identifier";
  ASSERT_TRUE(fuzzentry::NamesOnlyWhatIsThere(held));
  EXPECT_EQ(control->GEDiagramRefresh(diagram), S_OK);
  EXPECT_EQ(line.EndSupport, nullptr);
  ASSERT_NE(line.GetPath(), nullptr);
  EXPECT_EQ(line.GetPath()->getEndNode(), NodeOf(pasted));
  EXPECT_EQ(line.GetPath()->getBeginNode(), NodeOf(container));
  EXPECT_EQ(NodeOf(inside)->father, NodeOf(container));
  int32_t result = 0;
  control->GEDiagramRemoveSymbol(diagram, pasted->GetId(), &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(held.GetLineCount(), 0);
  ASSERT_TRUE(fuzzentry::NamesOnlyWhatIsThere(held));
  EXPECT_EQ(held.LayoutDiagram()->pathList->Count(), 0);
  EXPECT_EQ(held.LayoutDiagram()->supports->Count(), 0);
  EXPECT_EQ(control->GEDiagramRefresh(diagram), S_OK);
  control->GERemoveDiagram(diagram);
}

// The control's public operations in the orders the fuzz target was seeded with or found.
TEST_F(ControlDiagramTest, SavedControlOperationsLeaveNothingNamedThatWent) {
  fuzzentry::ReplaySavedInputs("control_operations", fuzzentry::FeedControlOperations);
}

// The host moves a line's free end onto a box made since the last refresh: without a layout node
// yet to take the path's end, the line's path goes with the free end's support and the refresh
// makes it anew between the new ends.
TEST_F(ControlDiagramTest, AFreeLineEndMovedOntoABoxNotYetRefreshedGetsANewPath) {
  const int32_t line = NewLine(active, box, 0);
  ASSERT_NE(line, 0);
  control->GEDiagramRefresh(active);
  GEDiagram& diagram = Diagram(active);
  ASSERT_NE(diagram.GetLine(0)->EndSupport, nullptr);
  const int32_t fresh = NewBox(active);
  EXPECT_EQ(control->GELineChangeEnds(line, box, fresh), S_OK);
  ASSERT_TRUE(fuzzentry::NamesOnlyWhatIsThere(diagram));
  const GELine& moved = *diagram.GetLine(0);
  EXPECT_EQ(moved.GetEnd(), Session().FindObject(fresh));
  EXPECT_EQ(moved.EndSupport, nullptr);
  ASSERT_NE(moved.GetPath(), nullptr);
  EXPECT_EQ(moved.GetPath()->getEndNode(), static_cast<GEBox*>(Session().FindObject(fresh))->LayoutObject);
  int32_t result = 0;
  control->GEDiagramRemoveSymbol(active, line, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(diagram.LayoutDiagram()->pathList->Count(), 0);
  EXPECT_EQ(diagram.LayoutDiagram()->supports->Count(), 0);
}

// Each box of a diagram inside the one before it, as the members tell.
bool NestedInListOrder(IGEWindow& control, int32_t diagram, int32_t levels) {
  int32_t count = 0;
  control.GEDiagramGetBoxCount(diagram, &count);
  if (count != levels) return false;
  int32_t before = 0;
  for (int32_t index = 0; index < count; ++index) {
    int32_t box = 0, father = -1;
    control.GEDiagramGetBox(diagram, index, &box);
    control.GESymbolGetFather(box, &father);
    if (box == 0 || father != before) return false;
    before = box;
  }
  return true;
}

// Boxes each inside the one before, far deeper than a call for each level could go, made through
// the members on one spot, where a point finds the innermost; written to a stream and to a file
// and read back from both, and the diagram read shown.
TEST_F(ControlDiagramTest, ANestingFarDeeperThanTheStackIsWrittenAndReadBack) {
  runOnSmallStack([&] {
    constexpr int32_t kLevels = 100000;
    const int32_t innermost = NestInto(box, kLevels - 1);
    ASSERT_TRUE(NestedInListOrder(*control.get(), active, kLevels));
    int32_t found = 0;
    control->GEDiagramGetBoxFromPosition(active, 10, 10, &found);
    EXPECT_EQ(found, innermost);
    const int32_t fromStream = ReadBack(active);
    ASSERT_NE(fromStream, 0);
    EXPECT_TRUE(NestedInListOrder(*control.get(), fromStream, kLevels));
    control->GESetActiveDiagram(fromStream);
    Widget()->resize(300, 200);
    Widget()->show();
    Widget()->grab();
    const platform::BstrHolder file(platform::allocBstr(u"nesting.txt"));
    control->GEDiagramSave(active, file.get());
    int32_t fromFile = 0;
    control->GEDiagramLoad(file.get(), &fromFile);
    ASSERT_NE(fromFile, 0);
    EXPECT_TRUE(NestedInListOrder(*control.get(), fromFile, kLevels));
  });
}

// The same nesting laid out by a refresh, its outermost box deleted (the rest handed to the
// diagram), and the deletion undone and redone: no level costs a call of its own.
TEST_F(ControlDiagramTest, ANestingFarDeeperThanTheStackIsLaidOutDeletedAndUndone) {
  runOnSmallStack([&] {
    constexpr int32_t kLevels = 100000;
    const int32_t outermost = box;
    NestInto(box, kLevels - 1);
    control->GEDiagramRefresh(active);
    ASSERT_TRUE(NestedInListOrder(*control.get(), active, kLevels));
    control->GESaveForUndo(-1);
    int32_t removed = 0;
    control->GEDiagramRemoveSymbol(active, outermost, &removed);
    EXPECT_EQ(removed, 1);
    control->GEDiagramRefresh(active);
    EXPECT_TRUE(NestedInListOrder(*control.get(), active, kLevels - 1));
    control->GESaveForUndo(ut_Reposition);
    control->GEMakeUndo();
    control->GEDiagramRefresh(active);
    EXPECT_TRUE(NestedInListOrder(*control.get(), active, kLevels));
    control->GEMakeRedo();
    control->GEDiagramRefresh(active);
    EXPECT_TRUE(NestedInListOrder(*control.get(), active, kLevels - 1));
  });
}

// A chain of lines, each ending on the line after it in the diagram's list, far longer than a call
// for each line could go: the text written through the control holds each line after the line it
// ends on, and reads back with every end.
TEST_F(ControlDiagramTest, ALongChainOfLinesEachOnALaterLineIsWrittenEachAfterItsEnd) {
  runOnSmallStack([&] {
    constexpr int32_t kChain = 100000;
    GEDiagram& diagram = Diagram(active);
    auto* start = static_cast<GEGraphicalSymbol*>(Session().FindObject(box));
    std::vector<GELine*> lines;
    for (int32_t i = 0; i < kChain; ++i) {
      lines.push_back(diagram.CreateLine(nullptr));
      lines.back()->RegisterInSession();
      lines.back()->SetStart(start);
    }
    lines.back()->SetEnd(static_cast<GEGraphicalSymbol*>(Session().FindObject(NewBox(active))));
    for (int32_t i = kChain - 2; i >= 0; --i) lines[size_t(i)]->SetEnd(lines[size_t(i) + 1]);
    platform::BstrHolder text;
    control->GEDiagramSaveToStream(active, text.out());
    const std::u16string written(text.text());
    size_t after = 0;
    for (int32_t i = kChain - 1; i >= 0; --i) {
      after = written.find(u"\"" + platform::fromUtf8(std::to_string(lines[size_t(i)]->GetId())) + u"\" Li{", after);
      ASSERT_NE(after, std::u16string::npos) << "line " << i;
    }
    GEStandaloneOwner owner;
    GEDiagram read(owner);
    owner.Objects().RegisterObject(read);
    ASSERT_EQ(ReadDiagramText(read, written), TextLoadResult::Read);
    ASSERT_EQ(read.GetLineCount(), kChain);
    for (int32_t i = 0; i + 1 < kChain; ++i) {
      ASSERT_EQ(read.GetLine(i)->GetId(), lines[size_t(i)]->GetId());
      ASSERT_EQ(read.GetLine(i)->EndBox, read.GetLine(i + 1)) << "line " << i;
    }
  });
}

// A chain of lines, each starting on the line before, deleted from its first line through the
// control: the deletion goes as deep as the chain is long, and the host is asked for each line
// once, the last line first.
TEST_F(ControlDiagramTest, ALongChainOfLinesOnLinesDeletesFromItsFirstLine) {
  runOnSmallStack([&] {
    constexpr int32_t kChain = 100000;
    const int32_t end = NewBox(active);
    const int32_t first = NewLine(active, box, end);
    GEDiagram& diagram = Diagram(active);
    auto* start = static_cast<GEGraphicalSymbol*>(Session().FindObject(first));
    for (int32_t i = 1; i < kChain; ++i) {
      GELine* line = diagram.CreateLine(nullptr);
      line->RegisterInSession();
      line->SetStart(start);
      line->SetEnd(static_cast<GEGraphicalSymbol*>(Session().FindObject(end)));
      start = line;
    }
    const int32_t last = start->GetId();
    EventSink& host = sinks[0];
    ConnectSink(0);
    int32_t result = 0;
    control->GEDiagramRemoveSymbol(active, first, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(diagram.GetLineCount(), 0);
    std::vector<int32_t> asked;
    for (const ReceivedEvent& event : host.events) {
      if (event.eventType == cbt_DeleteSymbol) asked.push_back(event.symbolId);
    }
    ASSERT_EQ(asked.size(), size_t(kChain));
    EXPECT_EQ(asked.front(), last);
    EXPECT_EQ(asked.back(), first);
  });
}

// The lines, each with its two ends, of a diagram as the members tell them.
std::vector<std::array<int32_t, 3>> LinesAndEnds(IGEWindow& control, int32_t diagram) {
  std::vector<std::array<int32_t, 3>> lines;
  int32_t count = 0;
  control.GEDiagramGetLineCount(diagram, &count);
  for (int32_t index = 0; index < count; ++index) {
    std::array<int32_t, 3> line{};
    control.GEDiagramGetLine(diagram, index, &line[0]);
    control.GELineGetStartBox(line[0], &line[1]);
    control.GELineGetEndBox(line[0], &line[2]);
    lines.push_back(line);
  }
  return lines;
}

// No member makes a line end on itself, directly or through the lines it ends on or the lines
// of its fork: each leaves the diagram as it was, and deleting any line still ends.
TEST_F(ControlDiagramTest, NoMemberMakesARingOfLines) {
  const int32_t second = NewBox(active);
  int32_t fork = 0, root = 0, branch = 0;
  control->GEDiagramCreateFork(active, 0, &fork);
  control->GEDiagramCreateRoot(active, 0, box, fork, 1, &root);
  control->GEDiagramCreateBranch(active, 0, fork, second, 1, &branch);
  const int32_t line = NewLine(active, box, second);
  const int32_t onLine = NewLine(active, second, line);
  ASSERT_NE(onLine, 0);
  int32_t branchOnLine = 0;
  control->GEDiagramCreateBranch(active, 0, fork, line, 1, &branchOnLine);
  ASSERT_NE(branchOnLine, 0);
  struct Member {
    const char* name;
    std::function<void(int32_t& made)> call;  // the line a member makes, left 0 by the others
  };
  const Member members[] = {
      {"GELineChangeEnds onto the line itself", [&](int32_t&) { control->GELineChangeEnds(line, line, second); }},
      {"GELineChangeEnds onto a line ending on it", [&](int32_t&) { control->GELineChangeEnds(line, onLine, second); }},
      {"GELineChangeEnds of a root onto its own branch", [&](int32_t&) { control->GELineChangeEnds(root, branch, fork); }},
      {"GELineChangeEnds onto the fork of a branch ending on the line",
       [&](int32_t&) { control->GELineChangeEnds(line, fork, second); }},
      {"GEDiagramCreateRoot from a branch of the fork",
       [&](int32_t& made) { control->GEDiagramCreateRoot(active, 0, branch, fork, 1, &made); }},
      {"GEDiagramCreateBranch onto the fork's root",
       [&](int32_t& made) { control->GEDiagramCreateBranch(active, 0, fork, root, 1, &made); }},
      {"GEDiagramCreateLine from the fork to its root",
       [&](int32_t& made) { control->GEDiagramCreateLine(active, 0, fork, root, 1, &made); }},
  };
  const auto before = LinesAndEnds(*control.get(), active);
  for (const Member& member : members) {
    SCOPED_TRACE(member.name);
    int32_t made = 0;
    member.call(made);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(LinesAndEnds(*control.get(), active), before);
    EXPECT_EQ(control->GEDiagramRefresh(active), S_OK);
  }
  int32_t result = 0;
  control->GEDiagramRemoveSymbol(active, line, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(LinesAndEnds(*control.get(), active).size(), 2u) << "the line and the lines on it went";
}

TEST_F(ControlDiagramTest, CreatedDiagramsStayInactiveUntilActivated) {
  int32_t copy = 0;
  control->GECreateDiagram(other, &copy);
  EXPECT_EQ(Active(), active);
  control->GEDiagramSetBkgColor(copy, 0x00AA00);
  control->GESetActiveDiagram(copy);
  int32_t color = 0;
  control->GEDiagramGetBkgColor(0, &color);
  EXPECT_EQ(color, 0x00AA00);
  control->GESetActiveDiagram(kUnknown);
  EXPECT_EQ(Active(), 0);
}

// Where a diagram's boxes and forks stand and its lines run.
std::string Geometry(const GEDiagram& diagram) {
  std::ostringstream out;
  for (const auto& box : diagram.Boxes()) out << "box " << box->X << ',' << box->Y << ' ' << box->Width << 'x' << box->Height << '\n';
  return out.str() + ForksAndRoutes(diagram);
}

// Forks that are each other's root, alone, in rings of three, in pairs joined by lines on their
// lines, vertical and horizontal, in the layouts a text may name.
const char* const kForksLeadingToEachOther[] = {
    "\"50\" For{W 8,H 8,X 150,Y 100,FT 1,}\"51\" For{W 8,H 8,X 150,Y 200,FT 1,}\"10\" Li{SB 50,EB 51,LT 1,}"
    "\"11\" Li{SB 51,EB 50,LT 1,}\"9000\" Diagram{LayoutType 2,Layout 7,Status 120,Forks{50,51,},Lines{10,11,},}",
    "\"50\" For{W 8,H 8,X 100,Y 150,FT 2,}\"51\" For{W 8,H 8,X 300,Y 150,FT 2,}\"10\" Li{SB 50,EB 51,LT 1,}"
    "\"11\" Li{SB 51,EB 50,LT 2,}\"9000\" Diagram{LayoutType 1,Layout 3,Status 120,Forks{50,51,},Lines{10,11,},}",
    "\"50\" For{W 8,H 8,X 150,Y 100,FT 1,}\"51\" For{W 8,H 8,X 150,Y 200,FT 1,}\"52\" For{W 8,H 8,X 150,Y 300,FT 1,}"
    "\"10\" Li{SB 50,EB 51,LT 1,}\"11\" Li{SB 51,EB 52,LT 1,}\"12\" Li{SB 52,EB 50,LT 1,}"
    "\"9000\" Diagram{LayoutType 2,Layout 2,Status 120,Forks{50,51,52,},Lines{10,11,12,},}",
    "\"50\" For{W 8,H 8,X 150,Y 100,FT 1,}\"51\" For{W 8,H 8,X 150,Y 200,FT 1,}"
    "\"52\" For{W 8,H 8,X 300,Y 100,FT 1,}\"53\" For{W 8,H 8,X 300,Y 200,FT 1,}\"10\" Li{SB 50,EB 51,LT 1,}"
    "\"11\" Li{SB 51,EB 50,LT 1,}\"12\" Li{SB 52,EB 53,LT 1,}\"13\" Li{SB 53,EB 52,LT 1,}\"14\" Li{SB 10,EB 12,LT 1,}"
    "\"15\" Li{SB 11,EB 13,LT 1,}\"16\" Li{SB 12,EB 10,LT 2,}"
    "\"9000\" Diagram{LayoutType 2,Layout 7,Status 120,Forks{50,51,52,53,},Lines{10,11,12,13,14,15,16,},}",
    "\"50\" For{W 8,H 8,X 100,Y 100,FT 2,}\"51\" For{W 8,H 8,X 200,Y 100,FT 2,}\"52\" For{W 8,H 8,X 100,Y 300,FT 2,}"
    "\"53\" For{W 8,H 8,X 200,Y 300,FT 2,}\"10\" Li{SB 50,EB 51,LT 1,}\"11\" Li{SB 51,EB 50,LT 1,}"
    "\"12\" Li{SB 52,EB 53,LT 1,}\"13\" Li{SB 53,EB 52,LT 1,}\"14\" Li{SB 50,EB 12,LT 1,}\"15\" Li{SB 11,EB 13,LT 2,}"
    "\"9000\" Diagram{LayoutType 0,Layout 5,Status 120,Forks{50,51,52,53,},Lines{10,11,12,13,14,15,},}",
};

// A fork with a branch to a box and a branch with a free end, whose line to the box the layout
// fits a unit inside the box's side and so a unit beside the fork's point on its bar: with a free
// start, the other way round, a bar across, a fork of any orientation, and one in a box.
const char* const kForksWithAFreeBranch[] = {
    "\"3\" Bo{Y 300,}\"50\" For{Y 120,FT 1,}\"21\" Li{SB 50,EB 3,}\"22\" Li{SB 50,}"
    "\"9000\" Diagram{Status 120,Boxes{3,},Forks{50,},Lines{21,22,},}",
    "\"3\" Bo{Y 300,}\"50\" For{Y 120,FT 1,}\"20\" Li{EB 50,}\"21\" Li{SB 50,EB 3,}"
    "\"9000\" Diagram{Status 120,Boxes{3,},Forks{50,},Lines{20,21,},}",
    "\"3\" Bo{Y 300,}\"50\" For{Y 120,FT 1,}\"21\" Li{SB 3,EB 50,}\"22\" Li{SB 50,}"
    "\"9000\" Diagram{Status 120,Boxes{3,},Forks{50,},Lines{21,22,},}",
    "\"3\" Bo{X 300,}\"50\" For{X 120,FT 0,}\"21\" Li{SB 50,EB 3,}\"22\" Li{SB 50,}"
    "\"9000\" Diagram{Status 120,Boxes{3,},Forks{50,},Lines{21,22,},}",
    "\"3\" Bo{Y 300,}\"50\" For{Y 120,FT 2,}\"21\" Li{SB 50,EB 3,}\"22\" Li{SB 50,}"
    "\"9000\" Diagram{Status 120,Boxes{3,},Forks{50,},Lines{21,22,},}",
    "\"1\" Bo{W 400,H 500,}\"3\" Bo{B 1,Y 300,}\"50\" For{Y 120,FT 1,}\"21\" Li{SB 50,EB 3,}\"22\" Li{SB 50,}"
    "\"9000\" Diagram{Status 120,Boxes{1,3,},Forks{50,},Lines{21,22,},}",
};

// A box in a box that is too small for it, or just as large, in either direction, and a fork
// with a free branch in such a box.
const char* const kBoxesTooLargeForTheirBox[] = {
    "\"1\" Bo{W 200,H 150,X 10,Y 10,}\"2\" Bo{B 1,W 200,H 150,X 30,Y 40,}"
    "\"9000\" Diagram{Status 120,Boxes{1,2,},}",
    "\"1\" Bo{W 50,H 150,X 10,Y 10,}\"2\" Bo{B 1,W 150,H 40,X 30,Y 40,}\"9000\" Diagram{Status 120,Boxes{1,2,},}",
    "\"1\" Bo{W 400,H 30,}\"2\" Bo{B 1,W 40,H 30,X 20,Y 20,}\"3\" Bo{B 1,W 40,H 30,X 100,Y 100,}"
    "\"9000\" Diagram{Status 120,Boxes{1,2,3,},}",
    "\"1\" Bo{W 400,H 25,}\"3\" Bo{B 1,Y 300,}\"50\" For{Y 120,FT 1,}\"20\" Li{EB 50,}\"21\" Li{SB 50,EB 3,}"
    "\"9000\" Diagram{Status 120,Boxes{1,3,},Forks{50,},Lines{20,21,},}",
};

// Forks that are each other's root stand where the text puts them, and a diagram read, written
// and read back again reads the same: five cycles of writing and reading move nothing, where each
// moved the forks down a unit or more, with the lines on their lines. A fork with a free branch
// stays through nine cycles, where every second one moved it a unit down, and so does a box in a
// box too small for it, which went to and fro by two units at every cycle.
TEST_F(ControlDiagramTest, ForksAndBoxesReadBackWhereTheyStood) {
  std::vector<std::pair<const char*, int32_t>> cases;
  for (const char* text : kForksLeadingToEachOther) cases.emplace_back(text, 5);
  for (const char* text : kForksWithAFreeBranch) cases.emplace_back(text, 9);
  for (const char* text : kBoxesTooLargeForTheirBox) cases.emplace_back(text, 9);
  for (const auto& [text, cycles] : cases) {
    SCOPED_TRACE(text);
    const int32_t read = ReadText(text);
    ASSERT_NE(read, 0);
    const std::string first = Geometry(Diagram(read));
    int32_t diagram = read;
    for (int32_t cycle = 1; cycle <= cycles; ++cycle) {
      diagram = ReadBack(diagram);
      ASSERT_NE(diagram, 0);
      const std::string now = Geometry(Diagram(diagram));
      EXPECT_EQ(now, first) << "cycle " << cycle;
      if (now != first) break;
    }
  }
  const GEDiagram& withAFreeBranch = Diagram(ReadText(kForksWithAFreeBranch[0]));
  ASSERT_EQ(withAFreeBranch.Forks().size(), 1u);
  EXPECT_EQ(withAFreeBranch.GetFork(0)->Y, 120);
  const GEDiagram& pair = Diagram(ReadText(kForksLeadingToEachOther[0]));
  EXPECT_EQ(ForksAndRoutes(pair), "fork 150,100\nfork 150,200\nline 150,100 150,200\nline 150,200 150,100\n");
  const GEDiagram& ring = Diagram(ReadText(kForksLeadingToEachOther[2]));
  ASSERT_EQ(ring.Forks().size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(ring.GetFork(i)->X, 150);
    EXPECT_EQ(ring.GetFork(i)->Y, 100 * (i + 1));
  }
}

}  // namespace
