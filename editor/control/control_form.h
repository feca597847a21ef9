#pragma once
// The control's form: the editor window with the properties a host may read and set, and the
// form events it passes to the control's sinks after doing its own work.
#include <functional>

#include "platform/wide_string.h"
#include "plano/editor_window.h"

// Form properties without a meaning on this platform: kept as put and answered as kept.
struct FormSettings {
  bool autoScroll = true;
  int32_t axBorderStyle = 0;
  bool keyPreview = false;
  int32_t pixelsPerInch = 96;
  int32_t printScale = 0;
  bool scaled = false;
  bool dropTarget = false;
  WideString helpFile;
  int32_t windowState = 0;
  int16_t cursor = 0;
};

class GEControlForm final : public TGEWindow {
 public:
  using EventSink = std::function<void(int32_t dispid)>;
  explicit GEControlForm(EventSink fire);

  FormSettings& Settings() { return settings_; }
  WideString Caption() const;
  void SetCaption(const WideString& caption);
  int32_t Color() const { return ControlColor(); }
  void SetColor(int32_t color);
  bool IsActive() const;

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  EventSink fire_;
  FormSettings settings_;
  bool leftPressed_ = false;
};
