/*
 * Holds the diagram's element kinds as one ordered table, so that types, styles and allowed line
 * ends can be handled row by row. The order carries meaning: each element type named in a pair
 * comes from an earlier row or, for line, from the same row. A new line kind therefore goes below
 * the kinds it connects.
 */
#include "diagram_type/kinds.h"

#include "const/procedures.h"

namespace t7const {

// Pastes the argument into both procedure names, so even the keyword class works as a kind.
#define CONST_KIND_PROCEDURES(kind) T7_Func_create_diagramType_##kind##_type, T7_Func_create_diagramType_##kind##_style

// Pairs name element type ids, not the macro's arguments: the elemStyle row is reached as
// "elemStyle_type".
const std::vector<DiagramTypeKind>& diagramTypeKinds() {
  static const std::vector<DiagramTypeKind> kinds = {
      {CONST_KIND_PROCEDURES(stereotypeBox), {}},
      {CONST_KIND_PROCEDURES(box), {}},
      {CONST_KIND_PROCEDURES(elemStyle), {}},
      {CONST_KIND_PROCEDURES(domain), {}},
      {CONST_KIND_PROCEDURES(class), {}},
      {CONST_KIND_PROCEDURES(line),
       {{"box", "box", "line-box/box"},
        {"line", "line", "line-line/line"},
        {"box", "line", "line-box/line"},
        {"line", "box", "line-line/box"}}},
      {CONST_KIND_PROCEDURES(subStyle), {{"box", "box", "style_line"}}},
      {CONST_KIND_PROCEDURES(substyle_line), {{"line", "subStyle", "style_to_line"}}},
      {CONST_KIND_PROCEDURES(stereotype), {{"box", "box", "stereotype1"}, {"line", "line", "stereotype2"}}},
      {CONST_KIND_PROCEDURES(association), {{"class", "class", "association"}}},
      {CONST_KIND_PROCEDURES(composition), {{"class", "class", "composition"}}},
      {CONST_KIND_PROCEDURES(generalization), {{"class", "class", "generalization"}}},
      {CONST_KIND_PROCEDURES(subclassOf), {{"class", "class", "subclassOf"}}},
      {CONST_KIND_PROCEDURES(stereotypeLine), {{"box", "stereotypeBox", "stereotypeLine"}}},
      {CONST_KIND_PROCEDURES(styleLine), {{"box", "elemStyle_type", "styleLine"}}},
  };
  return kinds;
}

#undef CONST_KIND_PROCEDURES

}  // namespace t7const
