// The profile window's diagram of one diagram type: its element types with their styles,
// stereotypes, pairs of edge types, parent node types and the node types of port types.
#include <algorithm>
#include <map>

#include "control/editor_control.h"
#include "host/property_text.h"
#include "repository/oxu_rep.h"
#include "tool_metamodel/names.h"
#include "views/diagram_symbols.h"
#include "views/repository_reading.h"
#include "window/diagram_window.h"
#include "window/special_diagrams.h"

namespace host {
namespace {

constexpr int32_t kTypeBackground = 0xD4D4D4;
constexpr BoxLook kStyleLook{5, 0xA0FFC0, 80, 20};
constexpr BoxLook kPairLook{18, 0xC0A000, 30, 15};
constexpr LineLook kOwnedLink{16, 0, 1, true};
constexpr LineLook kPairEnd{16, 1, 2, false};
constexpr LineLook kStereotypeLink{4, 11, 1, false};
constexpr LineLook kParentLink{16, 0, 4, false};
constexpr LineLook kPortLink{16, 0, 15, false};
constexpr int32_t kOwnShape = 1;
constexpr int32_t kStartShape = 3;

// Names looked up without messages: what the tool lacks is 0 and leaves its part empty.
struct ProfileIds {
  // Class identifiers come first because role looks a link type up within its class. If the tool
  // has no Pair class, pair is 0 and pairStart and pairEnd become 0 without a lookup.
  ProfileIds() {
    using namespace toolmm::cls;
    using namespace toolmm::role;
    using toolmm::attr::ElemStyle_caption;
    using toolmm::attr::ElemType_caption;
    elemType = cls(ElemType);
    nodeType = cls(NodeType);
    edgeType = cls(EdgeType);
    portType = cls(PortType);
    pair = cls(Pair);
    elemStyle = cls(ElemStyle);
    diagramTypeElemTypes = role(cls(GraphDiagramType), GraphDiagramType_elemType);
    styles = role(elemType, ElemType_elemStyle);
    elements = role(elemType, ElemType_element);
    stereotypes = role(elemType, ElemType_stereoType);
    pairs = role(edgeType, EdgeType_pair);
    pairStart = role(pair, Pair_start);
    pairEnd = role(pair, Pair_end);
    parents = role(nodeType, NodeType_parentType);
    portNodes = role(portType, PortType_nodeType);
    typeCaption = GetPropertyTypeIdByName(elemType, WideString(ElemType_caption.wide).c_str());
    styleCaption = GetPropertyTypeIdByName(elemStyle, WideString(ElemStyle_caption.wide).c_str());
  }

  // The temporary string lives until the call has returned, so its c_str pointer is valid for the
  // lookup but must not be kept.
  static int32_t cls(const toolmm::Name& name) { return GetObjectTypeIdByName(WideString(name.wide).c_str()); }
  static int32_t role(int32_t cls, const toolmm::Name& name) {
    return cls != 0 ? GetLinkTypeIdByName(cls, WideString(name.wide).c_str()) : 0;
  }

  int32_t elemType, nodeType, edgeType, portType, pair, elemStyle;
  int32_t diagramTypeElemTypes, styles, elements, stereotypes, pairs, pairStart, pairEnd, parents, portNodes;
  int32_t typeCaption, styleCaption;
};

// Looks the tool's identifiers up once per diagram and remembers the box of each element type,
// which decides the relations that can be drawn.
class ProfileDiagram {
 public:
  explicit ProfileDiagram(TMyMDIForm& window) : symbols_(window.Control(), window.EditorDiagram) {}

  // The boxes of the whole list must exist before any relation is drawn, since a relation to a
  // type without a box is dropped; in a single pass, lines to types later in the list would be
  // lost. If the tool lacks the role, its identifier is 0, partnersOf returns nothing and the
  // diagram stays empty.
  void build(int32_t diagramType) {
    const std::vector<int32_t> types = partnersOf(diagramType, ids_.diagramTypeElemTypes);
    for (int32_t type : types) typeWithStyles(type);
    for (int32_t type : types) relations(type);
  }

