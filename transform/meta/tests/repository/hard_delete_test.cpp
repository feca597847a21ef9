// Hard deletion over the built metamodel: commands and events go alone, a form takes its
// dialog content with it, and nothing of the model they point at goes with them.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string_view>

#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/repository_project.h"

namespace toolmm::testing {
namespace {

// Each case builds objects and links in the connected repository, names one object to delete hard,
// and compares the identifiers the repository registered as deleted with those the builder marked.
// Objects from make() must survive, those from part() must go, and the deleted root is added by
// the test itself. Links in the builders lead both into and out of the deleted objects, so a
// deletion that follows a plain association or climbs to an owner shows up as an extra identifier.
class Scene {
 public:
  int32_t make(std::string_view className) {
    const int32_t id = CreateObject(classId(className));
    EXPECT_NE(id, 0) << className;
    return id;
  }

  // The link type is looked up by role name on the type of the source object, so the role must be
  // one that this end knows and swapping the two objects would look up another role. A failed link
  // is reported with its role name and the scene is still built to its end.
  void link(int32_t from, std::string_view role, int32_t to) {
    const int32_t linkType = GetLinkTypeIdByName(GetObjectTypeId(from), platform::fromUtf8(role).c_str());
    EXPECT_NE(CreateLink(linkType, from, to), 0) << role;
  }

  // Made here and expected to go with the deleted object.
  int32_t part(std::string_view className) {
    const int32_t id = make(className);
    parts.insert(id);
    return id;
  }

