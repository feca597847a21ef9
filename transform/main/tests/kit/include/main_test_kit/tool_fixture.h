#pragma once
// Tool folders for the tests of the main library and of the engines that run it: the tool
// metamodel and a small tool definition described by a table, written as a tool's
// metamodel.xml and data.xml. Names in the table are the tool's own id texts.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace main_test_kit {

struct DiagramTypeRow {
  std::string id;
  // A diagram of the type that the tool already holds, with this caption; none when empty.
  std::string diagramCaption;
};

struct ElemTypeRow {
  std::string className;  // NodeType, EdgeType or PortType
  std::string id;
  std::string diagramType;
  std::vector<std::string> supertypes;  // in link order
  std::map<std::string, std::string> attributes;
};

struct PairRow {
  std::string edgeType;
  std::string startType;
  std::string endType;
};

struct PaletteRow {
  std::string diagramType;
  std::string elemType;
  std::string caption;
};

struct StyleRow {
  std::string elemType;
  std::string id;
};

struct CompartTypeRow {
  std::string elemType;
  std::string id;
  std::map<std::string, std::string> attributes;
};

struct CompartStyleRow {
  std::string compartType;
  std::string id;
};

// Boxes of the node type may stand inside boxes of the container type.
struct ContainerRow {
  std::string nodeType;
  std::string containerType;
};

// The element type's property form shows the compartment type in a row of the kind ("InputRow").
struct PropertyFormRow {
  std::string elemType;
  std::string compartType;
  std::string rowType;
};

// Elements of the type navigate to diagrams of the diagram type.
struct NavigationRow {
  std::string elemType;
  std::string diagramType;
};

// A shown item of the element type's pop-up menu.
struct PopUpRow {
  std::string elemType;
  std::string caption;
  std::string procedure;
};

// A shown item of one of the diagram type's own menus; the role names the menu
// ("RClickEmpty", "RClickCollection").
struct DiagramMenuRow {
  std::string diagramType;
  std::string role;
  std::string caption;
  std::string procedure;
};

// A button of the diagram type's tool bar, which runs the procedure of main; the buttons stand
// in the order of their rows.
struct ToolRow {
  std::string diagramType;
  std::string id;
  std::string caption;
  std::string procedure;
};

struct ToolTable {
  std::vector<DiagramTypeRow> diagramTypes;
  std::vector<ElemTypeRow> elemTypes;
  std::vector<PairRow> pairs;
  std::vector<PaletteRow> palette;
  std::vector<StyleRow> styles;
  std::vector<CompartTypeRow> compartTypes;
  std::vector<PopUpRow> popUps;
  std::vector<DiagramMenuRow> diagramMenus;
  std::vector<CompartStyleRow> compartStyles;
  std::vector<NavigationRow> navigations;
  std::vector<ToolRow> tools;
  std::vector<ContainerRow> containers;
  std::vector<PropertyFormRow> propertyForms;
};

// A tool with the project diagram type and, unless the caption is empty, its diagram.
ToolTable projectDiagramTool(const std::string& diagramCaption);

// The repository objects made for a table's rows, by their id texts.
struct ToolObjects {
  std::map<std::string, int32_t> diagramTypes;
  std::map<std::string, int32_t> diagrams;  // by their diagram type's id
  std::map<std::string, int32_t> elemTypes;
  std::map<std::string, int32_t> compartTypes;
  std::map<std::string, int32_t> styles;
};

// Builds the table's tool definition into the connected repository, which must hold the tool
// metamodel.
ToolObjects buildToolDefinition(const ToolTable& table);

// Makes the folder a tool folder: a repository with the tool metamodel and the table's tool
// definition, saved as metamodel.xml and data.xml. No repository may be connected; none is
// afterwards.
void writeToolFolder(const std::filesystem::path& folder, const ToolTable& table);

// A project folder made from the tool folder, as the New project dialog makes one.
void copyToolIntoProject(const std::filesystem::path& toolFolder, const std::filesystem::path& projectFolder);

// Shorthands over the connected repository.
int32_t classId(const std::string& className);
int32_t roleId(const std::string& className, const std::string& role);
int32_t createObject(const std::string& className);
void link(const std::string& className, const std::string& role, int32_t from, int32_t to);
void setAttr(int32_t object, const std::string& attribute, const std::string& value);
std::string attrOf(int32_t object, const std::string& attribute);
// The partners of the object along its class's role, in link order.
std::vector<int32_t> partnersOf(int32_t object, const std::string& role);
int32_t objectCount(const std::string& className);
std::vector<int32_t> objectsOf(const std::string& className);
// The objects of the class (and its subclasses) by their id attribute.
std::map<std::string, int32_t> objectsById(const std::string& className);
std::string classNameOf(int32_t object);

}  // namespace main_test_kit