 private:
  // The shape tells the kind of element type. A class that is none of the three keeps the editor's
  // default shape and size.
  BoxLook typeLook(int32_t cls) const {
    if (cls == ids_.nodeType) return {6, kTypeBackground, 80, 20};
    if (cls == ids_.edgeType) return {4, kTypeBackground, 80, 20};
    if (cls == ids_.portType) return {9, kTypeBackground, 60, 20};
    return {0, kTypeBackground, 0, 0};
  }

  void typeWithStyles(int32_t type) {
    const int32_t box = symbols_.box(typeLook(GetObjectTypeId(type)), type);
    symbols_.title(box, propertyText(type, ids_.typeCaption));
    // Counts the elements linked to this type, not the instances of its class as the metamodel
    // diagram does.
    symbols_.instanceCount(box, GetLinkedObjectNum(type, ids_.elements));
    symbols_.control().GESymbolRearrangeCompartments(box);
    // Entered here for relations and listed; style boxes are not entered, because no later step
    // looks them up.
    typeBoxes_[type] = box;
    // A style box is made for each link from a type, so a style linked to two types would appear
    // twice.
    for (int32_t style : partnersOf(type, ids_.styles)) {
      const int32_t styleBox = symbols_.box(kStyleLook, style);
      const WideString caption = propertyText(style, ids_.styleCaption);
      symbols_.compartment(styleBox, caption, caption, 1);
      symbols_.control().GESymbolRearrangeCompartments(styleBox);
      symbols_.line(box, styleBox, kOwnedLink);
    }
  }

  // The box of a type of this diagram type; 0 for any other.
  int32_t listed(int32_t type) const {
    // Uses find rather than [], which would add an entry for an unknown type; the 0 also serves
    // callers as the test for drawing no line.
    const auto found = typeBoxes_.find(type);
    return found == typeBoxes_.end() ? 0 : found->second;
  }

  void relations(int32_t type) {
    const int32_t box = typeBoxes_[type];
    for (int32_t stereotype : partnersOf(type, ids_.stereotypes)) {
      // A stereotype that belongs to other diagram types has no box here and is passed over.
      if (const int32_t target = listed(stereotype)) {
        const int32_t line = symbols_.line(box, target, kStereotypeLink);
        symbols_.control().GESymbolSetLineWidth(line, kOwnShape, 2);
        symbols_.control().GESymbolSetLineWidth(line, kStartShape, 2);
      }
    }
    // The remaining roles were each looked up in one class, so the type's class decides which of
    // them to follow.
    const int32_t cls = GetObjectTypeId(type);
    if (cls == ids_.edgeType) {
      for (int32_t pair : partnersOf(type, ids_.pairs)) pairOf(box, pair);
    } else if (cls == ids_.nodeType) {
      linkToListed(box, partnersOf(type, ids_.parents), kParentLink);
    } else if (cls == ids_.portType) {
      linkToListed(box, partnersOf(type, ids_.portNodes), kPortLink);
    }
  }

  // The pair stands between its two ends: one line runs from the start type to the pair and
  // another from the pair to the end type. An end that is not set or is not in this diagram type
  // loses its line, while the pair's box and its link to the edge type remain.
  void pairOf(int32_t edgeBox, int32_t pair) {
    const int32_t pairBox = symbols_.box(kPairLook, pair);
    symbols_.line(edgeBox, pairBox, kOwnedLink);
    if (const int32_t start = listed(GetLinkedObjectId(pair, ids_.pairStart))) symbols_.line(start, pairBox, kPairEnd);
    if (const int32_t end = listed(GetLinkedObjectId(pair, ids_.pairEnd))) symbols_.line(pairBox, end, kPairEnd);
  }

  // Lines run from the given box to the target, so the end code of the look marks the parent or
  // node type.
  void linkToListed(int32_t box, const std::vector<int32_t>& targets, const LineLook& look) {
    for (int32_t target : targets) {
      if (const int32_t targetBox = listed(target)) symbols_.line(box, targetBox, look);
    }
  }

  // Filled by its own constructor when the diagram object is made, so build can rely on the
  // identifiers.
  ProfileIds ids_;
  DiagramSymbols symbols_;
  std::map<int32_t, int32_t> typeBoxes_;
};

}  // namespace

void BuildProfileDiagram(TMyMDIForm& window, int32_t diagramType) { ProfileDiagram(window).build(diagramType); }

}  // namespace host
