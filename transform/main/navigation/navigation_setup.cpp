/*
 * Amends a tool definition so that diagrams can be joined by navigation lines and elements can
 * lead to other diagrams. One procedure builds an edge type in three steps: the type with its
 * allowed end pair, then its style, then its palette entry, each linked to the type made first.
 * Another links an existing edge type of the same id to the project diagram type, and the last
 * sets a navigation target on element types. Prerequisites are looked up before anything is
 * created or linked, so a procedure that returns early has changed nothing.
 */
#include "navigation/navigation_setup.h"

#include <string>
#include <utility>
#include <vector>

#include "elements/model_accessors.h"
#include "entry/project.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// "Navigācija", held in the Windows-1257 code page of the tool definitions, where ā is 0xE2.
constexpr const char* kNavigationCaption = "Navig\xE2" "cija";

// A navigation line's arrow sits at its end, on the seed of the diagram navigated to.
const std::vector<std::pair<const toolmm::Name*, const char*>>& navigationStyleValues() {
  // Built on the first call and kept for later ones. Numbers are held as text because
  // addNavigationStyle writes each value with setAttrString; the entry for ElemStyle_id, for
  // example, becomes setAttrString(nm(attr::ElemStyle_id), "navigate"). Entries for both EdgeStyle
  // and ElemStyle attributes go onto one EdgeStyle object.
  static const std::vector<std::pair<const toolmm::Name*, const char*>> values = {
      {&attr::EdgeStyle_startShapeCode, "1"},   {&attr::EdgeStyle_startLineWidth, "1"},
      {&attr::EdgeStyle_startDashLength, "0"},  {&attr::EdgeStyle_startBreakLength, "0"},
      {&attr::EdgeStyle_startBkgColor, "15790320"}, {&attr::EdgeStyle_startLineColor, "0"},
      {&attr::EdgeStyle_endShapeCode, "3"},     {&attr::EdgeStyle_endLineWidth, "1"},
      {&attr::EdgeStyle_endDashLength, "0"},    {&attr::EdgeStyle_endBreakLength, "0"},
      {&attr::EdgeStyle_endBkgColor, "15790320"}, {&attr::EdgeStyle_endLineColor, "0"},
      {&attr::EdgeStyle_middleShapeCode, "1"},  {&attr::EdgeStyle_middleLineWidth, "1"},
      {&attr::EdgeStyle_middleDashLength, "0"}, {&attr::EdgeStyle_middleBreakLength, "0"},
      {&attr::EdgeStyle_middleBkgColor, "16777215"}, {&attr::EdgeStyle_middleLineColor, "0"},
      {&attr::EdgeStyle_lineType, "1"},         {&attr::ElemStyle_id, "navigate"},
      {&attr::ElemStyle_caption, "Navigate"},   {&attr::ElemStyle_shapeCode, "1"},
      {&attr::ElemStyle_shapeStyle, "0"},       {&attr::ElemStyle_lineWidth, "1"},
      {&attr::ElemStyle_dashLength, "0"},       {&attr::ElemStyle_breakLength, "0"},
      {&attr::ElemStyle_bkgColor, "15790320"},  {&attr::ElemStyle_lineColor, "0"}};
  return values;
}

// The first object of the class, in repository order, whose id is the text; null when none.
T7_Var_2 firstWithId(const toolmm::Name& className, const toolmm::Name& idAttr, const std::string& id) {
  T7_Var_2 object(nm(className));
  if (!object.setFirstToRoot(nm(className))) return object;
  do {
    if (object.getAttrString(nm(idAttr)) == id) return object;
  } while (object.next());
  // A fresh variable gives the caller a plain null of the class, whatever state the exhausted
  // search variable is in.
  return T7_Var_2(nm(className));
}

// Expects both arguments to be non-null, which addLinesBetweenDiagrams checks before calling. The
// result has no style yet; addNavigationStyle has to follow, since storeNavigationLine refuses a
// line type without one.
T7_Var_2 newNavigationLineType(const T7_Var_2& stubType, const T7_Var_2& projectType) {
  T7_Var_2 lineType(nm(cls::EdgeType));
  T7_Var_2 pair(nm(cls::Pair));
  lineType.addObj(nm(cls::EdgeType));
  lineType.setAttrString(nm(attr::ElemType_id), "navigate");
  // The caption's literal is split after \xE2 because c is a hexadecimal digit: written in one
  // piece, the escape would read on as \xE2c and no longer fit one byte.
  lineType.setAttrString(nm(attr::ElemType_caption), kNavigationCaption);
  lineType.setAttrString(nm(attr::ElemType_l2ClickEvent), "properties_test");
  pair.addObj(nm(cls::Pair));
  lineType.addLink(pair, nm(role::EdgeType_pair));
  // The same stub type stands at both ends of the pair, so the pair describes a line from one stub
  // to another.
  pair.addLink(stubType, nm(role::Pair_start));
  pair.addLink(stubType, nm(role::Pair_end));
  lineType.addLink(projectType, nm(role::ElemType_graphDiagramType));
  return lineType;
}

