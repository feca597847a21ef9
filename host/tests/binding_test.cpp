/*
 * Exercises how the host ties the names of an editor metamodel to numeric ids, how opening a
 * project fills in types that are absent, and how the project diagram is found. The tests change
 * the repository directly by renaming or deleting types and objects, then run the binding, an open
 * or the lookup, and compare the ids, message boxes and object counts that result. Ids have to be
 * looked up before a rename, because the helpers search by name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/editor_metamodel.h"
#include "host/trovi.h"
#include "platform/bstr.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/host_project.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using platform::testing::testUi;

using BindingTest = HostProjectTest;

// The attribute call fills name, description and parent together, so the two unused results still
// need somewhere to go.
std::string descriptionOf(int32_t type) {
  platform::BstrHolder name, description;
  int32_t extends = 0;
  GetObjectTypeAttributes1(type, name.out(), description.out(), &extends);
  return platform::toUtf8(description.text());
}

// The type is a function rather than an id, so each lookup runs inside the loop, when the rows
// before it have their names back. The box text also supplies the name to restore.
struct MissingName {
  const char* what;
  int32_t (*type)();
  const char* box;
};

// Each name the metamodel lacks shows one box, and the entries after it are bound all the same.
TEST_F(BindingTest, MissingNamesGiveOneBoxEachAndTheBindingGoesOn) {
  const MissingName cases[] = {
      {"class", [] { return classId("PalettePin"); }, "Object type error: PalettePin"},
      {"attribute", [] { return GetPropertyTypeIdByName(classId("EdgeStyle"), u"lineType"); },
       "Property type error: lineType"},
      {"role", [] { return roleId("GraphDiagramType", "toolbar"); }, "Link type error: toolbar"},
  };
  for (const MissingName& missing : cases) {
    SCOPED_TRACE(missing.what);
    const int32_t type = missing.type();
    RenameType(type, u"renamedAway");
    testUi().clear();
    // The answer has to be in place before the binding runs, since the box comes up inside that
    // call.
    testUi().answerMessage(platform::ButtonOk);
    host::BindEditorMetamodelIds();
    EXPECT_EQ(boxCaptions(), std::vector<std::string>{missing.box});
    EXPECT_EQ(testUi().messages().at(0).icon, platform::MessageIcon::Warning);
    const host::EditorMetamodel& ids = host::editorIds();
    // Zero stands for an id that was not bound, so these check that one missing name left other
    // entries filled.
    EXPECT_NE(ids.collection.first, 0);
    EXPECT_NE(ids.paletteLine, 0);
    EXPECT_NE(ids.elemStyle.lineColor, 0);
    // Puts the old name back, taken from the text after the colon and space: in "Object type
    // error: PalettePin" the colon is at index 17, so the name starts at 19. Left renamed, this
    // type would add a second box to the next row.
    RenameType(type, platform::fromUtf8(std::string(missing.box).substr(std::string(missing.box).find(": ") + 2)).c_str());
  }
}

// The classes and click-event roles the host needs are made once, quietly, and found again.
TEST_F(BindingTest, CreatesItsOwnClassesAndClickRolesOnce) {
  const char* created[] = {"KeyDownEvent", "DefaultStyleCmd", "StyleDialogCmd", "SaveStylesCmd"};
  // A nonzero result shows the type was there and is now gone, so the open below has to make it
  // anew.
  for (const char* name : created) ASSERT_NE(DeleteObjectType(classId(name)), 0) << name;
  for (const char* event : {"RClickEvent", "LClickEvent", "L2ClickEvent"}) {
    ASSERT_NE(DeleteLinkType(roleId(event, "compartment")), 0) << event;
  }
  testUi().clear();
  VL_Trovi_OpenProject();
  // A copy, so that the second open cannot change the ids it is compared with.
  const host::EditorMetamodel first = host::editorIds();
  OxuIdList* types = GetObjectTypeIdList();
  const int32_t typeCount = types->Count();
  // The caller releases the list, so the count is read first.
  types->Destroy();
  VL_Trovi_OpenProject();

  EXPECT_TRUE(testUi().messages().empty());
  EXPECT_EQ(host::editorIds().keyDownEvent, first.keyDownEvent);
  EXPECT_EQ(GetExtendsId(first.keyDownEvent), classId("Event"));
  EXPECT_EQ(GetExtendsId(first.saveStylesCmd), classId("Command"));
  EXPECT_EQ(descriptionOf(first.defaultStyleCmd), "key pressed");
  EXPECT_EQ(descriptionOf(first.styleDialogCmd.cls), "key pressed");
  types = GetObjectTypeIdList();
  EXPECT_EQ(types->Count(), typeCount);
  types->Destroy();
  const struct {
    int32_t event;
    int32_t role;
    const char16_t* inverse;
  } clicks[] = {{first.rClickEvent.cls, first.rClickEvent.second, u"rClickEvent"},
                {first.lClickEvent.cls, first.lClickEvent.second, u"lClickEvent"},
                {first.l2ClickEvent.cls, first.l2ClickEvent.second, u"l2ClickEvent"}};
  for (const auto& click : clicks) {
    EXPECT_NE(click.role, 0);
    EXPECT_EQ(GetLinkTypeIdByName(click.event, u"compartment"), click.role);
    EXPECT_EQ(GetLinkTypeIdByName(classId("Compartment"), click.inverse), GetInverseLinkTypeId(click.role));
    // Made from the compartment's side: a compartment may hold many events, an event one compartment.
    int32_t side1 = 0, side2 = 0, inverse = 0;
    // The ordered flags start at 9 because 0 is expected: an output the call never wrote would
    // show.
    uint8_t cardinality1 = 0, role1 = 0, ordered1 = 9, cardinality2 = 0, role2 = 0, ordered2 = 9;
    ASSERT_EQ(GetLinkTypeAttributes3(GetInverseLinkTypeId(click.role), &side1, &cardinality1, &role1, &ordered1, &side2,
                                     &cardinality2, &role2, &ordered2, &inverse),
              1);
    // Read through the inverse role, so Compartment comes out as side one and the click role as
    // the inverse. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<int32_t>{side1, cardinality1, role1, ordered1, side2, cardinality2, role2, ordered2, inverse}),
              (std::vector<int32_t>{classId("Compartment"), 3, 4, 0, click.event, 1, 3, 0, click.role}));
  }
  EXPECT_EQ(host::editorIds().rClickEvent.second, first.rClickEvent.second);
}

TEST_F(BindingTest, KeepsOneCurrentDiagramPointerOverTwoOpens) {
  VL_Trovi_OpenProject();
  VL_Trovi_CreateProject();
  EXPECT_EQ(objectCount("CurrentDgrPointer"), 1);
  EXPECT_EQ(host::currentDgrPointerObject(), objectsOf("CurrentDgrPointer").at(0));
}

// Only the first type can lack a diagram; the second is given one in each row.
struct ProjectDiagramCase {
  const char* name;
  const char* idOfFirst;
  const char* captionOfFirst;
  bool firstHasDiagram;
  const char* idOfSecond;
  const char* captionOfSecond;
  int expected;  // 0 none, 1 the first type's diagram, 2 the second's
};

// The type with the id "projectDiagram" wins over one captioned "Project Diagram".
TEST_F(BindingTest, FindsTheProjectDiagramByIdBeforeCaption) {
  // In the third row the id matches a type without a diagram, and the answer is 0 even though the
  // second type's caption would match: the caption is no fallback once the id is found.
  const ProjectDiagramCase cases[] = {
      {"id wins", "other", "Project Diagram", true, "projectDiagram", "Other", 2},
      {"caption", "other", "Project Diagram", true, "another", "Other", 1},
      {"type without diagram", "projectDiagram", "Project", false, "another", "Project Diagram", 0},
      {"none", "one", "One", true, "two", "Two", 0},
  };
  for (const ProjectDiagramCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Clears the fixture's types and those of earlier rows; the "projectDiagram" id left from the
    // first row would otherwise win in the second.
    for (int32_t type : objectsOf("GraphDiagramType")) DeleteObjectHard(type);
    for (int32_t diagram : objectsOf("GraphDiagram")) DeleteObjectHard(diagram);
    const auto typeWith = [](const char* id, const char* caption, bool withDiagram) {
      const int32_t type = createObject("GraphDiagramType");
      setAttr(type, "id", id);
      setAttr(type, "caption", caption);
      if (!withDiagram) return 0;
      const int32_t diagram = createObject("GraphDiagram");
      link("GraphDiagram", "graphDiagramType", diagram, type);
      return diagram;
    };
    const int32_t first = typeWith(test.idOfFirst, test.captionOfFirst, test.firstHasDiagram);
    const int32_t second = typeWith(test.idOfSecond, test.captionOfSecond, true);
    const int32_t expected = test.expected == 1 ? first : test.expected == 2 ? second : 0;
    EXPECT_EQ(host::FindProjectDiagram(), expected);
  }
}

}  // namespace
}  // namespace host_testing
