#pragma once
// Styles as the creators write them: every attribute in its fixed order, the values in the
// editor's codes and colours as integers. The defaults are the values most styles share.
#include <cstdint>
#include <optional>
#include <string>

#include "t7/var.h"

namespace t7const {

struct NodeStyleValues {
  std::string id;
  std::string caption;
  int32_t shapeCode = 1;
  int32_t shapeStyle = 0;
  int32_t lineWidth = 1;
  int32_t dashLength = 0;
  int32_t breakLength = 0;
  int32_t bkgColor = 0;
  int32_t lineColor = 0;
  std::string picture{};
  int32_t picWidth = 0;
  int32_t picHeight = 0;
  int32_t picPos = 1;
  int32_t picStyle = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// A compartment style's caption is its id unless given. An absent nr or isVisible is not written
// at all.
struct CompartStyleValues {
  std::string id;
  std::optional<std::string> caption{};
  std::optional<int32_t> nr{};
  int32_t alignment = 0;
  int32_t adjustment = 0;
  std::string picture{};
  int32_t picWidth = 0;
  int32_t picHeight = 0;
  int32_t picPos = 1;
  int32_t picStyle = 0;
  int32_t adornment = 0;
  int32_t lineWidth = 1;
  int32_t lineColor = 0;
  std::string fontTypeFace = "Arial";
  int32_t fontCharSet = 1;
  int32_t fontColor = 0;
  int32_t fontSize = 9;
  int32_t fontPitch = 0;
  int32_t fontStyle = 0;
  std::optional<int32_t> isVisible{};
};

struct LineEndValues {
  int32_t shapeCode = 1;
  int32_t lineWidth = 1;
  int32_t dashLength = 0;
  int32_t breakLength = 0;
  int32_t bkgColor = 15790320;
  int32_t lineColor = 0;
};

struct EdgeStyleValues {
  std::string id;
  std::string caption;
  int32_t shapeCode = 1;
  int32_t shapeStyle = 0;
  int32_t lineWidth = 1;
  int32_t dashLength = 0;
  int32_t breakLength = 0;
  int32_t bkgColor = 15790320;
  int32_t lineColor = 0;
  int32_t lineType = 16;
  LineEndValues start{};
  LineEndValues end{};
  LineEndValues middle{};
};

t7::T7_Var_2 newNodeStyle(const NodeStyleValues& values);
t7::T7_Var_2 newCompartStyle(const CompartStyleValues& values);
t7::T7_Var_2 newEdgeStyle(const EdgeStyleValues& values);

}  // namespace t7const
