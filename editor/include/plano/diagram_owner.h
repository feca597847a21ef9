#pragma once
// What a diagram asks of the session that owns it: the table its objects are numbered in, the
// window side it reports to, the layout of its texts, the option slots and picture folder, the
// caption of its messages and the distances a new diagram's layout starts with. The session
// implements it; diagrams read or built without a session use the standalone owner.
#include <cstdint>
#include <memory>

#include "platform/wide_string.h"
#include "plano/diagram_host.h"
#include "plano/export.h"
#include "plano/object_table.h"
#include "plano/painter.h"

class TextLayout;

// The caption of the editor's messages until the host names another.
inline constexpr char16_t kDefaultCaption[] = u"Diagram Editor";

struct GELayoutDistances {
  int32_t object = 12;
  int32_t label = 6;
  int32_t smallMove = 300;
};

class PLANO_API GEDiagramOwner {
 public:
  virtual ~GEDiagramOwner() = default;
  virtual ObjectTable& Objects() = 0;
  virtual GEDiagramHost& Host() const = 0;
  // Null when nothing lays texts out.
  virtual TextLayout* GetTextLayout() const = 0;
  virtual const PaintSettings& Settings() const = 0;
  virtual const WideString& GetCaptionText() const = 0;
  virtual GELayoutDistances LayoutDistances() const = 0;
};

// Diagrams read or built outside a session (file conversions, benchmarks): their own identifier
// table, no window, default options and no text layout unless one is set.
class PLANO_API GEStandaloneOwner final : public GEDiagramOwner {
 public:
  ObjectTable& Objects() override { return *objects_; }
  GEDiagramHost& Host() const override { return host_; }
  TextLayout* GetTextLayout() const override { return textLayout_; }
  void SetTextLayout(TextLayout* layout) { textLayout_ = layout; }
  const PaintSettings& Settings() const override { return settings_; }
  const WideString& GetCaptionText() const override { return caption_; }
  GELayoutDistances LayoutDistances() const override { return {}; }
  // Starts the identifiers again at 1.
  void Clean() { objects_ = std::make_unique<ObjectTable>(); }

 private:
  std::unique_ptr<ObjectTable> objects_ = std::make_unique<ObjectTable>();
  mutable GEQuietHost host_;
  TextLayout* textLayout_ = nullptr;
  PaintSettings settings_;
  WideString caption_ = kDefaultCaption;
};