  // Identifiers are kept as a set, so the comparison doesn't depend on the order in which the
  // repository deletes.
  std::set<int32_t> parts;
};

// The builder is stored, not run, when the cases are registered. It creates its objects only
// inside the test body, after the fixture has connected the repository and built the metamodel.
struct DeletionCase {
  const char* name;
  // Builds the scene and answers the object to delete.
  std::function<int32_t(Scene&)> build;
};

void PrintTo(const DeletionCase& c, std::ostream* out) { *out << c.name; }

class HardDeleteTest : public ToolMetamodelTest, public ::testing::WithParamInterface<DeletionCase> {};

// Registration has to be on before the deletion, or the deleted objects are not recorded. The
// identifiers are copied out while it is still on, so the answer doesn't depend on what the
// repository's list holds after the stop.
std::set<int32_t> deletedBy(int32_t root) {
  StartObjectDeletionRegistration();
  EXPECT_EQ(DeleteObjectHard(root), 1);
  const OxuIdList* deleted = GetDeletedObjectIDList();
  std::set<int32_t> ids(deleted->items().begin(), deleted->items().end());
  StopObjectDeletionRegistration();
  return ids;
}

TEST_P(HardDeleteTest, RemovesExactlyWhatTheCompositionsOwn) {
  Scene scene;
  const int32_t root = GetParam().build(scene);
  // The root joins the expected set here, so a builder that uses only make() expects the deletion
  // of exactly one object.
  scene.parts.insert(root);

  // Equal sets test both directions: an object that should have gone but stayed is missing on the
  // left, and one deleted by mistake is extra there.
  EXPECT_EQ(deletedBy(root), scene.parts);
}

// The command sits in the middle of a chain, with a neighbour on each side and a first and a last
// pointer aimed at it. Deleting it must leave all of these, so only its own identifier is
// expected.
int32_t chainedCommand(Scene& s) {
  const int32_t command = s.make("PopUpCmd");
  const int32_t previous = s.make("ExecTransfCmd");
  s.link(previous, "next", command);
  s.link(command, "next", s.make("ExecTransfCmd"));
  s.link(command, "graphDiagram", s.make("GraphDiagram"));
  s.link(command, "element", s.make("Node"));
  s.link(command, "popUpDiagram", s.make("PopUpDiagram"));
  s.link(s.make("FirstCmdPtr"), "command", command);
  s.link(s.make("LastCmdPtr"), "command", command);
  return command;
}

int32_t propertyDialogCommand(Scene& s) {
  const int32_t command = s.make("PropertyDgrCmd");
  const int32_t diagram = s.make("PropertyDiagram");
  // The row hangs on the diagram, not on the command, so it would reveal a deletion that runs on
  // through the diagram.
  s.link(diagram, "row", s.make("Row"));
  s.link(command, "propertyDiagram", diagram);
  return command;
}

int32_t treeCommand(Scene& s) {
  const int32_t command = s.make("D#AddTreeNodeCmd");
  s.link(command, "receiver", s.make("D#Tree"));
  s.link(command, "treeNode", s.make("D#TreeNode"));
  s.link(command, "parent", s.make("D#TreeNode"));
  return command;
}

int32_t newBoxEvent(Scene& s) {
  const int32_t event = s.make("NewBoxEvent");
  s.link(event, "paletteBox", s.make("PaletteBox"));
  s.link(event, "node", s.make("Node"));
  return event;
}

int32_t clickEvent(Scene& s) {
  const int32_t event = s.make("RClickEvent");
  s.link(event, "element", s.make("Node"));
  s.link(s.make("Compartment"), "rClickEvent", event);
  return event;
}

int32_t openDiagramEvent(Scene& s) {
  const int32_t event = s.make("OpenDgrEvent");
  s.link(event, "graphDiagram", s.make("GraphDiagram"));
  return event;
}

int32_t dialogEvent(Scene& s) {
  const int32_t event = s.make("D#TreeNodeSelectEvent");
  const int32_t form = s.make("D#Form");
  // The form owns the event here, and the event is the root. Deleting a part must not take its
  // whole along.
  s.link(form, "ownedEvent", event);
  s.link(event, "source", s.make("D#Tree"));
  s.link(event, "treeNode", s.make("D#TreeNode"));
  return event;
}

// Every kind of dialog containment below one form, and every kind of link from the dialog
// into the model or to a command.
int32_t form(Scene& s) {
  const int32_t form = s.make("D#Form");
  const int32_t button = s.part("D#Button");
  s.link(form, "component", button);
  // The button is reached by two roles, as a component and as the default button, yet counts once
  // in the expected set.
  s.link(form, "defaultButton", button);
  s.link(button, "eventHandler", s.part("D#EventHandler"));
  s.link(button, "compartment", s.make("Compartment"));
  // This link comes in from outside: the button goes with the form, while the command that has it
  // as receiver stays.
  s.link(s.make("D#AddTreeNodeCmd"), "receiver", button);
  s.link(form, "ownedEvent", s.part("D#Event"));
  s.link(form, "presentationElement", s.make("Node"));
  s.link(form, "propertyElement", s.make("PropertyDiagram"));

  const int32_t list = s.part("D#ListBox");
  s.link(form, "component", list);
  const int32_t item = s.part("D#Item");
  s.link(list, "item", item);
  s.link(item, "choiceItem", s.make("ChoiceItem"));

  const int32_t box = s.part("D#VerticalBox");
  s.link(form, "component", box);
  const int32_t tree = s.part("D#Tree");
  s.link(box, "component", tree);
  const int32_t node = s.part("D#TreeNode");
  s.link(tree, "treeNode", node);
  // A tree node inside a tree node makes the deletion go down through a level of the same class:
  // form, box, tree, node, child node.
  s.link(node, "childNode", s.part("D#TreeNode"));
  s.link(node, "typeWithMapping", s.make("NodeType"));
  s.link(node, "compartStyle", s.make("CompartStyle"));

  const int32_t table = s.part("D#VTable");
  s.link(form, "component", table);
  const int32_t type = s.part("D#VTableType");
  s.link(table, "type", type);
  const int32_t column = s.part("D#VTableColumnType");
  s.link(type, "column", column);
  s.link(column, "defaultComponent", s.part("D#InputField"));
  const int32_t row = s.part("D#VTableRow");
  s.link(table, "vTableRow", row);
  s.link(row, "vTableCell", s.part("D#VTableCell"));

  const int32_t text = s.part("D#MultiLineTextBox");
  s.link(form, "component", text);
  const int32_t line = s.part("D#TextLine");
  s.link(text, "textLine", line);
  s.link(line, "compartment", s.make("Compartment"));
  s.link(text, "generatorRoot", s.make("Compartment"));

  const int32_t group = s.part("D#Group");
  s.link(button, "ownedGroup", group);
  return form;
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, HardDeleteTest,
    ::testing::Values(DeletionCase{"ChainedCommand", chainedCommand},
                      DeletionCase{"PropertyDialogCommand", propertyDialogCommand},
                      DeletionCase{"TreeCommand", treeCommand}, DeletionCase{"NewBoxEvent", newBoxEvent},
                      DeletionCase{"ClickEvent", clickEvent}, DeletionCase{"OpenDiagramEvent", openDiagramEvent},
                      DeletionCase{"DialogEvent", dialogEvent}, DeletionCase{"Form", form}),
    [](const ::testing::TestParamInfo<DeletionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace toolmm::testing