// Attributes are written before the style is linked, so the line type receives a completed style.
// storeNavigationLine later takes the first style of the line type for the edges it makes.
void addNavigationStyle(T7_Var_2& lineType) {
  T7_Var_2 style(nm(cls::EdgeStyle));
  style.addObj(nm(cls::EdgeStyle));
  for (const auto& [attribute, value] : navigationStyleValues()) style.setAttrString(nm(*attribute), value);
  lineType.addLink(style, nm(role::ElemType_elemStyle));
}

// The palette entry refers to the line type through its elemType link; the shared id "navigate" is
// only a text and connects nothing by itself.
void addNavigationPaletteLine(const T7_Var_2& lineType, const T7_Var_2& palette) {
  T7_Var_2 paletteLine(nm(cls::PaletteLine));
  paletteLine.addObj(nm(cls::PaletteLine));
  paletteLine.setAttrString(nm(attr::PaletteElement_id), "navigate");
  paletteLine.setAttrString(nm(attr::PaletteElement_caption), "Navigate");
  paletteLine.setAttrString(nm(attr::PaletteElement_picture), "0_line.bmp");
  paletteLine.addLink(lineType, nm(role::PaletteElement_elemType));
  paletteLine.addLink(palette, nm(role::PaletteElement_palette));
}

}  // namespace

extern "C" {

void T7_Func_addLinesBetweenDiagrams() {
  T7_Var_2 projectType(nm(cls::GraphDiagramType));
  T7_Var_2 palette(nm(cls::Palette));
  T7_Var_2 stubType(nm(cls::NodeType));
  projectType.assign(T7_Func_get_graphDiagramType_by_id(kProjectDiagramType));
  // This check also covers a missing project diagram type, as no palette is then found through it.
  if (!palette.setFirstByRelation(projectType, nm(role::GraphDiagramType_palette))) return;
  stubType.assign(firstWithId(cls::NodeType, attr::ElemType_id, "assessmentDgrStub"));
  if (stubType.isNull()) return;
  T7_Var_2 lineType = newNavigationLineType(stubType, projectType);
  addNavigationStyle(lineType);
  addNavigationPaletteLine(lineType, palette);
}

void T7_Func_repairNavigationLine() {
  T7_Var_2 projectType(nm(cls::GraphDiagramType));
  T7_Var_2 lineType(nm(cls::EdgeType));
  projectType.assign(T7_Func_get_graphDiagramType_by_id(kProjectDiagramType));
  if (projectType.isNull()) return;
  // The search runs over the edge types of the whole repository, not just those of one diagram
  // type, so a line type that has lost its diagram type can still be found. The id is the one
  // newNavigationLineType gives.
  lineType.assign(firstWithId(cls::EdgeType, attr::ElemType_id, "navigate"));
  if (lineType.isNull()) return;
  projectType.addLink(lineType, nm(role::GraphDiagramType_elemType));
}

// Elements of the amended types are then offered diagrams of the assessment type, because
// navigationTypeOf reads navigation_target before it falls back to target.
void T7_Func_addNavigation() {
  T7_Var_2 assessmentType(nm(cls::GraphDiagramType));
  T7_Var_2 elemType(nm(cls::ElemType));
  assessmentType.assign(T7_Func_get_graphDiagramType_by_id("AssessmentDgrType"));
  if (assessmentType.isNull()) return;
  if (!elemType.setFirstToRoot(nm(cls::ElemType))) return;
  do {
    const std::string id = elemType.getAttrString(nm(attr::ElemType_id));
    // Matching is by exact id over all element types, with no early exit, so types with the same
    // id in different diagram types are all linked.
    if (id == "State" || id == "Action") elemType.addLink(assessmentType, nm(role::ElemType_navigation_target));
  } while (elemType.next());
}

}  // extern "C"
