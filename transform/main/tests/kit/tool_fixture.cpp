/*
 * Turns the rows of a ToolTable into objects and links of the connected repository, and can save
 * the result as a tool folder. The build functions share a ToolObjects, whose maps lead from a
 * row's id text to the object made for it; later builders look up there what earlier ones entered,
 * so their order matters. A row that names an unknown id, class, role or attribute throws, which
 * stops a test at its faulty table. The shorthands at the end look names up in the repository on
 * each call and keep no ids between calls.
 */
#include "main_test_kit/tool_fixture.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include "platform/bstr.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"

namespace main_test_kit {
namespace {

WideString wide(const std::string& text) { return platform::fromUtf8(text); }

// The look-ups passed in here answer 0 for a name that is not found; throwing at once names the
// missing item instead of letting a 0 id travel on into later calls.
int32_t required(int32_t id, const std::string& what) {
  if (id == 0) throw std::logic_error("the tool metamodel lacks " + what);
  return id;
}

// Uses find, not operator[], so that an unknown id throws instead of quietly entering a 0 object.
// The what text only serves the message.
int32_t objectOf(const std::map<std::string, int32_t>& objects, const std::string& id, const char* what) {
  const auto found = objects.find(id);
  if (found == objects.end()) throw std::logic_error(std::string("no ") + what + " \"" + id + "\" in the table");
  return found->second;
}

int32_t createWithId(const std::string& className, const std::string& id) {
  const int32_t object = createObject(className);
  setAttr(object, "id", id);
  return object;
}

void buildDiagramTypes(const ToolTable& table, ToolObjects& objects) {
  for (const DiagramTypeRow& row : table.diagramTypes) {
    const int32_t type = createWithId("GraphDiagramType", row.id);
    objects.diagramTypes[row.id] = type;
    // A type without a caption gets no diagram and also no entry in objects.diagrams, so callers
    // must not expect each diagram type's id there.
    if (row.diagramCaption.empty()) continue;
    const int32_t diagram = createObject("GraphDiagram");
    setAttr(diagram, "caption", row.diagramCaption);
    link("GraphDiagram", "graphDiagramType", diagram, type);
    objects.diagrams[row.id] = diagram;
  }
}

void buildElemTypes(const ToolTable& table, ToolObjects& objects) {
  for (const ElemTypeRow& row : table.elemTypes) {
    const int32_t type = createWithId(row.className, row.id);
    for (const auto& [name, value] : row.attributes) setAttr(type, name, value);
    // An empty diagram type leaves the element type unlinked, as suits one that serves only as a
    // supertype.
    if (!row.diagramType.empty()) {
      link("ElemType", "graphDiagramType", type, objectOf(objects.diagramTypes, row.diagramType, "diagram type"));
    }
    objects.elemTypes[row.id] = type;
  }
  // Supertypes may be listed after their subtypes.
  for (const ElemTypeRow& row : table.elemTypes) {
    for (const std::string& super : row.supertypes) {
      // The first pass has entered each row's id, so operator[] finds the subtype here; only the
      // supertype's name can be unknown and needs the checked look-up. Links are made in the
      // listed order, which partnersOf later gives back.
      link("ElemType", "supertype", objects.elemTypes[row.id], objectOf(objects.elemTypes, super, "element type"));
    }
  }
}

void buildPairsAndPalette(const ToolTable& table, const ToolObjects& objects) {
  for (const PairRow& row : table.pairs) {
    const int32_t pair = createObject("Pair");
    link("EdgeType", "pair", objectOf(objects.elemTypes, row.edgeType, "edge type"), pair);
    link("Pair", "start", pair, objectOf(objects.elemTypes, row.startType, "element type"));
    link("Pair", "end", pair, objectOf(objects.elemTypes, row.endType, "element type"));
  }
  std::map<std::string, int32_t> palettes;
  for (const PaletteRow& row : table.palette) {
    // A diagram type seen for the first time gets a 0 entry, and the reference writes the new
    // palette back into the map. Rows for types A, B, A thus make two palettes and three items,
    // with both items of A in one palette.
    int32_t& palette = palettes[row.diagramType];
    if (palette == 0) {
      palette = createObject("Palette");
      link("Palette", "graphDiagramType", palette, objectOf(objects.diagramTypes, row.diagramType, "diagram type"));
    }
    const int32_t elemType = objectOf(objects.elemTypes, row.elemType, "element type");
    const std::string typeClass = classNameOf(elemType);
    // The item's class follows the class of the element type's object: EdgeType gives a line,
    // PortType a pin, and anything else a box.
    const int32_t item = createObject(typeClass == "EdgeType"   ? "PaletteLine"
                                      : typeClass == "PortType" ? "PalettePin"
                                                                : "PaletteBox");
    setAttr(item, "caption", row.caption);
    link("Palette", "paletteElement", palette, item);
    link("PaletteElement", "elemType", item, elemType);
  }
}

void buildStylesAndCompartments(const ToolTable& table, ToolObjects& objects) {
  for (const StyleRow& row : table.styles) {
    const int32_t elemType = objectOf(objects.elemTypes, row.elemType, "element type");
    const std::string typeClass = classNameOf(elemType);
    // Chosen from the class of the object in the repository, as for palette items; anything but
    // EdgeType and PortType gets a NodeStyle.
    const int32_t style = createWithId(typeClass == "EdgeType"   ? "EdgeStyle"
                                       : typeClass == "PortType" ? "PortStyle"
                                                                 : "NodeStyle",
                                       row.id);
    link("ElemType", "elemStyle", elemType, style);
    objects.styles[row.id] = style;
  }
  for (const CompartTypeRow& row : table.compartTypes) {
    const int32_t compartType = createWithId("CompartType", row.id);
    for (const auto& [name, value] : row.attributes) setAttr(compartType, name, value);
    link("ElemType", "compartType", objectOf(objects.elemTypes, row.elemType, "element type"), compartType);
    objects.compartTypes[row.id] = compartType;
  }
  // Must follow the loop above, which enters the compartment types that these rows name.
  for (const CompartStyleRow& row : table.compartStyles) {
    const int32_t style = createWithId("CompartStyle", row.id);
    link("CompartType", "compartStyle", objectOf(objects.compartTypes, row.compartType, "compartment type"), style);
  }
}

void buildNavigations(const ToolTable& table, const ToolObjects& objects) {
  for (const NavigationRow& row : table.navigations) {
    // Both ends come from the finished maps, so a type may navigate to any diagram type of the
    // table, wherever its row stands.
    link("ElemType", "navigation_target", objectOf(objects.elemTypes, row.elemType, "element type"),
         objectOf(objects.diagramTypes, row.diagramType, "diagram type"));
  }
  for (const ContainerRow& row : table.containers) {
    link("NodeType", "containerType", objectOf(objects.elemTypes, row.nodeType, "node type"),
         objectOf(objects.elemTypes, row.containerType, "node type"));
  }
}

// One form an element type, its rows in the order of the table.
void buildPropertyForms(const ToolTable& table, const ToolObjects& objects) {
  std::map<std::string, int32_t> forms;
  for (const PropertyFormRow& row : table.propertyForms) {
    // The 0 entry of a new key marks an element type without a form yet; later rows of the same
    // type add to the form made here.
    int32_t& form = forms[row.elemType];
    if (form == 0) {
      // The form's id is derived from the element type's: "Box" gives "BoxProperties".
      form = createWithId("PropertyDiagram", row.elemType + "Properties");
      link("ElemType", "propertyDiagram", objectOf(objects.elemTypes, row.elemType, "element type"), form);
    }
    const int32_t propertyRow = createObject("PropertyRow");
    setAttr(propertyRow, "rowType", row.rowType);
    link("PropertyDiagram", "propertyRow", form, propertyRow);
    // The row hangs on two objects: the form gives its place among the rows, and the compartment
    // type says what it shows.
    link("CompartType", "propertyRow", objectOf(objects.compartTypes, row.compartType, "compartment type"), propertyRow);
  }
}

void addPopUpItem(int32_t menu, const std::string& caption, const std::string& procedure) {
  const int32_t item = createObject("PopUpElement");
  setAttr(item, "caption", caption);
  setAttr(item, "procedure_name", procedure);
  // Set on each item, since the table describes shown items only and has no column for hidden
  // ones.
  setAttr(item, "visibility", "true");
  link("PopUpDiagram", "popUpElement", menu, item);
}

void buildPopUps(const ToolTable& table, const ToolObjects& objects) {
  std::map<std::string, int32_t> menus;
  for (const PopUpRow& row : table.popUps) {
    int32_t& menu = menus[row.elemType];
    if (menu == 0) {
      menu = createObject("PopUpDiagram");
      link("ElemType", "popUpDiagram", objectOf(objects.elemTypes, row.elemType, "element type"), menu);
    }
    addPopUpItem(menu, row.caption, row.procedure);
  }
  std::map<std::pair<std::string, std::string>, int32_t> diagramMenus;
  for (const DiagramMenuRow& row : table.diagramMenus) {
    // The key holds the role as well, so "RClickEmpty" and "RClickCollection" rows of one diagram
    // type fill two menus, while rows with the same type and role share one.
    int32_t& menu = diagramMenus[{row.diagramType, row.role}];
    if (menu == 0) {
      menu = createObject("PopUpDiagram");
      // The row's text is used directly as the role name, so a role that GraphDiagramType does not
      // have makes link throw.
      link("GraphDiagramType", row.role, objectOf(objects.diagramTypes, row.diagramType, "diagram type"), menu);
    }
    addPopUpItem(menu, row.caption, row.procedure);
  }
}

void buildToolbars(const ToolTable& table, const ToolObjects& objects) {
  std::map<std::string, int32_t> toolbars;
  for (const ToolRow& row : table.tools) {
    int32_t& toolbar = toolbars[row.diagramType];
    if (toolbar == 0) {
      toolbar = createObject("Toolbar");
      link("GraphDiagramType", "toolbar", objectOf(objects.diagramTypes, row.diagramType, "diagram type"), toolbar);
    }
    const int32_t tool = createWithId("Tool", row.id);
    setAttr(tool, "caption", row.caption);
    setAttr(tool, "procedure_name", row.procedure);
    // Counts the tools linked so far, so it has to run before the link below: the first tool gets
    // "1", the third "3". Each tool bar counts on its own, even when rows of several diagram types
    // are mixed.
    setAttr(tool, "nr", std::to_string(partnersOf(toolbar, "tool").size() + 1));
    link("Toolbar", "tool", toolbar, tool);
  }
}

}  // namespace

int32_t classId(const std::string& className) { return GetObjectTypeIdByName(wide(className).c_str()); }

int32_t roleId(const std::string& className, const std::string& role) {
  return required(GetLinkTypeIdByName(classId(className), wide(role).c_str()), "the role " + className + "." + role);
}

int32_t createObject(const std::string& className) {
  // The inner check reports an unknown class, the outer one a class of which no object could be
  // made.
  return required(CreateObject(required(classId(className), "the class " + className)), "an object of " + className);
}

// The class name only serves to find the role, so it may be a superclass of the object's own
// class: callers pass "ElemType" for an EdgeType object.
void link(const std::string& className, const std::string& role, int32_t from, int32_t to) {
  if (CreateLink(roleId(className, role), from, to) == 0) {
    throw std::logic_error("the link " + className + "." + role + " was refused");
  }
}

void setAttr(int32_t object, const std::string& attribute, const std::string& value) {
  // The attribute is looked up on the object's own class, so callers need not name one. A name
  // that the class lacks throws here, whereas attrOf does not check its look-up.
  const int32_t attr = required(GetPropertyTypeIdByName(GetObjectTypeId(object), wide(attribute).c_str()),
                                "the attribute " + attribute + " of " + classNameOf(object));
  AddProperty(object, attr, wide(value).c_str());
}

std::string attrOf(int32_t object, const std::string& attribute) {
  platform::BstrHolder value;
  GetPropertyValue(value.out(), object, GetPropertyTypeIdByName(GetObjectTypeId(object), wide(attribute).c_str()));
  return platform::toUtf8(value.text());
}

// The partners are copied out before the caller sees them, so a caller may add or remove links
// while looping over the result.
std::vector<int32_t> partnersOf(int32_t object, const std::string& role) {
  const int32_t linkType = GetLinkTypeIdByName(GetObjectTypeId(object), wide(role).c_str());
  std::vector<int32_t> partners;
  for (int32_t index = 0, count = GetLinkedObjectNum(object, linkType); index < count; ++index) {
    partners.push_back(GetLinkedObjectIdByIndex(object, linkType, index));
  }
  return partners;
}

int32_t objectCount(const std::string& className) { return GetObjectNum(classId(className)); }

std::vector<int32_t> objectsOf(const std::string& className) {
  std::vector<int32_t> objects;
  const int32_t type = classId(className);
  for (int32_t index = 0, count = GetObjectNum(type); index < count; ++index) {
    objects.push_back(GetObjectIdByIndex(type, index));
  }
  return objects;
}

std::map<std::string, int32_t> objectsById(const std::string& className) {
  std::map<std::string, int32_t> objects;
  // Objects with the same id share one entry, which holds the last of them in index order.
  for (int32_t object : objectsOf(className)) objects[attrOf(object, "id")] = object;
  return objects;
}

std::string classNameOf(int32_t object) {
  platform::BstrHolder name;
  GetTypeName(name.out(), GetObjectTypeId(object));
  return platform::toUtf8(name.text());
}

ToolTable projectDiagramTool(const std::string& diagramCaption) {
  ToolTable table;
  table.diagramTypes.push_back({"projectDiagram", diagramCaption});
  return table;
}

ToolObjects buildToolDefinition(const ToolTable& table) {
  ToolObjects objects;
  // Diagram types come first because element types, menus and tool bars link to them. Element
  // types follow, and the compartment types must exist before the property forms, whose rows name
  // them.
  buildDiagramTypes(table, objects);
  buildElemTypes(table, objects);
  buildPairsAndPalette(table, objects);
  buildStylesAndCompartments(table, objects);
  buildPropertyForms(table, objects);
  buildPopUps(table, objects);
  buildNavigations(table, objects);
  buildToolbars(table, objects);
  return objects;
}

void writeToolFolder(const std::filesystem::path& folder, const ToolTable& table) {
  std::filesystem::create_directories(folder);
  // Starts the folder with an empty metamodel, to be filled once connected. The unnamed stream is
  // closed at the end of this statement, so the file is complete before the connect reads it.
  std::ofstream(folder / "metamodel.xml") << "<?xml version=\"1.0\"?>\n<RUV_Metamodel/>\n";
  if (ConnectRepository4(wide(folder.string()).c_str()) != 1) {
    throw std::runtime_error("the tool folder " + folder.string() + " was not connected");
  }
  const toolmm::BuildResult built = toolmm::buildInRepository(toolmm::toolMetamodel());
  // Only the first refusal goes into the message. The table is not built on an incomplete
  // metamodel, where its classes or roles could be absent.
  if (!built.refused.empty()) throw std::runtime_error("the tool metamodel was refused: " + built.refused.front());
  buildToolDefinition(table);
  // The save has to come before the disconnect, while the objects just built can still be reached.
  SaveRequest(11);
  DisconnectRepository4();
}

void copyToolIntoProject(const std::filesystem::path& toolFolder, const std::filesystem::path& projectFolder) {
  std::filesystem::create_directories(projectFolder);
  // A tool without any object has no data file.
  for (const char* file : {"metamodel.xml", "data.xml"}) {
    if (!std::filesystem::exists(toolFolder / file)) continue;
    // Without the overwrite option copy_file fails on an existing target, so a project folder
    // could not be filled a second time.
    std::filesystem::copy_file(toolFolder / file, projectFolder / file,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace main_test_kit
