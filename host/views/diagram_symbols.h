#pragma once
// The boxes and lines of the metamodel and profile diagrams, built directly in the window's
// editor diagram.
#include <cstdint>

#include "platform/wide_string.h"

namespace host {

class EditorControl;

constexpr int32_t kFrameColour = 0xC0C0C0;

struct BoxLook {
  int32_t shapeCode = 0;  // 0 keeps the editor's default shape
  int32_t background = 0;
  int32_t width = 0;  // 0 keeps the editor's default size
  int32_t height = 0;
};

// 0 leaves a shape code or the dashes as the editor sets them.
struct LineLook {
  int32_t lineType = 0;
  int32_t startCode = 0;
  int32_t endCode = 0;
  bool dashed = false;
};

class DiagramSymbols {
 public:
  DiagramSymbols(EditorControl& control, int32_t diagram) : control_(control), diagram_(diagram) {}

  // A box showing the repository identifier (0 for none).
  int32_t box(const BoxLook& look, int32_t shown);
  int32_t line(int32_t start, int32_t end, const LineLook& look);
  int32_t compartment(int32_t symbol, const WideString& name, const WideString& text, int32_t alignment);
  // The first compartment of a class or element type: its name, adorned, centred.
  void title(int32_t box, const WideString& name);
  // "inst." followed by the count.
  void instanceCount(int32_t box, int32_t count);
  EditorControl& control() { return control_; }

 private:
  EditorControl& control_;
  int32_t diagram_;
};

}  // namespace host
