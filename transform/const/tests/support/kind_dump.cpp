/*
 * Flattens the element types of a tool definition into strings, so that definitions can be
 * compared member by member and printed. dumpKinds takes the element types of a diagram type in
 * link order and hands each to dumpKind, which follows the links to its parts. Repeated parts go
 * through joined, which turns a list of linked objects into one text, and the attribute lists fix
 * which values are read and in what order. The stream operator writes a dump in the form of a
 * brace initializer, in member order.
 */
#include "support/kind_dump.h"

#include <ostream>

#include "support/definition_reader.h"

namespace const_test {

// The dumps hold the values without the attribute names, so a value is known by its place alone:
// moving a name in a list changes the text of every dump that uses it. The extern declarations in
// the header give these const lists external linkage.
const std::vector<std::string> kNodeStyleAttrs = {
    "id",       "caption",   "shapeCode", "shapeStyle", "lineWidth", "dashLength", "breakLength", "bkgColor",
    "lineColor", "picture",  "picWidth",  "picHeight",  "picPos",    "picStyle",   "width",       "height"};
const std::vector<std::string> kEdgeStyleAttrs = {
    "id",          "caption",          "shapeCode",        "shapeStyle",      "lineWidth",      "dashLength",
    "breakLength", "bkgColor",         "lineColor",        "lineType",        "startShapeCode", "startLineWidth",
    "startDashLength", "startBreakLength", "startBkgColor", "startLineColor", "endShapeCode",   "endLineWidth",
    "endDashLength", "endBreakLength", "endBkgColor",      "endLineColor",    "middleShapeCode", "middleLineWidth",
    "middleDashLength", "middleBreakLength", "middleBkgColor", "middleLineColor"};
const std::vector<std::string> kCompartStyleAttrs = {
    "id",        "caption",  "nr",        "alignment", "adjustment", "picture",      "picWidth",
    "picHeight", "picPos",   "picStyle",  "adornment", "lineWidth",  "lineColor",    "fontTypeFace",
    "fontCharSet", "fontColor", "fontSize", "fontPitch", "fontStyle", "isVisible"};

namespace {

const std::vector<std::string> kElemTypeAttrs = {
    "caption",      "l2ClickEvent",      "procCreateElementDomain",       "procDeleteElementDomain",
    "procDeleteElement", "procProperties", "openPropertiesOnElementCreate", "isContainerMandatory",
    "createElement", "updateDomain"};

// The separator is added once the text holds something: pieces "a" and "b" with ", " grow from "a"
// to "a, b". No objects give the empty text.
template <typename Each>
std::string joined(const std::vector<T7_Var_2>& objects, const std::string& separator, Each each) {
  std::string text;
  for (const T7_Var_2& object : objects) text += (text.empty() ? "" : separator) + each(object);
  return text;
}

// Serves compartment types and element styles alike, since both reach their compartment styles
// through the same role name.
std::string compartStyles(const T7_Var_2& owner) {
  return joined(partners(owner, "compartStyle", "CompartStyle"), " / ",
                [](const T7_Var_2& style) { return values(style, kCompartStyleAttrs); });
}

}  // namespace

KindDump dumpKind(const T7_Var_2& elemType) {
  KindDump dump;
  dump.id = value(elemType, "id");
  dump.className = elemType.isTypeOf("NodeType") ? "NodeType" : "EdgeType";
  dump.attributes = values(elemType, kElemTypeAttrs);
  // A compartment type "Name" with number 1 reads "Name:1 {...}", with its tied styles between the
  // braces.
  dump.compartTypes = joined(partners(elemType, "compartType", "CompartType"), "; ", [](const T7_Var_2& type) {
    return value(type, "id") + ":" + value(type, "nr") + " {" + compartStyles(type) + "}";
  });
  dump.paletteEntries = joined(partners(elemType, "paletteElement", "PaletteElement"), ", ",
                               [](const T7_Var_2& entry) { return value(entry, "id"); });
  dump.popUps = joined(partners(elemType, "popUpDiagram", "PopUpDiagram"), "; ", [](const T7_Var_2& popUp) {
    return value(popUp, "id") + ": " + popUpItems(popUp);
  });
  dump.styles = joined(partners(elemType, "elemStyle", "ElemStyle"), "; ", [](const T7_Var_2& style) {
    // The style's own class picks the list, not the class of the element type that owns it.
    const bool node = style.isTypeOf("NodeStyle");
    return values(style, node ? kNodeStyleAttrs : kEdgeStyleAttrs) + " {" + compartStyles(style) + "}";
  });
  // Only edge types have pairs to read; for the others the member stays empty.
  if (!elemType.isTypeOf("EdgeType")) return dump;
  // A pair "link" from "box" to "circle" reads "box>circle:link".
  dump.pairs = joined(partners(elemType, "pair", "Pair"), ", ", [](const T7_Var_2& pair) {
    return value(firstPartner(pair, "start", "ElemType"), "id") + ">" + value(firstPartner(pair, "end", "ElemType"), "id") +
           ":" + value(pair, "id");
  });
  return dump;
}

std::vector<KindDump> dumpKinds(const T7_Var_2& graphDiagramType) {
  std::vector<KindDump> dumps;
  for (const T7_Var_2& elemType : partners(graphDiagramType, "elemType", "ElemType")) dumps.push_back(dumpKind(elemType));
  return dumps;
}

std::ostream& operator<<(std::ostream& out, const KindDump& d) {
  return out << "\n      {\"" << d.id << "\", \"" << d.className << "\", \"" << d.attributes << "\",\n       \""
             << d.compartTypes << "\",\n       \"" << d.paletteEntries << "\",\n       \"" << d.popUps
             << "\",\n       \"" << d.styles << "\",\n       \"" << d.pairs << "\"},";
}

// A member added to KindDump must be added here too, or dumps that differ in it still compare
// equal.
bool operator==(const KindDump& l, const KindDump& r) {
  return l.id == r.id && l.className == r.className && l.attributes == r.attributes &&
         l.compartTypes == r.compartTypes && l.paletteEntries == r.paletteEntries && l.popUps == r.popUps &&
         l.styles == r.styles && l.pairs == r.pairs;
}

}  // namespace const_test
