#pragma once
// What the persistence tests catch: the log lines, and the boxes that damaged inputs show.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui_services.h"
#include "plano/warnings.h"

namespace plano_test {

// Collects the editor's log lines for the lifetime of the object.
struct LogCapture {
  LogCapture() {
    plano::SetWarningSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { plano::SetWarningSink({}); }
  std::vector<std::string> lines;
};

// Every box gets its default button, every chooser a cancel.
class AnswerAll final : public platform::UiServices {
 public:
  platform::MessageButton messageBox(const platform::MessageRequest& r) override {
    return platform::defaultButtonOf(r);
  }
  std::optional<WideString> chooseOpenFile(const platform::FileDialogRequest&) override { return {}; }
  std::optional<WideString> chooseSaveFile(const platform::FileDialogRequest&) override { return {}; }
  std::optional<WideString> chooseFolder(const platform::FileDialogRequest&) override { return {}; }
  bool chooseFont(platform::FontChoice&) override { return false; }
  bool chooseColor(uint32_t&) override { return false; }
  bool choosePrint(platform::PrintChoice&) override { return false; }
  bool choosePageSetup(platform::PageSetupChoice&) override { return false; }
  void setWaitCursor(bool) override {}
};

}  // namespace plano_test
