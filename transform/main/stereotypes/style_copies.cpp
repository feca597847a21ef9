/*
 * Makes a new style object of one class and fills it from an existing one. The three exported
 * functions differ in the class and in the list of attribute names they hand to copyOf, which does
 * the creating, copying and tracing. The lists decide what a copy carries: an attribute not named
 * there is not taken over from the source.
 */
#include "stereotypes/style_copies.h"

#include <initializer_list>
#include <string>

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Each attribute is copied from the source's attribute of the same name as the text it holds,
// so that the copy draws like its source: an empty or non-integer value stays what it was, and
// a line keeps its own arrowheads.
T7_Var_2 copyOf(TracedProcedure& trace, const T7_Var_2& source, const toolmm::Name& styleClass,
                std::initializer_list<const char*> attributes) {
  // The source is read through a cursor of the style class itself, so the listed names are looked
  // up on the same class for reading and for writing.
  T7_Var_2 from(nm(styleClass));
  from.assign(source);
  T7_Var_2 copy(nm(styleClass));
  trace.step(1, "create the " + nm(styleClass));
  addObjTraced(copy, nm(styleClass));
  trace.step(2, "write its " + std::to_string(attributes.size()) + " attributes from the source");
  // Values pass as text without being parsed, so an empty width is written as an empty text and
  // not as 0.
  for (const char* attribute : attributes) copy.setAttrString(attribute, from.getAttrString(attribute));
  trace.step(3, "return the copy");
  return copy;
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_copyCompartStyle(T7_Var_2 source) {
  auto trace = TracedProcedure::function("copyCompartStyle", {{"source", source}});
  // The id is copied along with the rest, so it does not tell the copy from its source. The trace
  // reports 20 attributes for this list.
  return copyOf(trace, source, cls::CompartStyle,
                {"id", "caption", "nr", "alignment", "adjustment", "picture", "picWidth", "picHeight", "picPos",
                 "picStyle", "adornment", "lineWidth", "lineColor", "fontTypeFace", "fontCharSet", "fontColor",
                 "fontSize", "fontPitch", "fontStyle", "isVisible"});
}

T7_Var_2 T7_Func_copyNodeStyle(T7_Var_2 source) {
  auto trace = TracedProcedure::function("copyNodeStyle", {{"source", source}});
  // The names must be spelled as in the metamodel, for they are plain strings that the compiler
  // cannot check.
  return copyOf(trace, source, cls::NodeStyle,
                {"picture", "picWidth", "picHeight", "picPos", "picStyle", "width", "height", "alignment", "id",
                 "caption", "shapeCode", "shapeStyle", "lineWidth", "dashLength", "breakLength", "bkgColor",
                 "lineColor"});
}

T7_Var_2 T7_Func_copyEdgeStyle(T7_Var_2 source) {
  auto trace = TracedProcedure::function("copyEdgeStyle", {{"source", source}});
  // The start, end and middle shapes each have six attributes of their own; with lineType and the
  // nine general ones that makes 28.
  return copyOf(trace, source, cls::EdgeStyle,
                {"startShapeCode", "startLineWidth", "startDashLength", "startBreakLength", "startBkgColor",
                 "startLineColor", "lineType", "endShapeCode", "endLineWidth", "endDashLength", "endBreakLength",
                 "endBkgColor", "endLineColor", "middleShapeCode", "middleLineWidth", "middleDashLength",
                 "middleBreakLength", "middleBkgColor", "middleLineColor", "id", "caption", "shapeCode",
                 "shapeStyle", "lineWidth", "dashLength", "breakLength", "bkgColor", "lineColor"});
}

}  // extern "C"
