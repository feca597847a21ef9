// Every name that an engine binds when a project is opened or created must be in the tool
// metamodel: a missing one shows a message box per name, or stops the binding at the first.
// The lists are the engines' own, class by class with the attributes and roles they look up
// through that class.

#include "tool_metamodel/query.h"
#include "tool_metamodel/tool_metamodel.h"

#include <gtest/gtest.h>

#include <sstream>

namespace toolmm {
namespace {

// The tests below read the generated table through this one function, not a hand-made one.
const Table& table() { return toolMetamodel(); }

// One class as an engine looks it up. Inherited members count as found, so a member may be listed
// under a subclass of the class that declares it.
struct Lookups {
  const char* className;
  // An empty string asks for the class alone.
  const char* members;  // attribute and role names, separated by blanks
};

// One engine's complete list, which becomes one parameter of BindingTest and so one test.
struct Binder {
  const char* name;
  std::vector<Lookups> lookups;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Binder.
// Without it a failing test would show its parameter as raw bytes instead of the engine's name.
void PrintTo(const Binder& binder, std::ostream* out) { *out << binder.name; }

// The names of `lookups` that the table lacks, one per line.
std::string missingNames(const Lookups& lookups) {
  std::string missing;
  // A missing class gives a single line; its members would all be missing too and would only add
  // noise.
  if (findClass(table(), lookups.className) == nullptr) return std::string(lookups.className) + "\n";
  // Extraction splits at blanks, and an empty string yields no member, so the loop does not run.
  std::istringstream members(lookups.members);
  for (std::string member; members >> member;) {
    // Accepts the name as either an attribute or a role. The lists don't say which one is
    // expected, so an attribute that turned into a role of the same name would still pass.
    bool found = findAttribute(table(), lookups.className, member) != nullptr ||
                 findRole(table(), lookups.className, member).has_value();
    if (!found) missing += std::string(lookups.className) + "." + member + "\n";
  }
  return missing;
}

class BindingTest : public ::testing::TestWithParam<Binder> {};

TEST_P(BindingTest, FindsEveryName) {
  std::string missing;
  // Collects over all classes before the one expectation, so a single failure message names
  // everything the engine lacks.
  for (const Lookups& lookups : GetParam().lookups) missing += missingNames(lookups);
  EXPECT_TRUE(missing.empty()) << missing;
}

// Names shared with other engines are repeated here on purpose: each list stands for one engine,
// and a failure then shows which engine is affected.
const Binder kHeadLibrary{
    "head library command types",
    {{"Event", "info"}, {"ExecTransfEvent", ""}, {"OpenProjectEvent", ""},
     {"CreateProjectEvent", ""}, {"Command", "info graphDiagram next previous"},
     {"ActiveDgrCmd", ""}, {"PopUpCmd", ""}, {"OkCmd", "element"}, {"PasteCmd", "element"},
     {"UpdateDgrCmd", ""}, {"CloseDgrCmd", ""}, {"SaveDgrCmd", ""}, {"ExecTransfCmd", ""},
     {"ActiveElementCmd", "element"}, {"D#Command", ""}, {"PropertyDgrCmd", ""},
     {"AfterConfigCmd", ""}}};

// Long member lists are split into several literals, which the language joins without a separator.
// The blank at the end of each piece keeps names apart; without it "startBkgColor" and
// "startLineColor" would be looked up as one name.
const Binder kEditorHost{
    "editor host and print library",
    {{"GraphDiagramType", "bkgColor layoutMode layoutAlgorithm caption id palette toolbar"},
     {"Palette", "paletteElement"},
     {"PaletteElement", "caption picture nr"},
     {"PaletteBox", ""}, {"PaletteLine", ""}, {"PalettePin", ""},
     {"Toolbar", "tool"},
     {"Tool", "caption picture nr"},
     {"ToolSelectEvent", "tool"},
     {"ElemStyle", "caption shapeCode shapeStyle lineWidth dashLength breakLength bkgColor lineColor"},
     {"NodeStyle", "width height picture picStyle picPos alignment"},
     {"EdgeStyle",
      "lineType startShapeCode startLineWidth startDashLength startBreakLength startBkgColor "
      "startLineColor endShapeCode endLineWidth endDashLength endBreakLength endBkgColor "
      "endLineColor middleShapeCode middleLineWidth middleDashLength middleBreakLength "
      "middleBkgColor middleLineColor"},
     {"PortStyle", "picture width height alignment"},
     {"CompartStyle",
      "caption alignment adjustment adornment lineWidth lineColor fontTypeFace fontCharSet "
      "fontColor fontSize fontPitch fontStyle picture picStyle picPos isVisible"},
     {"GraphDiagram",
      "bkgColor screenZoom printZoom layoutMode layoutAlgorithm caption graphDiagramType "
      "currentDgrPointer collection"},
     {"Element", "style location graphDiagram elemStyle compartment child_ target"},
     {"Node", "parent container port"},
     {"Edge", "start end"},
     {"Compartment", "input style compartStyle"},
     {"Event", "info"},
     {"NewBoxEvent", "paletteBox node"},
     {"NewLineEvent", "paletteLine start end"},
     {"NewPinEvent", "palettePin node"},
     {"RClickEvent", "element compartment"},
     {"LClickEvent", "element compartment"},
     {"L2ClickEvent", "element compartment"},
     {"DeleteCollectionEvent", ""},
     {"MoveLineStartPointEvent", "edge target"},
     {"MoveLineEndPointEvent", "edge target"},
     {"ChangeParentEvent", "node target"},
     {"CloseActiveDiagramEvent", ""},
     {"OpenDgrEvent", "graphDiagram"},
     {"OKStyleDialogEvent", "element"},
     {"KeyDownEvent", ""},
     {"Command", "info graphDiagram next"},
     {"ActiveDgrCmd", ""},
     {"PopUpCmd", "popUpDiagram"},
     {"OkCmd", "element"},
     {"DefaultStyleCmd", ""},
     {"PasteCmd", "element"},
     {"UpdateDgrCmd", ""},
     {"CloseDgrCmd", ""},
     {"SaveDgrCmd", ""},
     {"ActiveElementCmd", "element"},
     {"StyleDialogCmd", "element"},
     {"SaveStylesCmd", ""},
     {"CurrentDgrPointer", ""},
     {"PopUpDiagram", "popUpElement"},
     {"PopUpElement", "caption visibility"},
     {"PopUpElemSelectEvent", "popUpElement"},
     {"Collection", "element"}}};

// The project tree binds a subset of the editor host's names, so the host's list covers it.

const Binder kPropertyDialog{
    "property dialog",
    {{"CancelPropertyEvent", "propertyDiagram"},
     {"CheckBox", "checked row"},
     {"InputField", "value row"},
     {"Menu", "menuItem row"},
     {"MenuItem", "value menu"},
     {"NameField", "name row"},
     {"OkPropertyEvent", "propertyDiagram"},
     {"PropertyDgrCmd", "propertyDiagram"},
     {"PropertyDiagram", "caption cancelPropertyEvent okPropertyEvent propertyDgrCmd row"},
     {"Row", "single checkBox inputField menu nameField propertyDiagram"}}};

// Names are compared whole, so the attributes carry their package prefix. The roles firstPrm and
// next have none.
const Binder kProcedureDescriptions{
    "procedure descriptions",
    {{"Utility::Operation",
      "firstPrm Utility::name Utility::isFunct Utility::retTypeName Utility::ownerClassName"},
     {"Utility::Prm", "next Utility::name Utility::typeName Utility::passedByVal"}}};

// Runs FindsEveryName once per list. A new list has to be added here as well, or it is defined but
// not tested.
INSTANTIATE_TEST_SUITE_P(Engines, BindingTest,
                         ::testing::Values(kHeadLibrary, kEditorHost, kPropertyDialog,
                                           kProcedureDescriptions));

// FindsEveryName shows that a role exists, not where it leads; here the partner class is compared
// too. As a plain TEST it takes no parameter. Its suite is "BindingTest" while the other is
// "Engines/BindingTest", so their different fixtures do not clash.
TEST(BindingTest, PropertyDialogRolesLeadToTheirClasses) {
  struct Expected {
    const char* owner;
    const char* role;
    const char* target;
  };
  // The first element names its type so that the list's element type can be deduced; the others
  // are converted to it.
  for (Expected e : {Expected{"CheckBox", "row", "Row"}, {"Menu", "menuItem", "MenuItem"},
                     {"PropertyDiagram", "row", "Row"}, {"Row", "propertyDiagram", "PropertyDiagram"},
                     {"PropertyDgrCmd", "propertyDiagram", "PropertyDiagram"},
                     {"Utility::Operation", "firstPrm", "Utility::Prm"},
                     {"Utility::Prm", "next", "Utility::Prm"}}) {
    auto role = findRole(table(), e.owner, e.role);
    // Must be an ASSERT, because the next line reads the optional. It ends the test at the first
    // missing role, while a wrong target lets the loop go on.
    ASSERT_TRUE(role) << e.owner << "." << e.role;
    EXPECT_EQ(role->target(), e.target) << e.owner << "." << e.role;
  }
}

// The dialog engine's registry: 57 classes, each with the number of attributes and roles it
// has counting inherited ones. The tool metamodel adds links from dialogs to the model and two
// attributes the property-form builders write; those are left out of the count.
struct RegistryRecord {
  const char* className;
  // Without the two attributes that isModelAttribute() leaves out.
  size_t attributes;
  // Roles leading to registry classes; a role hidden by a nearer one of the same name is not
  // counted.
  size_t roles;
};

void PrintTo(const RegistryRecord& r, std::ostream* out) { *out << r.className; }

// Applied to the class a role leads to, not to its owner: a dialog class's role towards any other
// class is one of the added links and stays out of the count.
bool isRegistryClass(std::string_view name) {
  return name.starts_with("D#") || name == "Command" || name == "Event";
}

// Compares the declaring class, so "type" from D#Component is left out for each subclass that
// inherits it, while an attribute called "type" declared elsewhere would count.
bool isModelAttribute(const AttributeEntry& a) {
  return (a.owner == "D#Component" && a.name == "type") ||
         (a.owner == "D#Button" && a.name == "transf_name");
}

// A fixture of its own, because its parameter type differs from that of BindingTest.
class DialogRegistryTest : public ::testing::TestWithParam<RegistryRecord> {};

TEST_P(DialogRegistryTest, ClassHasTheRegisteredAttributesAndRoles) {
  const RegistryRecord& r = GetParam();
  // An unknown class has no attributes and no roles, so without this stop the failure would look
  // like wrong counts rather than a missing class.
  ASSERT_NE(findClass(table(), r.className), nullptr);
  size_t attributes = 0, roles = 0;
  for (const AttributeEntry* a : attributesOf(table(), r.className))
    if (!isModelAttribute(*a)) ++attributes;
  for (const Role& role : rolesOf(table(), r.className))
    if (isRegistryClass(role.target())) ++roles;
  // Both counts are expectations, not assertions, so a class that is off in both shows both.
  EXPECT_EQ(attributes, r.attributes);
  EXPECT_EQ(roles, r.roles);
}

// The numbers include inherited members. An attribute added to a class therefore raises the count
// in its own record and in those of its subclasses, and all of them have to be updated together,
// unless isModelAttribute() leaves it out.
INSTANTIATE_TEST_SUITE_P(
    Records, DialogRegistryTest,
    ::testing::Values(
        RegistryRecord{"D#AddTreeNodeCmd", 1, 6}, RegistryRecord{"D#Button", 31, 19},
        RegistryRecord{"D#CheckBox", 31, 14}, RegistryRecord{"D#CollapseTreeNodeCmd", 1, 4},
        RegistryRecord{"D#Column", 39, 12}, RegistryRecord{"D#ColumnMovedEvent", 2, 6},
        RegistryRecord{"D#ComboBox", 30, 16}, RegistryRecord{"D#Command", 1, 3},
        RegistryRecord{"D#Component", 27, 10}, RegistryRecord{"D#Container", 39, 12},
        RegistryRecord{"D#DeleteTreeNodeCmd", 1, 4}, RegistryRecord{"D#Event", 2, 3},
        RegistryRecord{"D#EventHandler", 3, 1}, RegistryRecord{"D#EventSource", 0, 2},
        RegistryRecord{"D#ExpandTreeNodeCmd", 1, 4}, RegistryRecord{"D#Form", 47, 19},
        RegistryRecord{"D#Group", 0, 3}, RegistryRecord{"D#GroupBox", 40, 12},
        RegistryRecord{"D#HorizontalBox", 39, 12}, RegistryRecord{"D#HorizontalScrollBox", 39, 12},
        RegistryRecord{"D#HorizontalScrollBoxWrapper", 39, 12}, RegistryRecord{"D#Image", 30, 14},
        RegistryRecord{"D#InputField", 31, 14}, RegistryRecord{"D#Item", 1, 7},
        RegistryRecord{"D#Label", 28, 10}, RegistryRecord{"D#ListBox", 28, 12},
        RegistryRecord{"D#ListBoxChangeEvent", 2, 5}, RegistryRecord{"D#MultiLineTextBox", 31, 16},
        RegistryRecord{"D#MultiLineTextBoxChangeEvent", 2, 6}, RegistryRecord{"D#RadioButton", 29, 10},
        RegistryRecord{"D#Row", 39, 12}, RegistryRecord{"D#RowMovedEvent", 2, 6},
        RegistryRecord{"D#ScrollBox", 39, 12}, RegistryRecord{"D#SelectTreeNodeCmd", 1, 4},
        RegistryRecord{"D#Stack", 39, 12}, RegistryRecord{"Command", 1, 2},
        RegistryRecord{"Event", 1, 0}, RegistryRecord{"D#Tab", 40, 14},
        RegistryRecord{"D#TabChangeEvent", 2, 4}, RegistryRecord{"D#TabContainer", 39, 13},
        RegistryRecord{"D#TableComponent", 28, 14}, RegistryRecord{"D#TableDiagram", 47, 19},
        RegistryRecord{"D#TextArea", 31, 14}, RegistryRecord{"D#TextBox", 31, 14},
        RegistryRecord{"D#TextLine", 4, 5}, RegistryRecord{"D#Tree", 28, 12},
        RegistryRecord{"D#TreeNode", 3, 17}, RegistryRecord{"D#TreeNodeMoveEvent", 2, 7},
        RegistryRecord{"D#TreeNodeSelectEvent", 2, 5}, RegistryRecord{"D#VTable", 36, 20},
        RegistryRecord{"D#VTableCell", 1, 7}, RegistryRecord{"D#VTableColumnType", 6, 5},
        RegistryRecord{"D#VTableRow", 4, 7}, RegistryRecord{"D#VTableType", 36, 17},
        RegistryRecord{"D#VerticalBox", 39, 12}, RegistryRecord{"D#VerticalScrollBox", 39, 12},
        RegistryRecord{"D#VerticalScrollBoxWrapper", 39, 12}));

// The records above prove that the 55 listed dialog classes exist, but would not notice an
// additional one. With class names unique, a total of exactly 55 rules that out.
TEST(DialogRegistryTest, EveryDialogClassIsRegistered) {
  // 55 dialog classes beside Command and Event; a dialog class outside the registry would be
  // one that no accessor can reach.
  size_t dialogClasses = 0;
  for (const ClassEntry& c : table().classes)
    if (c.name.starts_with("D#")) ++dialogClasses;
  // A new dialog class needs both a record above and a higher number here.
  EXPECT_EQ(dialogClasses, 55u);
}

}  // namespace
}  // namespace toolmm
