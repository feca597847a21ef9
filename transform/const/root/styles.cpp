/*
 * Turns plain value structs into style objects. Node and edge styles both start in newElemStyle,
 * which writes their common attributes, and then add their own; an edge style passes through
 * writeLineEnd three times, for start, end and middle. Compartment styles take a separate path
 * because some of their fields may be absent. The objects come back unlinked, and the values are
 * written as given, without range checks.
 */
#include "root/styles.h"

#include "root/writes.h"

namespace t7const {

using t7::T7_Var_2;

namespace {

// The attributes that node and edge styles share, in the order both write them.
template <typename Values>
T7_Var_2 newElemStyle(const toolmm::Name& styleClass, const Values& v) {
  // The value structs of nodes and edges share no base, so the template relies on both having
  // members of these names. The object is made in the concrete class but written through the
  // ElemStyle attribute names.
  T7_Var_2 style = newObject(styleClass);
  writeAttrs(style, {{attr::ElemStyle_id, v.id},
                     {attr::ElemStyle_caption, v.caption},
                     {attr::ElemStyle_shapeCode, v.shapeCode},
                     {attr::ElemStyle_shapeStyle, v.shapeStyle},
                     {attr::ElemStyle_lineWidth, v.lineWidth},
                     {attr::ElemStyle_dashLength, v.dashLength},
                     {attr::ElemStyle_breakLength, v.breakLength},
                     {attr::ElemStyle_bkgColor, v.bkgColor},
                     {attr::ElemStyle_lineColor, v.lineColor}});
  return style;
}

// The three parts of a line hold the same six values under different attribute names, so the names
// are passed in. They all have one type, so a swapped pair still compiles and stores values under
// the wrong attribute.
void writeLineEnd(T7_Var_2& style, const LineEndValues& end, const toolmm::Name& shapeCode,
                  const toolmm::Name& lineWidth, const toolmm::Name& dashLength, const toolmm::Name& breakLength,
                  const toolmm::Name& bkgColor, const toolmm::Name& lineColor) {
  writeAttrs(style, {{shapeCode, end.shapeCode},
                     {lineWidth, end.lineWidth},
                     {dashLength, end.dashLength},
                     {breakLength, end.breakLength},
                     {bkgColor, end.bkgColor},
                     {lineColor, end.lineColor}});
}

}  // namespace

T7_Var_2 newNodeStyle(const NodeStyleValues& v) {
  T7_Var_2 style = newElemStyle(cls::NodeStyle, v);
  // For the box kind the shared part ends with colours 15655141 and 0, and this part then adds no
  // picture, 0, 0, 1, 0 and the size 110 by 45.
  writeAttrs(style, {{attr::NodeStyle_picture, v.picture},
                     {attr::NodeStyle_picWidth, v.picWidth},
                     {attr::NodeStyle_picHeight, v.picHeight},
                     {attr::NodeStyle_picPos, v.picPos},
                     {attr::NodeStyle_picStyle, v.picStyle},
                     {attr::NodeStyle_width, v.width},
                     {attr::NodeStyle_height, v.height}});
  return style;
}

T7_Var_2 newCompartStyle(const CompartStyleValues& v) {
  T7_Var_2 style = newObject(cls::CompartStyle);
  // An omitted caption falls back to the id, while a caption given as an empty text is kept empty.
  writeAttrs(style, {{attr::CompartStyle_id, v.id}, {attr::CompartStyle_caption, v.caption.value_or(v.id)}});
  // The test is for presence, not value, so an nr of 0 is still written. It stands apart from the
  // lists because an initializer list cannot leave out an entry by condition.
  if (v.nr) style.setAttrInt(nm(attr::CompartStyle_nr), *v.nr);
  writeAttrs(style, {{attr::CompartStyle_alignment, v.alignment},
                     {attr::CompartStyle_adjustment, v.adjustment},
                     {attr::CompartStyle_picture, v.picture},
                     {attr::CompartStyle_picWidth, v.picWidth},
                     {attr::CompartStyle_picHeight, v.picHeight},
                     {attr::CompartStyle_picPos, v.picPos},
                     {attr::CompartStyle_picStyle, v.picStyle},
                     {attr::CompartStyle_adornment, v.adornment},
                     {attr::CompartStyle_lineWidth, v.lineWidth},
                     {attr::CompartStyle_lineColor, v.lineColor},
                     {attr::CompartStyle_fontTypeFace, v.fontTypeFace},
                     {attr::CompartStyle_fontCharSet, v.fontCharSet},
                     {attr::CompartStyle_fontColor, v.fontColor},
                     {attr::CompartStyle_fontSize, v.fontSize},
                     {attr::CompartStyle_fontPitch, v.fontPitch},
                     {attr::CompartStyle_fontStyle, v.fontStyle}});
  if (v.isVisible) style.setAttrInt(nm(attr::CompartStyle_isVisible), *v.isVisible);
  return style;
}

T7_Var_2 newEdgeStyle(const EdgeStyleValues& v) {
  T7_Var_2 style = newElemStyle(cls::EdgeStyle, v);
  style.setAttrInt(nm(attr::EdgeStyle_lineType), v.lineType);
  // With default values each of the three calls writes 1, 1, 0, 0, 15790320 and 0, so an edge
  // style carries 9 shared attributes, the line type and 18 for its ends and middle.
  writeLineEnd(style, v.start, attr::EdgeStyle_startShapeCode, attr::EdgeStyle_startLineWidth,
               attr::EdgeStyle_startDashLength, attr::EdgeStyle_startBreakLength, attr::EdgeStyle_startBkgColor,
               attr::EdgeStyle_startLineColor);
  writeLineEnd(style, v.end, attr::EdgeStyle_endShapeCode, attr::EdgeStyle_endLineWidth,
               attr::EdgeStyle_endDashLength, attr::EdgeStyle_endBreakLength, attr::EdgeStyle_endBkgColor,
               attr::EdgeStyle_endLineColor);
  writeLineEnd(style, v.middle, attr::EdgeStyle_middleShapeCode, attr::EdgeStyle_middleLineWidth,
               attr::EdgeStyle_middleDashLength, attr::EdgeStyle_middleBreakLength, attr::EdgeStyle_middleBkgColor,
               attr::EdgeStyle_middleLineColor);
  return style;
}

}  // namespace t7const
