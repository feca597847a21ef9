/*
 * Routes message boxes and dialogs to one replaceable UiServices object. showMessage fills a
 * request and sends it to whatever ui() returns at that moment: the installed services, or a
 * built-in answerer that needs no user.
 */
#include "platform/ui_services.h"

#include <cstdio>

namespace platform {
namespace {

// Used until the program or a test installs its own: nobody can answer, so every box takes its
// default button and is written to stderr, and every chooser is cancelled.
class DefaultAnswerer final : public UiServices {
 public:
  MessageButton messageBox(const MessageRequest& request) override {
    std::fprintf(stderr, "[%s] %s\n", toUtf8(request.caption).c_str(), toUtf8(request.text).c_str());
    return defaultButtonOf(request);
  }
  std::optional<WideString> chooseOpenFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<WideString> chooseSaveFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<WideString> chooseFolder(const FileDialogRequest&) override { return std::nullopt; }
  bool chooseFont(FontChoice&) override { return false; }
  bool chooseColor(uint32_t&) override { return false; }
  bool choosePrint(PrintChoice&) override { return false; }
  bool choosePageSetup(PageSetupChoice&) override { return false; }
  void setWaitCursor(bool) override {}
};

// Not owned: the installed object must stay alive until another one, or null, is set.
UiServices* gInstalled = nullptr;

}  // namespace

MessageButton defaultButtonOf(const MessageRequest& request) {
  if (request.defaultButton != ButtonNone) return request.defaultButton;
  // The lowest set bit wins, so buttons with bits 2 and 4 set give 2. The test for zero ends the
  // loop should the shift run out of the 32 bits.
  for (uint32_t bit = 1; bit != 0 && bit <= ButtonNoToAll; bit <<= 1) {
    if (request.buttons & bit) return static_cast<MessageButton>(bit);
  }
  // Reached when the request names no button in the scanned range.
  return ButtonOk;
}

UiServices& ui() {
  static DefaultAnswerer fallback;
  return gInstalled ? *gInstalled : fallback;
}

// Null brings the built-in answerer back.
void setUiServices(UiServices* services) { gInstalled = services; }

MessageButton showMessage(std::u16string_view caption, std::u16string_view text, MessageIcon icon,
                          uint32_t buttons) {
  MessageRequest request;
  request.caption = caption;
  request.text = text;
  request.icon = icon;
  request.buttons = buttons;
  return ui().messageBox(request);
}

}  // namespace platform
