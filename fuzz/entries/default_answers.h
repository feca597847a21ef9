#pragma once
// Readers of outside input may show boxes (a damaged file, a question about going on). While an
// input is fed, each box takes its default button without a word; whatever answered boxes
// before (a test's responder) is back afterwards.
#include "platform/ui_services.h"

namespace fuzzentry {

class DefaultAnswers final : public platform::UiServices {
 public:
  DefaultAnswers() : previous_(platform::ui()) { platform::setUiServices(this); }
  ~DefaultAnswers() override { platform::setUiServices(&previous_); }
  DefaultAnswers(const DefaultAnswers&) = delete;
  DefaultAnswers& operator=(const DefaultAnswers&) = delete;

  platform::MessageButton messageBox(const platform::MessageRequest& request) override {
    return platform::defaultButtonOf(request);
  }
  std::optional<WideString> chooseOpenFile(const platform::FileDialogRequest&) override { return {}; }
  std::optional<WideString> chooseSaveFile(const platform::FileDialogRequest&) override { return {}; }
  std::optional<WideString> chooseFolder(const platform::FileDialogRequest&) override { return {}; }
  bool chooseFont(platform::FontChoice&) override { return false; }
  bool chooseColor(uint32_t&) override { return false; }
  bool choosePrint(platform::PrintChoice&) override { return false; }
  bool choosePageSetup(platform::PageSetupChoice&) override { return false; }
  void setWaitCursor(bool) override {}

 private:
  platform::UiServices& previous_;
};

}  // namespace fuzzentry
